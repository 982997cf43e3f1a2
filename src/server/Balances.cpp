#include "server/Balances.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_Gold);
DEFINE_GLOBAL(g_Diamond);
DEFINE_GLOBAL(g_Wood);
DEFINE_GLOBAL(g_Food);
DEFINE_GLOBAL(g_Stone);
DEFINE_GLOBAL(g_MagicStone);
DEFINE_GLOBAL(g_UpGradeStone);
