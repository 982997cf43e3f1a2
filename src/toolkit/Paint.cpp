/*
 * Forwards short drawing calls to g_Grp and g_Font, unpacking points, areas and colours into the
 * separate arguments they take. The one with logic of its own is DrawFittedLabel, which measures
 * with LabelWidth before it draws.
 */
#include "toolkit/Paint.h"

#include <algorithm>

#include "toolkit/Placement.h"

void DrawFrame(int sheet, int frame, Point at) { g_Grp->SpriteBlt(sheet, frame, at.x, at.y); }

void DrawFrames(int sheet, std::initializer_list<int> frames, Point at) {
    for (const int frame : frames) DrawFrame(sheet, frame, at);
}

void DrawNumber(int style, int64_t value, Point at, int align) {
    g_Grp->DrawImageNumber(style, value, at.x, at.y, align);
}

void DrawLabel(std::string_view text, int size, Point at, int align, Rgb color) {
    g_Font->SetSize(size);
    g_Font->DrawText(text, at.x, at.y, align, color.r, color.g, color.b, kOpaque);
}

// Measures through the renderer with the size passed in, so the text size set on g_Font does not
// change. The width is cut to a whole number.
int LabelWidth(std::string_view text, int size) { return static_cast<int>(TheRenderer().Measure({text, {}, size}).x); }

void DrawFittedLabel(std::string_view text, int size, int width, Point at, int align, Rgb color) {
    constexpr int kSmallest = 12;
    // Shrinks in proportion: size 24 at a natural width of 300 becomes 16 for a width of 200.
    // Below 12 it stops shrinking, and the loop shortens the text instead.
    if (const int natural = LabelWidth(text, size); natural > width) size = std::max(kSmallest, size * width / natural);
    while (!text.empty() && LabelWidth(text, size) > width) text = CutUtf8(text, text.size() - 1);
    DrawLabel(text, size, at, align, color);
}

void FillArea(const Rect& area, Rgb color, int alpha) {
    g_Grp->FillRectAlpha(area.x, area.y, area.width, area.height, color.r, color.g, color.b, alpha);
}

void DimScreen(int alpha) { FillArea(kWholeScreen, kBlack, alpha); }
