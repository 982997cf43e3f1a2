// The item window's buttons and confirmations: using, selling and taking off.

#include "frames/inven_t.h"
#include "lobby/Lobby.h"
#include "lobby/item/ItemWindow.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"

// Returns true if the id belonged to this window. Ids that need a selected item go on to
// OnItemControl, and without a selection they count as not handled.
bool CItemWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_ITEM: lobby.OpenWindow(LW_ITEM); break;
        case UI_ITEM_CLOSE: lobby.deleteCode = CLOSE_ITEM; break;
        case UI_ITEM_SLOTS: ShowPopup(PK_ITEM_SLOTS, {SPR_INVEN_T, inven_t::kConfirmSlots}, PT_YESNO); break;
        case UI_ITEM_MULTI_SALE: SetSaleMode(true); break;
        case UI_ITEM_MULTI_CANCEL: SetSaleMode(false); break;
        case UI_ITEM_MULTI_SELL: PriceMarkedItems(); break;
        default: return SelectedItem() >= 0 && OnItemControl(id);
    }
    return true;
}

// The buttons that act on the selected item.
bool CItemWindow::OnItemControl(int id) {
    // Valid here because OnControl has already checked that an item is selected.
    const int item = SelectedItem();
    switch (id) {
        case UI_ITEM_DESELECT: selectedEntry = -1; break;
        // Nothing is sold yet: SellItem runs once OnPopupAnswer receives PK_SELL_ITEM. The other
        // sales and the slot purchase wait for their answers in the same way.
        case UI_ITEM_SELL: ConfirmSale(PK_SELL_ITEM, ItemSalePrice(item)); break;
        case UI_ITEM_RELEASE: DirectRelease(); break;
        case UI_ITEM_USE:
            g_Inventory->Use(item);
            BackToList();
            break;
        case UI_ITEM_USE_10: UseTen(); break;
        case UI_ITEM_USE_ALL:
            g_Inventory->UseALL(item);
            BackToList();
            break;
        case UI_ITEM_ENHANCE: SetEnforce(); break;
        case UI_ITEM_ENHANCE_GO: EnforceExecute(); break;
        case UI_ITEM_ENHANCE_CLOSE: enhancePanel = false; break;
        case UI_ITEM_COMBINE: SetCombine(); break;
        case UI_ITEM_COMBINE_GO: CombineExecute(); break;
        case UI_ITEM_COMBINE_CLOSE: BackToList(); break;
        default: return false;
    }
    return true;
}

// Carries out what a confirmation asked for. The kinds are those that the buttons above pass to
// their popups, so a new confirmation needs a case here too.
bool CItemWindow::OnPopupAnswer(CLobby& /*lobby*/, int kind, int /*value*/) {
    switch (kind) {
        case PK_ITEM_SLOTS: BuySlots(g_Inventory->itemCapacity); break;
        case PK_SELL_ITEM: SellItem(); break;
        case PK_SELL_ITEMS: SellMarkedItems(); break;
        default: return false;
    }
    return true;
}

void CItemWindow::UseTen() {
    const int item = SelectedItem();
    const bool drawsHeroes = InRange(g_Inventory->HeldItemCode(item), ITEM_HERO_TICKET, ITEM_RARE_HERO_TICKET);
    // Room for the whole batch is checked before any is used. Tickets within the hero range need
    // space among the heroes, everything else space in the bag.
    if (!(drawsHeroes ? g_Inventory->HasHeroRoom(kBatchUse) : g_Inventory->HasItemRoom(kBatchUse))) {
        return ShowStorageFull();
    }
    g_Inventory->Use10(item);
    BackToList();
}

void CItemWindow::DirectRelease() {
    const int item = SelectedItem();
    if (item < 0) return;
    // The item's own record names its wearer, so no hero has to be selected.
    g_Inventory->ReleaseItem(g_Inventory->items[item].wearer, item);
    ui.SetEnable(UI_ITEM_RELEASE, 0);
}

void CItemWindow::SellItem() {
    const int item = SelectedItem();
    // The answer comes later than the question, so the selection is checked again and the popup
    // closed if it is gone.
    if (item < 0) return g_PopupCtrl->Destroy();
    SettleSale();
    g_Inventory->DeleteItem(item, true);
    BackToList();
}

void CItemWindow::SetSaleMode(bool on) {
    saleMode = on;
    // Cleared on entering as well as on leaving, so that marks from an earlier sale never carry
    // over.
    itemSaleMarks.fill(false);
    kMultiSale.Switch(ui, on);
}

void CItemWindow::PriceMarkedItems() const {
    int64_t price = 0;
    for (int entry = 0; entry < itemListCount; ++entry) {
        // Marks go by place in the shown list, not by bag row: with itemList[2] at 17, a mark at
        // place 2 prices row 17.
        if (itemSaleMarks[entry]) price += ItemSalePrice(itemList[entry]);
    }
    // The sum is kept in 64 bits and limited only here, so many dear items cannot wrap around.
    // With nothing marked the price is 0 and no question appears.
    if (price > 0) ConfirmSale(PK_SELL_ITEMS, Saturate(price));
}

void CItemWindow::SellMarkedItems() {
    // Collected before anything is removed, while the places in itemList still match the rows of
    // the bag.
    const std::vector<int> seqs = MarkedSeqs(itemList, itemSaleMarks);
    if (seqs.empty()) return g_PopupCtrl->Destroy();
    DiscardItems(seqs);
    BackToList();
    SettleSale();
}

std::vector<int> CItemWindow::MarkedSeqs(const Rows& rows, const Marks& marks) {
    std::vector<int> seqs;
    // Walks the whole array and not just the listed part, so marks past the end of the list have
    // to be false. `marks` must be at least as long as `rows`.
    for (size_t place = 0; place < rows.size(); ++place) {
        if (marks[place]) seqs.push_back(g_Inventory->ItemSeq(rows[place]));
    }
    return seqs;
}

// By seq, because each removal moves the rows behind it.
void CItemWindow::DiscardItems(const std::vector<int>& seqs) {
    // One request names all the items to the server; the local bag then drops them one by one.
    g_HttpCtrl->SendDeleteItemList(seqs.data(), static_cast<int>(seqs.size()));
    // Each row is looked up just before its removal. If row 3 goes, the item from row 5 is now in
    // row 4, but its seq still finds it.
    for (const int seq : seqs) g_Inventory->DeleteItem2(FindItemBySeq(seq));
}
