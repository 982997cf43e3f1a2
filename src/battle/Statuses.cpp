/*
 * Decides which of a unit's statuses take effect, wears them down and raises their texts.
 * SortSkillOrder leaves a mark in each status slot, and it must run again after the slots change
 * because one status can shadow another. Texts go through a queue for each unit: GiveBuff and the
 * skills fill it, ShowStatusTexts empties it line by line, and InitTextEffectSlot starts it
 * afresh.
 */
#include <algorithm>
#include <cstdlib>

#include "battle/EffectCtrl.h"
#include "battle/UnitCtrl.h"
#include "core/Numbers.h"

namespace {

constexpr Point kTextOffset{-20, -32};  // each further text stands as much higher again

// Of several boosts of one type only the strongest counts, the first on a tie; the same goes for penalties.
bool IsShadowed(std::span<const StatusSlot> statuses, const StatusSlot& status) {
    return status.statusValue != 0 && std::ranges::any_of(statuses, [&](const StatusSlot& rival) {
               // A product of zero or less means opposite signs or a rival without a value, and
               // such statuses do not compete. Of +10, +25 and -5, both +25 and -5 count.
               if (rival.statusType != status.statusType || rival.statusValue * status.statusValue <= 0) return false;
               return std::abs(rival.statusValue) > std::abs(status.statusValue) ||
                      (rival.statusValue == status.statusValue && &rival < &status);
           });
}

}  // namespace

int CUnitCtrl::Check_Immunity(int type, int unit) const {
    if (type != SE_BLIND && !InRange(type, SE_SLOW, SE_SILENCE)) return 0;
    // The wards stand in the same order as the ailments from SE_SLOW to SE_SILENCE, so the
    // distance carries over. A new ailment in that range needs its ward at the same place.
    const int ward = type == SE_BLIND ? SE_BLIND_IMMUNE : type - SE_SLOW + SE_IMMUNE_SLOW;
    return std::ranges::any_of(units[unit].statuses, [ward](const StatusSlot& status) {
        return status.statusType == ward || status.statusType == SE_DEBUFF_IMMUNE ||
               status.statusType == SE_ATTACK_IMMUNE;
    });
}

// Called for a unit that may have gained a ward, this removes the ailment it already had.
void CUnitCtrl::Check_ResetImmunity(int type, int unit) {
    if (Check_Immunity(type, unit)) units[unit].RemoveStatus(type);
}

void CUnitCtrl::SortSkillOrder(int unit) {
    for (StatusSlot& status : units[unit].statuses) {
        status.statusCounted = status.statusType <= 0                     ? MARK_UNJUDGED
                               : IsShadowed(units[unit].statuses, status) ? MARK_SHADOWED
                                                                          : MARK_COUNTED;
    }
}

void CUnitCtrl::CountDownStatuses(int unit) {
    for (StatusSlot& status : units[unit].statuses) {
        // Empty slots are not counted down. A status with one round left is cleared at once.
        if (status.statusType > 0 && --status.statusRounds <= 0) status = {};
    }
    // The loss of a strong status can bring a shadowed one back into effect.
    SortSkillOrder(unit);
}

// Buffs are neither resisted nor warded off.
void CUnitCtrl::GiveBuff(int slot, int type, int amount, int rounds) {
    _BATTLEUNIT& unit = units[slot];
    // Gauge changes act immediately: they take up no status slot, ignore the rounds and show no
    // text.
    if (type == SE_GAUGE_UP) {
        unit.ChargeGauge(amount);
    } else if (type == SE_GAUGE_DOWN) {
        unit.skillGauge = std::max(unit.skillGauge - amount, 0);
    } else if (unit.AddStatus(type, amount, rounds)) {
        QueueStatusText(slot, type, amount);
    }
}

void CUnitCtrl::InitTextEffectSlot() {
    textCount = {};
    textType = {};
    textValue = {};
}

void CUnitCtrl::QueueStatusText(int slot, int type, int value) {
    // Texts beyond the room for one unit are dropped.
    if (textCount[slot] >= kStatusSlots) return;
    textType[slot][textCount[slot]] = type;
    // The count goes up with the second write, so type and value share an index.
    textValue[slot][textCount[slot]++] = value;
}

// A text that has risen keeps its line until the turn is over, so that later ones do not cover it.
void CUnitCtrl::ShowStatusTexts() {
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        if (textCount[slot] > 0) SortSkillOrder(slot);
        for (int line = 0; line < textCount[slot]; ++line) {
            if (textType[slot][line] <= 0) continue;
            g_EffectCtrl->Create(FX_STATUS, units[slot].x + kTextOffset.x, units[slot].y + kTextOffset.y * (line + 1),
                                 textType[slot][line], textValue[slot][line], -1, line);
            textType[slot][line] = SE_NONE;
        }
    }
}
