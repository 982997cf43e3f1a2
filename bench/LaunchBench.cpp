// From the start of the game to its first frame on the screen.

#include <chrono>

#include "Benchmarks.h"
#include "Report.h"

namespace bench {

void LaunchToFirstFrame(benchmark::State& state) {
    drive::Options options;
    options.rasteriseEveryFrame = true;
    drive::Driver driver(options);
    if (const drive::Problem problem = driver.Prepare(); !problem.empty()) return state.SkipWithError(problem.c_str());
    // The host opens the window and its context before the game starts.
    if (!driver.renderer.Rasterise(kScreenWidth, kScreenHeight)) return state.SkipWithError("no OpenGL ES context");

    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        driver.Quit();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        driver.Launch();
        driver.Wait();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    Report& report = TheReport();
    report.launchMs = *std::ranges::max_element(times);
    report.launchMedianMs = SpreadOf(times).median;
    state.counters["slowest_ms"] = *report.launchMs;
}

}  // namespace bench
