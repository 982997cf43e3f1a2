// The battle screen: how each type is set up, how it ends, and what it then tells the server.

#include "battle/BattleFixture.h"
#include "battle/Ledger.h"
#include "battle/Stats.h"
#include "core/FileManager.h"
#include "core/Inventory.h"
#include "core/Timers.h"
#include "core/UnitInfo.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "server/Friends.h"
#include "server/Guild.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr int kSlime = 1;
constexpr int kSquire = 2;
constexpr int kTunic = 3;  // gives health

// The question mark closes the command's name, so "cmd6002" does not match a "cmd6002B" line. The
// parameters may stand anywhere in the line, and the empty default accepts whatever is there.
auto Request(const char* command, const char* parameters = "") {
    return AllOf(StartsWith(std::string(command) + "?"), HasSubstr(parameters));
}

// Every test starts with a level 1 squire as hero 0 and with a slime as the opponent, both in the
// opposing party and in the hero dungeon. A test that needs something else changes it before
// entering the battle.
class BattleScreen : public BattleTest {
protected:
    BattleScreen() {
        Recruit(kSquire, 1);
        // Enemy slots follow the team's nine, so index 4 here turns up as unit slot 13.
        g_OppBattleInfo[4] = {.code = kSlime, .HP = 100, .level = 7};
        g_HeroFloor = 1;
        g_HeroSelectIdx = kSlime;
        g_WorldIdx = g_Stage = 1;
    }

    // Writes a stage as pairs of 16-bit words: gold and magic stones, then the drops, then the
    // enemies. The order is the file's format, so it must not change here alone.
    void PutStage(const std::string& name, const CBattleCtrl& stage) {
        platform::Bytes bytes;
        const auto put = [&](int16_t first, int16_t second) {
            // Low byte first: 300 is stored as 44 and 1.
            for (const int16_t word : {first, second}) bytes.insert(bytes.end(), {uint8_t(word), uint8_t(word >> 8)});
        };
        put(stage.gold, stage.magicStone);
        for (const auto& drop : stage.drops) put(drop.itemCode, drop.chance);
        for (const auto& enemy : stage.enemies) put(enemy.unitCode, enemy.level);
        files.Put(name, bytes);
    }

    // Forces the outcome by message instead of fighting for it, and gives the lines of the
    // requests that this caused.
    Lines End(int outcome) {
        PostMess(SM_BATTLE_END, outcome);
        Lines requests = AnswerAll();
        Wait();
        return requests;
    }

    // Presses the result screen's button. The lobby is not entered: only what was queued on the way out is sent.
    Lines Leave() {
        const drive::Button* button = FindButton(Game().phase == BP_VICTORY ? UI_BATTLE_VICTORY : UI_BATTLE_DEFEAT);
        // The text takes the place of a request line, so the caller's matcher fails and shows the
        // reason.
        if (button == nullptr) return {"there is no button"};
        // Cleared so that the check below sees a value set by this tap and not one left from an
        // earlier battle.
        g_NextSet = 0;
        Tap(button->Middle());
        EXPECT_EQ(g_ProcState, PS_LOBBY);
        EXPECT_EQ(g_NextSet, PS_BATTLE);
        Record();
        return AnswerAll();
    }
};

