/*
 * Picks whom a unit acts upon. Candidates gathers the standing units that a mode allows, Shuffle
 * or SortWeakestFirst puts them in order, and Choose takes the first few and notes in each who
 * chose it. MakeTarget stores the result in the unit itself, while MakeTargetList fills a list for
 * a skill. Both roll confusion before shuffling, so the order of the random draws is fixed.
 */
#include <algorithm>

#include "battle/Stats.h"
#include "battle/UnitCtrl.h"
#include "core/UnitInfo.h"

namespace {

constexpr int kConfusedChance = 50;
constexpr int kShuffleSwaps = 100;

void Shuffle(SlotList& list) {
    // Even a list of one uses up all the draws. An empty list uses none, which also avoids
    // dividing by zero.
    for (int swap = 0; swap < kShuffleSwaps && list.count > 0; ++swap) {
        const int first = platform::Random() % list.count;
        const int second = platform::Random() % list.count;
        std::swap(list.slots[first], list.slots[second]);
    }
}

// Not a stable sort: how it orders ties is part of the rule.
void SortWeakestFirst(const CUnitCtrl& ctrl, SlotList& list) {
    // Totals of 5, 5 and 3 show the effect on ties: the 3 changes places with the first 5, which
    // ends up behind the second.
    for (int place = 0; place < list.count; ++place) {
        for (int later = place + 1; later < list.count; ++later) {
            if (ctrl.GetTotalHP(list.slots[later]) < ctrl.GetTotalHP(list.slots[place])) {
                std::swap(list.slots[place], list.slots[later]);
            }
        }
    }
}

}  // namespace

// The draw is made whether the unit is confused or not.
bool CUnitCtrl::RollConfusion(int slot) const {
    return Roll(kConfusedChance) && units[slot].Has(SE_CONFUSE) && PresentOn(SideOf(slot)).count >= 2;
}

SlotList CUnitCtrl::Candidates(int side, int mode, int excluded) const {
    // These modes stop at the first row that has a candidate, trying summons, then front, then
    // back.
    const bool nearestRow = mode == TG_FIRST_ENEMY || mode == TG_FIRST_ALLY || mode == TG_FIRST_ENEMY2;
    const bool backRow = mode == TG_ALLY_BACK || mode == TG_ENEMY_BACK;
    const int role = RoleOfMode(mode);
    SlotList list;
    // A mode outside this range yields nobody.
    if (!InRange(mode, TG_FIRST_ENEMY, TG_ALLY_ROLE2)) return list;

    for (const int row : {ROW_SUMMONS, ROW_FRONT, ROW_BACK}) {
        if ((nearestRow && list.count > 0) || (backRow && row != ROW_BACK)) continue;
        for (int slot = FirstSlot(side, row); slot < FirstSlot(side, row) + kRowSlots; ++slot) {
            const _BATTLEUNIT& unit = units[slot];
            // A dying unit is still present until its animation ends, so it has to be left out
            // here. An excluded slot of -1 matches none.
            if (!unit.Present() || unit.action == ACT_DEATH || slot == excluded) continue;
            if (role == kAnyRole || unit.Row().role == role) list.Add(slot);
        }
    }
    return list;
}

int CUnitCtrl::Choose(int slot, const SlotList& candidates, int count, std::span<int32_t> out) {
    // Asking for too many takes everyone, and a negative count takes nobody.
    count = std::clamp(count, 0, candidates.count);
    for (int i = 0; i < count; ++i) {
        out[i] = candidates.slots[i];
        // Passives that strike back read this later to find their target.
        units[out[i]].lastAttacker = slot;
    }
    return count;
}

int CUnitCtrl::MakeTarget(int slot, int mode, int count) {
    _BATTLEUNIT& unit = units[slot];
    SlotList candidates;
    // This status ignores the mode and looks at the whole opposing side, with no confusion roll
    // and no shuffle.
    if (unit.Has(SE_TARGET_WEAKEST)) {
        candidates = PresentOn(Opposing(SideOf(slot)));
        SortWeakestFirst(*this, candidates);
    } else {
        candidates = Candidates(RollConfusion(slot) ? SideOf(slot) : Opposing(SideOf(slot)), mode, slot);
        Shuffle(candidates);
    }
    // With nobody to choose, the unit keeps its former targets and count.
    if (candidates.count == 0) return 0;
    return unit.targetCount = Choose(slot, candidates, count, unit.targets);
}

int CUnitCtrl::MakeTargetList(int slot, SlotList& out, int mode, int count, int confusable) {
    const bool confused = confusable != 0 && RollConfusion(slot);
    // Confusion flips the side, whichever one the mode aims at.
    const int side = AimsAtAllies(mode) != confused ? SideOf(slot) : Opposing(SideOf(slot));
    // A skill on oneself stays there even when confused. Otherwise a confused unit is kept out of
    // its own candidates.
    SlotList candidates = mode == TG_SELF ? SlotList{{slot}, 1} : Candidates(side, mode, confused ? slot : -1);
    Shuffle(candidates);
    return out.count = Choose(slot, candidates, count, out.slots);
}
