#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "toolkit/Slots.h"

enum BoxMode { BOX_PANEL = 0, BOX_BAR = 1 };

// How a panel's edge and centre tiles are repeated and stretched.
struct BoxTiling {
    int mode = BOX_PANEL;
    int stepX = 0;
    int stepY = 0;
    float scaleX = 1;
    float scaleY = 1;
    int countX = 0;
    int countY = 0;
};

// Paints a panel from nine consecutive frames, in reading order, or a bar from the first three.
class CBoxCtrl {
public:
    void Create(int centreX, int centreY, int width, int height, int sheet, int firstFrame);
    void Set(int mode, int stepX, int stepY, float scaleX, float scaleY, int countX, int countY, int = 0, int = 0);
    void Set(const BoxTiling& newTiling) { tiling = newTiling; }
    // Instead of Set: the tiling that exactly fills what Create gave.
    void Fit(int mode);
    void Draw() const;

private:
    FrameRef first;
    Point centre;
    Size size;
    BoxTiling tiling;
};

// A fitted panel of that centre and size, from nine frames of SPR_SHARE.
void DrawPanel(int firstFrame, Point centre, Size size);
// A fitted bar, from three frames of SPR_SHARE, along the top edge of a box of that centre and size.
void DrawBar(int firstFrame, Point centre, Size size);
// A panel or bar of SPR_SHARE with a tiling of its own.
void DrawPanel(int firstFrame, Point centre, Size size, const BoxTiling& tiling);
