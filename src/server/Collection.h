#pragma once

#include <cstdint>

inline constexpr int kSummonRewardPoints = 200;

extern int32_t g_SummonPt;

// The highest level that a hero may have.
constexpr int64_t HeroLevelLimit(int grade, int extraUpgrade) { return (int64_t{grade} + extraUpgrade) * 10 + 40; }
