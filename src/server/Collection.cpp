#include "server/Collection.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_SummonPt);
