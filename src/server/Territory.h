#pragma once

#include <array>
#include <cstdint>

#include "server/Account.h"

inline constexpr int kAreas = 18;

struct _POWERRANKDATA {
    int32_t hero = 0;  // the unit code of the face
    int32_t win = 0;
    FixedText<40> nick;
};

struct _CITYRANKDATA {
    FixedText<40> nick;
    int32_t win = 0;
    int32_t forces = 0;
};

// One figure for each faction, in the order of the server's keys.
using FactionFigures = std::array<int32_t, kFactions>;

// Of the totals and the rates, the server lists factions 2 and 3 the other way round.
constexpr int32_t FigureOf(const FactionFigures& figures, int faction) {
    constexpr std::array<int, kFactions> kPlace{0, 2, 1};
    return faction >= 1 && faction <= kFactions ? figures[kPlace[faction - 1]] : 0;
}

inline constexpr int kGoldPerArea = 10;  // what each area that a faction holds adds to its players' production

extern FactionFigures g_PowerGameScore;
extern std::array<int32_t, kAreas> g_PowerGameWinner;  // by area - 1: the faction that holds it, 0 none
extern std::array<FactionFigures, kAreas> g_PowerCurPoint;
extern std::array<_POWERRANKDATA, 10> g_PowerGameRank;  // the best of one faction
extern int32_t g_PowerGameRankCnt;

// The chosen area
extern FactionFigures g_PowerGameRate;
extern std::array<_CITYRANKDATA, 10> g_PowerCityRank;
extern int32_t g_PowerCityCnt;  // rows to show, at most 3
