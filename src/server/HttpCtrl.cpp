#include "server/HttpCtrl.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_HttpCtrl);
DEFINE_GLOBAL(m_CurCmd);
