#pragma once

// Which battle is fought, how far the player has come, and the entries that are left.

#include <array>
#include <cstdint>

enum BattleType {
    BS_CAMPAIGN = 0,
    BS_GUILD = 8,  // a guild battle, or with g_BattleIdx from kFirstGuildBossIdx a guild boss raid
    BS_AREA = 9,
    BS_PVP = 10,
    BS_FRIEND = 11,
    BS_INFINITY = 15,
    BS_RAID_PERSONAL = 18,
    BS_RAID_GUILD = 19,
    BS_RAID_AREA = 20,
    BS_HERO_DUNGEON = 21,
};

inline constexpr int kFirstGuildBossIdx = 101;

extern int32_t g_BattleState;
extern int32_t g_BattleIdx;  // which stage, area or opponent; its meaning follows g_BattleState

// The "battle_type" of SendStartBattle and SendPowerGameWin.
enum ReportedBattle { RB_CAMPAIGN = 1, RB_AUTO = 2, RB_AREA = 6 };

// The campaign. A stage's index is (world - 1) * 10 + stage - 1.
inline constexpr int kDifficulties = 3;
inline constexpr int kWorlds = 8;
inline constexpr int kStagesPerWorld = 10;

extern std::array<int32_t, kDifficulties> g_ClearInfo;                    // the highest open index
extern std::array<std::array<int32_t, 100>, kDifficulties> g_ClearStage;  // 1 open
extern int32_t g_WorldIdx;                                                // from 1
extern int32_t g_Stage;                                                   // from 1
extern int32_t g_Difficult;                                               // from 0

// Works out the open stages and the campaign position from g_ClearInfo.
void RebuildStageTable();

// Entry keys
enum KeyType { KEY_AREA = 1, KEY_PVP = 2, KEY_DUNGEON = 3 };

extern int64_t g_DungeonKey;  // for the campaign
extern int64_t g_AreaKey;
extern int64_t g_PvpKey;
extern uint8_t g_EnterWait;  // an entry has been asked for and not yet answered

// The side dungeons
enum DungeonType { DUNGEON_INFINITY = 0, DUNGEON_MEMORY = 1, DUNGEON_DICE = 2 };
inline constexpr int kDailyInfinityPlays = 2;
inline constexpr int kDailyMemoryPlays = 10;
inline constexpr int kDailyDicePlays = 2;
inline constexpr int kTopInfinityFloor = 31;

extern int64_t g_InfinityKey;
extern int64_t g_MemoryKey;
extern int64_t g_DiceKey;
extern int32_t g_InfinityFloor;

// The hero dungeon
extern int32_t g_HeroRechargeCnt;             // entries made today
extern std::array<int32_t, 100> g_HeroPiece;  // fragments, by position in CUnitInfo::grade6