TEST_F(BattleScreen, EachTypeTakesItsPartyAndItsEnemies) {
    for (const int code : {3, 4, 5, 6}) Recruit(code, 1);
    // Each list gets a different hero, so the unit code in slot 0 tells which list a battle type
    // read: index 0 is code 2, index 1 is code 3, and raids 0 to 2 use indices 2 to 4, which are
    // codes 4 to 6. This must follow the recruiting, which rewrites all the lists.
    g_Inventory->party = {0, -1, -1, -1, -1, -1};
    g_PvpPartyList = {1, -1, -1, -1, -1, -1};
    for (int raid = 0; raid < 3; ++raid) g_RaidPartyList[raid] = {2 + raid, -1, -1, -1, -1, -1};
    PutStage("battle/1.btl", {.enemies = {{{8, 4}}}});
    // The two empty places put the enemy third, in slot 9 + 2 = 11.
    PutStage("battle/inifi/1.btl", {.enemies = {{{}, {}, {9, 6}}}});
    g_Difficult = 2;

    struct Case {
        int type, hero, slot, enemy, level;
    };
    for (const Case& test : {Case{BS_CAMPAIGN, 2, 9, 8, 20},
                             {BS_INFINITY, 2, 11, 9, 30},
                             {BS_FRIEND, 2, 13, kSlime, 7},
                             {BS_PVP, 3, 13, kSlime, 7},
                             {BS_AREA, 3, 13, kSlime, 7},
                             {BS_HERO_DUNGEON, 3, 10, kSlime, 10},
                             {BS_RAID_PERSONAL, 4, 10, 901, 2000},
                             {BS_RAID_GUILD, 5, 10, 902, 2000},
                             {BS_RAID_AREA, 6, 10, 903, 2000}}) {
        SCOPED_TRACE(test.type);
        Enter(test.type);
        Wait();
        EXPECT_EQ(Unit(0).unitCode, test.hero);
        // The squire is fielded in the first three cases only, and only there is slot 0 expected
        // to lead.
        EXPECT_EQ(Unit(0).leader, test.hero == kSquire);
        EXPECT_THAT(g_UnitCtrl->PresentOn(SIDE_ENEMY).View(), ElementsAre(test.slot));
        EXPECT_EQ(Unit(test.slot).unitCode, test.enemy);
        EXPECT_EQ(Unit(test.slot).level, test.level);
        EXPECT_THAT(TakeFaults(), IsEmpty());
    }
}

