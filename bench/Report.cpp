/*
 * Holds the figures of the run, judges them against goals and prints them, and supplies the
 * statistics and memory readings behind them. Benchmarks write into the single report as they
 * finish, and Print reads it once at the end. Figures that may be absent are optional or come with
 * a count of frames, so a benchmark that was filtered out or failed shows as a dash, as "not
 * measured" or not at all, instead of passing with a zero.
 */
#include "Report.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

namespace bench {
namespace {

constexpr double kGameMedianGoalMs = 0.5;  // 1.5% of a frame
constexpr double kFrameP99GoalMs = 16;
constexpr double kTimesRealTimeGoal = 300;
constexpr double kLaunchGoalMs = 1000;
constexpr double kResidentGoalMb = 150;
constexpr size_t kSitesShown = 8;

std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// Three decimals each, so 0.4123 and 1.2 give "0.412 / 1.200"; a scene that was not measured gives
// a dash.
std::string Pair(const std::optional<Spread>& spread) {
    return spread ? Fixed(spread->median, 3) + " / " + Fixed(spread->p99, 3) : "-";
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// A goal that every measured scene must reach.
struct Goal {
    // A miss sticks: scenes that meet, miss and meet again leave the goal missed.
    void Judge(bool met) {
        measured = true;
        missed = missed || !met;
    }
    // Whether anything was measured is asked first, since an untouched goal has no miss and would
    // read as met.
    const char* Verdict() const { return !measured ? "not measured" : missed ? "MISSED" : "met"; }

    bool measured = false;
    bool missed = false;
};

// A line of /proc/self/status, in megabytes.
double StatusMb(std::string_view key) {
    // The key includes the colon. After it come spaces, a number and the unit kB; stod skips the
    // spaces and stops at the unit, so 153600 kB gives 150. A missing line gives 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    return 0;
}

void PrintScenes(const Report& report, std::ostream& out) {
    out << std::left << std::setw(16) << "scene" << std::right << std::setw(22) << "game ms median / p99"
        << std::setw(24) << "frame ms median / p99" << std::setw(8) << "blits" << std::setw(10) << "GL draws"
        << std::setw(14) << "allocs/frame" << std::setw(22) << "steady: ours/frame"
        << "\n";
    // One goal of each kind spans the whole table, so a single slow scene is enough to miss it.
    Goal game;
    Goal frame;
    Goal allocations;
    for (const auto& [scene, figures] : report.scenes) {
        // A scene that only WholeFrames has measured still has zero frames here, hence the dash in
        // the allocation columns, while its blits and draws print as 0.
        out << std::left << std::setw(16) << NameOf(scene) << std::right << std::setw(22) << Pair(figures.game)
            << std::setw(24) << Pair(figures.frame) << std::setw(8) << Fixed(figures.blits, 0) << std::setw(10)
            << Fixed(figures.drawCalls, 0) << std::setw(14)
            << (figures.frames > 0 ? Fixed(figures.allocations, 2) : "-") << std::setw(22)
            << (figures.frames > 0 ? Fixed(figures.ourAllocations, 2) + " in " + std::to_string(figures.tracedFrames)
                                   : "-")
            << "\n";
        if (figures.game) game.Judge(figures.game->median <= kGameMedianGoalMs);
        if (figures.frame) frame.Judge(figures.frame->p99 <= kFrameP99GoalMs);
        // Without a traced steady frame ourAllocations is 0 merely by default, so the scene is not
        // judged.
        if (figures.tracedFrames > 0) allocations.Judge(figures.ourAllocations == 0);
    }
    out << "Goals: game median <= " << kGameMedianGoalMs << " ms (" << game.Verdict()
        << "), frame p99 <= " << kFrameP99GoalMs << " ms on the software renderer (" << frame.Verdict()
        << "), no allocation by the game in a steady frame (" << allocations.Verdict() << ")\n";
    out << "A steady frame reads no file, and begins and ends with nothing loading and no request queued.\n"
           "allocs/frame counts every frame on the game's thread, requests and loads too.\n";
    for (const auto& [scene, figures] : report.scenes) {
        if (figures.mostUnits > 0) out << NameOf(scene) << ": up to " << figures.mostUnits << " units on the field\n";
    }
}

void PrintSites(const Report& report, std::ostream& out) {
    for (const auto& [scene, figures] : report.scenes) {
        if (figures.sites.empty()) continue;
        out << "Allocations in " << figures.tracedFrames << " traced steady frames of " << NameOf(scene) << " ("
            << figures.allocatingFrames << " of " << figures.steadyFrames << " measured steady frames allocated):\n";
        // TakeSites has sorted the sites by count, so the first eight are the most frequent.
        for (size_t i = 0; i < std::min(kSitesShown, figures.sites.size()); ++i) {
            const Site& site = figures.sites[i];
            out << std::setw(8) << site.count << "  " << (site.harness ? "[harness] " : "") << site.function << "\n";
        }
    }
}

}  // namespace

// Takes its own copy, as sorting would otherwise reorder the caller's samples. No samples give
// zeros.
Spread SpreadOf(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    const auto at = [&](double fraction) {
        // Nearest rank, counted from 1: of ten samples the median is the 5th, and 0.99 of ten is
        // 9.9, which rounds up to the 10th, the slowest. No values are interpolated. The clamp
        // keeps the index inside the samples whatever the rounding does.
        const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
        return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
    };
    return {at(0.5), at(0.99)};
}

// Built on the first call and kept until the program ends, so references into it hold from one
// benchmark to the next.
Report& TheReport() {
    static Report report;
    return report;
}

void Print(const Report& report, std::ostream& out) {
    out << "\n== Figures\n";
    PrintScenes(report, out);
    out << "\n";
    // Each section hangs on one optional that its benchmark sets only on success.
    if (report.timesRealTime) {
        out << "Battle speed without rasterising: " << Fixed(*report.timesRealTime, 0) << " times real time (goal "
            << kTimesRealTimeGoal << ": " << Verdict(*report.timesRealTime >= kTimesRealTimeGoal) << ")\n";
    }
    if (report.launchMs) {
        out << "Launch to the first frame, rasterised: " << Fixed(*report.launchMs, 1) << " ms at the slowest, "
            << Fixed(report.launchMedianMs.value_or(0), 1) << " ms median (goal " << kLaunchGoalMs
            << " ms: " << Verdict(*report.launchMs <= kLaunchGoalMs) << ")\n";
    }
    // The goal is judged on the peak of the process, not on the highest reading in a scene that is
    // printed before it.
    if (report.residentMb) {
        out << "Resident without GL, with the local server in the same process: " << Fixed(*report.residentMb, 1)
            << " MB at the most in a scene, " << Fixed(report.peakResidentMb.value_or(0), 1)
            << " MB at the height of the run (goal " << kResidentGoalMb
            << " MB: " << Verdict(report.peakResidentMb.value_or(0) <= kResidentGoalMb) << ")\n";
    }
    // TripsToBattle writes all its figures together after the last trip, so this one stands for
    // the rest, including the plain counts that have no empty state.
    if (report.tripGrowthMb) {
        out << "Growth over " << report.trips
            << " trips between the lobby and a battle: " << Fixed(*report.tripGrowthMb, 2) << " MB resident, "
            << Fixed(report.tripHeapGrowthKb.value_or(0), 1) << " KB of heap in use, "
            << Fixed(report.secondHalfHeapGrowthKb.value_or(0), 1)
            << " KB of it in the later half (the heap includes the local server's database)\n"
            << "Of what the game's own thread allocated on those trips, it still held " << report.keptBlocks.first
            << " blocks (" << report.keptBytes.first << " bytes) halfway and " << report.keptBlocks.second << " ("
            << report.keptBytes.second << " bytes) at the end\n";
    }
    out << "\n";
    PrintSites(report, out);
}

// VmRSS is what is resident now, VmHWM the highest it has been; the latter does not fall when
// memory is given back.
double ResidentMb() { return StatusMb("VmRSS:"); }
double PeakResidentMb() { return StatusMb("VmHWM:"); }

double HeapInUseKb() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks get mappings of their own, which uordblks leaves out, so hblkhd is added.
    // mallinfo2 reports in size_t, where the older mallinfo would overflow its int past 2 GB.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace bench
