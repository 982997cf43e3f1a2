#pragma once

// A party of six on its board, as the campaign and the competitive windows show it for editing.

#include <cstdint>
#include <span>

// `top` is where the first row of portraits begins.
void DrawFormation(std::span<const int32_t> party, int top);
// Empties the position under a touch.
void TouchFormation(std::span<int32_t> party, int top, int x, int y);

// False when the hero was no member.
bool LeaveParty(std::span<int32_t> party, int hero);
// The hero takes the first empty position, which is answered. -1 when the party is full, and, with a notice, when it
// already has a hero of the same unit.
int JoinParty(std::span<int32_t> party, int hero);
