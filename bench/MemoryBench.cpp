// What the game holds in memory without GL, and whether it keeps more after every battle.

#include <algorithm>

#include "Allocations.h"
#include "Benchmarks.h"
#include "Report.h"

namespace bench {
namespace {

constexpr int kFramesInScene = 10 * drive::kFramesPerSecond;
constexpr int kWarmUpTrips = 2;  // the first battle loads what every later one shares
constexpr int kTrips = 200;

}  // namespace

// Plays the scenes one after another and keeps the highest reading. Each is read while its game is
// still alive, since the game goes only at the end of the loop's turn.
void ResidentWithoutGl(benchmark::State& state) {
    double most = 0;
    for (auto _ : state) {
        for (const Scene scene : kScenes) {
            SceneGame game(scene, false);
            if (const drive::Problem problem = game.Enter(); !problem.empty()) {
                return state.SkipWithError(problem.c_str());
            }
            game.Wait(kFramesInScene);
            most = std::max(most, ResidentMb());
        }
    }
    Report& report = TheReport();
    report.residentMb = most;
    // The kernel's peak covers the process since its start, so it also catches heights between the
    // readings above.
    report.peakResidentMb = PeakResidentMb();
    state.counters["resident_mb"] = most;
    state.counters["peak_resident_mb"] = *report.peakResidentMb;
}

void TripsToBattle(benchmark::State& state) {
    SceneGame game(Scene::kBattle, false);
    if (const drive::Problem problem = game.Enter(); !problem.empty()) return state.SkipWithError(problem.c_str());
    drive::Problem problem = LeaveBattle(game);
    // These trips come before the baselines, so what they load is not taken for growth.
    for (int trip = 0; trip < kWarmUpTrips && problem.empty(); ++trip) problem = TripToBattle(game);
    if (!problem.empty()) return state.SkipWithError(problem.c_str());

    // Made before the first resident reading, because its constructor writes the whole block table
    // and those pages would otherwise show up as growth.
    const KeptBlocks kept;
    const double resident = ResidentMb();
    const double heap = HeapInUseKb();
    double heapHalfway = heap;
    std::pair<int64_t, int64_t> keptHalfway;  // blocks and bytes
    for (auto _ : state) {
        for (int trip = 0; trip < kTrips; ++trip) {
            // Read before trip 100, when trips 0 to 99 are done, so each half is 100 trips. Growth
            // that goes on in the later half points to something kept on every trip, not to a
            // cache filling once.
            if (trip == kTrips / 2) {
                heapHalfway = HeapInUseKb();
                // Blocks that found the table full are added to the count, but their sizes were
                // not recorded, so the bytes leave them out.
                keptHalfway = {kept.Count() + kept.Untracked(), kept.Bytes()};
            }
            if (problem = TripToBattle(game); !problem.empty()) return state.SkipWithError(problem.c_str());
        }
    }
    Report& report = TheReport();
    report.trips = kTrips;
    report.tripGrowthMb = ResidentMb() - resident;
    report.tripHeapGrowthKb = HeapInUseKb() - heap;
    report.secondHalfHeapGrowthKb = HeapInUseKb() - heapHalfway;
    report.keptBlocks = {keptHalfway.first, kept.Count() + kept.Untracked()};
    report.keptBytes = {keptHalfway.second, kept.Bytes()};
    state.counters["resident_growth_mb"] = *report.tripGrowthMb;
    state.counters["heap_growth_kb"] = *report.tripHeapGrowthKb;
}

}  // namespace bench
