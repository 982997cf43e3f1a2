#pragma once

// The arithmetic that the battle rules share. Products are formed in 64 bits and stop at the limits of 32.

#include <cstdint>

#include "core/Numbers.h"
#include "platform/Platform.h"

constexpr int32_t Percent(int64_t value, int64_t percent) {
    return Saturate(int64_t{Saturate(value)} * Saturate(percent) / 100);
}

// A stat grows by a tenth of itself for each level. Single precision is part of the rule.
constexpr int32_t LevelBase(int32_t stat, int32_t level) {
    const auto value = static_cast<float>(stat);
    return Truncate(value + value * (static_cast<float>(int64_t{level} - 1) * 0.1F));
}

// Each awakening point adds three tenths to an item's bonus.
constexpr int32_t AwakenedBonus(int32_t bonus, int32_t points) {
    const auto value = static_cast<float>(bonus);
    return Truncate(value + static_cast<float>(points) * 0.3F * value);
}

// One random draw.
inline bool Roll(int percent) { return platform::Random() % 100 < percent; }
