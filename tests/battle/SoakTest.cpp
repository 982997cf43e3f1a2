// Seeded battles of every kind, with random parties and skill books. EMBERKEEP_SOAK says how many.

#include <cstdlib>

#include "battle/BattleFixture.h"
#include "battle/Stats.h"
#include "core/Inventory.h"
#include "core/UnitInfo.h"
#include "server/Battles.h"
#include "server/Decks.h"

namespace {

constexpr int kShortRun = 24;
constexpr int kShards = 8;  // so that CTest can run them side by side
constexpr int kCampaignStages = 80;
constexpr int kInfinityFloors = 32;
constexpr std::array kOtherTypes{BS_RAID_PERSONAL, BS_RAID_GUILD, BS_RAID_AREA, BS_HERO_DUNGEON,
                                 BS_PVP,           BS_AREA,       BS_FRIEND};
constexpr int kVenues = kCampaignStages + kInfinityFloors + kOtherTypes.size() * 3;
constexpr int kVenueStride = 37;  // shares no factor with kVenues, and spreads even a short run over all kinds

class BattleSoak : public BattleTest, public testing::WithParamInterface<int> {
protected:
    int AnyUnit() { return Pick(1, kFaceImages); }
    int AnyBook() { return SKILL_ITEM_BASE + g_UnitInfo->passive[Pick(0, g_UnitInfo->passiveCount - 1)]; }

    int ChooseVenue(int venue) {
        g_Difficult = Pick(0, kDifficulties - 1);
        g_SelectBattleIdx = venue + 1;
        g_InfinityFloor = std::clamp(venue + 1 - kCampaignStages, 1, kInfinityFloors);
        g_HeroFloor = 1;
        g_HeroSelectIdx = AnyUnit();
        if (venue < kCampaignStages) return BS_CAMPAIGN;
        return venue < kCampaignStages + kInfinityFloors ? BS_INFINITY : kOtherTypes[venue % kOtherTypes.size()];
    }

    // Now and then at a level that takes every total to the limit of 32 bits.
    void RecruitAnybody(int level) {
        Disband();
        for (int left = Pick(0, 30) == 0 ? 0 : Pick(2, kPartySize); left > 0; --left) {
            const int hero = Recruit(AnyUnit(), Pick(0, 40) == 0 ? INT32_MAX : level);
            g_Inventory->heroes[hero].fusion = Pick(0, 1) * Pick(0, 10);
            Wear(hero, AnyBook());
        }
    }

    void MakeUpOpponent(int level) {
        for (_UNITINFO& row : g_OppBattleInfo) {
            row = g_UnitInfo->Unit(Pick(0, 5) == 0 ? 0 : AnyUnit());
            for (int32_t* stat : {&row.HP, &row.ATK, &row.DEF, &row.SPD, &row.INT}) *stat = LevelBase(*stat, level);
            row.level = level;
            row.skills.back() = static_cast<int16_t>(AnyBook());
        }
    }

    void Fight(int seed) {
        SCOPED_TRACE("battle " + std::to_string(seed));
        dice.seed(seed);
        random = drive::ScriptedRandom(seed);
        const int type = ChooseVenue(seed * kVenueStride % kVenues);
        const int level = Pick(1, 150);
        RecruitAnybody(level);
        MakeUpOpponent(level);

        const int firstFloor = std::min(g_InfinityFloor, kTopInfinityFloor) + g_HeroFloor;
        Begin(type);
        const Lines requests = FightOut();
        // Every floor that ends reports the base's production, once.
        const int floors = std::min(g_InfinityFloor, kTopInfinityFloor) + g_HeroFloor - firstFloor + 1;
        EXPECT_THAT(requests, testing::Contains(testing::StartsWith("cmd6002B")).Times(floors));
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
        http.requests.clear();
        http.lines.clear();
    }
};

TEST_P(BattleSoak, EveryBattleEndsOnce) {
    const char* wanted = std::getenv("EMBERKEEP_SOAK");
    const int battles = wanted != nullptr ? ParseInt(wanted) : kShortRun;
    Recruit(1, 1);
    Enter(BS_RAID_PERSONAL);  // for the sheets
    for (int seed = GetParam(); seed < battles && !HasFailure(); seed += kShards) Fight(seed);
}

INSTANTIATE_TEST_SUITE_P(Shards, BattleSoak, testing::Range(0, kShards));

}  // namespace
