#pragma once

// What runs in real time rather than in frames; MainFrame::CheckTimer keeps it. Moments are in pseudo-seconds.

#include <array>
#include <cstdint>

// Building upgrades, by slot (building kind - 1)
inline constexpr int kUpgradeSlots = 18;
inline constexpr int64_t kNoUpgrade = -1;
inline constexpr int64_t kUpgradeMsPerLevel = 300000;  // leaving level n takes n times this

extern std::array<int64_t, kUpgradeSlots> g_UpgradeTimer;  // milliseconds left

// Sets the slot's timer, counting from this moment.
void StartUpgradeTimer(int slot, int64_t milliseconds);

// Production boosts, in the order of their items
enum Boost { BOOST_GOLD, BOOST_FOOD, BOOST_WOOD, BOOST_STONE, BOOST_MAGIC_STONE, BOOST_ALL };
inline constexpr int kBoosts = 6;
inline constexpr int kBoostSeconds = 3600;

extern std::array<int64_t, kBoosts> g_FastITem;  // when each began; 0 off
extern int32_t g_ItemRemainTime;                 // seconds that the running boost has lasted
extern int64_t g_AdWaitTime;                     // the last advertisement reward; 0 when another is offered

// The production report
inline constexpr int kPollsAfterMidnight = 5;

extern int64_t g_BuildTimer;   // the last tick
extern int32_t g_CheckTimer;   // ticks that still poll the server for the new day's state
extern int32_t g_resouceTime;  // seconds since the last report; negative when they are to be caught up

// Produced during the current battle, which reports it at its end
extern int32_t g_BuildGetGold2;
extern int32_t g_BuildGetFood2;
extern int32_t g_BuildGetWood2;
extern int32_t g_BuildGetStone2;
extern int32_t g_BuildGetMagicStone2;

// The idle battle
inline constexpr int kMaxAutoSeconds = 28800;

extern uint8_t g_bAutoPlay;
extern int64_t g_AutoTimer;  // its start; 0 none
extern int32_t g_AutoWorldIdx;
extern int32_t g_AutoStage;
extern int32_t g_GetAutoGold;  // earned so far
extern int32_t g_GetAutoMagicStone;
