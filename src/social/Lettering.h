#pragma once

// Names and messages that players write, which have to fit whatever they hold.

#include <string_view>

#include "core/Geometry.h"
#include "toolkit/Style.h"

inline constexpr Rgb kInk{74, 44, 26};  // on parchment
inline constexpr Rgb kFadedInk{134, 100, 70};
inline constexpr Rgb kPlaceholder{176, 152, 124};  // in an empty entry box

// A fitted label of one line, with its middle on at.y.
void DrawFitted(std::string_view text, int size, Point at, int width, Rgb color, int align = ALIGN_LEFT);

// The start of the text that fills one line: whole words if there are any.
std::string_view FirstLine(std::string_view text, int size, int width);
// As many lines as the area holds.
void DrawWrapped(std::string_view text, int size, const Rect& area, Rgb color);
