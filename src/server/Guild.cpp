#include "server/Guild.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_GuildSeq);
DEFINE_GLOBAL(g_GuildLv);
DEFINE_GLOBAL(g_bGuildMaster, 1);
DEFINE_GLOBAL(g_GuildIdx, -1);
DEFINE_GLOBAL(g_strGuildName);
DEFINE_GLOBAL(g_StrNotice);
DEFINE_GLOBAL(g_GuildGold);
DEFINE_GLOBAL(g_GuildFood);
DEFINE_GLOBAL(g_GuildLumber);
DEFINE_GLOBAL(g_GuildStone);
DEFINE_GLOBAL(g_GuildPerson);
DEFINE_GLOBAL(g_GuildPerSonCnt);
DEFINE_GLOBAL(g_GuildWaitPerson);
DEFINE_GLOBAL(g_GuildRegistCnt);
DEFINE_GLOBAL(g_GuildInfo);
DEFINE_GLOBAL(g_GuildInfoCnt);
DEFINE_GLOBAL(g_SearchGuild);
DEFINE_GLOBAL(g_SearchGuildCnt);
