#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>

// The value, or the nearest one that 32 bits hold.
constexpr int32_t Saturate(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

// Truncation toward zero that stops at the 32-bit limits.
constexpr int32_t Truncate(float value) {
    constexpr float kFarOut = 4e9F;
    return value == value ? Saturate(static_cast<int64_t>(std::clamp(value, -kFarOut, kFarOut))) : 0;
}

constexpr bool InRange(int64_t value, int64_t first, int64_t last) { return value >= first && value <= last; }

// Whether the table has an entry of that index.
template <typename Table>
constexpr bool HasIndex(const Table& table, int64_t index) {
    return index >= 0 && index < static_cast<int64_t>(std::size(table));
}

// A table with one value throughout.
template <typename Value, size_t Size>
constexpr std::array<Value, Size> Filled(Value value) {
    std::array<Value, Size> table{};
    table.fill(value);
    return table;
}

// The index of the first entry that matches, or -1.
template <typename Table, typename Matches>
constexpr int IndexWhere(const Table& table, Matches matches) {
    const auto found = std::find_if(std::begin(table), std::end(table), matches);
    return found != std::end(table) ? static_cast<int>(found - std::begin(table)) : -1;
}

template <typename Table, typename Value>
constexpr int IndexOf(const Table& table, const Value& value) {
    return IndexWhere(table, [&](const auto& entry) { return entry == value; });
}
