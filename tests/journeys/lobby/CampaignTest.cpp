/*
 * Plays the campaign screens by touch, from editing the party through battles and the map to the
 * idle battle, and checks the results in the game's globals. Open logs a player in, usually
 * Company, and enters the campaign, and the other helpers turn places in a list into taps. Relogin
 * then tells what was stored from what was merely shown. Two tests first send requests of their
 * own for the same player, to reach a state that the screens would refuse or be slow to reach.
 * Parties hold places in the hero list, counted from zero, with -1 for an empty position.
 */
#include "battle/Game.h"
#include "battle/UnitCtrl.h"
#include "core/FileManager.h"
#include "core/Timers.h"
#include "lobby/Lobby.h"
#include "lobby/campaign/BattleWindow.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Base.h"
#include "server/Battles.h"
#include "support/Journey.h"
#include "toolkit/PopupCtrl.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Counted in frames, as WaitUntil takes its limit: five minutes of play.
constexpr int kWholeBattle = 5 * 60 * drive::kFramesPerSecond;

class Campaign : public Journey {
protected:
    // Five heroes, in the order of the party list too: the first fights, the second is a twin of the third, and the
    // last one works.
    static Player Company() {
        return {.balances = {.diamond = 7},
                .heroes = {{128, 60}, {2, 40}, {2, 30}, {5, 20}, {7, 10}},
                .buildings = {{BK_FARM, 11, 32, 5}},
                .party = std::vector{1}};
    }

    void Open(const Player& player) {
        StartAs(player);
        Press(UI_MENU_CAMPAIGN);
    }

    static CBattleWindow& View() { return *Lobby()->battleWindow; }
    // Places count from zero along the strip, 108 pixels apart, so place 3 is tapped at x = 393.
    void TapHero(int place) { Tap({69 + 108 * place, 578}); }
    // Counts what is in view, not stage numbers: place 0 is stage 6 once the strip shows its
    // second half.
    void TapStage(int placeInView) { Tap({170 + 200 * placeInView, 550}); }

    // Dismisses the notice that must be open.
    void ExpectRefusal(Where where = Where()) {
        // The caller's line goes into the message, since a failure here would otherwise look the
        // same for every caller. An expectation rather than an assertion lets the popup still be
        // dismissed.
        EXPECT_THAT(Popups(), ElementsAre(PK_NOTICE)) << "line " << where.line;
        Confirm(where);
    }

    void FightAndReturn() {
        Press(UI_CAMPAIGN_READY);
        Press(UI_CAMPAIGN_START);
        // The victory button ends the wait, so a lost battle fails here when the time runs out.
        // The assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(WaitUntil([&] { return FindButton(UI_BATTLE_VICTORY) != nullptr; }, kWholeBattle));
        Settle();
        Press(UI_BATTLE_VICTORY);
    }
};

TEST_F(Campaign, ThePartyIsEditedByTapsAndKept) {
    Open(Company());
    Press(UI_CAMPAIGN_READY);
    TapHero(1);
    TapHero(2);  // the twin
    ExpectRefusal();
    TapHero(3);
    TapHero(4);                  // the worker
    TapHero(5);                  // past the last hero
    Drag({69, 578}, {90, 578});  // no tap
    EXPECT_THAT(g_Inventory->party, ElementsAre(0, 1, 3, -1, -1, -1));

    // Tapping a filled position or a hero already in the party takes the hero out. After these
    // three taps the party is empty, which neither closing nor starting accepts.
    Tap({570, 150});  // the first position
    TapHero(1);
    TapHero(3);
    Press(UI_CAMPAIGN_READY_CLOSE);
    ExpectRefusal();
    Press(UI_CAMPAIGN_START);
    ExpectRefusal();

    // Hero 2 may join now that his twin has left. Positions fill in the order of the taps, which
    // gives 2, 0.
    TapHero(2);
    TapHero(0);
    Press(UI_CAMPAIGN_READY_CLOSE);
    EXPECT_EQ(View().mode, CV_MAIN);
    Relogin();
    EXPECT_THAT(g_Inventory->party, ElementsAre(2, 0, -1, -1, -1, -1));
}

