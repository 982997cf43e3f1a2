#pragma once

// What lies over the whole lobby until it is closed: the packaged notice, then a downloaded one, then the daily
// check-in board. The board waits while a window is open.

#include <cstdint>

extern uint8_t g_Notice;  // the packaged notice is still to be shown

void LoadNotices();
void DrawOverlay(bool noWindow);
// True when an overlay is shown, and so takes the touch.
bool TouchOverlay(int x, int y, bool noWindow);
