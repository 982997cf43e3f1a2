#include "server/Territory.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_PowerGameScore);
DEFINE_GLOBAL(g_PowerGameWinner);
DEFINE_GLOBAL(g_PowerCurPoint);
DEFINE_GLOBAL(g_PowerGameRank);
DEFINE_GLOBAL(g_PowerGameRankCnt);
DEFINE_GLOBAL(g_PowerGameRate);
DEFINE_GLOBAL(g_PowerCityRank);
DEFINE_GLOBAL(g_PowerCityCnt);
