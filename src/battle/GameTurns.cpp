// The turn gauges, and what a unit does when its gauge is full.

#include <algorithm>

#include "battle/Game.h"
#include "battle/Ledger.h"
#include "battle/Stats.h"
#include "battle/UnitCtrl.h"
#include "core/UnitInfo.h"

namespace {

// The fastest unit starts here and each slower one 70 further back: 304, 234, 164 and so on.
constexpr int kFastestGauge = 304;
constexpr int kGaugeSpacing = 70;  // between neighbours on the turn bar
constexpr float kGaugeGain = 5;
constexpr Point kMidfield{569, 420};

// TURN_NONE leaves the phase unchanged. The other two both lead to BP_ACTION, so a lost turn is
// still shown and still counts for the round.
enum TurnStart { TURN_NONE = 0, TURN_TAKEN = 1, TURN_LOST = 2 };

// Chance and once-per-turn passives fire even when the unit is stunned; only TR_EVERY_TURN needs
// it to be free.
void FireTurnPassives(int slot, bool stunned) {
    for (const int index : kPassives) {
        const _SKILLINFO& skill = g_UnitCtrl->units[slot].Skill(index);
        bool fires = false;
        switch (skill.trigger) {
            // The roll comes first, so a failed roll does not use up the claim for this turn.
            case TR_TURN_CHANCE: fires = Roll(skill.chance) && g_TurnAttack.Claim(slot, index); break;
            case TR_ONCE_PER_TURN: fires = g_TurnAttack.Claim(slot, index); break;
            case TR_EVERY_TURN: fires = !stunned; break;
        }
        if (fires) g_UnitCtrl->SetSkill(slot, index);
    }
}

// For an active skill the chance field is not a probability but the gauge level needed to cast.
bool CanCast(const _BATTLEUNIT& unit) {
    return unit.skills[SK_ACTIVE] > 0 && unit.skillGauge >= unit.Skill(SK_ACTIVE).chance && !unit.Has(SE_SILENCE);
}

void QueueCast(int slot) {
    // Actions run in the order they are queued, so the walk to midfield has to go in before the
    // skill.
    if (g_UnitCtrl->units[slot].Skill(SK_ACTIVE).castPos == CAST_MIDFIELD) {
        g_UnitCtrl->AddAction(slot, ACT_MOVE, kMidfield.x, kMidfield.y);
    }
    g_UnitCtrl->AddAction(slot, ACT_SKILL);
    g_UnitCtrl->AddAction(slot, ACT_CAST);
}

// Extra attacks are settled beforehand here, so that the target list holds one entry for each blow.
void QueueTwoTargets(int slot, std::array<int, 2> pair) {
    CUnitCtrl& ctrl = *g_UnitCtrl;
    _BATTLEUNIT& unit = ctrl.units[slot];
    // Doubles as the write position in the target list. With targets A and B and an extra attack
    // on A alone, the list becomes A, A, B and the count 3.
    unit.hitCount = 0;
    for (const int target : pair) {
        ctrl.QueueApproach(slot, ctrl.units[target].Position());
        unit.targets[unit.hitCount++] = target;
        // Speeds are compared separately for each target, so the unit may earn a second blow on
        // one and not on the other.
        if (!ctrl.EarnsExtraAttack(slot, ctrl.GetTotalSPD(slot), ctrl.GetTotalSPD(target))) continue;
        ctrl.AddAction(slot, ACT_ATTACK);
        unit.targets[unit.hitCount++] = target;
    }
    unit.targetCount = unit.hitCount;
}

void QueueNormalAttack(int slot) {
    _BATTLEUNIT& unit = g_UnitCtrl->units[slot];
    const bool two = unit.Has(SE_TWO_TARGETS);
    const int found = g_UnitCtrl->MakeTarget(slot, TG_FIRST_ENEMY, two ? 2 : 1);
    unit.hitCursor = 0;
    // With nobody to hit, a wait is queued so that the turn still has an action.
    if (found < 1) return g_UnitCtrl->AddAction(slot, ACT_WAIT);
    // If only one enemy was found, both entries name it and it is attacked twice.
    if (two) return QueueTwoTargets(slot, {unit.targets[0], unit.targets[found - 1]});
    g_UnitCtrl->QueueApproach(slot, g_UnitCtrl->units[unit.targets[0]].Position());
    unit.hitCount = 1;
}

}  // namespace

