// Enhancing, combining and awakening equipment. Paying may empty a stack and so move the rows of the bag, which is
// why items are remembered by seq here.

#include "frames/inven.h"
#include "frames/inven_t.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "lobby/item/ItemWindow.h"
#include "platform/Platform.h"
#include "server/Balances.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "toolkit/Notices.h"

namespace {

constexpr Point kPanelCloseAt{759, 128};
// The two rows surround the lines that DrawEnhancePanel places at y 400 and 452, so they must move
// together with them. The gap between 419 and 431 keeps one touch from switching both options.
constexpr Rect kDiamondOptionRow = Rect::Between(383, 751, 379, 419);
constexpr Rect kBoostOptionRow = Rect::Between(383, 751, 431, 473);

constexpr ButtonDef kEnhanceButtons[] = {
    {UI_ITEM_ENHANCE_GO, {569, 518}, {SPR_INVEN, inven::kEnhanceButton}, {SPR_INVEN_T, inven_t::kEnhance}},
    {UI_ITEM_ENHANCE_CLOSE, kPanelCloseAt, {SPR_SHARE, share::kClose}},
};

constexpr ButtonDef kCombineButtons[] = {
    {UI_ITEM_COMBINE_GO, {569, 537}, {SPR_INVEN, inven::kCombineButton}, {SPR_INVEN_T, inven_t::kCombine}},
    {UI_ITEM_COMBINE_CLOSE, kPanelCloseAt, {SPR_SHARE, share::kClose}},
};

// Of a resource or of an item in the bag. Says so when there is too little.
bool Has(int itemCode, int amount) {
    // Resources are counted in the balances and other items in the bag, so callers can check any
    // price by its item code alone.
    const bool isResource = ResourceOfItem(itemCode) != RES_NONE;
    // A price of zero or less passes without a look at the holdings.
    if (amount <= 0 || (isResource ? BalanceOfItem(itemCode) : g_Inventory->GetItemCount(itemCode)) >= amount)
        return true;
    ShowShortage(itemCode);
    return false;
}

}  // namespace

// The two options keep their last setting when the panel opens.
void CItemWindow::SetEnforce() {
    enhancePanel = true;
    ui.CreateButtons(kEnhanceButtons);
}

void CItemWindow::TouchEnhancePanel(int x, int y) {
    ui.TouchInButtons(kEnhanceButtons, x, y);
    if (kDiamondOptionRow.Contains(x, y)) optionDiamond = !optionDiamond;
    if (kBoostOptionRow.Contains(x, y)) optionBoost = !optionBoost;
}

bool CItemWindow::PayForEnhancement(int price) const {
    // The whole price is checked before anything is taken, so a shortage never leaves it half
    // paid. The checks stop at the first one that fails, so the player is told of one shortage and
    // not several.
    if (!Has(ITEM_LUMBER, price) || !Has(ITEM_STONE, price) || !Has(ITEM_GOLD, price)) return false;
    if (optionDiamond && !Has(ITEM_DIAMOND, kDiamondOptionPrice)) return false;
    if (optionBoost && !Has(ITEM_ENHANCE_BOOST, 1)) return false;

    for (const int resource : {RES_LUMBER, RES_STONE, RES_GOLD}) g_HttpCtrl->SendUpdateResoruce(resource, -price);
    g_HttpCtrl->SetAchieve(ACH_ENHANCE_ITEM, 1);
    if (optionDiamond) g_HttpCtrl->SendUpdateResoruce(RES_DIAMOND, -kDiamondOptionPrice);
    // This may empty the stack of boosts and shift the rows, so the caller has to find its item
    // again afterwards.
    if (optionBoost) g_Inventory->UseItem(ITEM_ENHANCE_BOOST);
    return true;
}

void CItemWindow::EnforceExecute() {
    const int item = SelectedItem();
    if (item < 0) return;
    // A copy, not a reference: after the payment this row may hold another item, while the level
    // and seq are still needed.
    const _INVENITEM before = g_Inventory->items[item];
    const int rows = g_Inventory->itemCount;
    if (!PayForEnhancement(EnhancePrice(before.level, ItemRow(item).grade))) return;
    enhancePanel = false;
    // A changed count means that the rows have moved, so the list and the selection are built
    // again around the same item.
    if (g_Inventory->itemCount != rows) Reselect(before.seq);

    const Enhancement outcome = RollEnhancement(before.level, EnhanceChance(before.level, optionDiamond, optionBoost));
    // The payment is gone, but the item is unchanged and needs no saving.
    if (outcome == Enhancement::Failed) return ShowNotice({SPR_INVEN_T, inven_t::kNotEnhanced});
    const bool raised = outcome == Enhancement::Raised;
    const int row = FindItemBySeq(before.seq);
    // A level is lost only from level 3 upwards, so this never takes an item below 2.
    if (_INVENITEM* enhanced = g_Inventory->Item(row)) enhanced->level += raised ? 1 : -1;
    ShowNotice({SPR_INVEN_T, raised ? inven_t::kEnhanced : inven_t::kLevelLost});
    g_HttpCtrl->SendInsertItem(row);
}

