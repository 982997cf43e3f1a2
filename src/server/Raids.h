#pragma once

#include <array>
#include <cstdint>

#include "server/Pvp.h"

enum RaidKind { RAID_PERSONAL = 0, RAID_GUILD = 1, RAID_AREA = 2 };
inline constexpr int kRaids = 3;
inline constexpr int kDailyRaidEntries = 2;

// Entries left today
extern int64_t g_PersonRaidCount;
extern int64_t g_GuildRaidCount;
extern int64_t g_AreaRaidCount;

extern int64_t g_PersonRaidScore;
extern int64_t g_GuildRaidScore;
extern int64_t g_AreaRaidScore;

int64_t& RaidCount(RaidKind raid);
int64_t& RaidScore(RaidKind raid);

extern std::array<_RANKDATA, 20> g_RaidPersonInfo;  // the members of one guild or faction, by rank
extern int32_t g_RaidPersonCnt;
