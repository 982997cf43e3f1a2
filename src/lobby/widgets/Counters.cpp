/*
 * Draws the leader's portrait and "count / total" figures, and joins the two into a window's key
 * counter.
 */
#include "lobby/widgets/Counters.h"

#include "core/Inventory.h"
#include "frames/main_icon.h"
#include "frames/number.h"
#include "frames/share2.h"
#include "toolkit/Paint.h"

void DrawFraction(int64_t count, int64_t total, Point slash, int gap) {
    // With the slash at x 189 and a gap of 5, the count ends at 184 and the total begins at 194.
    DrawNumber(NUM_UI0, count, {slash.x - gap, slash.y}, ALIGN_RIGHT);
    DrawFrame(SPR_NUMBER, number::kSmallSlash, slash);
    DrawNumber(NUM_UI0, total, {slash.x + gap, slash.y}, ALIGN_LEFT);
}

void DrawLeaderPortrait() {
    DrawFrame(SPR_MAIN_ICON, main_icon::kPortraitBack);
    // The face goes between back and rim, so the rim covers its edge.
    g_Grp->DrawImage(FaceImage(g_Inventory->HeroUnitCode(g_Inventory->leaderHero)), 49, 50);
    DrawFrame(SPR_MAIN_ICON, main_icon::kPortraitRim);
}

void DrawKeyCounter(int keyFrame, int64_t keys, int maximum) {
    DrawLeaderPortrait();
    DrawFrames(SPR_SHARE2, {share2::kKeyPlate, keyFrame});
    DrawFraction(keys, maximum, {189, 76});
}
