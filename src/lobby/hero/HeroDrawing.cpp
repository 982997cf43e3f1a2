// The hero window's list, and the parts of the detail view that stay whichever page is open.

#include "battle/UnitCtrl.h"
#include "core/UnitInfo.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "frames/unitinfo.h"
#include "frames/unitinfo_t.h"
#include "lobby/hero/HeroWindow.h"
#include "lobby/widgets/HeroOrder.h"
#include "lobby/widgets/HeroStrip.h"
#include "server/Account.h"
#include "toolkit/Paint.h"

namespace {

constexpr int kFirstRole = 1;

// Catalogue rows count from 0 and unit codes from 1: row 0 shows unit 1. The grade is the unit's
// own, as no owned hero stands behind the card.
void DrawCatalogueCard(int row, Point card, bool pulsing = false) {
    DrawUnitCard(row + 1, g_UnitInfo->Unit(row + 1).grade, card, pulsing);
}

}  // namespace

void CHeroWindow::Draw() { mode == MODE_LIST ? DrawList() : DrawDetail(); }

// Shows either the owned heroes or, in the codex, the catalogue of units. Both come from sorted,
// whose entries are hero indices in the first case and catalogue rows in the second.
void CHeroWindow::DrawList() {
    DrawStorageBoard(622);
    // codex is added as 0 or 1, so the codex picture must directly follow the heroes' one in each
    // sheet.
    DrawFrame(SPR_UNITINFO, unitinfo::kListTabs + codex);
    DrawFrames(SPR_UNITINFO_T, {unitinfo_t::kListTabCaptions, unitinfo_t::kListTitle + codex});
    {
        // The clip lasts only for this block: cards scrolled half out are cut at the grid's edge,
        // while the count and buttons below are drawn whole.
        const ClipScope clip(kGrid.view);
        kGrid.ForEachCell(ui.ScrollOffset(UI_HERO_GRID), ListSize(), [this](int cell, Point card) {
            const int entry = sorted[cell];
            // Leaves before the marks, which would take the catalogue row for a hero index.
            if (codex) return DrawCatalogueCard(entry, card);
            DrawHeroCard(entry, card);
            DrawDutyMark(entry, card);
            if (entry == g_Inventory->leaderHero) DrawFrame(SPR_SHARE2_T, share2_t::kMainHeroCrown, CardMiddle(card));
            if (multiSale && saleMarks[entry]) DrawCheckMark(card);
        });
    }
    DrawStorageCount(g_Inventory->heroCount, g_Inventory->heroCapacity);
    if (!codex) kMultiSale.Draw(ui, multiSale);
    ui.Draw({UI_HERO_SLOTS, UI_HERO_CLOSE});
    DrawSortButtons();
}

void CHeroWindow::DrawSortButtons() {
    for (const int sort : kSorts) ui.Draw(SortButton(sort));
}

// Paints from back to front: strip and stage, the open page, then whatever lies over it. Several
// overlays may be open, and the later one covers the earlier.
void CHeroWindow::DrawDetail() {
    DrawPanel(share::kWoodPanel, {493, 280}, {966, 414});
    DrawStrip();
    DrawSortButtons();
    DrawStage();
    DrawFrame(SPR_UNITINFO, unitinfo::kPage);
    // The codex has no tabs, since a catalogue unit wears no equipment to turn to.
    if (!codex) {
        DrawFrame(SPR_UNITINFO, unitinfo::kPageTabs + tab);
        DrawFrame(SPR_UNITINFO_T, unitinfo_t::kPageTabCaptions);
    }
    tab == TAB_EQUIPMENT ? DrawEquipmentPage() : DrawSkillsPage();
    ui.Draw(UI_HERO_BACK);

    if (skillTip > 0) DrawSkillTip();
    if (statsOpen) DrawStatsSheet();
    if (pickOpen) DrawPickList();
    if (fusionOpen) DrawFusionWindow();
    if (combineOpen) DrawCombineWindow();
}

void CHeroWindow::DrawStage() {
    const _UNITINFO& unit = ShownUnit();
    DrawFrame(SPR_UNITINFO, unitinfo::kStage);
    DrawLabel(unit.name, 24, {275, 120});
    // Roles count from 1 and their frames from 0, so role 3 takes the third frame. A role outside
    // the range gets no picture instead of a wrong frame.
    if (InRange(unit.role, kFirstRole, unitinfo::kRoleCount)) {
        DrawFrame(SPR_UNITINFO, unitinfo::kRole + unit.role - kFirstRole);
    }
    // An owned hero is shown with its total grade, which grade-ups raise; a catalogue unit has
    // just its own.
    DrawLargeStars(codex ? unit.grade : TotalGrade(selected), {275, 143});
    if (!codex && selected == g_Inventory->leaderHero) DrawLabel(Format("(%s)", g_UserName.c_str()), 18, {275, 184});
    g_UnitCtrl->Draw(kShownSlot, kOpaque, 0);
    ui.Draw({UI_HERO_MAIN, UI_HERO_LOCK, UI_HERO_SELL});
}

void CHeroWindow::DrawStrip() {
    DrawStripBoard();
    // While merging, the pulse moves from the shown hero to the chosen material. That is -1 until
    // one is chosen, so at first no card pulses.
    const int pulsing = IsMerging() ? material : selected;
    ForEachStripCard(ui.ScrollOffset(UI_HERO_STRIP), ListSize(), [&](int place, Point card) {
        const int entry = sorted[place];
        if (codex) return DrawCatalogueCard(entry, card, entry == pulsing);
        DrawHeroCard(entry, card, entry == pulsing);
        // A duty mark takes the place of the main hero's mark here, whereas the list draws both.
        if (!DrawDutyMark(entry, card) && entry == g_Inventory->leaderHero) {
            DrawFrame(SPR_SHARE2_T, share2_t::kMainHeroMark, CardMiddle(card));
        }
        // The shown hero no longer pulses during a merge, so this mark tells the player which one
        // is being kept.
        if (IsMerging() && entry == selected) DrawFrame(SPR_SHARE2_T, share2_t::kOnMark, CardMiddle(card));
    });
}
