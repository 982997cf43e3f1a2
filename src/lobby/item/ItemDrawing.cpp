/*
 * Paints the item window from back to front on the state that the touch code leaves behind: the
 * list, the selected entry, the open panel and the marks. The storage board and the clipped list
 * come first, then a dimming layer when an item is selected, then the tabs and either the item's
 * box or one of the two panels. The results of opened boxes go on last and cover the rest. Later
 * drawing hides earlier drawing, so the order of calls in Draw decides what stays bright and
 * readable.
 */
#include "core/UnitInfo.h"
#include "frames/inven.h"
#include "frames/inven_t.h"
#include "frames/number.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "lobby/item/ItemBox.h"
#include "lobby/item/ItemWindow.h"
#include "lobby/widgets/HeroCard.h"
#include "lobby/widgets/ItemSlot.h"
#include "toolkit/Paint.h"
#include "toolkit/PopupCtrl.h"

namespace {

constexpr Point kTabsAt{577, 317};
// The step from one tab's frames to the next. DrawTabs uses it for the lit and the unlit set
// alike, so both must list the tabs in the same order and with the same spacing.
constexpr int kFramesPerTab = inven::kUseTab - inven::kGearTab;
constexpr Size kPointsBar{303, 22};
constexpr int kResultColumns = 5;

// The sign goes where the number ended, whatever its length or alignment, so the position must be
// read after DrawNumber and before another number is drawn.
void DrawPercent(int value, Point at, int align) {
    DrawNumber(NUM_UI1, value, at, align);
    DrawFrame(SPR_INVEN_T, inven_t::kPercent, {g_Grp->GetBackNumberPos(), at.y});
}

void DrawPointsBar(int points) {
    DrawFrame(SPR_INVEN, inven::kPointsTrack);
    // Multiplying before dividing keeps the fraction: 7 of 10 points give 7 * 303 / 10 = 212
    // pixels, while dividing first would give 0 for anything short of full.
    const int filled = points * kPointsBar.width / kMaxPoints;
    if (filled > 0)
        g_Grp->SpriteBlt4(SPR_INVEN, inven::kPointsFill, kCentre.x, kCentre.y, 0, 0, filled, kPointsBar.height);
    DrawPercent(points * 100 / kMaxPoints, {605, 231}, ALIGN_CENTRE);
}

// The chance and price appear whether or not the option is chosen, so the player can weigh it
// first; the tick is laid over the box.
void DrawOption(int y, bool chosen, int chance, int itemCode, int price) {
    DrawFrame(SPR_SHARE, share::kCheckBox, {439, y});
    if (chosen) DrawFrame(SPR_SHARE, share::kCheckMark, {439, y});
    DrawFrame(SPR_NUMBER, number::kFixedPlus, {492, y});
    DrawPercent(chance, {498, y}, ALIGN_LEFT);
    DrawItemIcon(itemCode, {660, y});
    DrawNumber(NUM_UI1, price, {684, y}, ALIGN_LEFT);
}

// What opening up to ten boxes gave.
void DrawUseResults() {
    DimScreen();
    DrawPanel(share::kDetailPanel, {560, 322}, {830, 304});
    DrawFrame(SPR_INVEN_T, inven_t::kResultsTitle);
    // The limit keeps the loop to one batch even if the count is larger.
    for (int i = 0; i < std::min(g_Inventory->useResultCount, kBatchUse); ++i) {
        // Five to a row: result 7 is in column 2 of row 1, at 2 * 160 + 240 = 560 and 120 + 260 =
        // 380.
        const Point at{i % kResultColumns * 160 + 240, i / kResultColumns * 120 + 260};
        const int result = g_Inventory->useResult[i];
        // Units and items share one list of results. A code above UNIT_ITEM_BASE is a unit, and
        // the difference is its index; the base itself still counts as an item.
        if (result > UNIT_ITEM_BASE) {
            const _UNITINFO& unit = g_UnitInfo->Unit(result - UNIT_ITEM_BASE);
            // Moving up and left by half a side centres the card on the same point that an item
            // slot uses.
            DrawUnitCard(unit.code, unit.grade, at + Point{-kCardSide / 2, -kCardSide / 2});
            DrawLabel(unit.name, 14, at + Point{0, 70});
        } else {
            DrawItemSlot(result, at);
            const int amount = g_Inventory->useResultAmount[i];
            if (amount > 1) DrawNumber(NUM_UI0, amount, at + Point{0, 55});
        }
    }
}

}  // namespace

