// The grid of the base, and placing, moving and demolishing on it.

#include "lobby/base/WorldMap.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "battle/UnitCtrl.h"
#include "core/DataFile.h"
#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/Sound.h"
#include "frames/main_build.h"
#include "lobby/tutorial/ScriptManager.h"
#include "server/Account.h"
#include "server/HttpCtrl.h"

DEFINE_GLOBAL(g_RemBuildInfo);
DEFINE_GLOBAL(g_bBuildMove);
DEFINE_GLOBAL(g_TempBuildPos);
DEFINE_GLOBAL(g_StopTouchBuild);
DEFINE_GLOBAL(g_buildUseGold);
DEFINE_GLOBAL(g_buildUseFood);
DEFINE_GLOBAL(g_buildUseWood);
DEFINE_GLOBAL(g_buildUseStone);

namespace {
constexpr Point kStartScroll{-918, -500};
constexpr int kLayoutSeq = -1;

// Footprints, as (column, row) steps from the lowest tile: for an anchor on an even row, then on an odd one.
constexpr Point _3TileMask[2][9] = {
    {{0, 0}, {-1, -1}, {0, -1}, {-1, -2}, {0, -2}, {1, -2}, {-1, -3}, {0, -3}, {0, -4}},
    {{0, 0}, {0, -1}, {1, -1}, {-1, -2}, {0, -2}, {1, -2}, {0, -3}, {1, -3}, {0, -4}},
};
// Odd rows lie half a tile to the right, so the two middle tiles are columns c - 1 and c for an
// anchor on an even row, but c and c + 1 on an odd one.
constexpr Point _2TileMask[2][4] = {
    {{0, 0}, {-1, -1}, {0, -1}, {0, -2}},
    {{0, 0}, {0, -1}, {1, -1}, {0, -2}},
};

constexpr ButtonDef kPlacementButtons[] = {
    {UI_BUILD_CONFIRM, {529, 370}, {SPR_MAIN_BUILD, main_build::kPlaceConfirm}},
    {UI_BUILD_CANCEL, {609, 370}, {SPR_MAIN_BUILD, main_build::kPlaceCancel}},
};

bool IsSingleTile(int kind) { return kind == BK_DEF2 || kind == BK_SPD2 || kind >= BK_DECOR; }

// The row must not be negative, as it selects the mask. The anchor comes first in the masks, so
// taking one step leaves just the anchor tile.
std::span<const Point> Footprint(int kind, int row) {
    if (kind == BK_KEEP) return _3TileMask[row % 2];
    return std::span<const Point>(_2TileMask[row % 2]).first(IsSingleTile(kind) ? 1 : 4);
}

bool IsOnGrid(Point tile) {
    return InRange(tile.x, 0, CWorldMap::kColumns - 1) && InRange(tile.y, 0, CWorldMap::kRows - 1);
}

// The territory is a diamond around column 14, row 32, of 121, 225 or 361 tiles.
bool IsInTerritory(Point tile) {
    // A level out of range counts as the highest.
    const int level = InRange(g_AreaLevel, 1, kMaxAreaLevel) ? g_AreaLevel : kMaxAreaLevel;
    // Columns are measured in half tiles, so that odd rows can be shifted by one. At level 1 the
    // limit is 10, which in row 32 allows columns 9 to 19.
    return std::abs(2 * tile.x + tile.y % 2 - 28) + std::abs(tile.y - 32) <= 4 * level + 6;
}

// Only one of the three statues may stand, so they are marked together.
void MarkBuilt(int kind, bool built) {
    const bool statue = InRange(kind, BK_DEF2, BK_SPD2);
    for (int marked = statue ? BK_DEF2 : kind; marked <= (statue ? BK_SPD2 : kind); ++marked) {
        g_bBuildSet[marked - 1] = built;
    }
}
}  // namespace

CWorldMap::CWorldMap() {
    Reset();
    // During the tutorial the farm is put back where ReportPlacement stored it, after Reset has
    // emptied the grid.
    if (!g_bUpdateAllow) InsertBuild(BK_FARM, g_TempBuildPos[0], g_TempBuildPos[1], kNoHero, kTutorialFarmSeq);
}