TEST_F(BattleScreen, ACampaignVictoryPaysOnceReportsItsKillsAndOpensTheNextStage) {
    // Chances of 100 and 0 take the luck out of the drops: one item request is expected, and none
    // for the ticket.
    PutStage("battle/1.btl", {.gold = 5,
                              .drops = {{{ITEM_GRADE_PIECE, 100}, {ITEM_HERO_TICKET, 0}}},
                              .enemies = {{{kSlime, 1}, {kSlime, 1}}}});
    g_Inventory->heroes[0].level = 50;
    g_Difficult = 2;
    // Both enemies are slimes, the unit this campaign counts, hence the achievement_count of 2 on
    // leaving.
    g_FriendMyCampgin[1] = {.bossIndex = kSlime, .campaignSeq = 77};
    Enter(BS_CAMPAIGN);
    // Set after entering, because the start of a battle clears what the last one produced. The
    // 20000 gold is above the limit and is expected as 15000; the other figures go out unchanged.
    g_BuildGetGold2 = 20000;
    g_BuildGetWood2 = 2;
    g_BuildGetFood2 = 3;
    g_BuildGetMagicStone2 = 4;
    g_BuildGetStone2 = 5;
    EXPECT_THAT(FightOut(), ElementsAre(Request("cmd6002", "gold=45"), Request("cmd5002", "quantity=7"),
                                        Request("cmd6002B", "g=15000&d=0&l=2&j=0&f=3&gm=4&s=5")));
    EXPECT_EQ(audio.Played("win"), 1);
    // The battle is already won, so a second ending must send nothing, and giving up must not turn
    // the victory into a defeat.
    EXPECT_THAT(End(BATTLE_WON), IsEmpty());
    EXPECT_EQ(Press(UI_BATTLE_GIVE_UP), "");
    EXPECT_EQ(Game().phase, BP_VICTORY);

    EXPECT_EQ(Press(UI_BATTLE_STATISTICS), "");
    EXPECT_EQ(Game().resultTab, TAB_STATISTICS);
    EXPECT_EQ(Press(UI_BATTLE_REWARDS), "");
    EXPECT_EQ(Game().resultTab, TAB_REWARDS);
    EXPECT_THAT(Leave(), ElementsAre(Request("cmdI004", "campaign_seq=77&achievement_count=2"),
                                     Request("cmdA002", "battle_type=5&tessarin_01=0&tessarin_02=0&tessarin_03=1")));
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(BattleScreen, TheLastStageOfAWorldOrADifficultyOpensTheNext) {
    using Position = std::array<int, 3>;  // difficulty, world, stage
    // Stage 10 is the last of a world, world 8 the last of a difficulty and difficulty 2 the last
    // of all, so the final row stays where it is.
    const std::pair<Position, Position> steps[] = {
        {{0, 3, 9}, {0, 3, 10}}, {{0, 7, 10}, {0, 8, 1}}, {{1, 8, 10}, {2, 1, 1}}, {{2, 8, 10}, {2, 8, 10}}};
    for (const auto& [from, to] : steps) {
        // An array cannot be assigned to a tie directly; tuple_cat makes a tuple of it first.
        std::tie(g_Difficult, g_WorldIdx, g_Stage) = std::tuple_cat(from);
        Enter(BS_CAMPAIGN);
        End(BATTLE_WON);
        Leave();
        EXPECT_EQ((Position{g_Difficult, g_WorldIdx, g_Stage}), to);
    }
    // 70 is world 7, stage 10 counted through: six worlds of ten stages and ten more.
    EXPECT_THAT(g_ClearInfo, ElementsAre(70, 0, 0));
    EXPECT_EQ(g_ClearStage[2][0], 1);
}

TEST_F(BattleScreen, WhatTheCompetitiveTypesReport) {
    using Requests = std::vector<testing::Matcher<std::string>>;
    struct Case {
        int type;
        int outcome;
        Requests atEnd;
        Requests onLeaving;
    };
    // Matches whatever the amounts are, since these cases only check that the request is sent and
    // where it comes in the order.
    const auto production = Request("cmd6002B");
    const Case cases[] = {
        {BS_PVP, BATTLE_WON, {production}, {Request("cmdF003B", "win=1")}},
        {BS_PVP, BATTLE_LOST, {production}, {Request("cmdF003B", "win=2")}},
        {BS_AREA, BATTLE_WON, {Request("cmd5002", "item_index=91"), production}, {Request("cmd9002", "city=12")}},
        {BS_AREA, BATTLE_LOST, {production}, {}},
        {BS_FRIEND, BATTLE_WON, {production}, {}},
        {BS_CAMPAIGN, BATTLE_LOST, {production}, {}},
        {BS_RAID_PERSONAL, BATTLE_LOST, {production, Request("cmdD004A", "damage=4321")}, {}},
        {BS_RAID_GUILD, BATTLE_LOST, {production, Request("cmdD004B", "damage=4321")}, {}},
        {BS_RAID_AREA, BATTLE_LOST, {production, Request("cmdD004C", "damage=4321")}, {}},
    };
    g_BattleIdx = 12;
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("type %d, outcome %d", test.type, test.outcome).view());
        Enter(test.type);
        // Entering resets the damage, so it has to be set here, between the start of the battle
        // and its end. Only the raid rows report it.
        g_RaidDemage = 4321;
        EXPECT_THAT(End(test.outcome), testing::ElementsAreArray(test.atEnd));
        EXPECT_THAT(Leave(), testing::ElementsAreArray(test.onLeaving));
    }
}

TEST_F(BattleScreen, TheHeroDungeonClimbsInPlaceAndPaysAFragmentAFloor) {
    // Slot 2 is reported as gidx=3, and its 94 fragments become 96 after two floors won; the loss
    // that ends the run adds none.
    g_HeroSelectSlot = 2;
    g_HeroPiece[2] = 94;
    CGame& game = Enter(BS_HERO_DUNGEON);
    Unit(0).hp = 123;
    Unit(0).AddStatus(SE_BURN, 0, 9);
    g_BuildGetGold2 = 9;
    EXPECT_THAT(End(BATTLE_WON), ElementsAre(Request("cmd6002B", "g=9&")));
    // The climb goes on in the same game object, and the gold already sent must not be sent again.
    EXPECT_THAT(End(BATTLE_WON), ElementsAre(Request("cmd6002B", "g=0&")));
    ASSERT_TRUE(WaitUntil([&] { return game.phase != BP_START; }));
    // Wounds are carried up to the next floor, but statuses are not.
    EXPECT_EQ(Unit(0).hp, 123);
    EXPECT_FALSE(Unit(0).Has(SE_BURN));
    // Two wins from floor 1 lead to floor 3, where the enemy stands in another slot and at a far
    // higher level than the 10 of the first floor.
    EXPECT_EQ(Unit(14).level, 500);
    End(BATTLE_LOST);
    EXPECT_THAT(Leave(), ElementsAre(Request("cmd4009", "gidx=3&cnt=96")));

    // A win on the last floor ends the run instead of climbing, and the count goes from 96 to 100,
    // not to 97.
    g_HeroFloor = kHeroDungeonFloors;
    Enter(BS_HERO_DUNGEON);
    End(BATTLE_WON);
    EXPECT_THAT(Leave(), ElementsAre(Request("cmd4009", "gidx=3&cnt=100")));
}

