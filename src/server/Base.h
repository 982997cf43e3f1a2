#pragma once

#include <array>
#include <cstdint>

enum BuildingKind {
    BK_NONE = 0,
    BK_KEEP = 1,
    BK_FARM = 2,
    BK_LOGCAMP = 3,
    BK_MINE = 4,
    BK_GEM = 5,
    BK_MARKET = 6,
    BK_SPD1 = 7,
    BK_ATK1 = 8,
    BK_DEF1 = 9,
    BK_INT = 10,
    BK_HP = 11,
    BK_GOLD_RATE = 12,
    BK_STONE_RATE = 13,
    BK_FOOD_RATE = 14,
    BK_WOOD_RATE = 15,
    BK_DEF2 = 16,
    BK_ATK2 = 17,
    BK_SPD2 = 18,
    BK_DECOR = 19,
    BK_DECOR_LAST = 24,
};

inline constexpr int kMaxBuildingLevel = 50;
inline constexpr int kMaxAreaLevel = 3;
inline constexpr int kResearchRows = 5;

// A building on the map.
struct _BUILDINFO {
    int16_t kind = BK_NONE;
    int16_t worker = 0;  // hero index, -1 none
    int16_t serial = 0;  // links it to its tiles
    int16_t seq = 0;     // the server's number; -1 for the buildings of the layout file
    int16_t x = 0;       // tile column
    int16_t y = 0;       // tile row
};

// A building of the server's list.
struct _BUILDNETDATA {
    int32_t buildingIndex = 0;  // its kind
    int32_t buildingSeq = 0;
    int32_t worker = 0;
    int32_t buildingLevel = 0;
    int32_t territoryLevel = 0;
    int32_t locationX = 0;
    int32_t locationY = 0;
};

extern std::array<_BUILDINFO, 300> g_BuildInfo;
extern int32_t g_BuildInfoCnt;
extern std::array<uint8_t, 28> g_bBuildSet;   // by kind - 1: one has been built
extern std::array<int32_t, 20> g_BuildingLv;  // by kind - 1
extern _BUILDNETDATA g_BuildNetKey;           // the building that SM_BUILDING_RECORD announces
extern int32_t g_BuildSeq;                    // for the next new building
extern uint8_t g_BuildMove;                   // the next placement is a move, and uses no new number
extern int32_t g_AreaLevel;                   // the size of the territory

extern std::array<int32_t, kResearchRows> g_AttrLv;     // research levels
extern std::array<int32_t, kResearchRows> g_AttSelect;  // the effect chosen in each row

// Production for each report
extern int32_t g_BuildGetGold;
extern int32_t g_BuildGetFood;
extern int32_t g_BuildGetWood;
extern int32_t g_BuildGetStone;
extern int32_t g_BuildGetMagicStone;
