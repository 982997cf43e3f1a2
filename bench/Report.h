#pragma once

// The figures that the benchmarks gather, printed as one table at the end of the run.

#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "Allocations.h"
#include "Scenes.h"

namespace bench {

// Milliseconds
struct Spread {
    double median = 0;
    double p99 = 0;
};

// The median and the 99th percentile of some samples.
Spread SpreadOf(std::vector<double> samples);

struct SceneFigures {
    std::optional<Spread> game;   // without rasterising
    std::optional<Spread> frame;  // the whole frame, rasterised
    double blits = 0;             // per frame
    double drawCalls = 0;
    int frames = 0;
    double allocations = 0;     // per frame, on the game's thread
    int steadyFrames = 0;       // of the measured
    int allocatingFrames = 0;   // steady ones that allocated
    double ourAllocations = 0;  // per steady frame, by the game's own code, from a traced run of as many frames
    int tracedFrames = 0;       // steady ones of that run
    int mostUnits = 0;          // on a battlefield
    std::vector<Site> sites;
};

struct Report {
    std::map<Scene, SceneFigures> scenes;
    std::optional<double> timesRealTime;  // a battle's seconds for each second of computing
    std::optional<double> launchMs;       // the slowest launch to the first frame, rasterised
    std::optional<double> launchMedianMs;
    std::optional<double> residentMb;  // the most while the scenes are played without GL
    std::optional<double> peakResidentMb;
    std::optional<double> tripGrowthMb;  // resident, over the trips between the lobby and a battle
    std::optional<double> tripHeapGrowthKb;
    std::optional<double> secondHalfHeapGrowthKb;  // over the later half of the trips
    // Allocated by the game's thread during the trips and still held, halfway through them and at their end
    std::pair<int64_t, int64_t> keptBlocks;
    std::pair<int64_t, int64_t> keptBytes;
    int trips = 0;
};

Report& TheReport();
void Print(const Report& report, std::ostream& out);

// Of this process, from the kernel: now and at its height.
double ResidentMb();
double PeakResidentMb();
// What the heap holds, in every thread.
double HeapInUseKb();

}  // namespace bench