TEST_F(BattleScreen, TheInfinityDungeonPaysByTheFloorOnWhichItEnds) {
    // The floors sit on both sides of the steps in the reward: 10 still pays 5 and 11 pays 10, 30
    // still pays 20 and 31 pays 30.
    for (const auto& [floor, diamonds] : {std::pair{1, 5}, {10, 5}, {11, 10}, {30, 20}, {31, 30}}) {
        g_InfinityFloor = floor;
        Enter(BS_INFINITY);
        const Lines requests = End(BATTLE_LOST);
        // The closing & pins the whole number; without it, 5 diamonds would also match 50.
        EXPECT_THAT(requests, Contains(Request("cmd6002", Format("diamond=%d&", diamonds).c_str()))) << floor;
        EXPECT_THAT(requests, Contains(Request("cmdA002", Format("battle_type=11&tessarin_01=%d&", floor).c_str())));
    }

    // The win on floor 30 carries on in place with floor 31, while the next win reports floor 32
    // and ends in victory.
    g_InfinityFloor = 30;
    const CGame& game = Enter(BS_INFINITY);
    EXPECT_THAT(End(BATTLE_WON), ElementsAre(Request("cmdA002", "tessarin_01=31&"), Request("cmd6002B")));
    EXPECT_EQ(game.phase, BP_START);
    EXPECT_THAT(End(BATTLE_WON), Contains(Request("cmdA002", "tessarin_01=32&")));
    EXPECT_EQ(game.phase, BP_VICTORY);
}

// The dungeon is entered again on the floor where the last run ended; only a floor climbed to in the same run keeps
// the team's wounds.
TEST_F(BattleScreen, TheInfinityDungeonStartsAtFullHealthOnWhicheverFloorItIsEntered) {
    Wear(0, kTunic);
    // Enters on the given floor and reads the maximum and current health once the opening phase is
    // over.
    const auto fullHealth = [&](int floor) {
        g_InfinityFloor = floor;
        const CGame& game = Enter(BS_INFINITY);
        EXPECT_TRUE(WaitUntil([&] { return game.phase != BP_START; }));
        return std::pair{Unit(0).maxHP, Unit(0).hp};
    };
    const auto [onTheFirstFloor, hp] = fullHealth(1);
    // Makes sure that gear really raises the maximum; otherwise the comparisons below would hold
    // even if it were ignored.
    EXPECT_GT(onTheFirstFloor, LevelBase(g_UnitInfo->Unit(kSquire).HP, 1)) << "the tunic counts";
    EXPECT_EQ(hp, onTheFirstFloor);
    EXPECT_EQ(fullHealth(10), std::pair(onTheFirstFloor, onTheFirstFloor));

    // A wound taken in this run must survive the climb to floor 11, while the maximum stays the
    // same.
    Unit(0).hp = 7;
    const CGame& game = Game();
    End(BATTLE_WON);
    ASSERT_TRUE(WaitUntil([&] { return game.phase != BP_START; }));
    EXPECT_EQ(g_InfinityFloor, 11);
    EXPECT_EQ(std::pair(Unit(0).maxHP, Unit(0).hp), std::pair(onTheFirstFloor, 7));
}

