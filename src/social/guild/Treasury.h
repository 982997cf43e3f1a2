#pragma once

// What a guild costs: its founding, the donations to its treasury, and the levels that those pay for.

#include <array>
#include <cstdint>

#include "core/ItemCodes.h"

inline constexpr int kFoundingPrice = 50;  // diamonds
inline constexpr int kMaxGuildLevel = 20;
inline constexpr std::array<int, 4> kTreasuryItems{ITEM_GOLD, ITEM_FOOD, ITEM_LUMBER, ITEM_STONE};

// In the order of kTreasuryItems.
std::array<int32_t, 4> TreasuryStock();
// Of each of the four.
int32_t GuildLevelUpCost();

// Each of these shows what is lacking instead, if anything is.
void RaiseGuildLevel();
void AskDonationAmount(int resourceItem);
// Answers the amount pop-up that is open.
void DonateTypedAmount();
