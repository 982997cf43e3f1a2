#pragma once

// What heroes cost to raise and fetch when sold.

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kMaxHeroLevel = 100;
inline constexpr int kMaxFusion = 10;

// Entry L - 1 is the base price of the step from level L to the next.
extern const std::array<int32_t, kMaxHeroLevel - 1> g_LevelUPPrice;

// `grade` counts the hero's grade-ups in these two.
int HeroSalePrice(int grade);
int LevelCap(int grade);

// The price of that many levels from `level` on, paid once each in gold, food and magic stone. Steps past the highest
// level do not exist and add nothing.
int LevelUpPrice(int level, int levels, int rebirth);
// How many levels that much of each of the three buys, up to the cap.
int AffordableLevels(int level, int cap, int rebirth, int funds);

// Fusion and combine go by the grade of the unit alone.
struct MergePrice {
    int magicStone = 0;
    int material = 0;  // an item code
    int pieces = 0;
};

// What that many fusion points add to HP, ATK, DEF, SPD and INT.
std::array<int, 5> FusionBonus(int unitGrade, int fusion);
MergePrice FusionPrice(int unitGrade, int fusion);
MergePrice CombinePrice(int unitGrade);

// The unit codes that a combine can yield. Two copies of one unit never give that unit again.
std::vector<int> CombineCandidates(int unitCode, int materialCode);