// Full health puts the leader's share, the gear, the buildings and the guild into the maximum; the total that the
// health passives and the weakest-first targeting read does not count them a second time.
TEST_F(BattleScreen, AHeroAtFullHealthIsAtItsTotalHealth) {
    Wear(0, kTunic);
    g_BuildGetHP = 20;
    g_GuildLv = 5;
    const CGame& game = Enter(BS_CAMPAIGN);
    ASSERT_TRUE(WaitUntil([&] { return game.phase != BP_START; }));
    ASSERT_EQ(Unit(0).leader, 1);
    const int full = Unit(0).maxHP;
    // Half as much again as the bare health shows that the bonuses did reach the maximum, so the
    // equality below is a real test of counting them once.
    EXPECT_GT(full, LevelBase(g_UnitInfo->Unit(kSquire).HP, 1) * 3 / 2);
    EXPECT_EQ(std::pair(g_UnitCtrl->GetTotalHP(0), Unit(0).hp), std::pair(full, full));
    // Written straight into the last status entry and marked as counted, so the buff is in force
    // without a turn being played. At 50 percent, a full health of 200 gives a total of 300.
    Unit(0).statuses.back() = {
        .statusType = SE_HP, .statusValue = 50, .statusRounds = 2, .statusCounted = MARK_COUNTED};
    EXPECT_EQ(g_UnitCtrl->GetTotalHP(0), full * 3 / 2) << "a health buff still raises it";
}

TEST_F(BattleScreen, AStageWithoutEnemiesIsWonWithNothingLeftFromTheBattleBefore) {
    // With its file hidden the stage has no enemies, and the battle is already won when Begin
    // returns. The 999s stand for leftovers, and both must be reported as 0.
    files.Hide("battle/raid/1.btl");
    g_RaidDemage = g_BuildGetGold2 = 999;
    EXPECT_EQ(Begin(BS_RAID_PERSONAL).phase, BP_VICTORY);
    EXPECT_THAT(AnswerAll(), ElementsAre(Request("cmd6002B", "&g=0&"), Request("cmdD004A", "damage=0")));
}

TEST_F(BattleScreen, AnEmptyPartyLosesEvenAfterTheEnemysOpeningPassives) {
    Disband();
    g_HeroSelectIdx = kSquire;
    // Guards the premise: the enemy squire's second skill has to act at the start of the battle,
    // or the test would not cover that case.
    ASSERT_EQ(g_UnitInfo->Skill(g_UnitInfo->Unit(kSquire).skills[1]).trigger, TR_BATTLE_START);
    const CGame& game = Enter(BS_HERO_DUNGEON);
    Wait(62);
    EXPECT_EQ(game.phase, BP_DEFEAT);
}

TEST_F(BattleScreen, TheTutorialsBattleKeepsItsBalancesAndCannotBeGivenUp) {
    g_bUpdateAllow = 0;
    const CGame& game = Enter(BS_CAMPAIGN);
    // The same tap switches auto replay on in the next test; here it must have no effect.
    Tap({100, 40});
    EXPECT_EQ(g_AutoReplay, 0);
    EXPECT_EQ(FindButton(UI_BATTLE_GIVE_UP), nullptr);
    const int64_t gold = g_Gold;
    // The win sends no balance request, yet the gold grows locally by three times the stage's
    // amount. Progress is still reported on leaving.
    EXPECT_THAT(End(BATTLE_WON), IsEmpty());
    EXPECT_EQ(g_Gold, gold + game.stageData->gold * 3);
    EXPECT_THAT(Leave(), ElementsAre(Request("cmdA002", "battle_type=5&tessarin_01=1&")));
}

TEST_F(BattleScreen, AutoReplayStartsTheSameStageAgainWhileThereIsAKey) {
    Enter(BS_CAMPAIGN);
    Tap({100, 40});
    g_DungeonKey = 0;
    End(BATTLE_WON);
    // These frames without a key must not count towards the restart: once there is a key, the full
    // delay is expected, to the frame.
    Wait(150);
    EXPECT_EQ(g_HttpCtrl->count, 0);
    g_DungeonKey = 1;
    Wait(FIXFRAME * 3 + 1);
    EXPECT_FALSE(IsLoading());
    Wait();
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(g_ProcState, PS_BATTLE);
    EXPECT_THAT(Answer(), Request("cmd4002", "battle_type=1&stage=11&difficulty=1"));
}

