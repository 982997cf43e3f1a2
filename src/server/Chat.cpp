#include "server/Chat.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_ChattingData);
DEFINE_GLOBAL(g_CurChattingPt);
