#pragma once

#include <array>
#include <cstdint>

#include "toolkit/UICtrl.h"

class CLobby;
struct _ITEMDATA;

enum ShopControl {
    UI_SHOP_SCROLL = 107,
    UI_SHOP_CLOSE = 114,
    UI_SHOP_REFRESH = 115,  // not shown: the list never changes
    UI_SHOP_CLOSE_DETAIL = 116,
    UI_SHOP_BUY = 117,
    UI_SHOP_MORE = 699,
    UI_SHOP_LESS = 700,
};

extern int32_t g_BuyCnt;  // how many of the selected item are to be bought

// A fixed list of items for gold or diamonds, ten to a page.
class CShopWindow {
public:
    static constexpr int kGoods = 39;

    CShopWindow();

    void Load();
    void Create(int mode);
    void MakeList();
    void Draw();
    void DrawSeletItemInfo(int code, int x, int y);
    void Process() { ui.Process(); }
    void Destroy();
    void TouchIn(int x, int y);
    void TouchOut(int x, int y) { ui.TouchOut(x, y); }
    void TouchMove(int x, int y) { ui.TouchMove(x, y); }
    void BuyItem();

    bool OnControl(CLobby& lobby, int id);
    bool OnPopupAnswer(CLobby& lobby, int kind, int value);
    bool OnTextEntered(CLobby& lobby, int type);

    bool shown = false;
    CUICtrl ui;
    std::array<int32_t, kGoods + 1> list{};
    int32_t freeRefreshUsed = 0;
    int32_t page = 0;
    int32_t selected = -1;  // an index of the list

private:
    bool HasSelection() const { return selected >= 0; }
    const _ITEMDATA& SelectedItem() const;
    int64_t PriceOf(int64_t quantity) const;
    bool CanAfford(int64_t quantity) const;
    void Select(int index);
    void SetQuantity(int quantity);
    void TouchList(int x, int y);
    void Refresh();
    void DrawCell(int cell) const;
    void DrawSelection();
};
