// Whole frames of a six-against-six battle, drawn but not rasterised.

#include <benchmark/benchmark.h>

#include "battle/Game.h"
#include "drive/Driver.h"

namespace {

constexpr int kStage = 60;
constexpr int kHeroLevel = 40;  // an even match for it

bool IsOver() { return static_cast<const CGame&>(*g_Proc).IsOver(); }

void StartBattle(drive::Driver& driver) {
    g_SelectBattleIdx = kStage;
    SetProcess(PS_BATTLE);
    driver.Wait();
    driver.Settle();
}

void BattleFrame(benchmark::State& state) {
    drive::Driver driver;
    drive::Player player;
    player.heroes.clear();
    for (const int unit : {104, 107, 111, 106, 108, 115}) player.heroes.push_back({unit, kHeroLevel});
    drive::Problem problem = driver.Prepare();
    if (problem.empty() && !drive::Store(*driver.server, player)) problem = "the player could not be stored";
    if (problem.empty()) problem = driver.EnterLobby(player);
    if (!problem.empty()) return state.SkipWithError(problem.c_str());

    StartBattle(driver);
    if (IsOver()) return state.SkipWithError("there was nobody to fight");
    for (auto _ : state) {
        driver.Wait();
        if (!IsOver()) continue;
        state.PauseTiming();
        StartBattle(driver);
        state.ResumeTiming();
    }
    // Seconds of battle for each second of computing; the goal is 300.
    const double played = static_cast<double>(state.iterations()) / drive::kFramesPerSecond;
    state.counters["times_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
