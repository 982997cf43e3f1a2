/*
 * Tells where a hero serves, how many stars it shows, and in which order heroes are offered for a
 * party. The tests read the global inventory and the building table afresh on each call.
 * OrderForParty combines them with the exchange sort of the header.
 */
#include "lobby/widgets/HeroOrder.h"

#include <algorithm>

#include "core/Inventory.h"
#include "core/UnitInfo.h"
#include "server/Base.h"

namespace {

bool Holds(std::span<const int32_t> party, int hero) {
    return hero >= 0 && std::ranges::find(party, hero) != party.end();
}

}  // namespace

int TotalGrade(int hero) {
    const _INVENHERO* row = g_Inventory->Hero(hero);
    // Added in 64 bits, so the sum cannot overflow before Saturate narrows it.
    return row ? Saturate(int64_t{g_UnitInfo->Unit(row->unitCode).grade} + row->extraUpgrade) : 0;
}

bool IsWorker(int hero) {
    return hero >= 0 && std::ranges::any_of(g_BuildInfo, [hero](const _BUILDINFO& building) {
               return building.kind != BK_NONE && building.worker == hero;
           });
}

bool IsInMainParty(int hero) { return Holds(g_Inventory->party, hero); }

bool IsInFastParty(int hero) { return Holds(std::span(g_Inventory->fastParty).first(kFastPartySize), hero); }

bool IsBusy(int hero) { return IsInMainParty(hero) || IsInFastParty(hero) || IsWorker(hero); }

void OrderForParty(std::span<int32_t> list) {
    std::ranges::fill(list, 0);
    // The clamp also keeps every index within `away`.
    list = list.first(std::min<size_t>(list.size(), std::clamp(g_Inventory->heroCount, 0, kMaxHeroes)));

    std::array<bool, kMaxHeroes> away{};
    for (int hero = 0; hero < std::ssize(list); ++hero) away[hero] = IsWorker(hero) || IsInFastParty(hero);
    const auto level = [](int hero) { return g_Inventory->heroes[hero].level; };
    const auto grade = [&](int hero) { return away[hero] ? 0 : TotalGrade(hero); };

    OrderByKey(list, [&](int hero) { return away[hero] ? 0 : level(hero); });
    // Only neighbours of equal level trade places here, so the first pass's order by level
    // survives.
    ExchangeSort(list, [&](int a, int b) { return level(a) == level(b) && grade(a) < grade(b); });
}
