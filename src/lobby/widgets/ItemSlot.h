#pragma once

#include <algorithm>

#include "core/Geometry.h"

inline constexpr Point kItemSlotMiddle{42, 42};  // from the socket's top left

// An item's icon in its socket, by the socket's middle.
void DrawItemSlot(int itemCode, Point middle);
// The same for a row of the bag, with its level and points.
void DrawHeldItem(int item, Point middle);
// The icon alone and smaller, as it stands beside a price.
void DrawItemIcon(int itemCode, Point middle, float scale = 0.5F);
// A price: the icon, and the amount beginning at `at`.
void DrawPrice(int itemCode, int amount, Point at);
inline constexpr Size kPieceBar{84, 25};
// How much of the bar is filled: never more than all of it, however many are had.
constexpr int PieceBarFill(int have, int needed) {
    return needed > 0 ? std::clamp(have, 0, needed) * kPieceBar.width / needed : 0;
}
// "have / needed" on a bar that fills. It needs SPR_INVEN.
void DrawPieceBar(int have, int needed, Point middle);