void CWorldMap::ReLoadBaseInfo() {
    Reset();
    g_HttpCtrl->SendGetBuildInfo();
}

void CWorldMap::Reset() {
    LeavePlacing();
    // Serials start at 1 because 0 belongs to empty cells.
    nextSerial = 1;
    selected = kNone;
    stripShown = false;
    scroll = kStartScroll;
    grid = {};
    touchDown = {};
    g_BuildInfo = {};
    g_BuildInfoCnt = 0;
    // Must come last, since it inserts into the grid and the table that were just cleared.
    LoadLayout();
}

// Records of "kind - 1,column,row;". One that is malformed or finds no room is dropped.
void CWorldMap::LoadLayout() {
    constexpr int kBeyondAnyField = 10000;
    DataFileCtrl file;
    file.Open(Format("build%d.txt", g_AreaLevel));
    std::array<int, 3> fields{};
    size_t field = 0;
    for (const unsigned char byte : file.ReadText(file.GetSize())) {
        if (byte == ';') {
            // A record needs exactly two separators: "3,12,30;" inserts kind 4 at column 12, row
            // 30.
            if (field == fields.size() - 1) InsertBuild(fields[0] + 1, fields[1], fields[2], kNoHero, kLayoutSeq);
            fields = {};
            field = 0;
        } else if (InRange(byte, '0', '9')) {
            // The cap keeps a long run of digits from overflowing and leaves a value that
            // CheckBuild refuses. Digits beyond the third field are ignored.
            if (field < fields.size()) fields[field] = std::min(fields[field] * 10 + byte - '0', kBeyondAnyField);
        } else if (byte >= ',') {
            // Spaces and line breaks sort below the comma and are skipped, while any other
            // character from the comma up ends a field.
            ++field;
        }
    }
}

int CWorldMap::CheckBuild(int kind, int column, int row) const {
    if (!InRange(kind, BK_KEEP, BK_DECOR_LAST)) return PLACE_BLOCKED;
    if (!IsOnGrid({column, row})) return IsSingleTile(kind) ? PLACE_BLOCKED : PLACE_OUTSIDE;
    for (const Point step : Footprint(kind, row)) {
        const Point tile = Point{column, row} + step;
        if (!IsOnGrid(tile)) return PLACE_OUTSIDE;
        // The tile is known to be on the grid before its cell is read. The keep alone may stand
        // outside the territory.
        if (grid[tile.y][tile.x].kind != BK_NONE || (kind != BK_KEEP && !IsInTerritory(tile))) return PLACE_BLOCKED;
    }
    return PLACE_FREE;
}

int CWorldMap::InsertBuild(int kind, int column, int row, int worker, int seq) {
    const bool recorded = kind < BK_DECOR;
    const int answer =
        recorded && !HasIndex(g_BuildInfo, g_BuildInfoCnt) ? PLACE_BLOCKED : CheckBuild(kind, column, row);
    if (answer == PLACE_FREE) {
        const auto word = [](int value) { return static_cast<int16_t>(value); };
        for (const Point step : Footprint(kind, row)) {
            // The cells of a building share its serial and know its anchor, which is how taps and
            // ClearCells find them.
            grid[row + step.y][column + step.x] = {kCovered, 0, word(nextSerial), word(column), word(row)};
        }
        // The loop has marked the anchor as covered too, so its kind is set afterwards.
        grid[row][column].kind = word(kind);
        if (recorded) {
            g_BuildInfo[g_BuildInfoCnt++] = {word(kind), word(worker), word(nextSerial),
                                             word(seq),  word(column), word(row)};
        }
        ++nextSerial;
        MarkBuilt(kind, true);
    }
    // Runs after a refusal as well, so the results are fresh whatever the answer.
    GetResouceGenInfo();
    return answer;
}

void CWorldMap::SetBuild(int kind) {
    placingKind = kind;
    uiCtrl.CreateButtons(kPlacementButtons);
}