void CItemWindow::Draw() {
    DrawStorageBoard(582);
    DrawFrame(SPR_INVEN_T, inven_t::kTitle);
    if (itemListCount == 0) DrawFrame(SPR_INVEN_T, inven_t::kEmptyTab);
    {
        // Cuts off the rows that are scrolled partly out of view. The clip ends with this block,
        // so the count and buttons below are drawn whole.
        const ClipScope clip(kStorageView);
        ListGrid().ForEachCell(ui.ScrollOffset(UI_ITEM_GRID), itemListCount,
                               [this](int cell, Point at) { DrawCell(cell, at); });
    }
    DrawStorageCount(g_Inventory->itemCount, g_Inventory->itemCapacity);
    kMultiSale.Draw(ui, saleMode);
    ui.Draw({UI_ITEM_SLOTS, UI_ITEM_CLOSE});

    // Of the list, only the tabs can be touched while an item is selected.
    const bool selection = SelectedItem() >= 0;
    // Dims what has been drawn so far. The tabs come after it and stay bright, which shows that
    // they still respond.
    if (selection) DimScreen(110);
    DrawTabs();
    if (selection) DrawSelection();
    if (g_Inventory->useResultCount > 0) DrawUseResults();
}

void CItemWindow::DrawTabs() const {
    for (int tab = 0; tab < kTabs; ++tab) {
        // Tab 2 starts two steps after the first tab's frame, in the lit set if it is the open tab
        // and in the unlit set otherwise. The button takes that frame and the one after it.
        const int button = (tab == itemTab ? inven::kGearTab : inven::kGearTabOff) + tab * kFramesPerTab;
        DrawFrames(SPR_INVEN, {button, button + 1}, kTabsAt);
        DrawFrame(SPR_INVEN_T, inven_t::kTabCaptions + tab);
    }
}

void CItemWindow::DrawCell(int cell, Point at) const {
    // A cell is a place in the list, not a row of the bag; itemList leads from one to the other.
    const _INVENITEM& item = g_Inventory->items[itemList[cell]];
    const Point middle = at + kItemSlotMiddle;
    DrawHeldItem(itemList[cell], middle);
    if (item.wearer >= 0) DrawFrame(SPR_SHARE2_T, share2_t::kWornMark, middle);
    if (itemTab == ITAB_PIECES) {
        // Pieces show how many are held against how many make the whole item, in place of a plain
        // count.
        DrawPieceBar(item.quantity, g_Inventory->GetMakePieceCnt(item.itemCode), middle + Point{0, 56});
    } else if (item.quantity > 1) {
        DrawNumber(NUM_UI0, item.quantity, at + Point{76, 68}, ALIGN_RIGHT);
    }
    // Sale marks go by cell, so they hold only until the list is rebuilt; MakeList clears them for
    // that reason.
    if (saleMode && itemSaleMarks[cell]) DrawCheckMark(at);
}

void CItemWindow::DrawSelection() {
    // An open panel replaces the item's box and buttons altogether.
    if (enhancePanel) return DrawEnhancePanel();
    if (combinePanel) return DrawCombinePanel();
    if (itemTab == ITAB_BOOKS) DrawPanel(share::kDetailPanel, {569, 426}, {128, 96});  // a tray for its one button
    DrawSeletItemInfo(SelectedItem(), kCentre.x, kCentre.y);
    if (itemTab == ITAB_USE || itemTab == ITAB_PIECES) {
        DrawLabel(ItemRow(SelectedItem()).description, 14, {413, 344}, ALIGN_LEFT);
    }
    // The release button is left out here because DrawSeletItemInfo draws it beside the wearer's
    // portrait.
    ui.Draw({UI_ITEM_ENHANCE, UI_ITEM_SELL, UI_ITEM_USE, UI_ITEM_COMBINE, UI_ITEM_USE_10, UI_ITEM_USE_ALL,
             UI_ITEM_DESELECT});
}

