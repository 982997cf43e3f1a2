// The stages stay climbable, and stay worth growing for, whatever is changed in the unit, skill and item tables.

#include "battle/BattleFixture.h"
#include "core/UnitInfo.h"
#include "server/Battles.h"

namespace {

// Fights vary with the draws, so a party is judged by its wins out of this many attempts: with 10,
// at least 7 for the party that fits the stage and at most 6 for the one before it.
constexpr int kTries = 10;

// A party of two copies of the same grade 3 unit has to win, whichever row they come from. Disband
// runs first so that the heroes of the previous row do not help.
TEST_F(BattleTest, TheTutorialsTwoHeroesWinTheFirstStageAndGetNoItem) {
    for (const _UNITINFO& row : g_UnitInfo->units) {
        if (row.grade != 3) continue;
        Disband();
        Recruit(row.code, 1);
        Recruit(row.code, 1);
        const CGame& game = Begin(BS_CAMPAIGN);
        FightOut();
        EXPECT_EQ(game.phase, BP_VICTORY) << row.name.view();
        EXPECT_EQ(game.stageData->drops[0].itemCode, 0);
    }
}

TEST_F(BattleTest, EachMilestoneFallsToAPartyThatHasKeptUpButNotToTheOneBefore) {
    struct Milestone {
        int difficulty;
        int stage;
        Strength party;
    };
    // Order matters, since each party is also sent to the stage of the row after it. The first row
    // serves just as that weaker party.
    constexpr Milestone kMilestones[] = {
        {0, 1, {.heroes = 2}},
        {0, 10, {.level = 6, .gearGrade = 1}},
        {0, 30, {.grade = 4, .level = 22, .gearGrade = 2, .gearLevel = 3, .buildingPercent = 15}},
        {0, 60, {.grade = 5, .level = 45, .gearGrade = 4, .gearLevel = 5, .buildingPercent = 25}},
        {0, 80, {.grade = 6, .level = 60, .gearGrade = 5, .gearLevel = 8, .buildingPercent = 35}},
        {1, 80, {.grade = 6, .level = 100, .gearGrade = 6, .gearLevel = 10, .buildingPercent = 60}},
        {2, 80, {.grade = 6, .level = 100, .gearGrade = 6, .gearLevel = 20, .fusion = 10, .buildingPercent = 60}},
    };
    // Recruits the party afresh for each attempt and counts victories. The difficulty and stage
    // are read from globals, which must be set before the call.
    const auto wins = [this](const Strength& party) {
        int won = 0;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            RecruitParty(party);
            const CGame& game = Begin(BS_CAMPAIGN);
            FightOut();
            won += game.phase == BP_VICTORY;
        }
        return won;
    };
    for (size_t i = 1; i < std::size(kMilestones); ++i) {
        g_Difficult = kMilestones[i].difficulty;
        g_SelectBattleIdx = kMilestones[i].stage;
        SCOPED_TRACE(Format("stage %d at difficulty %d", g_SelectBattleIdx, g_Difficult).view());
        EXPECT_GE(wins(kMilestones[i].party), kTries * 7 / 10);
        EXPECT_LE(wins(kMilestones[i - 1].party), kTries * 6 / 10);
    }
}

}  // namespace
