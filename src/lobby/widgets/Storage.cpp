/*
 * Draws the storage windows and carries out their two deals, buying slots and selling. Both deals
 * are settled while a confirmation is open and close it. BuySlots checks the balance and the limit
 * before it sends anything, and SettleSale takes its price from the popup itself. MultiSaleButtons
 * keeps no mode of its own, so its caller passes `marking` each time.
 */
#include "lobby/widgets/Storage.h"

#include "core/Inventory.h"
#include "frames/number.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "frames/share_t.h"
#include "frames/unitinfo.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Base.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

namespace {

constexpr int kSlotsPrice = 50;
constexpr int kSlotsBought = 5;
constexpr int kBoardRim = 8;   // left visible around the title bar
constexpr int kLightDim = 70;  // the balances behind stay readable
constexpr int kBoardTop = 88;
constexpr Point kCountSlash{219, 132};

}  // namespace

void DrawTitledBoard(int width, int top, int bottom) {
    const Point middle{kCentre.x, (top + bottom) / 2};
    DrawPanel(share::kWoodPanel, middle, {width, bottom - top});
    // The rim is taken off both sides: a board 480 wide gets a bar of 464.
    DrawBar(share::kTitleBar, middle, {width - 2 * kBoardRim, bottom - top - 2 * kBoardRim});
}

void DrawStorageBoard(int bottom) {
    DimScreen(kLightDim);
    // It reaches a little higher than other boards, to cover the lobby's clock.
    DrawPanel(share::kWoodPanel, {kCentre.x, (kBoardTop + bottom) / 2}, {888, bottom - kBoardTop});
    DrawBar(share::kTitleBar, {kCentre.x, 132}, {860, 56});
    DrawPanel(share::kDarkPanel, {kCentre.x, 366}, {848, 388});
}

void DrawStorageCount(int count, int capacity) {
    DrawFrame(SPR_UNITINFO, unitinfo::kCountPlate);
    // The count ends just before the slash and the capacity begins just after it, so the slash
    // stays put however many digits either has.
    DrawNumber(NUM_UI1, count, kCountSlash + Point{-2, 0}, ALIGN_RIGHT);
    DrawFrame(SPR_NUMBER, number::kFixedSlash, kCountSlash);
    DrawNumber(NUM_UI1, capacity, kCountSlash + Point{10, 0}, ALIGN_LEFT);
}

void BuySlots(int32_t& capacity) {
    // One limit serves for hero and item capacity alike, which holds only while the two are equal.
    static_assert(kMaxHeroes == kMaxItems);
    // Closed first, so that it does not take away a notice shown below.
    g_PopupCtrl->Destroy();
    if (g_Diamond < kSlotsPrice) return ShowShortage(ITEM_DIAMOND);
    if (capacity >= kMaxItems) return ShowStorageFull();
    g_HttpCtrl->SendUpdateResoruce(RES_DIAMOND, -kSlotsPrice);
    // Near the limit fewer than five slots are added for the same price.
    capacity = std::min(capacity + kSlotsBought, kMaxItems);
    // This sends the inventory's own capacities, so `capacity` must refer to one of them and be
    // raised before the call.
    g_HttpCtrl->SendUpdateMainInfo(g_BuildingLv[BK_KEEP - 1], g_UserForces, g_Inventory->heroCapacity,
                                   g_Inventory->itemCapacity);
}

void ConfirmSale(int popupKind, int price) {
    ShowPopup(popupKind, {SPR_SHARE_T, share_t::kConfirmSale}, PT_YESNO, ITEM_GOLD, price);
}

void SettleSale() {
    // The amount must be read before Destroy closes the popup. With none open, nothing is paid.
    if (const Popup* offer = g_PopupCtrl->Top()) g_HttpCtrl->SendUpdateResoruce(RES_GOLD, offer->amount);
    g_PopupCtrl->Destroy();
}

void MultiSaleButtons::Create(CUICtrl& ui) const {
    ui.CreateButton({start, {899, 132}, {SPR_SHARE2_T, share2_t::kSellMany}});
    ui.CreateButton({sell, {789, 132}, {SPR_SHARE2_T, share2_t::kSellMarked}});
    ui.CreateButton({cancel, {899, 132}, {SPR_SHARE2_T, share2_t::kStopMarking}});
    // Start and cancel share one place on the screen, so they must never be enabled together.
    Switch(ui, false);
}

void MultiSaleButtons::Switch(CUICtrl& ui, bool marking) const {
    ui.SetEnable(start, !marking);
    ui.SetEnable(sell, marking);
    ui.SetEnable(cancel, marking);
}

void MultiSaleButtons::Draw(CUICtrl& ui, bool marking) const { marking ? ui.Draw({sell, cancel}) : ui.Draw(start); }
