/*
 * Keeps the list of one tab, the selected entry and the touches of the item window. MakeList
 * collects the bag rows that belong to the tab, Select turns one entry into a selection with
 * fitting buttons, and BackToList undoes both selection and panels. A touch goes to the list, the
 * open panel or the item's buttons, depending on that state, and list and material taps are
 * settled when the finger lifts. Entries are places in itemList, so they lose their meaning
 * whenever the list is rebuilt.
 */
#include "lobby/item/ItemWindow.h"

#include "core/UnitInfo.h"
#include "frames/inven.h"
#include "frames/inven_t.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "toolkit/Graphics.h"

namespace {

constexpr int kRowHeight = 92;
constexpr int kPieceRowHeight = 116;  // with room for the bar

// Tab 2 begins at y 173 + 200 = 373; the 8 pixels between neighbours belong to no tab.
constexpr Rect TabArea(int tab) { return {1003, 173 + 100 * tab, 70, 92}; }

constexpr ButtonDef kListButtons[] = {
    {UI_ITEM_SLOTS, kSlotsButtonAt, {SPR_SHARE, share::kAddSlots}},
    {UI_ITEM_CLOSE, kStorageCloseAt, {SPR_SHARE, share::kClose}},
};

constexpr ButtonDef kDeselect{UI_ITEM_DESELECT, {729, 240}, {SPR_SHARE, share::kClose}};
constexpr ButtonDef kRelease{UI_ITEM_RELEASE, {349, 352}, {SPR_SHARE2_T, share2_t::kTakeOff}};
constexpr ButtonDef kEnhance{
    UI_ITEM_ENHANCE, {469, 380}, {SPR_INVEN, inven::kEnhanceButton}, {SPR_INVEN_T, inven_t::kEnhance}};
constexpr ButtonDef kCombine{
    UI_ITEM_COMBINE, {669, 380}, {SPR_INVEN, inven::kCombineButton}, {SPR_INVEN_T, inven_t::kCombine}};
constexpr ButtonDef kUseTen{
    UI_ITEM_USE_10, {569, 370}, {SPR_INVEN, inven::kUseButton}, {SPR_SHARE2_T, share2_t::kUseTen}};
constexpr ButtonDef kUseAll{
    UI_ITEM_USE_ALL, {569, 370}, {SPR_INVEN, inven::kUseButton}, {SPR_SHARE2_T, share2_t::kUseAll}};

constexpr ButtonDef SellButton(Point at) {
    return {UI_ITEM_SELL, at, {SPR_INVEN, inven::kSellButton}, {SPR_INVEN_T, inven_t::kSell}};
}

constexpr ButtonDef UseButton(Point at) {
    return {UI_ITEM_USE, at, {SPR_INVEN, inven::kUseButton}, {SPR_INVEN_T, inven_t::kUse}};
}

// These codes get a button for ten at once in CreateUseButtons, beside the one for a single use.
constexpr bool OpensByTens(int code) {
    return InRange(code, ITEM_HERO_TICKET, ITEM_RARE_HERO_TICKET) ||
           InRange(code, ITEM_RANDOM_BOX_1, ITEM_RANDOM_BOX_4) || InRange(code, ITEM_GEAR_BOX, ITEM_RARE_GEAR_BOX);
}

constexpr bool IsUsedSingly(int code) {
    return code == ITEM_BOOK_BOX || InRange(code, ITEM_GOLD_BOOST, ITEM_ALL_BOOST);
}

}  // namespace

void CItemWindow::Load() {
    // Results left from an earlier visit would cover the window and swallow its first touch.
    g_Inventory->useResultCount = 0;
    optionDiamond = optionBoost = false;
    materialCount = 0;
    g_Grp->LoadSprite(SPR_INVEN, "lobby/inven");
    g_Grp->LoadSprite(SPR_INVEN_T, "lobby/inven_t_k");
    // Comes before the list is used, so that no item is marked worn or barred from sale by a hero
    // who does not wear it.
    RepairWearers();
    kMultiSale.Create(ui);
}

void CItemWindow::Create(int mode) {
    itemTab = ITAB_EQUIP;
    BackToList();
    if (mode == 0) ui.CreateButtons(kListButtons);
    SetSaleMode(false);
}

void CItemWindow::Destroy() {
    selectedEntry = -1;
    // Relies on the control ids from the slots button to the material list being consecutive. The
    // release button has an id far outside and is destroyed on its own.
    ui.DestroyRange(UI_ITEM_SLOTS, UI_ITEM_MATERIALS);
    ui.Destroy(UI_ITEM_RELEASE);
    g_Grp->UnloadSprite(SPR_INVEN);
    g_Grp->UnloadSprite(SPR_INVEN_T);
}

void CItemWindow::MakeList(int tab) {
    itemTab = tab;
    // Must be set before ListGrid is used below, since the grid takes its row height from here.
    rowHeight = tab == ITAB_PIECES ? kPieceRowHeight : kRowHeight;
    itemList.fill(0);
    itemListCount = 0;
    itemSaleMarks.fill(false);
    // Stops at the capacity of the bag, and at the size of the arrays if that is smaller.
    for (int item = 0; item < std::min(g_Inventory->itemCapacity, kMaxItems); ++item) {
        if (TabOfItem(item) == tab) itemList[itemListCount++] = item;
    }
    ui.Destroy(UI_ITEM_RELEASE);
    // Fifty items fill 5 rows of nine; less 3, that is 2 * 92 - 10 = 174 pixels of scrolling.
    ui.CreateScroll(UI_ITEM_GRID, kStorageView, AXIS_Y, rowHeight * (itemListCount / ListGrid().columns - 3) - 10);
}

