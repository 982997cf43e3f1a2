#pragma once

// The rewards of mail, missions and co-op campaigns.

#include "core/Geometry.h"

// Resources always fit, and so does a code that names no item: there is nothing to lose.
bool RewardFits(int itemCode, int amount);
// The item in its socket, by the socket's middle, with the amount on its lower edge.
void DrawReward(int itemCode, int amount, Point middle);
