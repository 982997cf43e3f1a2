#include "server/Base.h"

#include "core/Globals.h"
#include "core/Numbers.h"

DEFINE_GLOBAL(g_BuildInfo);
DEFINE_GLOBAL(g_BuildInfoCnt);
DEFINE_GLOBAL(g_bBuildSet);
DEFINE_GLOBAL(g_BuildingLv, Filled<int32_t, 20>(1));
DEFINE_GLOBAL(g_BuildNetKey);
DEFINE_GLOBAL(g_BuildSeq, 1);
DEFINE_GLOBAL(g_BuildMove);
DEFINE_GLOBAL(g_AreaLevel, 1);
DEFINE_GLOBAL(g_AttrLv, 1, 1, 1, 1, 1);
DEFINE_GLOBAL(g_AttSelect);
DEFINE_GLOBAL(g_BuildGetGold);
DEFINE_GLOBAL(g_BuildGetFood);
DEFINE_GLOBAL(g_BuildGetWood);
DEFINE_GLOBAL(g_BuildGetStone);
DEFINE_GLOBAL(g_BuildGetMagicStone);
