#include "core/UnitInfo.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_UnitInfo);

constexpr std::array<int32_t, 243> g_SkillIconFileName = [] {
    constexpr std::pair<int, int> kRuns[] = {{1, 2},   {4, 7},   {9, 29},  {31, 32}, {50, 50},
                                             {52, 56}, {80, 80}, {83, 83}, {87, 88}, {90, 293}};
    std::array<int32_t, 243> numbers{};
    size_t next = 0;
    for (const auto& [first, last] : kRuns) {
        for (int number = first; number <= last; ++number) numbers[next++] = number;
    }
    return numbers;
}();
