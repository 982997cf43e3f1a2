#pragma once

// The box that describes one row of the bag, in the item window and beside a hero's sockets.

#include "core/Geometry.h"
#include "core/Text.h"

using StatLine = FixedText<256>;

// What the item adds to its wearer, in the current language.
StatLine BonusLine(int item);
// Its main stats at its level and at the next, without awakening.
StatLine EnhancementLine(int item);

// `bookTextY` is where a skill book's description begins.
void DrawItemBox(int item, Point middle, int bookTextY);
