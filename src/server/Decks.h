#pragma once

#include <array>
#include <cstdint>

#include "core/Inventory.h"
#include "core/UnitInfo.h"

// The server keeps six numbers under each kind: parties, and values that must outlive a login.
enum DeckKind {
    DECK_MAIN = 1,
    DECK_FAST = 2,
    DECK_GUILD_BATTLE = 3,  // stats only
    DECK_LEADER = 4,
    DECK_CLEARED_STAGES = 5,
    DECK_PVP = 7,
    DECK_AREA_LEVEL = 8,
    DECK_BOOST = 9,
    DECK_AD_TIME = 10,
    DECK_INFINITY_FLOOR = 11,
    DECK_RAID = 12,  // + RaidKind
};

extern Party g_PvpPartyList;                  // also fights the territory war and the hero dungeon
extern std::array<Party, 3> g_RaidPartyList;  // by RaidKind
extern uint8_t g_UpdatePvp;                   // a party's stats have been uploaded since the launch

extern std::array<_UNITINFO, kPartySize> g_OppBattleInfo;  // the opponent's party; code 0 is an empty place
