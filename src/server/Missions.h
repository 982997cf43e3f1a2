#pragma once

// The daily missions, which the server calls achievements, and the daily reward.

#include <array>
#include <cstdint>

#include "core/Text.h"

enum AchievementCode {
    ACH_CAMPAIGN = 1,
    ACH_TERRITORY = 2,
    ACH_PVP = 5,
    ACH_INFINITY = 6,
    ACH_MEMORY = 7,
    ACH_DICE = 8,
    ACH_ENHANCE_ITEM = 9,
    ACH_COMBINE_ITEM = 10,
    ACH_SUMMON = 11,
    ACH_ITEM_BOX = 12,
};

enum AchievementStatus { ACHIEVE_UNDER_WAY = 0, ACHIEVE_COMPLETE = 1, ACHIEVE_PAID = 2 };

struct _ACHIEVDATA {
    int16_t code = 0;
    int16_t progress = 0;
    int16_t goal = 0;
    int16_t status = ACHIEVE_UNDER_WAY;
    int16_t rewardItem = 0;
    int16_t rewardAmount = 0;
    FixedText<100> comment;
};

extern std::array<_ACHIEVDATA, 12> g_Achiev;
extern int32_t g_ShowDaily;  // the day whose reward has just come; 0 hides the board
