#pragma once

#include <cstdint>

#include "core/Geometry.h"

// "count / total" in small digits, by the place of the slash and the gap on either side of it.
void DrawFraction(int64_t count, int64_t total, Point slash, int gap = 5);

// The leader's portrait in the screen's top left corner.
void DrawLeaderPortrait();
// The portrait again, above a window's dimming, and beside it the keys that the window's battles cost.
// `keyFrame` is the key's picture in SPR_SHARE2.
void DrawKeyCounter(int keyFrame, int64_t keys, int maximum);
