#pragma once

#include <array>
#include <cstdint>

#include "core/Text.h"

struct _RANKDATA {
    int32_t hero = 0;    // the unit code of the face
    int32_t damage = 0;  // or points
    FixedText<40> nick;  // or the guild's name
    int32_t level = 0;
    int32_t forcesOrEmblem = 0;
    int32_t ranking = 0;  // from 1
    int32_t guildSeq = 0;
};

struct _RIVALDATA {
    int32_t hero = 0;
    FixedText<40> nick;
    int32_t score = 0;  // the ladder rank; in the territory war, the faction
    int32_t buildingLevel = 0;
    int32_t forcesOrGrade = 0;
    int32_t userSeq = 0;
};

enum PvpOutcome { PVP_WON = 1, PVP_LOST = 2 };

inline constexpr int UI_PVP_RIVAL_FIRST = 207;

extern std::array<_RANKDATA, 50> g_PvPRank;  // the ladder or a raid ranking, whichever was loaded last
extern int32_t g_PvpRankCnt;
extern _RANKDATA g_MyRank;
extern std::array<_RIVALDATA, 5> g_PvPRival;  // row 0 also holds a territory-war or friendly opponent
extern int32_t g_pvpCode;                     // the server's number for the battle being fought
extern std::array<FixedText<120>, 10> g_Histroy;
extern int32_t g_UserPoint;
extern int32_t g_UserRank;
