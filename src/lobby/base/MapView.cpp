// Drawing the base, scrolling it and tapping its buildings.

#include <algorithm>
#include <cstdlib>
#include <span>

#include "core/Inventory.h"
#include "core/Process.h"
#include "lobby/base/WorldMap.h"
#include "lobby/tutorial/ScriptManager.h"
#include "toolkit/Paint.h"

namespace {
constexpr int kTileWidth = 106;
constexpr int kRowHeight = 27;  // half a tile: odd rows lie between the even ones
constexpr Point kFarthestScroll{-1830, -1034};
constexpr Point kSecondMapPicture{1500, 570};
constexpr Point kPlacingPoint{569, 333};
constexpr int kTicksPerFrame = 8;
constexpr int kTapSlack = 4;
constexpr int kDragSlack = 5;

// Odd rows are shifted right by 53 points, half a tile.
int RowShift(int row) { return row % 2 != 0 ? kTileWidth / 2 : 0; }

// Without a running script the map is free.
bool IsMapHeld() { return g_Script && g_Script->mapHold != 0; }

bool MovedBeyond(int slack, Point from, int x, int y) {
    return std::abs(x - from.x) > slack || std::abs(y - from.y) > slack;
}
}  // namespace

// The middle of the tile, on the screen.
Point CWorldMap::AnchorOf(int column, int row) const {
    // With the map at (-918, -500), column 14 of row 32 lies at x = -918 + 1484 + 53 = 619 and y =
    // -500 + 33 * 27 = 391.
    return scroll + Point{column * kTileWidth + RowShift(row) + kTileWidth / 2, (row + 1) * kRowHeight};
}

Point CWorldMap::TileAt(int x, int y) const {
    // The row comes first because the shift of the columns depends on it. With the map at (-918,
    // -500), the point (569, 333) gives row 833 / 27 - 1 = 29 and column (569 - 53 + 918) / 106 =
    // 13. The result may lie off the grid, so callers must check it.
    const int row = (y - scroll.y) / kRowHeight - 1;
    return {(x - RowShift(row) - scroll.x) / kTileWidth, row};
}

void CWorldMap::Draw() {
    uiCtrl.Process();
    // Drag sets the scroll without limits; it is brought back into range here before anything is
    // drawn with it.
    scroll = {std::clamp(scroll.x, kFarthestScroll.x, 0), std::clamp(scroll.y, kFarthestScroll.y, 0)};
    for (int i = 0; i < kMapImages; ++i) {
        g_Grp->DrawImage3(g_Image[IMG_MAP + i], scroll.x + i % 2 * kSecondMapPicture.x,
                          scroll.y + i / 2 * kSecondMapPicture.y, 2, 2, kOpaque, CF_NONE, 0, FLIP_NONE,
                          ANCHOR_TOP_LEFT);
    }
    if (IsPlacing()) DrawTile();
    DrawBuildings();
    DrawWorkers();
    // Drawn last, so that the building being placed and its two buttons cover the rest of the map.
    if (IsPlacing()) DrawPreBuild();
}

void CWorldMap::DrawTile() const {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Point corner = AnchorOf(column, row) + Point{-kTileWidth / 2, -kRowHeight};
            // The top left corner of the picture decides whether a tile is drawn.
            if (!kWholeScreen.Contains(corner.x, corner.y)) continue;
            g_Grp->DrawImage(g_Image[IMG_DIA], corner.x, corner.y, FLIP_NONE, ANCHOR_TOP_LEFT);
        }
    }
}

// From the top row down, so that nearer buildings cover farther ones.
void CWorldMap::DrawBuildings() {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Cell& cell = grid[row][column];
            // A building of several tiles is drawn once, from its anchor cell; its other cells
            // hold kCovered.
            if (cell.kind == BK_NONE || cell.kind == kCovered) continue;
            DrawFrame(SheetOf(cell.kind), cell.counter / kTicksPerFrame, AnchorOf(column, row));
            // A frame lasts eight ticks, so an animation of ten frames starts again when the
            // counter reaches 80.
            if (++cell.counter / kTicksPerFrame >= g_Grp->GetTotalAni(SheetOf(cell.kind))) cell.counter = 0;
        }
    }
}

