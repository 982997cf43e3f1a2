// Whole battles of eighteen units, drawn but not rasterised.

#include <chrono>

#include "Benchmarks.h"
#include "Report.h"

namespace bench {

// Each iteration plays one frame, and a clock of its own adds up the time spent in Wait alone. The
// result is played seconds over computing seconds: 600 seconds of play computed in 2 give 300. An
// early return on a problem leaves the report's figure empty.
void BattleSpeed(benchmark::State& state) {
    SceneGame game(Scene::kBattle, false);
    if (const drive::Problem problem = game.Enter(); !problem.empty()) return state.SkipWithError(problem.c_str());
    std::chrono::steady_clock::duration computing{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Wait();
        computing += std::chrono::steady_clock::now() - start;
        if (!game.BattleIsOver()) continue;
        // Starting the next battle stays off both clocks, as computing was added up before this
        // point.
        state.PauseTiming();
        const drive::Problem problem = game.Again();
        state.ResumeTiming();
        if (!problem.empty()) return state.SkipWithError(problem.c_str());
    }
    const double played = static_cast<double>(state.iterations()) / drive::kFramesPerSecond;
    const double timesRealTime = played / std::chrono::duration<double>(computing).count();
    TheReport().timesRealTime = timesRealTime;
    state.counters["times_real_time"] = timesRealTime;
}

}  // namespace bench
