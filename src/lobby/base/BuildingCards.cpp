/*
 * Creates and draws the parts of a card list, from the window frame to the price on a card. It
 * keeps no state: the caller passes the scroll offset, or a card point already shifted by it, and
 * calls the parts in the order in which they are to overlap.
 */
#include "lobby/base/BuildingCards.h"

#include "core/Util.h"
#include "frames/build.h"
#include "frames/share.h"
#include "frames/stage.h"
#include "lobby/base/WorldMap.h"
#include "toolkit/Paint.h"

namespace {
constexpr Rect kListArea{48, 110, 1040, 480};
// At offset -3274 the last card, number 17, has its point at 589 + 4012 - 3274 = 1327 and so its
// middle at 935, inside the clip that ends at 1068. More cards or another spacing need a new
// range.
constexpr int kScrollRange = 3274;
}  // namespace

void CreateCardList(CUICtrl& controls, int id) { controls.CreateScroll(id, kListArea, AXIS_X, kScrollRange); }

void CreateCardButton(CUICtrl& controls, int id, int card, int frame, int caption) {
    controls.CreateButton({id, CardPoint(card, 0), {SPR_BUILD, frame}, {SPR_BUILD_T, caption}});
    controls.SetClickArea(id, kCardClip.x, kCardClip.y, kCardClip.width, kCardClip.height);
}

void DrawCardButton(CUICtrl& controls, int id, Point at) {
    // The button was created for offset 0, so it has to be moved to the scrolled point before it
    // is drawn.
    controls.SetPos(id, at.x, at.y);
    controls.Draw(id);
}

void DrawCardWindow() {
    DrawPanel(share::kWoodPanel, {569, 336}, {1048, 532});
    DrawPanel(share::kDarkPanel, {569, 346}, {1016, 480});
    DrawPanel(share::kPaperPanel, {569, 346}, {1006, 470});
    DrawBar(share::kTitleBar, {569, 272}, {1030, 374});
}

void DrawTitlePlate() { DrawBar(share::kTitlePlate, {569, 290}, {280, 390}); }

void DrawCardBuilding(int kind, Point at) {
    const Point ground{at.x + kCardMiddle, 356};
    if (kind != BK_KEEP) return DrawFrame(SheetOf(kind), 0, ground);
    // Scaling keeps the picture's middle where it is, and the keep's lies far above its foot.
    const int middle = g_Grp->GetSpriteCenterY(SheetOf(kind), 0) - g_Grp->GetSpriteSizeY(SheetOf(kind), 0) / 2;
    // If the middle lies 140 above the foot, half size leaves the foot 70 too high; drawing 70
    // lower puts it back on the ground line.
    const int halfMiddle = middle / 2;
    g_Grp->SpriteBlt3(SheetOf(kind), 0, ground.x, ground.y + halfMiddle, 0.5F, 0.5F);
}

void DrawCardPrice(const Price& price, Point at) {
    int y = 384;
    for (const int amount : price) {
        DrawNumber(NUM_UI0, amount, {at.x - 363, y}, ALIGN_RIGHT);
        y += 19;
    }
}

void DrawCardMaximum(Point at) { DrawFrame(SPR_BUILD, build::kMaximum, {at.x, 236}); }

void DrawCardArrows(int scrollOffset) {
    const int bob = g_Util->GetDelay(5, 3, true);
    // The offset runs from 0 down to -kScrollRange, and an arrow disappears just at its own end.
    if (scrollOffset != 0) DrawFrame(SPR_STAGE, stage::kArrowLeft, kCentre + Point{-bob, 0});
    if (scrollOffset != -kScrollRange) DrawFrame(SPR_STAGE, stage::kArrowRight, kCentre + Point{bob, 0});
}
