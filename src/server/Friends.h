#pragma once

#include <array>
#include <cstdint>

#include "core/Text.h"

struct _FRIENDDATA {
    int32_t buildingLevel = 0;
    int32_t hero = 0;  // the unit code of the face
    FixedText<60> nickName;
    FixedText<20> lastLogin;
    int32_t userSeq = 0;
};

// A co-operative campaign: defeat one boss so many times.
struct _CAMPAIGNDATA {
    int32_t bossIndex = 0;  // unit code
    int32_t goal = 0;
    int32_t achievement = 0;
    FixedText<20> due;
    int32_t rewardIndex = 0;  // item code
    int32_t rewardAmount = 0;
    int32_t campaignSeq = 0;
    int32_t rewardStatus = 0;  // 1 taken
};

extern std::array<_FRIENDDATA, 50> g_Friend;  // friends, recommendations or requests, whichever were loaded last
extern int32_t g_FriendCnt;
extern int32_t g_FriendCampaignTotal;  // pages of campaigns: the player's, then each friend's
extern std::array<_CAMPAIGNDATA, 3> g_FriendMyCampgin;
extern std::array<_CAMPAIGNDATA, 15> g_FriendCampgin;  // those of the page shown
