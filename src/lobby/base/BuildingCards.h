#pragma once

// The sideways list of eighteen cards that the building shop and the upgrade tab share.

#include "lobby/base/Prices.h"
#include "toolkit/UICtrl.h"

inline constexpr int kCards = 18;
inline constexpr Rect kCardClip{68, 110, 1000, 480};

// A card's frames are drawn at its point, which lies this far right of its middle.
inline constexpr int kCardMiddle = -392;
constexpr Point CardPoint(int card, int scrollOffset) { return {scrollOffset + 589 + 236 * card, 320}; }

void CreateCardList(CUICtrl& controls, int id);
// Takes touches only where the list shows it.
void CreateCardButton(CUICtrl& controls, int id, int card, int frame, int caption);
void DrawCardButton(CUICtrl& controls, int id, Point at);

void DrawCardWindow();
void DrawTitlePlate();
void DrawCardBuilding(int kind, Point at);
void DrawCardPrice(const Price& price, Point at);
void DrawCardMaximum(Point at);
void DrawCardArrows(int scrollOffset);