// Absent units count as done from the start, otherwise CheckRound would wait for them.
void CGame::InitTurnList() {
    for (int slot = 0; slot < kBattleSlots; ++slot) turnDone[slot] = !g_UnitCtrl->units[slot].Present();
}

void CGame::MakeBattleSpeedInfo() {
    struct Rank {
        int slot;
        int speed;
    };
    std::array<Rank, kBattleSlots> ranks{};
    int count = 0;
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        if (g_UnitCtrl->units[slot].Present()) ranks[count++] = {slot, g_UnitCtrl->GetTotalSPD(slot)};
    }

    // Slots without a unit keep kNoTurns, which ProcessTurnCtrl takes as off the bar.
    gauge.fill(kNoTurns);
    // Not a stable sort: how it orders ties is part of the rule.
    for (int place = 0; place < count; ++place) {
        for (int later = place + 1; later < count; ++later) {
            // Speeds 5, 5, 9 in slots 0, 1, 2 come out as slots 2, 1, 0: bringing slot 2 forward
            // sends slot 0 behind its equal.
            if (ranks[place].speed < ranks[later].speed) std::swap(ranks[place], ranks[later]);
        }
        gauge[ranks[place].slot] = kFastestGauge - kGaugeSpacing * place;
        gaugeRate[ranks[place].slot] = 1;
    }
}

void CGame::CheckRound() {
    // A zero marks a unit that has yet to act in this round.
    if (std::ranges::count(turnDone, 0) > 0) return;
    ++round;
    InitTurnList();
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        // Statuses therefore last for a number of rounds, not of their bearer's turns.
        if (g_UnitCtrl->units[slot].Present()) g_UnitCtrl->CountDownStatuses(slot);
    }
}

// A fallen unit's portrait stays on the bar and goes round with the rest.
void CGame::ProcessTurnCtrl() {
    int actor = -1;
    // Stops at the first slot to reach the acting point, so the lower slot wins a tie and the
    // slots after it gain nothing in this call.
    for (int slot = 0; slot < kBattleSlots && actor == -1; ++slot) {
        const _BATTLEUNIT& unit = g_UnitCtrl->units[slot];
        // A unit that fell before its turn is marked done here, so that the round can still end.
        if (!unit.Present() || gauge[slot] == kNoTurns) turnDone[slot] = 1;
        if (gauge[slot] == kNoTurns) continue;
        const float gain = kGaugeGain * gaugeRate[slot];
        // Gauges are whole numbers. At rate 1 a unit gains 5 a call; a slowed one gains 2.5 and
        // loses the half, so 100 becomes 102.
        gauge[slot] = Truncate(static_cast<float>(gauge[slot]) + (unit.Has(SE_SLOW) ? gain / 2 : gain));
        if (gauge[slot] >= kActingPoint) actor = slot;
    }
    if (actor == -1) return;

    g_UnitCtrl->units[actor].extraAttackTarget = -1;
    // Must come before ActionCheck, whose passives claim their place in the emptied log.
    ResetReactions();
    if (ActionCheck(actor) != TURN_NONE) {
        bannerSlot = actor;
        bannerFrames = 1;
        phase = BP_ACTION;
        turnDone[actor] = 1;
    }

    // The actor goes 70 behind the lowest gauge on the bar: if that is 164, it restarts at 94.
    // This also happens after TURN_NONE, which keeps a fallen unit from holding the acting point
    // for ever.
    int last = gauge[actor];
    for (const int place : gauge) {
        if (place != kNoTurns) last = std::min(last, place);
    }
    gauge[actor] = last - kGaugeSpacing;
}

int CGame::ActionCheck(int slot) {
    const _BATTLEUNIT& unit = g_UnitCtrl->units[slot];
    if (!unit.Present() || unit.action == ACT_DEATH) return TURN_NONE;
    // Read before the damage and the passives, so what they change does not alter whether this
    // turn is lost.
    const bool stunned = g_UnitCtrl->GetSturnState(slot) != 0;
    // A stunned unit suffers this damage too, as the turn is given up only further down.
    if (unit.Has(SE_DOT)) g_UnitCtrl->SufferDamageOverTime(slot);
    FireTurnPassives(slot, stunned);
    if (stunned) return TURN_LOST;

    // Checked after the passives, so a silence or a gauge change they cause already counts.
    if (CanCast(unit)) {
        QueueCast(slot);
    } else {
        QueueNormalAttack(slot);
    }
    return TURN_TAKEN;
}
