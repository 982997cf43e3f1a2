#pragma once

#include <array>

enum OnboardingControl {
    UI_NICKNAME_CONFIRM = 670,
    UI_FACTION_CONFIRM = 671,
    UI_FACTION_CANCEL = 672,
    UI_FIRST_HERO_CONFIRM = 673,
    UI_FIRST_HERO_CANCEL = 674,
};

// The unit codes from which a new player picks a first hero, three to a page.
inline constexpr std::array<std::array<int, 3>, 11> teamList{{
    {2, 5, 7},
    {23, 33, 34},
    {36, 37, 38},
    {39, 44, 46},
    {50, 51, 52},
    {54, 55, 57},
    {63, 65, 91},
    {93, 129, 131},
    {134, 135, 136},
    {137, 138, 139},
    {142, 143, 140},
}};
