#pragma once

// How the bag is divided, and what its items fetch, cost to improve and add to a hero.

#include <vector>

#include "core/Inventory.h"

enum ItemTab { ITAB_NONE = -1, ITAB_EQUIP = 0, ITAB_USE = 1, ITAB_PIECES = 2, ITAB_BOOKS = 3 };

inline constexpr int kMaxPoints = 10;  // of combining, and of awakening
inline constexpr int kDiamondOptionPrice = 10;
inline constexpr int kDiamondOptionChance = 10;
inline constexpr int kBoostOptionChance = 5;

// Each `item` is a row of the bag.
// The item's row of the item table. A code without one, a skill book's too, borrows the first.
const _ITEMDATA& ItemRow(int item);
ItemTab TabOfItem(int item);
int FindItemBySeq(int seq);  // -1 none
// For the whole stack.
int ItemSalePrice(int item);
// Frees every item that names a wearer who does not wear it.
void RepairWearers();

// Paid once each in lumber, stone and gold.
int EnhancePrice(int level, int grade);
// In percent.
int EnhanceChance(int level, bool withDiamonds, bool withBoost);

enum class Enhancement { Raised, Failed, LevelLost };
Enhancement RollEnhancement(int level, int chance);

// For feeding that many items to one of that grade. The top grade awakens; the others combine.
struct FeedingPrice {
    int item = 0;  // gold for a combine, a material for an awakening
    int amount = 0;
    int magicStone = 0;
};

FeedingPrice PriceOfFeeding(int grade, int items);
bool CanBeFed(int material, int item);
// The codes of the item table with that grade, in its order.
std::vector<int> ItemsOfGrade(int grade);
