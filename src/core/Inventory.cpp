#include "core/Inventory.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_Inventory);
