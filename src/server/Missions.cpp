#include "server/Missions.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_Achiev);
DEFINE_GLOBAL(g_ShowDaily);
