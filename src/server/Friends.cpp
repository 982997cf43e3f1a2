#include "server/Friends.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_Friend);
DEFINE_GLOBAL(g_FriendCnt);
DEFINE_GLOBAL(g_FriendCampaignTotal);
DEFINE_GLOBAL(g_FriendMyCampgin);
DEFINE_GLOBAL(g_FriendCampgin);
