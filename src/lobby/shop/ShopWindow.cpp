/*
 * Sells a fixed list of goods for gold or diamonds, in pages of ten cells. A touch on a cell goes
 * through TouchList to Select, which keeps the index in selected and makes the detail's buttons;
 * touches then go to the detail until selected is -1 again. The quantity lives in the global
 * g_BuyCnt and is changed through SetQuantity, so that the price on the buy button follows it. To
 * buy, OnControl checks the storage, then BuyItem checks the balance, pays, stores the goods and
 * opens a popup, whose answer closes the detail. Load must run before the window is drawn.
 */
#include "lobby/shop/ShopWindow.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/TextEntry.h"
#include "core/Util.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "frames/share_t.h"
#include "frames/shop.h"
#include "frames/shop_t.h"
#include "frames/stage.h"
#include "lobby/Lobby.h"
#include "lobby/tutorial/TutorialState.h"
#include "lobby/widgets/ItemSlot.h"
#include "server/Balances.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

DEFINE_GLOBAL(g_BuyCnt);

namespace {

// Materials, packs, tickets, pieces, chests, crates, boosts, gear boxes and the sealed book, as item codes.
constexpr std::array<int32_t, CShopWindow::kGoods> kGoodsOnSale{
    61, 62, 63, 64, 65, 66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  80,  81, 82,
    83, 88, 89, 90, 91, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 87};

constexpr int kColumns = 5;
constexpr int kCellsPerPage = 10;
// Four pages of ten give 40 places for 39 goods, so the last page shows nine cells. More than 40
// goods need another page here.
constexpr int kPages = 4;
constexpr int kMaxQuantity = 999999;
constexpr int kRefreshPrice = 100;
constexpr int kGoldCurrency = 1;

constexpr Rect kScrollArea{53, 156, 1040, 400};
constexpr int kScrollRange = 260;
constexpr Rect kPreviousPage = Rect::Between(75, 153, 289, 433);
constexpr Rect kNextPage = Rect::Between(989, 1054, 289, 433);
constexpr Rect kQuantityBox = Rect::Between(524, 611, 352, 387);
// Of the first cell
constexpr Rect kIconBox = Rect::Between(228, 316, 206, 294);
constexpr Rect kPriceBox = Rect::Between(200, 334, 316, 364);

constexpr int kItemTextSize = 14;
constexpr Rgb kInk{74, 42, 22};
constexpr Rgb kNameRed{255, 96, 80};

// CreateButtons makes both, but Draw and TouchList name the close button alone, so the refresh
// button takes no touch.
constexpr ButtonDef kListButtons[] = {
    {UI_SHOP_CLOSE, {1069, 130}, {SPR_SHARE, share::kClose}},
    {UI_SHOP_REFRESH, {569, 330}, {SPR_SHOP, shop::kRefreshButton}, {SPR_SHOP_T, shop_t::kRefreshCaption}},
};

constexpr ButtonDef kDetailButtons[] = {
    {UI_SHOP_CLOSE_DETAIL, {719, 240}, {SPR_SHARE, share::kClose}},
    {UI_SHOP_BUY, {569, 440}, {SPR_SHOP, shop::kBuyButton}, {SPR_SHOP_T, shop_t::kBuyCaption}},
    {UI_SHOP_MORE, {569, 372}, {SPR_SHARE2, share2::kQuantityMore}},
    {UI_SHOP_LESS, {569, 372}, {SPR_SHARE2, share2::kQuantityLess}},
};

// Cells run left to right, then down: cell 7 is in column 2 of row 1 and lies {300, 180} from the
// first cell.
constexpr Point CellOffset(int cell) { return {150 * (cell % kColumns), 180 * (cell / kColumns)}; }

// Currency 1 means gold; CurrencyOf takes any other value as diamonds.
bool CostsGold(const _ITEMDATA& item) { return item.currency == kGoldCurrency; }
int CurrencyOf(const _ITEMDATA& item) { return CostsGold(item) ? RES_GOLD : RES_DIAMOND; }

bool HasLargeIcon(int code) {
    return InRange(code, HeroPieceOfGrade(1), HeroPieceOfGrade(4)) ||
           InRange(code, ITEM_GEAR_PIECE_1, ITEM_RANDOM_BOX_4);
}

// Builds a text such as "HP+ 50 CRI+ 5% " and leaves out values of zero. An item without bonuses
// gives an empty text, which makes DrawSeletItemInfo show the description instead.
FixedText<200> BonusLine(const _ITEMDATA& item) {
    const struct {
        const char* name;
        int value;
        const char* unit;
    } bonuses[] = {{"HP", item.HP, ""},         {"ATK", item.ATK, ""},      {"DEF", item.DEF, ""},
                   {"SPD", item.SPD, ""},       {"INT", item.INT, ""},      {"CRI", item.Cri, "%"},
                   {"GURAD", item.Guard, "%"},  {"AVOID", item.Avoid, "%"}, {"PIERCING", item.DirectAtk, "%"},
                   {"REGIST", item.Regist, "%"}};
    FixedText<200> line;
    for (const auto& [name, value, unit] : bonuses) {
        if (value != 0) line.Append(Format("%s+ %d%s ", name, value, unit));
    }
    return line;
}

}  // namespace