int CItemWindow::SelectedItem() const {
    // Also gives -1 when the entry's row no longer holds an item, so callers need a single test
    // for both cases.
    const bool listed = InRange(selectedEntry, 0, itemListCount - 1);
    return listed && g_Inventory->Item(itemList[selectedEntry]) != nullptr ? itemList[selectedEntry] : -1;
}

void CItemWindow::BackToList() {
    selectedEntry = -1;
    enhancePanel = combinePanel = false;
    MakeList(itemTab);
}

void CItemWindow::Reselect(int seq) {
    BackToList();
    // If the item is gone, the list simply stays without a selection.
    for (int entry = 0; entry < itemListCount; ++entry) {
        if (g_Inventory->ItemSeq(itemList[entry]) == seq) return Select(entry);
    }
}

// Only the buttons that suit the item exist, so drawing and touches need not ask again.
void CItemWindow::Select(int entry) {
    selectedEntry = entry;
    const _INVENITEM& item = g_Inventory->items[itemList[entry]];
    // Settled once here; the combine panel, its price and its execution all go by this flag until
    // another item is selected.
    awakenMode = itemTab == ITAB_EQUIP && ItemRow(itemList[entry]).grade == kMaxGrade;
    // Clears what the previous item left: the range covers enhance, sell, use and combine, and the
    // ids outside it follow by name.
    ui.DestroyRange(UI_ITEM_ENHANCE, UI_ITEM_COMBINE);
    ui.Destroy({UI_ITEM_USE_10, UI_ITEM_USE_ALL, UI_ITEM_RELEASE});
    ui.CreateButton(kDeselect);
    if (itemTab == ITAB_USE || itemTab == ITAB_PIECES) return CreateUseButtons(item.itemCode);

    if (itemTab == ITAB_EQUIP) {
        ui.CreateButtons(std::array{kEnhance, SellButton({569, 380}), kCombine, kRelease});
        if (awakenMode) ui.SetSecondImage(UI_ITEM_COMBINE, SPR_SHARE2_T, share2_t::kAwaken);
    } else {
        ui.CreateButtons(std::array{SellButton({569, 440}), kRelease});
    }
    const bool worn = item.wearer >= 0;
    // A worn item has to be released before it can be sold or combined, so these buttons and the
    // release button are never enabled together.
    ui.SetEnable(UI_ITEM_SELL, !worn);
    ui.SetEnable(UI_ITEM_COMBINE, !worn);
    ui.SetEnable(UI_ITEM_RELEASE, worn);
}

void CItemWindow::CreateUseButtons(int code) {
    if (itemTab == ITAB_PIECES || IsUsedSingly(code)) {
        ui.CreateButtons(std::array{UseButton({509, 370}), SellButton({629, 370})});
    } else if (IsResourcePack(code) || OpensByTens(code)) {
        // The middle button opens ten for tickets and boxes, and uses up the whole stack for
        // resource packs.
        ui.CreateButtons(
            std::array{UseButton({459, 370}), OpensByTens(code) ? kUseTen : kUseAll, SellButton({679, 370})});
    } else {
        ui.CreateButton(SellButton({569, 370}));
    }
}

void CItemWindow::TouchIn(int x, int y) {
    // While results are shown, a touch only dismisses them and reaches nothing beneath.
    if (g_Inventory->useResultCount > 0) {
        g_Inventory->useResultCount = 0;
        return;
    }
    // Runs before the selection is tested: touching a tab, even the open one, drops the selection
    // and its panel, and the same touch then goes on to the list.
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!TabArea(tab).Contains(x, y)) continue;
        itemTab = tab;
        BackToList();
    }

    if (SelectedItem() < 0) {
        if (kStorageView.ContainsStrictly(x, y)) listTouchDown = y;
        ui.TouchIn({UI_ITEM_GRID, UI_ITEM_SLOTS, UI_ITEM_CLOSE}, x, y);
        kMultiSale.TouchIn(ui, x, y);
    } else if (enhancePanel) {
        TouchEnhancePanel(x, y);
    } else if (combinePanel) {
        TouchCombinePanel(x, y);
    } else {
        ui.TouchIn({UI_ITEM_ENHANCE, UI_ITEM_SELL, UI_ITEM_USE, UI_ITEM_COMBINE, UI_ITEM_DESELECT, UI_ITEM_USE_10,
                    UI_ITEM_USE_ALL, UI_ITEM_RELEASE},
                   x, y);
    }
}

// Every control may hear of the release: only one that took the touch-down acts on it.
void CItemWindow::TouchOut(int x, int y) {
    ui.TouchOut({UI_ITEM_GRID, UI_ITEM_MATERIALS}, x, y);
    ui.TouchOut(x, y);
    // The scroll offset is part of the lookup because cells move with the list while the touch is
    // given in screen positions.
    if (IsTap(listTouchDown, y)) TapCell(ListGrid().CellAt(x, y, ui.ScrollOffset(UI_ITEM_GRID), itemListCount));
    if (combinePanel && IsTap(materialTouchDown, y)) {
        TapMaterial(kMaterialGrid.CellAt(x, y, ui.ScrollOffset(UI_ITEM_MATERIALS), materialCount));
    }
    // Forgets both starting points, so the next release is not measured against an old touch.
    listTouchDown = materialTouchDown = -1;
}

void CItemWindow::TapCell(int cell) {
    if (cell < 0) return;
    if (!saleMode) return Select(cell);
    // In sale mode a tap marks instead of selecting, and worn items cannot be marked.
    if (g_Inventory->items[itemList[cell]].wearer < 0) itemSaleMarks[cell] = !itemSaleMarks[cell];
}
