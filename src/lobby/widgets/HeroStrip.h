#pragma once

// The row of hero cards that scrolls along the foot of the screen.

#include <algorithm>

#include "lobby/widgets/Grid.h"
#include "lobby/widgets/HeroCard.h"
#include "toolkit/UICtrl.h"

inline constexpr Rect kStripArea{0, 526, kScreenWidth, 104};
inline constexpr int kStripPitch = 108;

constexpr int StripLimit(int cards) { return cards * kStripPitch - 1110; }
constexpr bool IsOnStrip(int x, int y) { return kStripArea.ContainsStrictly(x, y); }

inline void CreateHeroStrip(CUICtrl& ui, int id, int cards) {
    ui.CreateScroll(id, kStripArea, AXIS_X, StripLimit(cards));
}

// The place of the card under x, or -1. `scroll` is the strip's ScrollOffset.
constexpr int StripCardAt(int x, int scroll, int cards) {
    const int place = (x - 1 - scroll) / kStripPitch;
    return place >= 0 && place < cards ? place : -1;
}

void DrawStripBoard();

// Calls draw(place, card) for each card that is on the screen.
template <typename Draw>
void ForEachStripCard(int scroll, int cards, Draw draw) {
    for (int place = std::max(0, -scroll / kStripPitch - 1); place < cards; ++place) {
        const Point card{19 + place * kStripPitch + scroll, 528};
        if (card.x >= kScreenWidth) break;
        draw(place, card);
    }
}
