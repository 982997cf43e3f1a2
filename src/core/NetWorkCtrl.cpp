#include "core/NetWorkCtrl.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_SendSize);
DEFINE_GLOBAL(g_NetWorkCtrl);