void CWorldMap::SetBuild() {
    const int seq = g_BuildMove ? g_RemBuildInfo.seq : g_BuildSeq;
    // On a refusal the placement goes on, and the player can try another tile.
    if (InsertBuild(placingKind, target.x, target.y, g_RemBuildInfo.worker, seq) != PLACE_FREE) return;
    ReportPlacement();
    if (g_Script) g_Script->CheckBuildCtrl(placingKind);
    // InsertBuild above takes the worker from here for new buildings too, so it must be empty
    // again before the next purchase. ReportPlacement still reads it, hence the order.
    g_RemBuildInfo.worker = kNoHero;
    g_bBuildMove = 0;
    LeavePlacing();
    g_Sound->Play(SND_BUILD, false);
}

void CWorldMap::ReportPlacement() const {
    if (g_BuildMove) {
        g_HttpCtrl->SendUpdateBuildInfo(g_RemBuildInfo.seq, g_RemBuildInfo.kind, target.x, target.y, 1,
                                        g_Inventory->HeroSeq(g_RemBuildInfo.worker));
    } else if (g_bUpdateAllow) {
        g_HttpCtrl->SendUpdateBuildInfo(g_BuildSeq, placingKind, target.x, target.y, 1, 0);
        // The order here is gold, wood, food and, after a zero, stone, which differs from that of
        // Price.
        g_HttpCtrl->SendResouceAll(g_buildUseGold, g_buildUseWood, g_buildUseFood, 0, g_buildUseStone);
    } else {
        g_TempBuildPos = {target.x, target.y};
    }
}

void CWorldMap::CancelBuild() {
    LeavePlacing();
    // A new building was not on the map yet, so there is nothing to put back.
    if (!g_bBuildMove) return;
    const _BUILDINFO& old = g_RemBuildInfo;
    // The building returns with its old worker and seq, but gets a new serial and the last row of
    // the table.
    InsertBuild(old.kind, old.x, old.y, old.worker, old.seq);
    g_bBuildMove = 0;
    g_BuildMove = 0;
    g_RemBuildInfo.worker = kNoHero;
}

void CWorldMap::LeavePlacing() {
    placingKind = kNone;
    uiCtrl.DestroyButtons(kPlacementButtons);
}

void CWorldMap::ClearCells(int serial) {
    for (auto& row : grid) {
        std::ranges::replace_if(
            row, [serial](const Cell& cell) { return cell.serial == serial; }, Cell{});
    }
}

// The server hears of a move only when it is confirmed.
void CWorldMap::MoveSelected() {
    // Copied before its row is removed, because the placement and CancelBuild both work from this
    // copy.
    g_RemBuildInfo = g_BuildInfo[selected];
    ClearCells(g_RemBuildInfo.serial);
    // Later rows move up by one, so indices held elsewhere no longer fit, and the selection is
    // dropped below.
    std::shift_left(g_BuildInfo.begin() + selected, g_BuildInfo.begin() + g_BuildInfoCnt, 1);
    g_BuildInfo[--g_BuildInfoCnt] = {};
    g_BuildMove = 1;
    g_bBuildMove = 1;
    selected = kNone;
    SetBuild(g_RemBuildInfo.kind);
    // While the building is in the player's hand it produces nothing.
    GetResouceGenInfo();
}

// There is no refund. The row stays, empty, until the map is built again.
void CWorldMap::DemolishSelected() {
    _BUILDINFO& building = g_BuildInfo[selected];
    g_HttpCtrl->SendDestroyBuild(building.seq);
    // The kind and the serial are still needed here and in the next call, so the row is emptied
    // after both.
    MarkBuilt(building.kind, false);
    ClearCells(building.serial);
    building = {};
    selected = kNone;
    g_Sound->Play(SND_DESTROY, false);
    GetResouceGenInfo();
}

void CWorldMap::SetWorker(int hero) {
    // Needs a valid selection, as the index is used without a check.
    _BUILDINFO& building = g_BuildInfo[selected];
    building.worker = static_cast<int16_t>(hero);
    g_HttpCtrl->SendUpdateBuildInfo(building.seq, building.kind, building.x, building.y, 1, g_Inventory->HeroSeq(hero));
    GetResouceGenInfo();
}