// g_Grp has to exist before the window is constructed. The digits are set up here once, while Load
// and Destroy load and unload the sheet they come from.
CShopWindow::CShopWindow() { g_Grp->CreateNumber(NUM_SHOP, SPR_SHOP, shop::kDigits); }

void CShopWindow::Load() {
    selected = -1;
    freeRefreshUsed = 0;
    g_Grp->LoadSprite(SPR_SHOP, "lobby/shop");
    g_Grp->LoadSprite(SPR_SHOP_T, "lobby/shop_t_k");
}

void CShopWindow::Create(int /*mode*/) {
    shown = true;
    ui.CreateScroll(UI_SHOP_SCROLL, kScrollArea, AXIS_X, kScrollRange);
    ui.CreateButtons(kListButtons);
    MakeList();
    page = 0;
    selected = -1;
}

// list has one entry more than there are goods. That entry stays 0 and is kept out of reach by the
// tests against kGoods in Draw and Select.
void CShopWindow::MakeList() { std::ranges::copy(kGoodsOnSale, list.begin()); }

void CShopWindow::Destroy() {
    shown = false;
    ui.Destroy({UI_SHOP_SCROLL, UI_SHOP_CLOSE});
    g_Grp->UnloadSprite(SPR_SHOP);
    g_Grp->UnloadSprite(SPR_SHOP_T);
}

void CShopWindow::Draw() {
    DimScreen();
    DrawPanel(share::kWoodPanel, {569, 355}, {1068, 510});
    DrawBar(share::kTitleBar, {569, 355}, {1050, 506});
    DrawFrame(SPR_SHOP_T, shop_t::kShopTitle);
    DrawPanel(share::kDarkPanel, {569, 374}, {1016, 420});
    DrawPanel(share::kDetailPanel, {569, 370}, {790, 400});
    for (int cell = 0; cell < kCellsPerPage && page * kCellsPerPage + cell < kGoods; ++cell) DrawCell(cell);

    const int bob = g_Util->GetDelay(5, 3, true);
    DrawFrame(SPR_STAGE, stage::kArrowLeft, {652 - bob, 320});
    DrawFrame(SPR_STAGE, stage::kArrowRight, {483 + bob, 320});
    if (HasSelection()) DrawSelection();
    ui.Draw(UI_SHOP_CLOSE);
}

