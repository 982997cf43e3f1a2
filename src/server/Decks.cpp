#include "server/Decks.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_PvpPartyList, kEmptyParty);
DEFINE_GLOBAL(g_RaidPartyList, kEmptyParty, kEmptyParty, kEmptyParty);
DEFINE_GLOBAL(g_UpdatePvp);
DEFINE_GLOBAL(g_OppBattleInfo);
