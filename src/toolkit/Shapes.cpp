/*
 * Fills and outlines plain shapes through the renderer, and builds boxes of variable size from
 * small sprite tiles. Shapes go through Corners and ShapeColor. The two box methods share
 * ForEachTile, which pairs the cells of ForEachCell down and across and tells the caller which
 * piece belongs where; the caller turns the pair into a frame number and draws it whole or cut.
 */
#include "toolkit/Graphics.h"
#include "toolkit/Placement.h"

namespace {

platform::Color4F ShapeColor(int r, int g, int b, int alpha) {
    // Keeps the low eight bits before scaling, so 255 gives 1.0, but 256 wraps to 0 and -1 to 1.0.
    const auto fraction = [](int component) { return static_cast<uint8_t>(component) / 255.0F; };
    return {fraction(r), fraction(g), fraction(b), fraction(alpha)};
}

// The corners run round the rectangle, so neighbours in the array share a side; another order
// would make the outline cross itself.
std::array<platform::Vec2, 4> Corners(float x, float y, float w, float h) {
    return {ToRenderer(x, y), ToRenderer(x + w, y), ToRenderer(x + w, y + h), ToRenderer(x, y + h)};
}

// One tile's place along one side of a tiled box.
struct Cell {
    int piece = 0;  // 0 first, 1 inner, 2 last
    int at = 0;
    int length = 0;
    bool cut = false;
};

// The last tile sits on the far edge; a cut inner tile fills what whole ones leave.
template <typename Visit>
void ForEachCell(int start, int length, int tile, Visit visit) {
    // A start of 0, length 200 and tile 59 give three cells: the first piece at 0, an inner one at
    // 59, then a cut one of 23 at 118 together with the last piece at 200. Below two tiles just
    // the first piece is visited, below one tile nothing.
    const int count = length / tile;
    for (int i = 0; i < count; ++i) {
        const bool last = i > 0 && i == count - 1;
        if (!last) visit(Cell{i == 0 ? 0 : 1, start + i * tile, tile});
        if (last && length % tile != 0) visit(Cell{1, start + i * tile, length % tile, true});
        if (last) visit(Cell{2, start + length, tile});
    }
}

template <typename Visit>
void ForEachTile(const Rect& box, Size tile, Visit visit) {
    // ForEachCell divides by the tile size, so zero must be stopped here.
    if (tile.width <= 0 || tile.height <= 0) return;
    ForEachCell(box.y, box.height, tile.height, [&](const Cell& row) {
        ForEachCell(box.x, box.width, tile.width, [&](const Cell& column) { visit(column, row); });
    });
}

}  // namespace

void Graphics::FillRect(int x, int y, int w, int h, int r, int g, int b, int alpha) {
    TheRenderer().FillConvex(Corners(x, y, w, h), ShapeColor(r, g, b, alpha));
}

void Graphics::FillRectAlpha(int x, int y, int w, int h, int r, int g, int b, int alpha) {
    const auto [red, green, blue, cover] = ShapeColor(r, g, b, alpha);
    // Hands over colour already multiplied by its cover, unlike FillRect: red 255 at alpha 128
    // goes in as about 0.5.
    TheRenderer().FillConvex(Corners(x, y, w, h), {red * cover, green * cover, blue * cover, cover});
}

void Graphics::DrawRect(int x, int y, int w, int h, int r, int g, int b, int lineWidth) {
    TheRenderer().DrawLines(Corners(x, y, w, h), true, lineWidth, ShapeColor(r, g, b, kOpaque));
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2, int r, int g, int b) {
    TheRenderer().DrawLines(std::array{ToRenderer(x1, y1), ToRenderer(x2, y2)}, false, 1, ShapeColor(r, g, b, kOpaque));
}

void Graphics::DrawBox(int slot, int firstFrame, int x, int y, int w, int h, int tileWidth, int tileHeight) {
    ForEachTile({x, y, w, h}, {tileWidth, tileHeight}, [&](const Cell& column, const Cell& row) {
        // Frames lie in three rows of three: the last row and inner column give firstFrame + 7.
        const int frame = firstFrame + 3 * row.piece + column.piece;
        if (!column.cut && !row.cut) return SpriteBlt(slot, frame, column.at, row.at);
        // A cell cut in one direction keeps its full tile length in the other.
        SpriteBlt4(slot, frame, column.at, row.at, 0, 0, column.length, row.length);
    });
}

void Graphics::DrawBox2(int slot, int firstFrame, int x, int y, int w, int h, int tileWidth, int tileHeight,
                        int colorValue) {
    constexpr int kCentrePiece = 4;  // which the eight frames lack
    ForEachTile({x, y, w, h}, {tileWidth, tileHeight}, [&](const Cell& column, const Cell& row) {
        const int piece = 3 * row.piece + column.piece;
        // The middle stays empty, and pieces 5 to 8 move down to frames 4 to 7 to close the gap.
        if (piece == kCentrePiece) return;
        const int frame = firstFrame + (piece > kCentrePiece ? piece - 1 : piece);
        // The colour value acts on the top and bottom rows; the side pieces between them name no
        // channel to tint.
        const int flags = row.piece == 1 ? CF_NONE : CF_BRIGHTEN;
        if (!column.cut && !row.cut) return SpriteBlt2(slot, frame, column.at, row.at, kOpaque, flags, colorValue);
        SpriteBlt4(slot, frame, column.at, row.at, 0, 0, column.length, row.length, kOpaque, flags, colorValue);
    });
}
