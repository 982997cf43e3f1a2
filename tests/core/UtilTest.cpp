/*
 * Pins down the text and number helpers and the odd arithmetic of the game's clock, animation
 * steps and paths. The text tests need no game, while the others call g_Util with the fixture's
 * clock. Expected values are exact, since the clock and paths have irregularities that a tidier
 * formula would change.
 */
#include "core/Util.h"

#include "server/Account.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;
using Util = GameTest;

TEST(Text, CutsOnlyBetweenCharacters) {
    EXPECT_EQ(CutUtf8("가나", 5), "가");
    EXPECT_EQ(CutUtf8("aé", 2), "a");
    EXPECT_EQ(CutUtf8("😀", 3), "");
    // Stray continuation bytes have no first byte to go back to, so the cut stays at the limit.
    EXPECT_EQ(CutUtf8("\x80\x80\x80\x80", 2), "\x80\x80");
    // Three bytes and six more do not fit in eight, so only one of the two appended characters is
    // kept.
    EXPECT_EQ(FixedText<8>("가").Append("나다").view(), "가나");
    EXPECT_EQ(Format("%s가", std::string(1022, 'a').c_str()).size(), 1022);
}

TEST(Text, NumbersParseAsInCAndStopAtTheLimits) {
    EXPECT_EQ(ParseInt(" -12x3"), -12);
    EXPECT_EQ(ParseInt("true"), 0);
    EXPECT_EQ(ParseInt("99999999999"), INT32_MAX);
    EXPECT_EQ(ParseInt64("-99999999999999999999999"), INT64_MIN);
}

// The clock counts every month as 30 days and a year as 360. From 31 May to 1 June the day number
// falls back by one, so a minute gives 60 - 86400 = -86340. From 28 February to 1 March it gains
// two days: 60 + 172800.
TEST_F(Util, TheGameClockJumpsAtMonthEnds) {
    const auto across = [this](const char* lastMinute) {
        EXPECT_TRUE(clock.SetLocalTime(lastMinute));
        const int64_t before = g_Util->GetCurTimeLong();
        clock.Advance(60'000);
        return g_Util->GetCurTimeLong() - before;
    };
    EXPECT_EQ(across("2025-04-30 23:59:00"), 60);
    EXPECT_EQ(across("2025-05-31 23:59:00"), -86340);
    EXPECT_EQ(across("2025-12-31 23:59:00"), -86340);
    EXPECT_EQ(across("2025-02-28 23:59:00"), 172860);
    // 125 years of 360 days are 3,888,000,000 seconds. That exceeds a signed 32-bit value, so the
    // result wraps below zero.
    EXPECT_EQ(PseudoSeconds(125, 0, 0, 0, 0, 7), 3'888'000'007 - (int64_t{1} << 32));
}

TEST_F(Util, TheTimeLeftOfTheDayRollsOver) {
    int hours = 0;
    int seconds = 0;
    // This is 86,400 whole seconds, which does not yet roll over. The later time does: a day is
    // taken off g_gameTime itself, and 23:59:58 remain.
    g_gameTime = 86'400'999;
    EXPECT_EQ(g_Util->MakeTimeFormat3(g_gameTime, &hours, nullptr, &seconds), 0);
    g_gameTime = 86'402'000;
    EXPECT_EQ(g_Util->MakeTimeFormat3(g_gameTime, &hours, nullptr, &seconds), 1);
    EXPECT_THAT((std::array<int64_t, 3>{g_gameTime, hours, seconds}), ElementsAre(2000, 23, 58));
}

TEST_F(Util, ThePingPongPeaksOneAboveTheLastStep) {
    std::vector<int> steps;
    for (int tick = 0; tick < 18; tick += 2) steps.push_back(g_Util->GetFrame(tick, 4, 2, true));
    EXPECT_THAT(steps, ElementsAre(0, 1, 2, 3, 4, 3, 2, 1, 0));
    // A count or delay of zero gives 0 and must not be divided by.
    EXPECT_EQ(g_Util->GetFrame(9, 0, 1, true) + g_Util->GetDelay(4, 0, false), 0);
}

TEST_F(Util, PathsStrideOneFurtherAfterTheFirstPoint) {
    const auto path = [](Point to, int step, size_t room = 20) {
        std::vector<Point> points(room);
        int count = 0;
        g_Util->PointMove(points, 0, 0, to.x, to.y, step, &count);
        points.resize(count);
        return points;
    };
    // The first stride is 8 and the next is 9, hence 8 and 17. The last point is always the target
    // itself.
    EXPECT_THAT(path({20, 0}, 8), ElementsAre(Point{0, 0}, Point{8, 0}, Point{17, 0}, Point{20, 0}));
    // Strides follow the longer axis, and the other is scaled and truncated: 5 * 8 / 17 gives 2.
    EXPECT_THAT(path({5, -17}, 8), ElementsAre(Point{0, 0}, Point{2, -8}, Point{5, -17}));
    EXPECT_THAT(path({0, 0}, 8), ElementsAre(Point{0, 0}));
    EXPECT_THAT(path({9, 9}, 0), ElementsAre(Point{0, 0}, Point{9, 9}));
    // With room for three points, the last place goes to the target, however far away it is.
    EXPECT_THAT(path({900, 0}, 8, 3), ElementsAre(Point{0, 0}, Point{8, 0}, Point{900, 0}));
}

TEST_F(Util, CommaNumbers) {
    EXPECT_STREQ(g_Util->MakeCommaNumber(1234567, false), "1,234,567");
    EXPECT_STREQ(g_Util->MakeCommaNumber(123456, false), "123,456");
    EXPECT_STREQ(g_Util->MakeCommaNumber(10000, true), "10,000");
    // The short form applies to large numbers only and drops the remainder.
    EXPECT_STREQ(g_Util->MakeCommaNumber(10'000'000, true), "10,000K");
    EXPECT_STREQ(g_Util->MakeCommaNumber(10'000'000'001, true), "10B");
}

TEST_F(Util, ListsDropWhatFollowsTheLastSeparator) {
    _LISTDATA list;
    // An entry counts only once its separator has been read, so the final 9 is lost. An index past
    // the end reads as 0.
    g_Util->ParseListData2(&list, "7+e/_-2+e/_9", -1);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(g_Util->GetParseValue(&list, 1), -2);
    EXPECT_EQ(g_Util->GetParseValue(&list, 2), 0);
}

}  // namespace
