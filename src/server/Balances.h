#pragma once

#include <cstdint>
#include <string_view>

enum ResourceKind {
    RES_NONE = 0,
    RES_GOLD = 1,
    RES_DIAMOND = 2,
    RES_LUMBER = 3,
    RES_JEWEL = 4,  // obsolete
    RES_FOOD = 5,
    RES_GEM = 6,  // magic stone
    RES_STONE = 7,
};

// The client reports changes; every answer overwrites these with the server's figures.
extern int32_t g_Gold;
extern int32_t g_Diamond;
extern int32_t g_Wood;
extern int32_t g_Food;
extern int32_t g_Stone;
extern int32_t g_MagicStone;
extern int32_t g_UpGradeStone;  // the jewels

// Null for RES_JEWEL and for what is no resource.
int32_t* FindBalance(int resource);
// 0 for the same.
int32_t BalanceOf(int resource);
int32_t BalanceOfItem(int resourceItem);
// Changes the local balance only, stopping at the limits of 32 bits.
void AddToBalance(int resource, int64_t amount);

ResourceKind ResourceOfItem(int itemCode);  // ITEM_GOLD gives RES_GOLD; else RES_NONE
int ItemOfResource(int resource);           // 0 none

// The server's word for a resource; empty and RES_NONE when there is none.
std::string_view ResourceWord(int resource);
ResourceKind ResourceOfWord(std::string_view word);
