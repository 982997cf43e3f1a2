/*
 * Holds the rules for gaining, losing, stacking and wearing the player's heroes and items. Items
 * enter through AddItem, which sends resources to the balances, merges stackable kinds into one
 * row and gives other pieces a row each through PlaceItem. Other data refers to heroes and items
 * by array index, so removing a row also means correcting those indexes. Whether a change is
 * reported depends on the entry point and, for several of them, on g_bUpdateAllow.
 */
#include "core/Inventory.h"

#include <span>
#include <utility>

#include "core/Globals.h"
#include "core/UnitInfo.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Base.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"

DEFINE_GLOBAL(g_Inventory);

namespace {

constexpr int kSkillBookLevel = 100;

// Gives the current number and advances the counter. The sum is formed in 64 bits so that it
// cannot overflow.
int32_t TakeNext(int32_t& counter) { return std::exchange(counter, Saturate(int64_t{counter} + 1)); }

bool IsStackable(int kind) { return kind == IK_STACK6 || kind == IK_STACK7; }

// With row 4 removed, 7 becomes 6, while 4 itself and the empty mark -1 stay as they are.
template <typename Index>
void LowerAbove(Index& index, int removed) {
    if (index > removed) --index;
}

// Shifts the later rows down by one and clears the last, which would otherwise be left as a
// duplicate. The index must be valid.
template <typename Rows>
void RemoveRow(Rows& rows, int index) {
    std::move(rows.begin() + index + 1, rows.end(), rows.begin() + index);
    rows.back() = {};
}

}  // namespace

int CInventory::FindHeroBySeq(int seq) const {
    // Only held rows are searched, so a seq of 0 does not match the empty ones.
    return IndexWhere(std::span(heroes).first(heroCount), [&](const _INVENHERO& hero) { return hero.seq == seq; });
}

int CInventory::CountHeroes() const {
    return static_cast<int>(
        std::count_if(heroes.begin(), heroes.end(), [](const _INVENHERO& hero) { return hero.unitCode != 0; }));
}

// Takes the first empty row of the whole array and does not look at heroCapacity; callers check
// that with HasHeroRoom. An unknown unit code changes nothing.
int CInventory::InsertUnit(int code, bool report) {
    const int index = IndexWhere(heroes, [](const _INVENHERO& hero) { return hero.unitCode == 0; });
    if (index < 0 || g_UnitInfo->FindUnit(code) == nullptr) return -1;

    _INVENHERO& hero = heroes[index];
    hero = {.unitCode = code, .level = 1, .seq = TakeNext(nextHeroSeq)};
    // Zero would mean the item in row 0, so the empty slots need -1.
    hero.equip.fill(-1);
    heroCount = CountHeroes();
    if (report && g_bUpdateAllow != 0) g_HttpCtrl->SendInsertHero(index);
    if (report && g_bUpdateAllow == 0) TakeNext(hero.seq);
    return index;
}

// The heroes are added without single reports, and one summon message carries them all. A hero
// that could not be added goes out with seq 0, which keeps codes and seqs in step.
void CInventory::InsertUnit2(const int* codes, int count, int paidWithDiamonds) {
    std::vector<int> seqs;
    for (int i = 0; i < count; ++i) seqs.push_back(HeroSeq(InsertUnit(codes[i], false)));
    g_HttpCtrl->SendSummon(codes, seqs.data(), count, paidWithDiamonds);
}

// The row is overwritten, so a caller that reports the removal must read the hero's seq
// beforehand.
int CInventory::DeleteUnit(int index) {
    if (!InRange(index, 0, heroCount - 1)) return 0;
    ForgetHero(index);
    RemoveRow(heroes, index);
    --heroCount;
    return 0;
}

