/*
 * Registers the benchmarks with Google Benchmark, runs them and prints what they found. The
 * benchmarks hand their figures over through the one shared report, so it is printed after the run
 * and holds only what the chosen benchmarks measured. Iteration counts are fixed here, which keeps
 * the library from searching for a count with trial runs.
 */
#include <iostream>
#include <string>

#include "Benchmarks.h"
#include "Report.h"

namespace {

using bench::Scene;

// Lengths are in played time: 20 and 10 seconds of a scene, and ten minutes of battle.
constexpr int kGameFrames = 20 * drive::kFramesPerSecond;
constexpr int kWholeFrames = 10 * drive::kFramesPerSecond;
constexpr int kBattleFrames = 10 * 60 * drive::kFramesPerSecond;
constexpr int kLaunches = 10;

// Spaces become underscores, so a scene called "a b" gives "GameFrames/a_b".
std::string Named(std::string_view kind, Scene scene) {
    std::string name(kind);
    name += "/";
    for (const char letter : bench::NameOf(scene)) name += letter == ' ' ? '_' : letter;
    return name;
}

// In this order: memory before anything has used GL, and the launch before the scenes have warmed what it loads.
void RegisterAll() {
    benchmark::RegisterBenchmark("ResidentWithoutGl", bench::ResidentWithoutGl)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("TripsToBattle", bench::TripsToBattle)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("LaunchToFirstFrame", bench::LaunchToFirstFrame)
        ->Iterations(kLaunches)
        ->Unit(benchmark::kMillisecond);
    for (const Scene scene : bench::kScenes) {
        benchmark::RegisterBenchmark(Named("GameFrames", scene).c_str(), bench::GameFrames, scene)
            ->Iterations(kGameFrames)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BattleSpeed", bench::BattleSpeed)
        ->Iterations(kBattleFrames)
        ->Unit(benchmark::kMicrosecond);
    for (const Scene scene : bench::kScenes) {
        benchmark::RegisterBenchmark(Named("WholeFrames", scene).c_str(), bench::WholeFrames, scene)
            ->Iterations(kWholeFrames)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so whatever is left is a mistake and ends the
    // program before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    bench::Print(bench::TheReport(), std::cout);
    benchmark::Shutdown();
    return 0;
}
