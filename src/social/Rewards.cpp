/*
 * Answers whether a reward would fit into the inventory and draws it; both functions begin by
 * looking the item up by its code.
 */
#include "social/Rewards.h"

#include "core/Inventory.h"
#include "core/ItemCodes.h"
#include "lobby/widgets/ItemSlot.h"
#include "toolkit/Paint.h"

bool RewardFits(int itemCode, int amount) {
    const _ITEMDATA* item = g_Inventory->FindItemData(itemCode);
    // The null test must come first, because the kind is read through the pointer.
    return item == nullptr || item->kind == IK_RESOURCE || g_Inventory->CheckInsertInven(itemCode, amount) != 0;
}

void DrawReward(int itemCode, int amount, Point middle) {
    if (g_Inventory->FindItemData(itemCode) == nullptr) return;
    DrawItemSlot(itemCode, middle);
    DrawNumber(NUM_UI1, amount, middle + Point{0, 28});
}