// The windows never let a hero go who leads, works, or stands in the main or fast party. The other parties lose him.
void CInventory::ForgetHero(int index) {
    // For hero 3, a stored 3 becomes -1 and a stored 5 becomes 4. The -1 then passes LowerAbove
    // unchanged.
    const auto release = [&](int32_t& hero) {
        if (hero == index) hero = -1;
        LowerAbove(hero, index);
    };
    for (_INVENITEM& item : std::span(items).first(itemCount)) release(item.wearer);
    for (int32_t& hero : g_PvpPartyList) release(hero);
    for (Party& raidParty : g_RaidPartyList) std::for_each(raidParty.begin(), raidParty.end(), release);

    for (int32_t& hero : party) LowerAbove(hero, index);
    // The fourth entry is no part of the fast party and is left alone.
    for (int32_t& hero : std::span(fastParty).first(kFastPartySize)) LowerAbove(hero, index);
    for (int row = 0; row < g_BuildInfoCnt && HasIndex(g_BuildInfo, row); ++row) {
        LowerAbove(g_BuildInfo[row].worker, index);
    }
    LowerAbove(leaderHero, index);
}

int CInventory::FindItemRow(int code) const {
    // Empty rows have code 0, so a search for 0 would find one of them.
    return code == 0 ? -1 : IndexWhere(items, [&](const _INVENITEM& item) { return item.itemCode == code; });
}

int CInventory::CheckInsertInven(int code, int count) const {
    // Ten pieces of equipment need ten free rows; ten of a stackable item need one, or none if a
    // stack exists.
    if (!IsStackable(ItemData(code).kind)) return HasItemRoom(count) ? 1 : 0;
    return FindItemRow(code) >= 0 || HasItemRoom() ? 1 : 0;
}

int CInventory::InsertItem(int code, int count) { return AddItem(code, count, g_bUpdateAllow != 0); }

int CInventory::InsertItem10(int code, int count) { return AddItem(code, count, false); }

// The skill code is what exceeds the base: 1005 is the book of skill 5. Each book takes its own
// row and is reported whatever g_bUpdateAllow says.
void CInventory::InsertSkill(int code) {
    if (IsSkillBook(code) && g_UnitInfo->FindSkill(code - SKILL_ITEM_BASE) != nullptr) {
        PlaceItem(code, kSkillBookLevel, 1, true);
    }
}

// Returns the row last filled, or -1 for an unknown code, a resource, a count below 1 or lack of
// room.
int CInventory::AddItem(int code, int count, bool report) {
    const _ITEMDATA* data = FindItemData(code);
    if (data == nullptr) return -1;
    if (data->kind == IK_RESOURCE) {
        // Resources occupy no row. With updates allowed the change goes to the server, otherwise
        // straight into the local balance; `report` plays no part.
        if (g_bUpdateAllow != 0) {
            g_HttpCtrl->SendUpdateResoruce(ResourceOfItem(code), count);
        } else {
            AddToBalance(ResourceOfItem(code), count);
        }
        return -1;
    }
    if (count < 1) return -1;

    if (IsStackable(data->kind)) {
        const int stack = FindItemRow(code);
        if (stack < 0) return PlaceItem(code, 1, count, report);
        items[stack].quantity = Saturate(int64_t{items[stack].quantity} + count);
        if (report) ReportStack(stack);
        return stack;
    }
    int index = 0;
    // Stops at the first piece without room. Three pieces into two free rows leave two placed and
    // still return -1.
    for (int piece = 0; piece < count && index >= 0; ++piece) index = PlaceItem(code, 1, 1, report);
    return index;
}

int CInventory::PlaceItem(int code, int level, int quantity, bool report) {
    if (!HasItemRoom()) return -1;
    // The rows are dense, so the old count is the index of the first free row.
    const int index = itemCount++;
    items[index] = {.itemCode = code, .level = level, .wearer = -1, .quantity = quantity, .seq = TakeNext(nextItemSeq)};
    if (report) ReportStack(index);
    return index;
}

void CInventory::ReportStack(int index) {
    const _INVENITEM& item = items[index];
    g_HttpCtrl->SendInsertItem(item.seq, item.itemCode, item.level, item.combine, item.quantity);
}

