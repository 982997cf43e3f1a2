// The strip of heroes from which a building's worker is picked.

#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "lobby/base/WorldMap.h"
#include "lobby/widgets/HeroOrder.h"
#include "lobby/widgets/HeroStrip.h"
#include "toolkit/Paint.h"

void CWorldMap::OpenStrip() {
    stripShown = true;
    SetSort();
    CreateHeroStrip(uiCtrl, UI_WORKER_STRIP, g_Inventory->heroCount);
}

// The cleverest first, the busy last.
void CWorldMap::SetSort() {
    const int count = g_Inventory->heroCount;
    std::array<int, kMaxHeroes> worth{};
    for (int hero = 0; hero < count; ++hero) worth[hero] = IsBusy(hero) ? 0 : g_UnitCtrl->GetTotalINT3(hero);
    OrderByKey(std::span(stripOrder).first(count), [&](int hero) { return worth[hero]; });
}

void CWorldMap::DrawHeroSet() const {
    if (!stripShown) return;
    DimScreen();
    FillArea({0, 488, kScreenWidth, 40}, {47, 29, 20});  // under the INT figures
    DrawStripBoard();
    ForEachStripCard(uiCtrl.ScrollOffset(UI_WORKER_STRIP), g_Inventory->heroCount, [this](int place, Point card) {
        const int hero = stripOrder[place];
        DrawHeroCard(hero, card);
        DrawLabel(Format("INT %d", g_UnitCtrl->GetTotalINT3(hero)), 16, {card.x + 20, 515}, ALIGN_LEFT);
        DrawDutyMark(hero, card);
    });
}

bool CWorldMap::PickWorker(int x) {
    const int place = StripCardAt(x, uiCtrl.ScrollOffset(UI_WORKER_STRIP), g_Inventory->heroCount);
    if (place < 0 || IsBusy(stripOrder[place])) return false;
    SetWorker(stripOrder[place]);
    --g_BuildSeq;  // the answer counts every update as a new building
    stripShown = false;
    return true;
}
