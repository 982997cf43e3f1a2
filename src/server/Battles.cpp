#include "server/Battles.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_BattleState);
DEFINE_GLOBAL(g_BattleIdx);
DEFINE_GLOBAL(g_ClearInfo, 1, 0, 0);
DEFINE_GLOBAL(g_ClearStage);
DEFINE_GLOBAL(g_WorldIdx, 1);
DEFINE_GLOBAL(g_Stage, 1);
DEFINE_GLOBAL(g_Difficult);
DEFINE_GLOBAL(g_DungeonKey, 200);
DEFINE_GLOBAL(g_AreaKey, 100);
DEFINE_GLOBAL(g_PvpKey, 20);
DEFINE_GLOBAL(g_EnterWait);
DEFINE_GLOBAL(g_InfinityKey, kDailyInfinityPlays);
DEFINE_GLOBAL(g_MemoryKey, kDailyMemoryPlays);
DEFINE_GLOBAL(g_DiceKey, kDailyDicePlays);
DEFINE_GLOBAL(g_InfinityFloor, 1);
DEFINE_GLOBAL(g_HeroRechargeCnt);
DEFINE_GLOBAL(g_HeroPiece);
