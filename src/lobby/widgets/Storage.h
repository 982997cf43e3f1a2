#pragma once

// What the hero window and the item window share: the board, the purchase of slots and selling many at once.

#include <cstdint>

#include "toolkit/UICtrl.h"

inline constexpr Rect kStorageView{149, 176, 840, 380};
inline constexpr Point kSlotsButtonAt{287, 133};
inline constexpr Point kStorageCloseAt{999, 133};

// A window with a title bar that reaches from `top` to `bottom`, centred between the sides of the screen.
void DrawTitledBoard(int width, int top, int bottom);
// The list's window, down to `bottom`, and the well in which its grid lies.
void DrawStorageBoard(int bottom);
void DrawStorageCount(int count, int capacity);

// Answers the confirmation that is open: five more slots for fifty diamonds.
void BuySlots(int32_t& capacity);

// Asks whether to sell for that much gold.
void ConfirmSale(int popupKind, int price);
// Pays the price that the open confirmation shows, and closes it.
void SettleSale();

// Three buttons with consecutive ids: one starts marking, then one sells what is marked and one stops.
class MultiSaleButtons {
public:
    constexpr explicit MultiSaleButtons(int firstId) : start(firstId), sell(firstId + 1), cancel(firstId + 2) {}

    void Create(CUICtrl& ui) const;
    void Switch(CUICtrl& ui, bool marking) const;
    void Draw(CUICtrl& ui, bool marking) const;
    void TouchIn(CUICtrl& ui, int x, int y) const { ui.TouchIn({start, sell, cancel}, x, y); }

private:
    int start;
    int sell;
    int cancel;
};
