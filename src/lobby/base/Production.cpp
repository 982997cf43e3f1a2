/*
 * Computes what the base produces and the bonuses it gives. GetResouceGenInfo gathers yields and
 * bonuses by kind in one pass over the building table, then applies the percentages and leaves the
 * totals in globals. Buildings of one kind share one level.
 */
#include "lobby/base/Production.h"

#include <algorithm>
#include <span>

#include "battle/UnitCtrl.h"
#include "core/Numbers.h"
#include "lobby/base/WorldMap.h"
#include "server/Territory.h"

namespace {
constexpr int kMostBonus = 60;

// The fraction is dropped: 9 raised by 10 percent is 990 / 100, still 9.
int64_t Raised(int64_t amount, int64_t percent) { return Saturate(amount) * (100 + percent) / 100; }

int64_t FactionGold() { return int64_t{kGoldPerArea} * FigureOf(g_PowerGameScore, g_UserForces); }

// The stat bonuses go too: a worker's intellect counts the intellect building's bonus, and that bonus is one of
// these results, so a recomputation that kept it would raise every worker's yield by it.
void ClearResults() {
    g_BuildGetGold = g_BuildGetStone = g_BuildGetFood = g_BuildGetWood = g_BuildGetMagicStone = 0;
    g_BuildGetINT = g_BuildGetHP = g_BuildGetATK = g_BuildGetDEF = g_BuildGetSPD = 0;
}
}  // namespace

// An intellect of 250 adds 3, and even an intellect of 0 adds 1.
int WorkerYield(int hero) { return g_UnitCtrl->GetTotalINT3(hero) / 100 + 1; }

void CWorldMap::GetResouceGenInfo() {
    ClearResults();
    std::array<int64_t, BK_MARKET + 1> yield{};  // both by kind
    std::array<int, BK_SPD2 + 1> bonus{};
    for (const _BUILDINFO& building : std::span(g_BuildInfo).first(g_BuildInfoCnt)) {
        // Passes over the keep, which counts further down, and the empty rows of demolished
        // buildings.
        if (!InRange(building.kind, BK_FARM, BK_SPD2)) continue;
        const int level = g_BuildingLv[building.kind - 1];
        if (TakesWorker(building.kind)) {
            yield[building.kind] += level + (building.worker >= 0 ? WorkerYield(building.worker) : 0);
        } else {
            // Assigned, not added up: level 5 gives 15 percent, and from level 50 on it stays at
            // 60.
            bonus[building.kind] = std::min(level + kBaseBuildingBonus, kMostBonus);
        }
    }

    if (const int keepLevel = g_BuildingLv[BK_KEEP - 1]; keepLevel >= kKeepBonusLevel) {
        for (int64_t& amount : yield) amount = Raised(amount, keepLevel);
    }
    // The faction's gold joins after the keep's bonus, so only the gold rate raises it. A market
    // yield of 100 with a keep of level 10 is 110; with no faction gold and a rate of 20 it
    // becomes 132.
    g_BuildGetGold = Saturate(Raised(yield[BK_MARKET] + FactionGold(), bonus[BK_GOLD_RATE]));
    g_BuildGetStone = Saturate(Raised(yield[BK_MINE], bonus[BK_STONE_RATE]));
    g_BuildGetFood = Saturate(Raised(yield[BK_FARM], bonus[BK_FOOD_RATE]));
    g_BuildGetWood = Saturate(Raised(yield[BK_LOGCAMP], bonus[BK_WOOD_RATE]));
    g_BuildGetMagicStone = Saturate(yield[BK_GEM]);

    g_BuildGetINT = bonus[BK_INT];
    g_BuildGetHP = bonus[BK_HP];
    g_BuildGetATK = bonus[BK_ATK1] + bonus[BK_ATK2];
    g_BuildGetDEF = bonus[BK_DEF1] + bonus[BK_DEF2];
    g_BuildGetSPD = bonus[BK_SPD1] + bonus[BK_SPD2];
}
