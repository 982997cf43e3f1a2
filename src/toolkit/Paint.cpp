#include "toolkit/Paint.h"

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

int LabelWidth(std::string_view text, int size) { return static_cast<int>(TheRenderer().Measure({text, {}, size}).x); }

void FillArea(const Rect& area, Rgb color, int alpha) {
    g_Grp->FillRectAlpha(area.x, area.y, area.width, area.height, color.r, color.g, color.b, alpha);
}

void DimScreen(int alpha) { FillArea(kWholeScreen, kBlack, alpha); }
