#pragma once

#include <array>
#include <cstdint>

#include "core/Geometry.h"
#include "server/Base.h"
#include "toolkit/UICtrl.h"

// The controls of the base. The placement buttons and the strip are in the map's own set, the rest in the lobby's.
enum BaseControl {
    UI_BUILD_LIST = 20,
    UI_BUILD_CARD_FIRST = 21,  // + card; the research window's cards use the same ids
    UI_AREA_EXPAND = 40,
    UI_BUILD_BUY_FIRST = 41,  // the farm; then kind by kind
    UI_BUILD_SHOP_CLOSE = 59,
    UI_BUILD_CONFIRM = 60,
    UI_BUILD_CANCEL = 61,
    UI_WORKER_REMOVE = 62,
    UI_BUILD_MOVE = 63,
    UI_BUILD_DESTROY = 64,
    UI_WORKER_STRIP = 79,
    UI_BUILD_PANEL_CLOSE = 649,
};

enum Placement { PLACE_FREE = 1, PLACE_BLOCKED = 2, PLACE_OUTSIDE = 3 };

extern _BUILDINFO g_RemBuildInfo;                // the building being moved
extern uint8_t g_bBuildMove;                     // a building is being moved: cancelling puts it back
extern std::array<int32_t, 2> g_TempBuildPos;    // the tile of the tutorial's farm
extern std::array<int32_t, 2> g_StopTouchBuild;  // 1: the first or second building ignores taps
// What confirming the placement will charge, as negative amounts.
extern int32_t g_buildUseGold, g_buildUseFood, g_buildUseWood, g_buildUseStone;

inline constexpr int kTutorialFarmSeq = 1;

constexpr int SheetOf(int kind) { return SPR_BUILDING + kind - 1; }
constexpr bool TakesWorker(int kind) { return kind >= BK_FARM && kind <= BK_MARKET; }

// The player's base: a staggered isometric grid and the buildings that stand on it.
class CWorldMap {
public:
    static constexpr int kColumns = 28;
    static constexpr int kRows = 64;
    static constexpr int kNone = -1;

    struct Cell {
        int16_t kind = 0;  // the building's on its anchor tile, kCovered on its other tiles
        int16_t counter = 0;
        int16_t serial = 0;
        int16_t anchorColumn = 0;
        int16_t anchorRow = 0;
    };
    static constexpr int kCovered = 99;

    CWorldMap();

    // The grid (WorldMap.cpp)
    void ReLoadBaseInfo();
    int CheckBuild(int kind, int column, int row) const;
    int InsertBuild(int kind, int column, int row, int worker, int seq);
    void SetBuild(int kind);
    void SetBuild();
    void CancelBuild();
    void MoveSelected();
    void DemolishSelected();
    void SetWorker(int hero);  // of the selected building
    bool IsPlacing() const { return placingKind != kNone; }
    bool HasSelection() const { return selected != kNone; }

    // Works out what the buildings produce and the bonuses they give (Production.cpp).
    static void GetResouceGenInfo();

    // Drawing and touches (MapView.cpp)
    void Draw();
    void DrawTile() const;
    void DrawPreBuild();
    void Touchin(int x, int y);
    void TouchMove(int x, int y);
    void TouchOut(int x, int y);

    // The strip of heroes from which a worker is picked (WorkerStrip.cpp)
    void OpenStrip();
    void SetSort();
    void DrawHeroSet() const;
    bool PickWorker(int x);  // false when there is no free hero at x

    int32_t placingKind = kNone;
    int32_t nextSerial = 1;
    int32_t selected = kNone;  // the row of g_BuildInfo whose panel is open
    bool stripShown = false;
    CUICtrl uiCtrl;
    Point scroll;
    std::array<std::array<Cell, kColumns>, kRows> grid{};
    Point target;     // the tile that a placement would take
    Point touchDown;  // a zero x or y: no drag has started
    Point scrollAtTouch;
    std::array<int32_t, 200> stripOrder{};

private:
    void Reset();
    void LoadLayout();
    void LeavePlacing();
    void ClearCells(int serial);
    void ReportPlacement() const;
    void DrawBuildings();
    void DrawWorkers() const;
    Point AnchorOf(int column, int row) const;
    Point TileAt(int x, int y) const;
    void Drag(int x, int y);
    void Select(Point tile);
};
