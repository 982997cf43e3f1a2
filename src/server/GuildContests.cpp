#include "server/GuildContests.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_GuildWarInfo);
DEFINE_GLOBAL(g_GuildWarReward);
DEFINE_GLOBAL(g_GuildWarPerson);
DEFINE_GLOBAL(g_GuildWarStateCnt);
DEFINE_GLOBAL(g_SelectraidKey);
DEFINE_GLOBAL(g_GuileBattleInfo);
DEFINE_GLOBAL(g_GuildBattleSelectSlot, -1);
