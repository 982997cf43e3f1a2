/*
 * Plays the arena through its buttons: arranging the party, duelling for a rank, buying keys and
 * choosing a rival. Open logs the player in and opens the window; the tests then press and tap,
 * and check the client's globals, the window's mode and the requests sent. TakeRequests empties
 * the request log, so calling it before an action limits WasAsked to what came after. A second
 * login shows what the server has kept.
 */
#include "CompetitiveJourney.h"
#include "lobby/widgets/RankList.h"
#include "server/Balances.h"
#include "server/Pvp.h"
#include "social/PvpWindow.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Arena : public CompetitiveJourney {
protected:
    void Open(const Player& player = Contender()) {
        StartAs(player);
        Press(UI_MENU_PVP);
    }
    static CPvpWindow& View() { return *Lobby()->pvpWindow; }
};

TEST_F(Arena, ThePartyIsArrangedByTapsAndKept) {
    Open();
    Press(UI_PVP_ARRANGE);
    TapStrip(0);  // the only member leaves
    TakeRequests();
    Press(UI_PVP_ARRANGE_DONE);
    DismissNotice();
    // An empty party is refused: the view stays open and nothing is sent.
    EXPECT_TRUE(View().arrangement.arranging);
    EXPECT_FALSE(WasAsked("cmdA002"));

    TapStrip(1);
    TapStrip(2);  // the twin
    DismissNotice();
    TapStrip(3);
    TapStrip(4);                 // past the last hero
    Drag({69, 578}, {90, 578});  // no tap
    EXPECT_THAT(g_PvpPartyList, ElementsAre(1, 3, -1, -1, -1, -1));

    Tap({573, 240});  // low on the first portrait
    // A member who leaves opens a gap instead of moving the others up, and the next hero tapped
    // fills the first gap.
    EXPECT_THAT(g_PvpPartyList, ElementsAre(-1, 3, -1, -1, -1, -1));
    TapStrip(0);
    Press(UI_PVP_ARRANGE_DONE);
    EXPECT_FALSE(View().arrangement.arranging);

    Relogin();
    EXPECT_THAT(g_PvpPartyList, ElementsAre(0, 3, -1, -1, -1, -1));
}

TEST_F(Arena, AWonDuelCostsAKeyAndTakesTheRivalsRank) {
    Open();
    Press(UI_PVP_MATCH);
    // A copy, because the checks after the duel need the rival as listed before it.
    const _RIVALDATA rival = g_PvPRival[4];
    ASSERT_LT(rival.score, g_MyRank.ranking);
    EXPECT_TRUE(ShowsText(rival.nick));
    Press(UI_PVP_FIGHT + 4);
    FightUntil(UI_BATTLE_VICTORY);
    Press(UI_BATTLE_VICTORY);

    ASSERT_EQ(Window(), LW_PVP);
    EXPECT_EQ(g_PvpKey, 19);
    EXPECT_EQ(g_MyRank.ranking, rival.score);
    // Ranks count from 1, the list from 0.
    EXPECT_EQ(g_PvPRank[rival.score - 1].nick, "Tester");

    Press(UI_PVP_HISTORY);
    EXPECT_TRUE(ShowsText(Format("defeated %s", rival.nick.c_str())));
    TapOn(UI_PVP_CLOSE);  // covered
    EXPECT_EQ(Window(), LW_PVP);
    Tap({869, 120});

    EXPECT_TRUE(ShowsText(g_PvPRank[0].nick));
    Drag({800, 500}, {800, 150});
    EXPECT_FALSE(ShowsText(g_PvPRank[0].nick));
    Press(UI_PVP_CLOSE);
    EXPECT_EQ(Window(), LW_NONE);
}

TEST_F(Arena, ADuelNeedsAKeyAndKeysAreSoldWhileDiamondsLast) {
    const drive::Session session = Register(Contender());
    // Spends the day's twenty keys on the server before the client logs in.
    for (int duel = 0; duel < 20; ++duel) session.Ask("cmdF003A", "op_seq=1");
    Open();
    Press(UI_PVP_MATCH);
    DismissNotice();
    EXPECT_EQ(View().mode, PVP_MAIN);

    // A key costs 5 of the 7 diamonds, so the second purchase is refused and 2 remain.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Press(UI_PVP_BUY_KEY);
        Confirm();
    }
    DismissNotice();
    EXPECT_EQ(g_PvpKey, 1);
    EXPECT_EQ(g_Diamond, 2);
    Press(UI_PVP_MATCH);
    EXPECT_EQ(View().mode, PVP_CHOICE);
}

TEST_F(Arena, EmptyRowsTakeNoTouchAndARivalWithoutHeroesLeadsBackToTheChoice) {
    const int absent = Register({.nick = "Absent", .party = std::vector<int>{}}).userSeq;
    Open();
    Press(UI_PVP_MATCH);
    const Point secondRow = FindButton(UI_PVP_FIGHT + 1)->Middle();
    g_PvPRival = {{{.hero = 0, .nick = "Absent", .forcesOrGrade = 77, .userSeq = absent}}};
    Wait();
    // The picture with hero 0 is the reference for the pixels around the portrait.
    const platform::sdl::Image faceless = Picture().value();
    // Past the portraits lie the pack's other pictures, which a hero code from outside must not reach.
    g_PvPRival[0].hero = kFaceImages + 48;
    Wait();
    const platform::sdl::Image drawn = Picture().value();
    for (int y = 150; y < 240; ++y) {
        for (int x = 280; x < 370; ++x) ASSERT_EQ(drawn.At(x, y), faceless.At(x, y)) << x << ", " << y;
    }
    TakeRequests();
    Tap(secondRow);
    EXPECT_FALSE(WasAsked("cmdF003A"));

    Press(UI_PVP_FIGHT);
    EXPECT_TRUE(WasAsked("cmdB002"));
    // The rival's party was asked for, but without heroes no battle starts.
    ASSERT_EQ(Window(), LW_PVP);
    Press(UI_PVP_CHOICE_CLOSE);
    EXPECT_EQ(View().mode, PVP_MAIN);
    EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