void CWorldMap::DrawWorkers() const {
    for (const _BUILDINFO& building : std::span(g_BuildInfo).first(g_BuildInfoCnt)) {
        // A demolished building leaves an empty row in the table, and a negative worker means that
        // nobody works there.
        if (building.kind == BK_NONE || building.worker < 0) continue;
        const Point at = AnchorOf(building.x, building.y) + Point{-3, -77};
        g_Grp->DrawImage3(FaceImage(g_Inventory->HeroUnitCode(building.worker)), at.x, at.y, 0.5F, 0.5F);
    }
}

// The building stays in the middle of the screen, and the player moves the map under it.
void CWorldMap::DrawPreBuild() {
    // SetBuild() places the building on this tile, so a confirmation uses the position that was
    // last drawn.
    target = TileAt(kPlacingPoint.x, kPlacingPoint.y);
    const Point at = AnchorOf(target.x, target.y);
    if (CheckBuild(placingKind, target.x, target.y) == PLACE_FREE) {
        g_Grp->SpriteBlt2(SheetOf(placingKind), 0, at.x, at.y, 100);
    } else {
        g_Grp->SpriteBlt2(SheetOf(placingKind), 0, at.x, at.y, kOpaque, CF_RED, 155);
    }
    uiCtrl.Draw({UI_BUILD_CONFIRM, UI_BUILD_CANCEL});
}

void CWorldMap::Touchin(int x, int y) {
    // A touch turned away here leaves touchDown at zero, which Drag takes as no touch at all.
    if (uiCtrl.TouchIn(x, y) != 0 || IsMapHeld()) return;
    touchDown = {x, y};
    // Drag measures from this starting position, so repeated moves do not add up.
    scrollAtTouch = scroll;
}

// The map follows a finger once it has gone more than five points; at its release more than four make a drag.
void CWorldMap::TouchMove(int x, int y) {
    if (uiCtrl.TouchMove(x, y) == 0 && MovedBeyond(kDragSlack, touchDown, x, y)) Drag(x, y);
}

void CWorldMap::TouchOut(int x, int y) {
    if (uiCtrl.TouchOut(x, y) == 0 && !IsPlacing()) {
        if (MovedBeyond(kTapSlack, touchDown, x, y)) {
            Drag(x, y);
        } else {
            // TileAt gives a row the 27 points from its anchor line downwards. Adding 13 centres
            // that band, so a tap from 13 points above the anchor to 13 below it picks the row.
            Select(TileAt(x, y + kRowHeight / 2));
        }
    }
    touchDown = {};
}

void CWorldMap::Drag(int x, int y) {
    if (IsMapHeld() || touchDown.x == 0 || touchDown.y == 0) return;
    scroll = scrollAtTouch + Point{x - touchDown.x, y - touchDown.y};
}

void CWorldMap::Select(Point tile) {
    // The bounds are tested before the cell is read, since a tap may fall outside the grid.
    // Covered cells carry the serial of their building, so a tap on any of its tiles finds it.
    if (!HasIndex(grid, tile.y) || !HasIndex(grid[tile.y], tile.x) || grid[tile.y][tile.x].serial <= 0) return;
    const auto buildings = std::span(g_BuildInfo).first(g_BuildInfoCnt);
    const auto found = std::ranges::find(buildings, grid[tile.y][tile.x].serial, &_BUILDINFO::serial);
    if (found == buildings.end()) return;  // a decoration
    const int index = static_cast<int>(found - buildings.begin());
    if (HasIndex(g_StopTouchBuild, index) && g_StopTouchBuild[index] == 1) return;

    if (g_Script) g_Script->CheckBuildCtrl(found->kind);
    // This is an index into g_BuildInfo, not a serial, and it holds only as long as the rows keep
    // their places.
    selected = index;
    PostMess(SM_BUILDING_SELECTED);
}
