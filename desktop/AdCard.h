#pragma once

#include "desktop/Canvas.h"

namespace desktop {

// Stands in for a rewarded advertisement: watched to its end it pays, skipped it does not.
class AdCard {
public:
    static constexpr int kFrames = 120;
    static constexpr Rect kSkipButton{499, 386, 140, 44};

    void Request() { requested = !IsShowing(); }
    bool IsShowing() const { return framesLeft > 0; }

    // These three call into the core, so they belong between frames.
    void Advance();
    void Skip();
    void OnTouchDown(Point at);

    void Draw(Canvas& canvas) const;

private:
    bool requested = false;
    int framesLeft = 0;
};

}  // namespace desktop
