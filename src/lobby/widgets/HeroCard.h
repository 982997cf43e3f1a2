#pragma once

// A hero's portrait with what lists show on it. Cards are placed by their top left corner.

#include "core/Geometry.h"

inline constexpr int kCardSide = 100;

constexpr Point CardMiddle(Point card) { return card + Point{kCardSide / 2, kCardSide / 2}; }

// A centred row of stars: small for a card, large for a hero that stands on a stage.
void DrawStars(int count, Point middle);
void DrawLargeStars(int count, Point middle);

void DrawPortrait(int unitCode, Point card, bool pulsing = false);
// Brightened by that much of the colour shader; 0 draws it plainly.
void DrawLitPortrait(int unitCode, Point card, int light);
// The portrait with a row of stars.
void DrawUnitCard(int unitCode, int stars, Point card, bool pulsing = false);
void DrawLitUnitCard(int unitCode, int stars, Point card, int light);
// An owned hero: portrait, stars, level and fusion count. Nothing for an index that holds no hero.
void DrawHeroCard(int hero, Point card, bool pulsing = false);

// Says where a busy hero is: at work, in the fast party or in the main party. False when it is free.
bool DrawDutyMark(int hero, Point card);
void DrawCheckMark(Point card);
