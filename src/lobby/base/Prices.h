#pragma once

// What buildings, their upgrades and the territory cost.

#include <algorithm>
#include <array>
#include <cstdint>

using Price = std::array<int32_t, 4>;  // gold, food, lumber, stone

constexpr Price OfEach(int amount) { return {amount, amount, amount, amount}; }

// By kind - 1. The keep is not sold.
inline constexpr std::array<Price, 18> g_BuildPrice{{
    OfEach(0),
    {1000, 0, 0, 0},
    {1000, 1000, 0, 0},
    {1000, 1000, 1000, 0},
    OfEach(1000),
    OfEach(1000),  // magic stone, market
    OfEach(500000),
    OfEach(500000),
    OfEach(500000),
    OfEach(500000),
    OfEach(500000),  // hero stats
    OfEach(100000),
    OfEach(100000),
    OfEach(100000),
    OfEach(100000),  // production rates
    OfEach(1000000),
    OfEach(1000000),
    OfEach(1000000),  // statues
}};

constexpr Price ExpansionPrice(int areaLevel) { return OfEach(areaLevel == 1 ? 100000 : 1000000); }
constexpr Price UpgradePrice(int level) { return OfEach(level * level * 1000); }
constexpr int ResearchPrice(int level) { return std::clamp(level, 0, 10) * 5000; }

// False, after a notice, at the first resource that falls short.
bool CheckBalances(const Price& price);
// Reports the four payments; the balances change with the answers.
void SendPayment(const Price& price);
// During the tutorial only the local balances change.
void PayLocally(const Price& price);