void CShopWindow::DrawCell(int cell) const {
    const int code = list[page * kCellsPerPage + cell];
    const _ITEMDATA& item = g_Inventory->ItemData(code);
    const Point offset = CellOffset(cell);
    DrawFrame(SPR_SHOP, shop::kCell, Point{691, 340} + offset);
    DrawItemSlot(code, Point{270, 248} + offset);
    DrawLabel(item.name, kItemTextSize, Point{270, 316} + offset, ALIGN_CENTRE, kInk);
    DrawFrame(SPR_SHOP, CostsGold(item) ? shop::kGoldMark : shop::kDiamondMark, Point{226, 338} + offset);
    DrawNumber(NUM_SHOP, item.buy, Point{284, 338} + offset);
}

void CShopWindow::DrawSelection() {
    FillArea({169, 170, 800, 400}, kBlack, 190);
    DrawPanel(share::kDarkPanel, {569, 360}, {440, 320});
    DrawSeletItemInfo(list[selected], 569, 312);
    DrawFrame(SPR_SHARE2, share2::kQuantityBox, {569, 370});
    DrawNumber(NUM_UI1, g_BuyCnt, {575, 370});
    DrawLabel("Please hit the number in the box to enter a number", 16, {569, 500});
}

void CShopWindow::DrawSeletItemInfo(int code, int x, int y) {
    const _ITEMDATA& item = g_Inventory->ItemData(code);
    DrawPanel(share::kDetailPanel, {x, y}, {350, 180});
    g_Inventory->DrawItem3(ItemImageId(code), x - 120, y - 40, HasLargeIcon(code) ? 0.75F : 1, 0, ANCHOR_CENTRE);
    DrawLabel(item.name, kItemTextSize, {x - 70, y - 40}, ALIGN_LEFT, kNameRed);
    if (const auto bonuses = BonusLine(item); !bonuses.empty()) {
        DrawLabel(bonuses, kItemTextSize, {x - 150, y + 30}, ALIGN_LEFT);
    } else {
        DrawLabel(item.description, kItemTextSize, {x - 150, y + 10}, ALIGN_LEFT);
    }
    ui.DrawButtons(kDetailButtons);
}

// Only what is drawn takes the touch: the detail's buttons outlive the detail.
void CShopWindow::TouchIn(int x, int y) {
    if (!HasSelection()) return TouchList(x, y);
    ui.TouchInButtons(kDetailButtons, x, y);
    if (kQuantityBox.Contains(x, y)) SetEditEnable(true, ED_SHOP_COUNT, 0);
}

void CShopWindow::TouchList(int x, int y) {
    // Adding kPages before the step back keeps the value from going negative: page 0 gives (0 + 4
    // - 1) % 4 = 3, the last page.
    if (kPreviousPage.Contains(x, y)) page = (page + kPages - 1) % kPages;
    if (kNextPage.Contains(x, y)) page = (page + 1) % kPages;
    for (int cell = 0; cell < kCellsPerPage; ++cell) {
        // The touch is moved back by the cell's offset, so the two boxes of the first cell serve
        // for all ten. A touch at (420, 430) becomes (270, 250) for cell 6, inside the icon box;
        // on page 2 that selects index 26.
        const Point at{x - CellOffset(cell).x, y - CellOffset(cell).y};
        if (kIconBox.ContainsStrictly(at.x, at.y) || kPriceBox.ContainsStrictly(at.x, at.y)) {
            return Select(page * kCellsPerPage + cell);
        }
    }
    ui.TouchIn(UI_SHOP_CLOSE, x, y);
}

void CShopWindow::Select(int index) {
    // The empty tenth place of the last page can still be touched.
    if (index >= kGoods) return;
    // The order matters: SelectedItem reads list[selected], and SetQuantity writes the price onto
    // the buy button, which has to be made first. Starting at 1 also drops the quantity left from
    // an earlier item.
    selected = index;
    ui.CreateButtons(kDetailButtons);
    ui.SetImage(UI_SHOP_BUY, SPR_SHOP, shop::kBuyButton + (CostsGold(SelectedItem()) ? 0 : 1));
    SetQuantity(1);
}