TEST_F(Campaign, TheTutorialsPartyIsFixed) {
    Open(Company());
    // Puts the game back into the state it has during the tutorial.
    g_bUpdateAllow = 0;
    Press(UI_CAMPAIGN_READY);
    TapHero(3);
    Tap({570, 150});
    // Company has only hero 0 in the party, so hero 1 was added by the game. The two taps add
    // nobody and take nobody out.
    EXPECT_THAT(g_Inventory->party, ElementsAre(0, 1, -1, -1, -1, -1));
}

TEST_F(Campaign, AWonStageLeadsBackToTheNextOne) {
    Open(Company());
    const int64_t keys = g_DungeonKey;
    TapStage(2);  // still closed
    EXPECT_EQ(g_Stage, 2);
    // Empties the record, so that the request found below must come from this battle.
    TakeRequests();
    FightAndReturn();
    EXPECT_THAT(TakeRequests(), Contains(HasSubstr("battle_type=1&stage=12&difficulty=1")));
    EXPECT_EQ(Window(), LW_CAMPAIGN);
    EXPECT_EQ(g_Stage, 3);
    const int gold = g_Gold;
    // Company starts without gold, so whatever is there was won in the battle.
    EXPECT_GT(gold, 0);

    Relogin();
    Press(UI_MENU_CAMPAIGN);
    EXPECT_EQ(g_Stage, 3);
    EXPECT_EQ(g_DungeonKey, keys - 1);
    EXPECT_EQ(g_Gold, gold);
}

TEST_F(Campaign, AutoReplayFightsOnByItself) {
    Open(Company());
    const int64_t keys = g_DungeonKey;
    Press(UI_CAMPAIGN_READY);
    Press(UI_CAMPAIGN_START);
    Tap({119, 40});  // the auto-replay switch
    // Each battle costs a key, so three keys gone after a single press of the start button mean
    // that two more battles followed by themselves.
    ASSERT_TRUE(WaitUntil([&] { return g_DungeonKey == keys - 3; }, 3 * kWholeBattle));
    Settle();

    Relogin();
    EXPECT_EQ(g_DungeonKey, keys - 3);
    EXPECT_EQ(g_AutoReplay, 1);
}

TEST_F(Campaign, WithoutAKeyNothingStartsUntilOneIsBought) {
    const drive::Session session = Register(Company());
    // Uses up the keys directly on the server, as each of these requests costs one. 200 is more
    // than the player has, and the surplus does no harm.
    for (int i = 0; i < 200; ++i) session.Ask("cmd4002", "battle_type=1&stage=11&difficulty=1");
    Open(Company());
    Press(UI_CAMPAIGN_READY);
    TakeRequests();
    Press(UI_CAMPAIGN_START);
    ExpectRefusal();
    // The game refuses by itself, without asking the server.
    EXPECT_THAT(TakeRequests(), IsEmpty());

    Press(UI_CAMPAIGN_READY_CLOSE);
    Press(UI_CAMPAIGN_BUY_KEY);
    Confirm();
    Relogin();
    EXPECT_EQ(g_DungeonKey, 1);
    // The key cost five of the seven diamonds.
    EXPECT_EQ(g_Diamond, 2);
}

TEST_F(Campaign, OnlyOpenStagesWorldsAndDifficultiesCanBeChosen) {
    Player player = Company();
    // With ten stages to a world, 26 fills two worlds and six stages of the third, so the player
    // stands at world 3, stage 7.
    player.openStages = {26, 0, 0};
    Open(player);
    const auto position = [] { return std::vector{g_Difficult, g_WorldIdx, g_Stage}; };
    const auto chooseOnMap = [&](Point at) {
        Press(UI_CAMPAIGN_MAP);
        Tap(at);
        Press(UI_CAMPAIGN_MAP_CLOSE);
        return position();
    };

    EXPECT_THAT(position(), ElementsAre(0, 3, 7));
    TapStage(0);  // the strip has opened on its second half
    // Place 2 is stage 8, which is closed, so the choice stays at stage 6 from the tap before.
    TapStage(2);
    EXPECT_EQ(g_Stage, 6);
    // An open world that lies behind is entered at its last stage.
    EXPECT_THAT(chooseOnMap({190, 300}), ElementsAre(0, 1, 10));
    EXPECT_THAT(chooseOnMap({950, 300}), ElementsAre(0, 1, 10)) << "world 4 is closed";
    EXPECT_THAT(chooseOnMap({724, 20}), ElementsAre(0, 1, 10)) << "so is the hardest difficulty";
    // Choosing the open difficulty leads back to the furthest stage reached in it.
    EXPECT_THAT(chooseOnMap({414, 20}), ElementsAre(0, 3, 7));
}