TEST_F(BattleScreen, TheRaidClockStandsBehindAFailedRequestAndThenRunsOut) {
    CGame& game = Enter(BS_RAID_PERSONAL);
    ASSERT_TRUE(WaitUntil([&] { return game.phase == BP_TURN; }));
    game.raidFrames = 10;
    g_HttpCtrl->SendDeleteHero(1);
    FailTransfer();
    // Three times what is left on the clock, so a clock that kept running would have ended the
    // battle.
    Wait(30);
    EXPECT_EQ(game.raidFrames, 10);
    // Dismissing the popup sends the failed request again; once it is answered the clock runs on,
    // and its 10 frames end in defeat.
    EXPECT_EQ(Press(UI_POPUP_FIRST), "");
    EXPECT_THAT(Answer(), Request("cmd3003"));
    Wait(10);
    EXPECT_EQ(game.phase, BP_DEFEAT);
}

TEST_F(BattleScreen, NoticesDoNotLockIt) {
    Enter(BS_CAMPAIGN);
    // The fatal notice has to come last, because closing it ends the program. The check at the top
    // of each pass shows that the popup before it is gone.
    for (const int kind : {PK_NOTICE, PK_FATAL}) {
        EXPECT_FALSE(g_PopupCtrl->isPopCtrl());
        ShowTextPopup(kind, "Notice", "Text");
        Wait();
        EXPECT_EQ(Press(UI_POPUP_FIRST), "");
    }
    EXPECT_TRUE(HasEnded());
}

TEST_F(BattleScreen, ASummonFollowsARowSwapUnlessItsSummonerHasFallen) {
    Recruit(kSlime, 1);
    CGame& game = Enter(BS_CAMPAIGN);
    // Replays just the end of a turn with the given unit as its summoner. A failed ASSERT leaves
    // only this lambda, and the test goes on after it.
    const auto finishTurn = [&](int summoner) {
        game.phase = BP_ACTION;
        g_UnitCtrl->summoner[SIDE_TEAM] = summoner;
        ASSERT_TRUE(WaitUntil([&] { return game.phase == BP_TURN; }));
    };
    // A unit code of 0 marks the slot as empty, so this summoner has fallen and no summons may
    // appear.
    Unit(1).unitCode = 0;
    finishTurn(1);
    EXPECT_THAT(g_UnitCtrl->PresentOn(SIDE_TEAM).View(), ElementsAre(0));

    // The swap moves the squire from slot 0 to 3, and its summons fill 6 to 8 behind it. They copy
    // its unit code and get turns of their own, all within round 1.
    g_UnitCtrl->rowSwap[SIDE_TEAM] = 1;
    finishTurn(0);
    EXPECT_THAT(g_UnitCtrl->PresentOn(SIDE_TEAM).View(), ElementsAre(3, 6, 7, 8));
    EXPECT_EQ(Unit(3).Position(), BattleUnitPos[3]);
    EXPECT_EQ(Unit(7).unitCode, kSquire);
    EXPECT_NE(game.gauge[7], CGame::kNoTurns);
    EXPECT_EQ(game.round, 1);

    Unit(3).unitCode = 0;
    finishTurn(3);
    EXPECT_THAT(g_UnitCtrl->PresentOn(SIDE_TEAM).View(), ElementsAre(6, 7, 8)) << "the summons already there stay";
}

TEST_F(BattleScreen, TheSameSeedGivesTheSameBattle) {
    // Drawn once, before the fights, so that both seeds play with the same party.
    RecruitParty({.grade = 4, .level = 30});
    g_SelectBattleIdx = 45;
    const auto fight = [this](uint32_t seed) {
        random = drive::ScriptedRandom(seed);
        const CGame& game = Begin(BS_CAMPAIGN);
        FightOut();
        return std::tuple(game.phase, game.round, g_UnitCtrl->damageDealt, random.drawn);
    };
    const auto first = fight(5);
    // A different seed has to change the result; otherwise the equality below would prove nothing.
    // Repeating seed 5 after seed 6 also shows that no state leaks from one battle into the next.
    EXPECT_NE(fight(6), first);
    EXPECT_EQ(fight(5), first);
}

}  // namespace
