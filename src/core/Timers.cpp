#include "core/Timers.h"

#include "core/Globals.h"
#include "core/Numbers.h"

DEFINE_GLOBAL(g_UpgradeTimer, Filled<int64_t, kUpgradeSlots>(kNoUpgrade));
DEFINE_GLOBAL(g_FastITem);
DEFINE_GLOBAL(g_ItemRemainTime);
DEFINE_GLOBAL(g_AdWaitTime);
DEFINE_GLOBAL(g_BuildTimer);
DEFINE_GLOBAL(g_CheckTimer);
DEFINE_GLOBAL(g_resouceTime);
DEFINE_GLOBAL(g_BuildGetGold2);
DEFINE_GLOBAL(g_BuildGetFood2);
DEFINE_GLOBAL(g_BuildGetWood2);
DEFINE_GLOBAL(g_BuildGetStone2);
DEFINE_GLOBAL(g_BuildGetMagicStone2);
DEFINE_GLOBAL(g_bAutoPlay);
DEFINE_GLOBAL(g_AutoTimer);
DEFINE_GLOBAL(g_AutoWorldIdx, 1);
DEFINE_GLOBAL(g_AutoStage, 1);
DEFINE_GLOBAL(g_GetAutoGold);
DEFINE_GLOBAL(g_GetAutoMagicStone);
