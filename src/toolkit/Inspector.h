#pragma once

#include "core/Geometry.h"

// Lets a tool that plays the game see what a player sees. The game itself runs without one.
class Inspector {
public:
    virtual ~Inspector() = default;
    // `area` is the part of the hit area that is on screen and inside the clip; never empty.
    virtual void ButtonDrawn(int id, const Rect& area, bool enabled) = 0;
    virtual void ButtonPressed(int id) = 0;
    // A blit asked a loaded sheet for a frame past its end.
    virtual void FrameMissing(int slot, int frame) = 0;
    // A chat line has gone out, and will come back in the server's own time.
    virtual void ChatLineSent() {}
};

// Set it after constructing the GameApp: ending a game clears it.
extern Inspector* g_Inspector;
