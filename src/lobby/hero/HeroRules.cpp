/*
 * Works out what heroes cost and gain: sale prices, level caps and prices, fusion bonuses, and the
 * price and outcome of a merge. Nothing here changes a hero or a balance; the callers pass in
 * grades, levels and funds and act on the answer. Level prices come from a table built at compile
 * time, which LevelUpPrice sums and AffordableLevels tries out step by step. The price functions
 * do not enforce the level cap, so a caller has to compare with LevelCap itself.
 */
#include "lobby/hero/HeroRules.h"

#include "battle/UnitCtrl.h"
#include "core/ItemCodes.h"
#include "core/Numbers.h"
#include "core/UnitInfo.h"

namespace {

constexpr int kFirstLifePriceFactor = 4;  // each awakening adds one

// From `level` on, until the next band, each level costs `rise` more than the one before.
struct PriceBand {
    int level;
    int price;
    int rise;
};

constexpr PriceBand kPriceBands[] = {
    {1, 100, 50}, {11, 660, 0}, {12, 650, 50}, {22, 1160, 60}, {42, 2370, 70}, {62, 3800, 100},
};

// Every band fills the table to its end and the next one overwrites the rest, so the bands must
// stand in rising order of level. Level 25 falls in the band from 22: 1160 + 60 * 3 = 1340, kept
// at index 24. The top level has no entry, as nothing can be bought from it.
constexpr auto MakePriceTable() {
    std::array<int32_t, kMaxHeroLevel - 1> prices{};
    for (const PriceBand& band : kPriceBands) {
        for (int level = band.level; level < kMaxHeroLevel; ++level) {
            prices[level - 1] = band.price + band.rise * (level - band.level);
        }
    }
    return prices;
}

}  // namespace

constexpr std::array<int32_t, kMaxHeroLevel - 1> g_LevelUPPrice = MakePriceTable();

// Grade 3 sells for 2000. A grade outside the table is worth 0, just like grade 0.
int HeroSalePrice(int grade) {
    constexpr std::array kPrices{0, 500, 1000, 2000, 5000, 10000, 50000};
    return HasIndex(kPrices, grade) ? kPrices[grade] : 0;
}

// Grade 0 stops at level 40 and each grade adds 10; grades outside the range count as the nearest
// valid one.
int LevelCap(int grade) { return std::clamp(grade, 0, kMaxGrade) * 10 + 40; }

// Three levels from level 1 cost (100 + 150 + 200) * 4 = 1800, or 2250 after one awakening. Steps
// outside the table add nothing, and a result too large for an int is held at its limit.
int LevelUpPrice(int level, int levels, int rebirth) {
    int64_t sum = 0;
    for (int step = 0; step < levels; ++step) {
        const int64_t row = int64_t{level} - 1 + step;
        if (HasIndex(g_LevelUPPrice, row)) sum += g_LevelUPPrice[row];
    }
    return Saturate(sum * (int64_t{std::max(rebirth, 0)} + kFirstLifePriceFactor));
}

// Adds one level at a time while the whole purchase still fits. From level 1 with 1000 in funds
// and no awakening, two levels cost exactly 1000 and three cost 1800, so the answer is 2. At the
// cap it is 0.
int AffordableLevels(int level, int cap, int rebirth, int funds) {
    int levels = 0;
    while (std::max(level, 0) + levels < cap && LevelUpPrice(level, levels + 1, rebirth) <= funds) ++levels;
    return levels;
}

// The order is HP, ATK, DEF, SPD, INT, and DrawFusionWindow unpacks it that way. Each grows evenly
// with the fusion count; a grade missing from a table gives 0.
std::array<int, 5> FusionBonus(int unitGrade, int fusion) {
    const auto bonus = [&](const FusionTable& table) {
        return HasIndex(table, unitGrade) ? Saturate(int64_t{table[unitGrade]} * fusion) : 0;
    };
    return {bonus(g_FusionHP), bonus(g_FusionATK), bonus(g_FusionDEF), bonus(g_FusionSPD), bonus(g_FusionINT)};
}

// Both grade and earlier fusions raise the stone price: grade 3 fused twice costs 50000 magic
// stones and 3 pieces.
MergePrice FusionPrice(int unitGrade, int fusion) {
    return {(unitGrade + std::clamp(fusion, 0, kMaxFusion)) * 10000, ITEM_GRADE_MATERIAL, unitGrade};
}

MergePrice CombinePrice(int unitGrade) {
    switch (unitGrade) {
        case 4: return {40000, ITEM_AWAKEN_MATERIAL, 3};
        case 5: return {50000, ITEM_AWAKEN_MATERIAL, 5};
        case 6: return {100000, ITEM_AWAKEN_MATERIAL, 6};
        default: return {30000, ITEM_AWAKEN_MATERIAL, 1};
    }
}

// Lists the units one grade up, or of the top grade again when the hero is already there. A unit
// is left out only if both merged heroes were that unit. This matters at the top grade alone: two
// copies cannot give the same unit back, while two different units may give either one.
std::vector<int> CombineCandidates(int unitCode, int materialCode) {
    const int grade = std::min(g_UnitInfo->Unit(unitCode).grade + 1, kMaxGrade);
    std::vector<int> codes;
    for (const _UNITINFO& unit : g_UnitInfo->units) {
        const bool sameAsBoth = unit.code == unitCode && unit.code == materialCode;
        if (unit.grade == grade && !sameAsBoth) codes.push_back(unit.code);
    }
    return codes;
}
