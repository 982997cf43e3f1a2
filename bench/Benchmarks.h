#pragma once

// Every benchmark of this program. Main.cpp registers them in the order they must run: nothing may have used GL before
// the memory is measured.

#include <benchmark/benchmark.h>

#include "Scenes.h"

namespace bench {

// Memory (MemoryBench.cpp)
void ResidentWithoutGl(benchmark::State& state);
void TripsToBattle(benchmark::State& state);

// Launch to the first frame (LaunchBench.cpp)
void LaunchToFirstFrame(benchmark::State& state);

// One iteration is one frame of the scene (SceneBench.cpp)
void GameFrames(benchmark::State& state, Scene scene);
void WholeFrames(benchmark::State& state, Scene scene);

// Battles without rasterising, in simulated seconds for each second of computing (BattleBench.cpp)
void BattleSpeed(benchmark::State& state);

}  // namespace bench
