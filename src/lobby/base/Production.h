#pragma once

// What a worker adds to a building's yield in each production report.
int WorkerYield(int hero);

// What a bonus building gives on top of its level.
inline constexpr int kBaseBuildingBonus = 10;
// From this level on the keep raises all production by its level, in percent.
inline constexpr int kKeepBonusLevel = 10;
