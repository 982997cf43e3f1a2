#include "server/Pvp.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_PvPRank);
DEFINE_GLOBAL(g_PvpRankCnt);
DEFINE_GLOBAL(g_MyRank);
DEFINE_GLOBAL(g_PvPRival);
DEFINE_GLOBAL(g_pvpCode);
DEFINE_GLOBAL(g_Histroy);
DEFINE_GLOBAL(g_UserPoint);
DEFINE_GLOBAL(g_UserRank);
