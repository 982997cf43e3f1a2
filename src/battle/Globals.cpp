/*
 * Defines the globals that battle code shares: the controllers, the player's selections, and the
 * counters and logs of a fight.
 */
#include "core/Globals.h"

#include "battle/EffectCtrl.h"
#include "battle/Game.h"
#include "battle/Ledger.h"
#include "battle/SkillEffectCtrl.h"
#include "battle/UnitCtrl.h"

DEFINE_GLOBAL(g_UnitCtrl);
DEFINE_GLOBAL(g_EffectCtrl);
DEFINE_GLOBAL(g_SkillEffectCtrl);

DEFINE_GLOBAL(g_SelectBattleIdx);
DEFINE_GLOBAL(g_HeroFloor);
DEFINE_GLOBAL(g_HeroSelectIdx);
DEFINE_GLOBAL(g_HeroSelectSlot);
DEFINE_GLOBAL(g_NextSet);

DEFINE_GLOBAL(g_bSelectMainHero);
DEFINE_GLOBAL(g_BuildGetHP);
DEFINE_GLOBAL(g_BuildGetATK);
DEFINE_GLOBAL(g_BuildGetDEF);
DEFINE_GLOBAL(g_BuildGetSPD);
DEFINE_GLOBAL(g_BuildGetINT);

DEFINE_GLOBAL(g_RaidDemage);
DEFINE_GLOBAL(g_FriendMonster);
DEFINE_GLOBAL(g_TurnAttack);
DEFINE_GLOBAL(g_teamDeath);
// Needs its own starting value, since 0 is a valid slot and -1 stands for none.
DEFINE_GLOBAL(g_ActiveSleepUnit, -1);
