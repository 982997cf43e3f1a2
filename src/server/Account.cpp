#include "server/Account.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_UserCode, -1);
DEFINE_GLOBAL(g_UpdateKey);
DEFINE_GLOBAL(g_StartReady);
DEFINE_GLOBAL(g_TutorialPage, TUTORIAL_UNKNOWN);
DEFINE_GLOBAL(g_bUpdateAllow, 1);
DEFINE_GLOBAL(g_GoogleId);
DEFINE_GLOBAL(g_SendLogin2);
DEFINE_GLOBAL(isReLogin);
DEFINE_GLOBAL(g_UserName, "Player");
DEFINE_GLOBAL(g_UserForces, 1);
DEFINE_GLOBAL(g_UserLv, 1);
DEFINE_GLOBAL(g_gameTime);
DEFINE_GLOBAL(bGetTime);
DEFINE_GLOBAL(g_VersionChecked);
DEFINE_GLOBAL(g_ShowNew);
DEFINE_GLOBAL(g_ShowSytem);
DEFINE_GLOBAL(g_bDownloadNotice);
