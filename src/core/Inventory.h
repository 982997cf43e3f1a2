#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ItemCodes.h"
#include "core/Numbers.h"

inline constexpr int kMaxHeroes = 200;
inline constexpr int kMaxItems = 200;
inline constexpr int kStartCapacity = 50;
inline constexpr int kEquipSlots = 6;
inline constexpr int kBookSlot = 5;  // the equipment slot of a skill book
inline constexpr int kPartySize = 6;
inline constexpr int kFastPartySize = 3;
inline constexpr int kBatchUse = 10;

// Hero indexes by position; -1 is an empty place.
using Party = std::array<int32_t, kPartySize>;
inline constexpr Party kEmptyParty{-1, -1, -1, -1, -1, -1};

struct _ITEMDATA {
    std::string name;
    std::string description;
    int16_t code = 0;
    int16_t itemField1 = 0;
    int16_t HP = 0, ATK = 0, DEF = 0, SPD = 0, INT = 0;
    int16_t Cri = 0, Guard = 0, Avoid = 0, DirectAtk = 0, Regist = 0;
    int16_t buy = 0, sell = 0;
    int16_t kind = 0;
    int16_t grade = 0;     // only equipment has one
    int16_t currency = 0;  // 1 gold, else diamonds
    int16_t itemField17 = 0;
};

struct _INVENHERO {
    int32_t unitCode = 0;  // 0: an empty row
    int32_t level = 0;
    std::array<int32_t, kEquipSlots> equip{};  // item indexes, -1 none
    int32_t saleLock = 0;
    int32_t rebirth = 0;
    int32_t extraUpgrade = 0;
    int32_t seq = 0;  // the server's number for this hero
    int32_t reserved = 0;
    int32_t fusion = 0;
};

struct _INVENITEM {
    int32_t itemCode = 0;  // 0: an empty row
    int32_t level = 0;
    int32_t wearer = 0;  // hero index, -1 none
    int32_t quantity = 0;
    int32_t combine = 0;
    int32_t seq = 0;
    int32_t fsn = 0;  // fusions
};

// What is left of a stack after some of it was taken. Both are -1 when there was no stack.
struct StackLeft {
    int32_t seq = -1;
    int32_t quantity = -1;
};

// The item table and the player's heroes and items. The collection mirrors the server's: operations queue their own
// reports. Both arrays stay dense, so a removal lowers every stored index above it. An index or code that names
// nothing is ignored.
class CInventory {
public:
    // The item table (ItemTable.cpp)
    int LoadItemData(std::string_view name);
    void FreeItemData();
    void ReloadItemData();                          // in the current language
    const _ITEMDATA* FindItemData(int code) const;  // null when the code has no row
    const _ITEMDATA& ItemData(int code) const;      // a row of zeros in place of null
    int GetItemDataSlot(int item) const;            // the table row of a held item; 0 when it has none
    // `image` is ItemImageId(code); `item` is the held row whose marks are shown, or -1.
    void DrawItem(int image, int x, int y, int item, int anchor) const;
    void DrawItem3(int image, int x, int y, float scale, int extra, int anchor) const;

    // Held rows by index: null when the row is empty or out of range.
    const _INVENHERO* Hero(int index) const { return HoldsHero(index) ? &heroes[index] : nullptr; }
    _INVENHERO* Hero(int index) { return HoldsHero(index) ? &heroes[index] : nullptr; }
    const _INVENITEM* Item(int index) const { return HoldsItem(index) ? &items[index] : nullptr; }
    _INVENITEM* Item(int index) { return HoldsItem(index) ? &items[index] : nullptr; }
    // Single fields of them, 0 when there is none.
    int HeroSeq(int index) const { return HoldsHero(index) ? heroes[index].seq : 0; }
    int HeroUnitCode(int index) const { return HoldsHero(index) ? heroes[index].unitCode : 0; }
    int ItemSeq(int index) const { return HoldsItem(index) ? items[index].seq : 0; }
    int HeldItemCode(int index) const { return HoldsItem(index) ? items[index].itemCode : 0; }
    int FindHeroBySeq(int seq) const;  // -1 none
    int EquipSlotOf(int code) const;   // -1 when the item cannot be worn
    bool HasHeroRoom(int count = 1) const { return count <= std::min(heroCapacity, kMaxHeroes) - heroCount; }
    bool HasItemRoom(int count = 1) const { return count <= std::min(itemCapacity, kMaxItems) - itemCount; }

    // Heroes
    int InsertUnit(int code, bool report);  // its index, or -1
    void InsertUnit2(const int* codes, int count, int paidWithDiamonds);
    int DeleteUnit(int index);  // the caller reports it

    // Items
    int CheckInsertInven(int code, int count) const;
    int InsertItem(int code, int count);    // the row changed, or -1
    int InsertItem10(int code, int count);  // the same without reporting the rows
    void InsertSkill(int code);
    int DeleteItem(int index, bool report);
    int DeleteItem2(int index) { return DeleteItem(index, false); }
    int DeleteItemCnt(int code, int count);
    int UseItem(int code);
    StackLeft UseCountItem(int code, int count);  // reports nothing
    int GetItemCount(int code) const;
    int EquipItem(int hero, int item);
    int ReleaseItem(int hero, int item);

    // Parties
    int CheckEquipSlot() const;
    int EquipUnit(int slot, int hero);
    int CheckFastTeam() const;
    int DeleteItemList(const int* /*items*/, int /*count*/) { return 0; }

    // Using items, and random draws (ItemUse.cpp). A draw from an empty list gives 0.
    int Use(int item);
    int Use10(int item);
    int UseALL(int item);
    int GetHeroCard(int grade) const;
    int GetItemCard(int grade) const;
    int GetMakePieceCnt(int code) const;  // -1 for what is no piece
    int GetAutoRewardGold(int world, int stage) const;
    int GetAutoRewardMagicStone(int world, int stage) const;

    std::array<_INVENHERO, kMaxHeroes> heroes{};
    std::array<_INVENITEM, kMaxItems> items{};
    Party party = kEmptyParty;
    std::vector<_ITEMDATA> itemData;
    int32_t itemDataCount = 0;
    int32_t heroCount = 0;
    int32_t itemCount = 0;
    int32_t heroCapacity = kStartCapacity;
    int32_t itemCapacity = kStartCapacity;
    int32_t leaderHero = 0;
    std::array<int32_t, 4> fastParty{-1, -1, -1, -1};  // the first three fight the idle battle
    int32_t nextHeroSeq = 1;
    int32_t nextItemSeq = 1;
    std::array<int32_t, kBatchUse> useResult{};  // of Use10: an item code, or UNIT_ITEM_BASE + a unit code
    int32_t useResultCount = 0;
    std::array<int32_t, kBatchUse> useResultAmount{};
    int32_t firstNewItemSeq = 0;  // nextItemSeq when Use10 began

private:
    bool HoldsHero(int index) const { return HasIndex(heroes, index) && heroes[index].unitCode != 0; }
    bool HoldsItem(int index) const { return HasIndex(items, index) && items[index].itemCode != 0; }
    int FindItemRow(int code) const;
    int CountHeroes() const;
    int AddItem(int code, int count, bool report);
    int PlaceItem(int code, int level, int quantity, bool report);
    int TakeFromStack(int index, int count);
    void ReportStack(int index);
    void ForgetHero(int index);
};

extern std::unique_ptr<CInventory> g_Inventory;