void CItemWindow::DrawSeletItemInfo(int item, int x, int y) {
    // A row without an item gives null here and is treated as not worn.
    const _INVENITEM* held = g_Inventory->Item(item);
    const bool worn = held != nullptr && held->wearer >= 0;
    // Drawn before the item box so that the box lies over its edge.
    if (worn) DrawPanel(share::kDetailPanel, {x - 212, y - 18}, {136, 164});
    DrawItemBox(item, {x, y}, 350);
    if (!worn) return;
    DrawPortrait(g_Inventory->HeroUnitCode(held->wearer), {x - 270, y - 90});
    ui.Draw(UI_ITEM_RELEASE);
}

void CItemWindow::DrawEnhancePanel() {
    const int item = SelectedItem();
    const int level = g_Inventory->items[item].level;
    DrawTitledBoard(444, 96, 560);
    DrawFrame(SPR_INVEN, inven::kEnhancePlaces);
    DrawFrames(SPR_INVEN_T, {inven_t::kEnhanceTitle, inven_t::kEnhanceLabels});
    DrawHeldItem(item, {429, 220});
    DrawLabel(EnhancementLine(item), 14, {479, 204}, ALIGN_LEFT);

    const int price = EnhancePrice(level, ItemRow(item).grade);
    DrawPrice(ITEM_LUMBER, price, {508, 240});
    DrawPrice(ITEM_STONE, price, {598, 240});
    DrawPrice(ITEM_GOLD, price, {688, 240});
    // EnforceExecute rolls with this same function and the same options, so the figure shown is
    // the chance the player gets.
    DrawPercent(EnhanceChance(level, optionDiamond, optionBoost), {477, 306}, ALIGN_LEFT);
    DrawOption(400, optionDiamond, kDiamondOptionChance, ITEM_DIAMOND, kDiamondOptionPrice);
    DrawOption(452, optionBoost, kBoostOptionChance, ITEM_ENHANCE_BOOST, 1);
    ui.Draw({UI_ITEM_ENHANCE_GO, UI_ITEM_ENHANCE_CLOSE});
}

void CItemWindow::DrawCombinePanel() {
    const int item = SelectedItem();
    DrawTitledBoard(472, 96, 578);
    DrawFrame(SPR_INVEN, inven::kCombinePlaces);
    DrawHeldItem(item, {413, 220});
    if (awakenMode) {
        DrawFrames(SPR_SHARE2_T, {share2_t::kAwakenTitle, share2_t::kAwakenNote});
    } else {
        DrawFrames(SPR_INVEN_T, {inven_t::kCombineTitle, inven_t::kCombineNote});
        // The bar counts the marked materials as already fed, so it moves with each mark.
        DrawPointsBar(Points());
    }
    DrawMaterials();

    // The price follows the number of marked materials and is zero while none is marked.
    const FeedingPrice price = PriceOfFeeding(ItemRow(item).grade, pickedCount);
    DrawFrame(SPR_INVEN_T, inven_t::kCost);
    DrawPrice(price.item, price.amount, {495, 485});
    DrawPrice(ITEM_GEM, price.magicStone, {645, 485});
    ui.Draw({UI_ITEM_COMBINE_GO, UI_ITEM_COMBINE_CLOSE});
}

void CItemWindow::DrawMaterials() {
    if (materialCount == 0) DrawFrame(SPR_INVEN_T, inven_t::kNoMaterials);
    // Declared after the notice for an empty list, which is therefore not cut to the grid; from
    // here the clip lasts to the end of the method.
    const ClipScope clip(kMaterialGrid.view);
    kMaterialGrid.ForEachCell(ui.ScrollOffset(UI_ITEM_MATERIALS), materialCount, [this](int cell, Point at) {
        DrawHeldItem(materials[cell], at + kItemSlotMiddle);
        if (materialMarks[cell]) DrawCheckMark(at);
    });
}
