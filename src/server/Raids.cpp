#include "server/Raids.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_PersonRaidCount);
DEFINE_GLOBAL(g_GuildRaidCount);
DEFINE_GLOBAL(g_AreaRaidCount);
DEFINE_GLOBAL(g_PersonRaidScore);
DEFINE_GLOBAL(g_GuildRaidScore);
DEFINE_GLOBAL(g_AreaRaidScore);
DEFINE_GLOBAL(g_RaidPersonInfo);
DEFINE_GLOBAL(g_RaidPersonCnt);