int CInventory::DeleteItem(int index, bool report) {
    if (!InRange(index, 0, itemCount - 1)) return 0;
    // Sent before the removal, because afterwards this index holds the next row.
    if (report) g_HttpCtrl->SendDeleteItem(items[index].seq);
    RemoveRow(items, index);
    --itemCount;
    for (_INVENHERO& hero : heroes) {
        for (int32_t& worn : hero.equip) LowerAbove(worn, index);
    }
    return 0;
}

// Reports what is left of the row, or its removal.
int CInventory::TakeFromStack(int index, int count) {
    if (Item(index) == nullptr) return -1;
    items[index].quantity = Saturate(int64_t{items[index].quantity} - std::max(count, 0));
    if (items[index].quantity > 0) {
        ReportStack(index);
    } else {
        DeleteItem(index, true);
    }
    return index;
}

int CInventory::DeleteItemCnt(int code, int count) { return TakeFromStack(FindItemRow(code), count); }

// Answers 1 whether or not the item was held.
int CInventory::UseItem(int code) {
    DeleteItemCnt(code, 1);
    return 1;
}

StackLeft CInventory::UseCountItem(int code, int count) {
    const int index = FindItemRow(code);
    if (index < 0) return {};
    _INVENITEM& stack = items[index];
    stack.quantity = std::max(Saturate(int64_t{stack.quantity} - std::max(count, 0)), 0);
    // Copied before the deletion, after which `stack` refers to another row. Taking 5 from a stack
    // of 3 gives its seq with quantity 0, and the row goes.
    const StackLeft left{stack.seq, stack.quantity};
    if (left.quantity == 0) DeleteItem(index, false);
    return left;
}

int CInventory::GetItemCount(int code) const {
    // Items that do not stack may fill several rows, so the quantities are summed, in 64 bits.
    int64_t total = 0;
    for (const _INVENITEM& item : std::span(items).first(itemCount)) {
        if (item.itemCode == code) total += item.quantity;
    }
    return Saturate(total);
}

int CInventory::EquipSlotOf(int code) const {
    if (IsSkillBook(code)) return kBookSlot;
    const int kind = ItemData(code).kind;
    // Kinds 1 to 5 give slots 0 to 4; slot 5 is left to books.
    return InRange(kind, IK_EQUIP, IK_EQUIP_LAST) ? kind - IK_EQUIP : -1;
}

int CInventory::EquipItem(int hero, int item) {
    // An index that holds nothing gives code 0, whose kind is 0, and so no slot; this check
    // therefore covers a bad item index too.
    const int slot = EquipSlotOf(HeldItemCode(item));
    if (slot < 0 || Hero(hero) == nullptr) return 0;
    int32_t& worn = heroes[hero].equip[slot];
    // Done before the new wearer is set, so putting on the piece already worn there still ends
    // with the right wearer.
    if (_INVENITEM* displaced = Item(worn)) displaced->wearer = -1;
    worn = item;
    items[item].wearer = hero;
    g_HttpCtrl->SendInsertItem(item);
    return 0;
}

// The item only selects the slot; what comes off is whatever the hero wears there.
int CInventory::ReleaseItem(int hero, int item) {
    const int slot = EquipSlotOf(HeldItemCode(item));
    if (slot < 0 || Hero(hero) == nullptr) return 0;
    int32_t& worn = heroes[hero].equip[slot];
    if (Item(worn) == nullptr) return 0;
    items[worn].wearer = -1;
    g_HttpCtrl->SendInsertItem(worn);
    // Cleared only after the item is sent, since the call needs its index, and before the hero is
    // sent, so that his report shows the slot empty.
    worn = -1;
    g_HttpCtrl->SendInsertHero(hero);
    return 0;
}

int CInventory::CheckEquipSlot() const { return IndexOf(party, -1); }

// A hero of -1 empties the place. The answer is 1 even for a slot out of range.
int CInventory::EquipUnit(int slot, int hero) {
    if (HasIndex(party, slot)) party[slot] = hero;
    return 1;
}

int CInventory::CheckFastTeam() const { return IndexOf(std::span(fastParty).first(kFastPartySize), -1); }
