/*
 * Answers questions about rows of the bag by joining the held item with its row of the item table:
 * its tab, its price, its chances and what may be fed to it. The functions keep no state of their
 * own and read g_Inventory on each call; RepairWearers is the one that changes it. Prices are
 * worked out in wide integers and then saturated, so large stacks cannot wrap round.
 */
#include "lobby/item/ItemRules.h"

#include "battle/Stats.h"
#include "core/UnitInfo.h"

namespace {

constexpr int kBookSalePrice = 30000;
constexpr int kLowestLevelAtRisk = 3;
constexpr int kLevelLossChance = 50;

}  // namespace

const _ITEMDATA& ItemRow(int item) {
    const int row = g_Inventory->GetItemDataSlot(item);
    return HasIndex(g_Inventory->itemData, row) ? g_Inventory->itemData[row] : g_Inventory->ItemData(0);
}

ItemTab TabOfItem(int item) {
    const int code = g_Inventory->HeldItemCode(item);
    if (code < 1) return ITAB_NONE;
    // Books must be recognised by code before ItemRow is asked, since the row they borrow would
    // give them a false kind.
    if (code >= SKILL_ITEM_BASE) return ITAB_BOOKS;
    const int kind = ItemRow(item).kind;
    if (kind <= IK_EQUIP_LAST) return ITAB_EQUIP;
    if (kind == IK_STACK6) return ITAB_USE;
    return kind == IK_STACK7 ? ITAB_PIECES : ITAB_NONE;
}

int FindItemBySeq(int seq) {
    for (int item = 0; item < kMaxItems; ++item) {
        if (g_Inventory->Item(item) != nullptr && g_Inventory->ItemSeq(item) == seq) return item;
    }
    return -1;
}

int ItemSalePrice(int item) {
    const _INVENITEM* held = g_Inventory->Item(item);
    if (held == nullptr) return 0;
    return IsSkillBook(held->itemCode) ? kBookSalePrice : Saturate(int64_t{held->quantity} * ItemRow(item).sell);
}

void RepairWearers() {
    for (int index = 0; index < kMaxItems; ++index) {
        _INVENITEM* item = g_Inventory->Item(index);
        if (item == nullptr || item->wearer < 0) continue;
        const _INVENHERO* hero = g_Inventory->Hero(item->wearer);
        const int slot = TabOfItem(index) == ITAB_BOOKS ? kBookSlot : ItemRow(index).kind - IK_EQUIP;
        // A wearer stands only if the hero exists, has that slot and holds this very row in it.
        if (hero == nullptr || !HasIndex(hero->equip, slot) || hero->equip[slot] != index) item->wearer = -1;
    }
}

// Level 5 at grade 3 costs 5 * 3 * 2000 = 30000; level 0 costs nothing.
int EnhancePrice(int level, int grade) { return Saturate(int64_t{std::max(level, 0)} * grade * 2000); }

int EnhanceChance(int level, bool withDiamonds, bool withBoost) {
    const int options = (withDiamonds ? kDiamondOptionChance : 0) + (withBoost ? kBoostOptionChance : 0);
    // Level 10 with both options gives 105 - 50 + 15 = 70. Level 0 or 1 is certain without
    // options, and from level 21 the chance without them is 0.
    return std::clamp(Saturate(105 - int64_t{5} * level + options), 0, 100);
}

Enhancement RollEnhancement(int level, int chance) {
    if (Roll(chance)) return Enhancement::Raised;
    // With a chance of 70, an item of level 3 or more loses a level in half of the other 30 cases,
    // so 15 in 100.
    return Roll(kLevelLossChance) && level >= kLowestLevelAtRisk ? Enhancement::LevelLost : Enhancement::Failed;
}

FeedingPrice PriceOfFeeding(int grade, int items) {
    // Three items cost 30 materials and 600000 magic stones here; below the top grade, three of
    // grade 2 cost 6000 gold and 6000 stones.
    if (grade == kMaxGrade) return {ITEM_GRADE_MATERIAL, items * 10, items * 200000};
    const int price = Saturate(int64_t{items} * grade * 1000);
    return {ITEM_GOLD, price, price};
}

bool CanBeFed(int material, int item) {
    const _INVENITEM* held = g_Inventory->Item(material);
    // Books are barred because the row they borrow would lend them a grade that is not theirs.
    return held != nullptr && material != item && held->wearer < 0 && TabOfItem(material) != ITAB_BOOKS &&
           ItemRow(material).grade == ItemRow(item).grade;
}

std::vector<int> ItemsOfGrade(int grade) {
    std::vector<int> codes;
    for (const _ITEMDATA& row : g_Inventory->itemData) {
        if (row.grade == grade) codes.push_back(row.code);
    }
    return codes;
}
