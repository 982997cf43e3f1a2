/*
 * Draws the strip's board as one frame of SPR_UNITINFO.
 */
#include "lobby/widgets/HeroStrip.h"

#include "frames/unitinfo.h"
#include "toolkit/Paint.h"

void DrawStripBoard() { DrawFrame(SPR_UNITINFO, unitinfo::kStripBoard); }
