#pragma once

#include "lobby/Lobby.h"
#include "lobby/hero/HeroWindow.h"
#include "lobby/item/ItemWindow.h"
#include "support/Journey.h"

inline constexpr int kPlenty = 5'000'000;
inline constexpr drive::Balances kWealth{kPlenty, 1000, kPlenty, kPlenty, kPlenty, kPlenty};

// Journeys through the hero and item windows.
class Collection : public Journey {
protected:
    void Open(int menuButton, const Player& player);
    void TapCell(const Grid& grid, int cell, Where where = Where());

    // The open pop-up must be a notice with that message and subject. Closes it.
    void ExpectNotice(FrameRef message, int item = 0, Where where = Where());
    // Confirms the open offer to sell, which must name that price, and expects the gold to arrive.
    void ConfirmSaleFor(int price, Where where = Where());
    // Logs in again: heroes, items, capacities and balances must be what the screen showed.
    void ExpectAllKept(Where where = Where());

    static std::vector<int> HeroSeqs();
    static std::vector<int> ItemSeqs();
    static const _INVENITEM& ItemWithSeq(int seq);
};