void CItemWindow::SetCombine() {
    const int item = SelectedItem();
    if (item < 0) return;
    combinePanel = true;
    ui.CreateButtons(kCombineButtons);
    if (awakenMode) ui.SetSecondImage(UI_ITEM_COMBINE_GO, SPR_SHARE2_T, share2_t::kAwaken);

    // The count and the marks must be cleared together, since pickedCount stands for the number of
    // marks set.
    materialCount = pickedCount = 0;
    materialMarks.fill(false);
    // Stores rows of the bag, which are good only until something is removed from it;
    // CombineExecute calls this method again after each feeding.
    for (int row = 0; row < kMaxItems; ++row) {
        if (CanBeFed(row, item)) materials[materialCount++] = row;
    }
    // Counts full rows of five, less one: 23 materials give 4 - 1 = 3 rows of 82 pixels, so 246.
    const int limit = (materialCount / kMaterialGrid.columns - 1) * kMaterialGrid.pitch.height;
    ui.CreateScroll(UI_ITEM_MATERIALS, kMaterialGrid.view, AXIS_Y, limit);
}

void CItemWindow::TouchCombinePanel(int x, int y) {
    // TouchOut compares this with the height of the release to tell a tap from a scroll.
    if (kMaterialGrid.view.ContainsStrictly(x, y)) materialTouchDown = y;
    ui.TouchIn({UI_ITEM_MATERIALS, UI_ITEM_COMBINE_GO, UI_ITEM_COMBINE_CLOSE}, x, y);
}

// What the selected item would have after the marked materials.
int CItemWindow::Points() const {
    const _INVENITEM* item = g_Inventory->Item(SelectedItem());
    // The stored points are brought into range before the marks are added: 7 stored and 2 marked
    // make 9. Without an item the result is 0.
    return item ? std::clamp(awakenMode ? item->fsn : item->combine, 0, kMaxPoints) + pickedCount : 0;
}

void CItemWindow::TapMaterial(int cell) {
    // A mark can be taken off at any time, but none can be added once the total is 10: with 8
    // points stored, a third material is refused.
    if (cell < 0 || (!materialMarks[cell] && Points() >= kMaxPoints)) return;
    materialMarks[cell] = !materialMarks[cell];
    pickedCount += materialMarks[cell] ? 1 : -1;
}

bool CItemWindow::PayForFeeding(const FeedingPrice& price) const {
    if (!Has(price.item, price.amount) || !Has(ITEM_GEM, price.magicStone)) return false;
    if (awakenMode) {
        // The awakening material lies in the bag, so paying with it can shift rows; gold is a
        // resource and leaves them alone.
        g_Inventory->DeleteItemCnt(price.item, price.amount);
    } else {
        g_HttpCtrl->SendUpdateResoruce(RES_GOLD, -price.amount);
    }
    g_HttpCtrl->SendUpdateResoruce(RES_GEM, -price.magicStone);
    if (!awakenMode) g_HttpCtrl->SetAchieve(ACH_COMBINE_ITEM, 1);
    return true;
}

void CItemWindow::CombineExecute() {
    if (!combinePanel || pickedCount == 0 || SelectedItem() < 0) return;
    // The seq, grade, points and fed items are all read before the payment, because paying and
    // discarding can shift the rows that the selection and `materials` refer to.
    const int seq = g_Inventory->ItemSeq(SelectedItem());
    const int grade = ItemRow(SelectedItem()).grade;
    const int points = Points();
    const std::vector<int> fed = MarkedSeqs(materials, materialMarks);
    const bool transformed = !awakenMode && points == kMaxPoints;
    const std::vector<int> candidates = ItemsOfGrade(grade + 1);
    // Without an item of the next grade there is nothing to turn into, so this leaves before the
    // player pays.
    if (transformed && candidates.empty()) return;
    if (!PayForFeeding(PriceOfFeeding(grade, pickedCount))) return;

    DiscardItems(fed);
    // The row is looked up only after the discards, as an earlier result could point to a
    // different item.
    const int row = FindItemBySeq(seq);
    _INVENITEM* item = g_Inventory->Item(row);
    if (item == nullptr) return BackToList();
    if (transformed) {
        // The item keeps its place and seq and takes a random code of the next grade; its level,
        // quantity and points start afresh.
        item->itemCode = candidates[platform::Random() % candidates.size()];
        item->level = item->quantity = 1;
        item->combine = 0;
        ShowReward(item->itemCode, 1);
    } else {
        (awakenMode ? item->fsn : item->combine) = points;
    }
    awakenMode ? g_HttpCtrl->SendInsertItem2(row) : g_HttpCtrl->SendInsertItem(row);

    // A transformed item has left the grade that the panel was built for, so the panel closes.
    // Otherwise it reopens with new materials, and Reselect must come first because SetCombine
    // reads the selection and awakenMode.
    if (transformed) return BackToList();
    Reselect(seq);
    SetCombine();
}
