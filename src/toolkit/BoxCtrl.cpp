/*
 * Paints a resizable box from small sheet frames, nine for a panel or three for a bar. Create
 * stores the geometry and the first frame, Set or Fit then chooses the tiling, and Draw turns both
 * into blits on g_Grp. Fit measures against what Create stored, so Create has to come first. The
 * free functions run this sequence on a temporary box at each call and keep nothing in between.
 */
#include "toolkit/BoxCtrl.h"

#include <algorithm>

#include "toolkit/Graphics.h"

namespace {
// Each value is added to the first frame's number, so the order here has to match the order of the
// frames in the sheet.
enum Piece { kTopLeft, kTop, kTopRight, kLeft, kMiddle, kRight, kBottomLeft, kBottom, kBottomRight };

void DrawFitted(int mode, int firstFrame, Point centre, Size size) {
    CBoxCtrl box;
    box.Create(centre.x, centre.y, size.width, size.height, SPR_SHARE, firstFrame);
    box.Fit(mode);
    box.Draw();
}
}  // namespace

void CBoxCtrl::Create(int centreX, int centreY, int width, int height, int sheet, int firstFrame) {
    centre = {centreX, centreY};
    size = {width, height};
    first = {sheet, firstFrame};
}

void CBoxCtrl::Set(int mode, int stepX, int stepY, float scaleX, float scaleY, int countX, int countY, int, int) {
    tiling = {mode, stepX, stepY, scaleX, scaleY, countX, countY};
}

void CBoxCtrl::Fit(int mode) {
    const auto width = [this](Piece piece) { return g_Grp->GetSpriteSizeX(first.sheet, first.frame + piece); };
    const auto height = [this](Piece piece) { return g_Grp->GetSpriteSizeY(first.sheet, first.frame + piece); };
    // One stretched tile, tucked a point under each corner so that no seam shows at any window size.
    const auto stretch = [](int length, int corner, int tile) {
        // A length of 200 with corners of 20 and a tile of 32 leaves 160 between, and so a scale
        // of 162 / 32 = 5.0625. A missing frame measures 0; that, or corners too big for the
        // length, gives scale 0 and avoids a division by zero or a negative scale.
        const int between = length - 2 * corner;
        return between >= 0 && tile > 0 ? static_cast<float>(between + 2) / tile : 0;
    };
    const float scaleY = mode == BOX_BAR ? 1 : stretch(size.height, height(kTopLeft), height(kMiddle));
    tiling = {mode, 0, 0, stretch(size.width, width(kTopLeft), width(kTop)), scaleY, 1, 1};
}

void CBoxCtrl::Draw() const {
    if (tiling.mode != BOX_PANEL && tiling.mode != BOX_BAR) return;
    const int left = centre.x - size.width / 2;
    const int right = centre.x + size.width / 2;
    const int top = centre.y - size.height / 2;
    const int bottom = centre.y + size.height / 2;
    // Row 1 lies on the centre, row 0 a step below it and row 2 a step above: centre 240 and step
    // 32 give 272, 240 and 208. Columns are spaced alike.
    const auto rowY = [this](int row) { return centre.y - tiling.stepY * (row - 1); };
    const auto drawRow = [this](Piece piece, int y, float scaleY) {
        for (int i = 0; i < tiling.countX; ++i) {
            g_Grp->SpriteBlt3(first.sheet, first.frame + piece, centre.x - tiling.stepX * (i - 1), y, tiling.scaleX,
                              scaleY);
        }
    };
    const auto drawCorners = [&](Piece leftPiece, Piece rightPiece, int y) {
        g_Grp->SpriteBlt(first.sheet, first.frame + leftPiece, left, y);
        g_Grp->SpriteBlt(first.sheet, first.frame + rightPiece, right, y);
    };

    drawRow(kTop, top, 1);
    if (tiling.mode == BOX_BAR) return drawCorners(kTopLeft, kTopRight, top);

    drawRow(kBottom, bottom, 1);
    for (int row = 0; row < tiling.countY; ++row) {
        g_Grp->SpriteBlt3(first.sheet, first.frame + kLeft, left, rowY(row), 1, tiling.scaleY);
        g_Grp->SpriteBlt3(first.sheet, first.frame + kRight, right, rowY(row), 1, tiling.scaleY);
    }
    for (int row = 0; row < tiling.countY; ++row) drawRow(kMiddle, rowY(row), tiling.scaleY);
    // Blits draw at once, so the corners come last to cover the ends of the stretched edges.
    drawCorners(kTopLeft, kTopRight, top);
    drawCorners(kBottomLeft, kBottomRight, bottom);
}

void DrawPanel(int firstFrame, Point centre, Size size) { DrawFitted(BOX_PANEL, firstFrame, centre, size); }

void DrawBar(int firstFrame, Point centre, Size size) { DrawFitted(BOX_BAR, firstFrame, centre, size); }

void DrawPanel(int firstFrame, Point centre, Size size, const BoxTiling& tiling) {
    CBoxCtrl box;
    box.Create(centre.x, centre.y, size.width, size.height, SPR_SHARE, firstFrame);
    box.Set(tiling);
    box.Draw();
}
