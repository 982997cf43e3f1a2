#pragma once

// Short forms of the drawing calls that screens make all the time.

#include <initializer_list>
#include <string_view>

#include "toolkit/BoxCtrl.h"
#include "toolkit/Font.h"
#include "toolkit/Graphics.h"

// Most frames are placed by their hot spot alone, and so are drawn at the centre of the screen.
void DrawFrame(int sheet, int frame, Point at = kCentre);
void DrawFrames(int sheet, std::initializer_list<int> frames, Point at = kCentre);
void DrawNumber(int style, int64_t value, Point at, int align = ALIGN_CENTRE);
// Sets the text size, which then stays, and draws one line.
void DrawLabel(std::string_view text, int size, Point at, int align = ALIGN_CENTRE, Rgb color = kWhite);
int LabelWidth(std::string_view text, int size);
// For what players typed: smaller until it fits the width, and cut short if even small letters are too wide.
void DrawFittedLabel(std::string_view text, int size, int width, Point at, int align, Rgb color = kWhite);
void FillArea(const Rect& area, Rgb color, int alpha = kOpaque);
void DimScreen(int alpha = 175);

// Clips the drawing for as long as it lives.
class ClipScope {
public:
    explicit ClipScope(const Rect& area) { g_Grp->SetClip(area.x, area.y, area.width, area.height); }
    ~ClipScope() { g_Grp->EndClip(); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
};
