#include "server/Mail.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_Mail);
DEFINE_GLOBAL(g_MailCnt);
DEFINE_GLOBAL(g_NewMail);
