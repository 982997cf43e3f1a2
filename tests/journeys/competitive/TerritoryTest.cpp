/*
 * Plays the territory map from the touch on an area through the attack, its intro and battle, and
 * back to the area's pop-up, and checks the points, the gold bonus and which touches count. The
 * window's mode tells which of its screens is up, and most tests follow it. Wins sent by direct
 * commands prepare the server's side, and the last test drives the intro alone, frame by frame.
 */
#include "CompetitiveJourney.h"
#include "lobby/widgets/RankList.h"
#include "server/Base.h"
#include "server/HttpCtrl.h"
#include "server/Pvp.h"
#include "social/PowerGameWindow.h"

namespace {

// An index from 0, where the server's commands count cities from 1: area 12 is city 13.
constexpr int kArea = 12;

class Territory : public CompetitiveJourney {
protected:
    void Open(const Player& player = Contender()) {
        StartAs(player);
        Press(UI_MENU_AREA);
    }
    static CPowerGameWindow& View() { return *Lobby()->powerGameWindow; }
};

TEST_F(Territory, AWonAttackScoresInItsAreaAndReturnsThere) {
    Player player = Contender();
    player.faction = 2;
    const drive::Session session = Register(player);
    // These 20 wins and the one fought below make the 21 that the pop-up and the ranking must
    // show.
    for (int win = 0; win < 20; ++win) session.Ask("cmd9002", "city=13");
    Open(player);
    const FactionFigures before = g_PowerCurPoint[kArea];
    Tap(AreaPt[kArea]);
    const int rate = FigureOf(g_PowerGameRate, 2);
    EXPECT_GT(rate, 50);
    Press(UI_AREA_ATTACK);
    ASSERT_EQ(View().mode, AREA_INTRO);
    EXPECT_EQ(g_AreaKey, 99);
    Wait(14);
    EXPECT_TRUE(ShowsText(g_PvPRival[0].nick));

    // Nothing leads away from a battle that is paid for.
    TapOn(UI_AREA_RANKING);
    TapOn(UI_AREA_CLOSE);
    FightUntil(UI_BATTLE_VICTORY);
    Press(UI_BATTLE_VICTORY);

    ASSERT_EQ(Window(), LW_AREA);
    EXPECT_EQ(View().mode, AREA_POPUP);
    EXPECT_EQ(View().selectedArea, kArea);
    // Factions count from 1 but their figures from 0, so a win for faction 2 raises figure 1 and
    // leaves the other two alone.
    EXPECT_EQ(g_PowerCurPoint[kArea], (FactionFigures{before[0], before[1] + 1, before[2]}));
    EXPECT_EQ(g_PowerGameWinner[kArea], 2);
    EXPECT_TRUE(ShowsText("21PT"));

    Press(UI_AREA_POPUP_CLOSE);
    Press(UI_AREA_RANKING);
    // The ranking opens on the first faction's tab, and this player of faction 2 is listed under
    // the second.
    EXPECT_FALSE(ShowsText("Tester"));
    Press(UI_AREA_TAB + 1);
    EXPECT_TRUE(ShowsText("Tester"));
    EXPECT_TRUE(ShowsText("WIN:21"));
}

TEST_F(Territory, ClosingTheMapBringsTheGoldBonusUpToDate) {
    Player player = Contender();
    player.faction = 3;
    const drive::Session session = StartAs(player);
    Press(UI_MENU_AREA);
    Press(UI_AREA_CLOSE);
    // The bonus is worked out as the map closes, so the map is opened and closed once before this
    // figure can serve as the base.
    const int64_t gold = g_BuildGetGold;
    const int held = std::ranges::count(g_PowerGameWinner, 3);

    Press(UI_MENU_AREA);
    // The area has to belong to another faction, or winning it would not add one to those held.
    const auto foreign = std::ranges::find(g_PowerGameWinner, 1) - g_PowerGameWinner.begin();
    for (int win = 0; win < 20; ++win) session.Ask("cmd9002", "city=" + std::to_string(foreign + 1));
    Press(UI_AREA_REFRESH);
    EXPECT_EQ(FigureOf(g_PowerGameScore, 3), held + 1);
    Press(UI_AREA_CLOSE);
    EXPECT_EQ(g_BuildGetGold, gold + kGoldPerArea);
}

TEST_F(Territory, AnAreaTakesTouchesThirtyPointsFromItsMiddleAndOnlyOnTheBareMap) {
    Open();
    Tap(AreaPt[0] + Point{31, 0});
    EXPECT_EQ(View().mode, AREA_MAP);
    // The touch area is a square with its edge included: this corner is about 42 points from the
    // middle, which a circle of 30 would miss.
    Tap(AreaPt[0] + Point{30, -30});
    EXPECT_EQ(View().mode, AREA_POPUP);
    // The pop-up keeps the touch from the map, so the chosen area stays the first, counted from 1;
    // area 1 would have made this 2.
    Tap(AreaPt[1]);
    EXPECT_EQ(g_BattleIdx, 1);

    g_AreaKey = 0;
    TakeRequests();
    Press(UI_AREA_ATTACK);
    DismissNotice();
    EXPECT_FALSE(WasAsked("cmd9005"));
    EXPECT_NE(FindButton(UI_AREA_ATTACK), nullptr);
}

TEST_F(Territory, ButtonsThatAreNotDrawnTakeNoTouch) {
    Open();
    Tap(AreaPt[kArea]);
    // Both middles are noted while their buttons are shown, to be touched later when the buttons
    // are gone.
    const Point attack = FindButton(UI_AREA_ATTACK)->Middle();
    Press(UI_AREA_RANKING);  // over the pop-up
    const Point tab = FindButton(UI_AREA_TAB + 1)->Middle();
    Tap(attack);
    EXPECT_EQ(View().mode, AREA_RANKING);
    Press(UI_AREA_CLOSE);
    for (const int id : std::initializer_list<int>{UI_AREA_ATTACK, UI_AREA_POPUP_CLOSE, UI_AREA_RANKING_CLOSE,
                                                   UI_AREA_TAB, UI_AREA_TAB + 2, int{UI_SHORT_RANKING}}) {
        EXPECT_EQ(View().ui.GetShow(id), -1) << "closing the window keeps control " << id;
    }

    TakeRequests();
    Press(UI_MENU_AREA);
    Tap(attack);
    Tap(tab);
    EXPECT_EQ(View().mode, AREA_MAP);
    EXPECT_THAT(TakeRequests(), testing::Not(testing::Contains(testing::ContainsRegex("cmd900[345]"))));
}

TEST_F(Territory, TheIntroCutsLongNamesAndAsksOnceASecondAfterItsBannersMeet) {
    Open();
    std::string name = "a";  // 100 bytes, whose 39th falls inside a character
    while (name.size() < 100) name += "용";
    g_PvPRival[0].userSeq = 7;
    CBattleStart intro;
    intro.Start(2, name, 1, 9999, name, 1);
    // The 37 bytes are the "a" and 12 characters of three bytes each; the next character takes
    // bytes 38 to 40 and is dropped whole.
    EXPECT_EQ(intro.name, name.substr(0, 37));
    EXPECT_EQ(intro.rivalName, name.substr(0, 37));

    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) intro.Process();
        intro.Draw();
        return g_HttpCtrl->count;
    };
    // The banners take 14 frames to meet and the wait after them FIXFRAME more, so one frame short
    // of that nothing is asked, the next frame asks, and a hundred more add no second request.
    EXPECT_EQ(run(14 + FIXFRAME - 1), 0);
    EXPECT_EQ(run(1), 1);
    EXPECT_EQ(run(100), 1);
}

}  // namespace
