#pragma once

// The lobby's heads-up display: the menu, the balances, the day's clock and the running boost.

class CUICtrl;

void CreateHudButtons(CUICtrl& controls);
// The menu is hidden while a window is open.
void DrawHud(CUICtrl& controls, bool withMenu);

// A mark of something new, pulsing.
void DrawNewBadge(int x, int y);