TEST_F(Campaign, TheHeroWindowLeadsBack) {
    Open(Company());
    Press(UI_CAMPAIGN_HEROES);
    EXPECT_EQ(Window(), LW_HERO);
    Press(CLOSE_HERO);
    EXPECT_EQ(Window(), LW_CAMPAIGN);
    Press(UI_CAMPAIGN_CLOSE);
    EXPECT_EQ(Window(), LW_NONE);
}

TEST_F(Campaign, TheIdleBattleRunsOnAndIsCollectedLater) {
    Open(Company());
    EXPECT_FALSE(FindButton(UI_CAMPAIGN_COLLECT)->enabled);
    Press(UI_CAMPAIGN_AUTO);
    Press(UI_CAMPAIGN_AUTO_START);
    ExpectRefusal();
    Press(UI_CAMPAIGN_AUTO_CLOSE);

    Press(UI_CAMPAIGN_FAST_PARTY);
    // Hero 0 already fights in the main party, hero 4 works and place 5 is empty, so only 1 and 3
    // join.
    for (const int place : {0, 1, 3, 4, 5}) TapHero(place);
    Tap({320, 240});  // the first stand
    // Clearing a stand leaves a gap, and hero 3 keeps the second one.
    EXPECT_THAT(g_Inventory->fastParty, ElementsAre(-1, 3, -1, -1));
    // Whole hundreds only: a total of 250 gives a bonus of 2, which makes 4 gold and 3 magic
    // stones for every ten seconds.
    const int bonus = g_UnitCtrl->GetTotalINT(1) / 100;
    Press(UI_CAMPAIGN_FAST_PARTY_CLOSE);
    Press(UI_CAMPAIGN_AUTO_START);
    EXPECT_TRUE(FindButton(UI_CAMPAIGN_COLLECT)->enabled);
    EXPECT_TRUE(WaitUntil([&] { return View().stripEnemyIndex == 1; })) << "the first enemy falls";

    Press(UI_CAMPAIGN_FAST_PARTY);
    TapHero(3);
    Press(UI_CAMPAIGN_FAST_PARTY_CLOSE);
    // The last hero cannot be withdrawn while the idle battle runs.
    ExpectRefusal();

    Quit();
    Driver::Skip(10 * 3600);
    Relogin();
    Press(UI_MENU_CAMPAIGN);
    const int gold = g_Gold;
    Press(UI_CAMPAIGN_COLLECT);
    Confirm();
    Relogin();
    constexpr int kSteps = kMaxAutoSeconds / 10;
    // Ten hours away pay no more than kMaxAutoSeconds, at one step for each ten seconds. The gold
    // was noted just before collecting, so nothing else enters the difference.
    EXPECT_EQ(g_Gold - gold, (2 + bonus) * kSteps);
    EXPECT_EQ(g_MagicStone, (1 + bonus) * kSteps);
    EXPECT_EQ(g_bAutoPlay, 1);
    EXPECT_LT(g_GetAutoGold, 2 * (2 + bonus)) << "the count has begun again";
}

TEST_F(Campaign, TheIdleStripStandsStillWithoutAPartyOrEnemies) {
    // Starting the idle battle by request gets round the window, which would refuse to start it
    // without a party.
    Register(Company()).Ask("cmd4002", "battle_type=2&stage=101&difficulty=1");
    Open(Company());
    ASSERT_EQ(g_bAutoPlay, 1);
    Wait(400);
    EXPECT_EQ(g_UnitCtrl->units[kFirstEnemySlot].hp, 5);

    Press(UI_CAMPAIGN_FAST_PARTY);
    TapHero(1);
    Press(UI_CAMPAIGN_FAST_PARTY_CLOSE);
    Press(UI_CAMPAIGN_CLOSE);
    // Emptied while the campaign is closed, so that the strip finds no enemies when it opens
    // again. There is a hero this time, and he must not leave his place.
    files.Put("battle/2.btl", "");
    Press(UI_MENU_CAMPAIGN);
    EXPECT_FALSE(WaitUntil([] { return g_UnitCtrl->units[0].Position() != StripHome(0); }, 400));
}

}  // namespace
