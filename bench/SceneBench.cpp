// Frames of each scene: the game's own work without rasterising, and whole frames on the software renderer.

#include "Benchmarks.h"

#include <chrono>

#include "Allocations.h"
#include "Report.h"

namespace bench {
namespace {

constexpr int kWarmUpFrames = 3 * drive::kFramesPerSecond;  // sheets and caches have filled by then

// Turns whole nanoseconds into fractional milliseconds: 1,500,000 becomes 1.5.
double Ms(std::chrono::nanoseconds time) { return std::chrono::duration<double, std::milli>(time).count(); }

// One frame, after beginning a battle that has ended again, which is no work of the scene's.
drive::Problem Step(benchmark::State* state, SceneGame& game) {
    if (game.BattleIsOver()) {
        // The traced run passes no state: it comes after the measured loop, when the library's
        // timer has already stopped and may not be paused.
        if (state != nullptr) state->PauseTiming();
        drive::Problem problem = game.Again();
        if (state != nullptr) state->ResumeTiming();
        if (!problem.empty()) return problem;
    }
    game.Wait();
    return {};
}

// Enters the scene and plays it for three seconds, so that loading is over before the caller
// starts to measure.
drive::Problem Enter(SceneGame& game) {
    if (drive::Problem problem = game.Enter(); !problem.empty()) return problem;
    game.Wait(kWarmUpFrames);
    return {};
}

}  // namespace

// Plays the scene twice over. The first run takes times and counts; the second, equally long,
// keeps call stacks to tell whose allocations they were. Both go on with the same game, so the
// second starts as warm as the first ended.
void GameFrames(benchmark::State& state, Scene scene) {
    SceneGame game(scene, false);
    if (const drive::Problem problem = Enter(game); !problem.empty()) return state.SkipWithError(problem.c_str());

    SceneFigures& figures = TheReport().scenes[scene];
    std::vector<double> times;
    int64_t allocations = 0;
    double blits = 0;
    double drawCalls = 0;
    for (auto _ : state) {
        // The watch on the frame is set up before the count starts, so what it allocates in doing
        // so is not counted. Both are new for every frame.
        const SteadyFrame steady(game);
        const AllocationCount count;
        if (const drive::Problem problem = Step(&state, game); !problem.empty()) {
            return state.SkipWithError(problem.c_str());
        }
        // The game's own measure of the frame, so the bookkeeping in this loop is not in it.
        times.push_back(Ms(game.LastFrameTime().game));
        allocations += count.Made();
        if (steady.Held()) {
            ++figures.steadyFrames;
            figures.allocatingFrames += count.Made() > 0 ? 1 : 0;
        }
        blits += game.renderer.Blits();
        drawCalls += game.renderer.DrawCalls();
        figures.mostUnits = std::max(figures.mostUnits, SceneGame::UnitsOnField());
    }
    const auto frames = static_cast<double>(times.size());
    figures.frames = static_cast<int>(times.size());
    figures.game = SpreadOf(times);
    figures.allocations = static_cast<double>(allocations) / frames;
    figures.blits = blits / frames;
    figures.drawCalls = drawCalls / frames;

    // As many frames again, with the call stack of every allocation in a steady one: slow, so not timed.
    int tracedFrames = 0;
    for (int frame = 0; frame < figures.frames; ++frame) {
        const SteadyFrame steady(game);
        // Must live for one frame only: it remembers how many stacks were kept when it was made,
        // and Forget goes back to that number.
        const AllocationCount traced(true);
        if (const drive::Problem problem = Step(nullptr, game); !problem.empty()) {
            return state.SkipWithError(problem.c_str());
        }
        if (steady.Held()) {
            ++tracedFrames;
        } else {
            // With 100 stacks kept before this frame and 30 added in it, the record returns to
            // 100, and the room is free for later frames.
            traced.Forget();
        }
    }
    // Also empties the record, so the next scene starts from nothing.
    figures.sites = TakeSites();
    int64_t ours = 0;
    // Sites named "(outside the game)" or "(not traced)" have no harness mark and so count as
    // ours.
    for (const Site& site : figures.sites) ours += site.harness ? 0 : site.count;
    // Spread over the steady frames alone: 60 allocations in 1200 of them give 0.05.
    figures.ourAllocations = tracedFrames > 0 ? static_cast<double>(ours) / tracedFrames : 0;
    figures.tracedFrames = tracedFrames;

    state.counters["game_ms_median"] = figures.game->median;
    state.counters["game_ms_p99"] = figures.game->p99;
    state.counters["blits"] = figures.blits;
    state.counters["gl_draws"] = figures.drawCalls;
    state.counters["steady_allocs"] = figures.ourAllocations;
}

void WholeFrames(benchmark::State& state, Scene scene) {
    SceneGame game(scene, true);
    if (const drive::Problem problem = Enter(game); !problem.empty()) return state.SkipWithError(problem.c_str());
    // Checked before the loop, as without a context there would be no rasterising to time.
    if (!game.Picture()) return state.SkipWithError("no OpenGL ES context");

    std::vector<double> times;
    for (auto _ : state) {
        if (const drive::Problem problem = Step(&state, game); !problem.empty()) {
            return state.SkipWithError(problem.c_str());
        }
        times.push_back(Ms(game.LastFrameTime().game + game.LastFrameTime().rasterise));
    }
    // Sets only the frame times and leaves what GameFrames stored for the same scene.
    SceneFigures& figures = TheReport().scenes[scene];
    figures.frame = SpreadOf(times);
    state.counters["frame_ms_median"] = figures.frame->median;
    state.counters["frame_ms_p99"] = figures.frame->p99;
}

}  // namespace bench