const _ITEMDATA& CShopWindow::SelectedItem() const { return g_Inventory->ItemData(list[selected]); }

// Computed in 64 bits because the product can outgrow 32: 999999 pieces at 2148 cost 2147997852,
// above the limit of 2147483647.
int64_t CShopWindow::PriceOf(int64_t quantity) const { return quantity * SelectedItem().buy; }

bool CShopWindow::CanAfford(int64_t quantity) const {
    return BalanceOf(CurrencyOf(SelectedItem())) >= PriceOf(quantity);
}

void CShopWindow::SetQuantity(int quantity) {
    g_BuyCnt = quantity;
    ui.SetNumber(UI_SHOP_BUY, NUM_SHOP, Saturate(PriceOf(quantity)), 56, -2, ALIGN_CENTRE);
}

// Relies on OnControl having checked the storage. The balance is tested here because a typed
// quantity is accepted without regard to the price.
void CShopWindow::BuyItem() {
    const int currency = CurrencyOf(SelectedItem());
    if (!CanAfford(g_BuyCnt)) return ShowShortage(ItemOfResource(currency));
    g_HttpCtrl->SendUpdateResoruce(currency, Saturate(-PriceOf(g_BuyCnt)));
    g_Inventory->InsertItem(list[selected], g_BuyCnt);
    // The detail stays open behind the popup; OnPopupAnswer clears the selection.
    ShowPopup(PK_PURCHASED, {SPR_SHOP_T, shop_t::kPurchased}, PT_OK, list[selected]);
}

// The first refresh of a visit is free.
void CShopWindow::Refresh() {
    if (freeRefreshUsed != 0) {
        if (g_Gold < kRefreshPrice) return ShowNotice({SPR_SHARE_T, share_t::kNoDiamonds}, ITEM_GOLD);
        g_HttpCtrl->SendUpdateResoruce(RES_GOLD, -kRefreshPrice);
    }
    freeRefreshUsed = 1;
    MakeList();
}

bool CShopWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_SHOP:
        case UI_HUD_SHOP: lobby.OpenWindow(LW_SHOP); return true;
        case UI_SHOP_CLOSE:
            lobby.deleteCode = CLOSE_SHOP;
            // The daily reward check waits until the shop is closed, and clearing the flag keeps
            // the next closing from repeating it.
            if (g_firstShowDaily != 0) g_HttpCtrl->SendCheckDailyReward();
            g_firstShowDaily = 0;
            return true;
        case UI_SHOP_REFRESH: Refresh(); return true;
        case UI_SHOP_CLOSE_DETAIL: selected = -1; return true;
        case UI_SHOP_MORE:
            // Without a selection CanAfford would read list[-1]. The quantity stops growing once
            // the balance does not cover one more piece.
            if (HasSelection() && CanAfford(g_BuyCnt + 1)) SetQuantity(g_BuyCnt + 1);
            return true;
        case UI_SHOP_LESS:
            if (HasSelection()) SetQuantity(std::max(g_BuyCnt - 1, 1));
            return true;
        case UI_SHOP_BUY:
            if (!HasSelection()) return true;
            g_Inventory->CheckInsertInven(list[selected], g_BuyCnt) != 0 ? BuyItem() : ShowStorageFull();
            return true;
        default: return false;
    }
}

bool CShopWindow::OnPopupAnswer(CLobby& /*lobby*/, int kind, int /*value*/) {
    if (kind != PK_PURCHASED) return false;
    selected = -1;
    g_PopupCtrl->Destroy();
    return true;
}

bool CShopWindow::OnTextEntered(CLobby& /*lobby*/, int type) {
    if (type != ED_SHOP_COUNT) return false;
    const int quantity = ParseInt(g_strEdit);
    // A number out of range is dropped and the old quantity stays, yet the text counts as handled.
    if (HasSelection() && InRange(quantity, 1, kMaxQuantity)) SetQuantity(quantity);
    return true;
}
