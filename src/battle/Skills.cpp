// Running a skill: a passive when its trigger fires, the active one when its animation ends.

#include <algorithm>

#include "battle/EffectCtrl.h"
#include "battle/Ledger.h"
#include "battle/Stats.h"
#include "battle/UnitCtrl.h"
#include "core/UnitInfo.h"

namespace {

constexpr int kLongestSkillChain = 256;  // skills can answer each other without end
constexpr int kWiserResistBonus = 20;
constexpr int kFlinchCharge = 30;
constexpr int kSlowedFlinchCharge = 25;
constexpr int kBuffRows = 3;
// This takes the place of a slot number in a target list, so the list keeps its length and order
// after a miss.
constexpr int kEvaded = -1;

// A status column of 0 or less means no status. Anything else is shifted into the SE_ numbering
// that Resists and AddStatus are given.
int EffectOf(const _SKILLINFO& skill) { return skill.status >= 1 ? skill.status + kStatusColumnOffset : SE_NONE; }

// An active skill with neither status nor power cannot be evaded: SetActiveSkill then skips
// LandActiveStatus and goes on to healing and buffs.
bool Strikes(const _SKILLINFO& skill) { return skill.status >= 1 || skill.power >= 1; }

}  // namespace

void CUnitCtrl::FirePassives(int slot, int trigger, int amount, int forcedTarget) {
    for (const int index : kPassives) {
        if (units[slot].Skill(index).trigger == trigger) SetSkill(slot, index, amount, forcedTarget);
    }
}

// For this trigger the chance column holds a health percentage, not odds. With 31 health of 120
// the division gives 25, so a skill with chance 25 fires and one with 24 does not. A total of zero
// counts as 0 percent.
void CUnitCtrl::FireIfWeakened(int slot, int skillIndex) {
    const _SKILLINFO& skill = units[slot].Skill(skillIndex);
    if (skill.trigger != TR_HP_BELOW) return;
    const int total = GetTotalHP(slot);
    if ((total != 0 ? int64_t{units[slot].hp} * 100 / total : 0) <= skill.chance) SetSkill(slot, skillIndex);
}

void CUnitCtrl::SetSkill(int unit, int skillIndex, int amount, int forcedTarget) {
    // Reactions call back into SetSkill, so the run count is cleared only by the outermost call.
    // The limit then covers the whole chain at any depth; clearing it in a nested call would let
    // two skills answer each other forever.
    if (skillDepth == 0) skillRuns = 0;
    // Leaving here comes before the depth is raised, so the depth stays balanced.
    if (skillRuns >= kLongestSkillChain) return;
    ++skillRuns;
    ++skillDepth;

    const _SKILLINFO& skill = units[unit].Skill(skillIndex);
    const bool active = skillIndex == SK_ACTIVE;
    SlotList targets;
    // A forced target replaces the choice only for these two modes. It also bypasses Choose, so
    // the target's lastAttacker stays as it was.
    if (forcedTarget != -1 && (skill.targetMode == TG_ATTACKER || skill.targetMode == TG_HANDED)) {
        targets.Add(forcedTarget);
    } else {
        MakeTargetList(unit, targets, skill.targetMode, skill.targetCount, active);
    }
    // The list is local because ApplyPassive can start further skills, which build lists of their
    // own while this loop is still running.
    for (const int target : targets.View()) {
        if (!active || Strikes(skill)) ApplyPassive(unit, target, skill, amount);
    }
    if (targets.count > 0) ApplyBuffs(unit, skill, targets, RoleOfMode(skill.targetMode));
    ShowStatusTexts();
    if (targets.count > 0 && !active) ShowNamePlate(unit, skillIndex);
    // A pending row swap cancels the summon recorded for the same side, so the two are not both
    // left waiting after a skill.
    for (const int side : {SIDE_TEAM, SIDE_ENEMY}) {
        if (rowSwap[side] > 0) summoner[side] = -1;
    }
    --skillDepth;
}

// False when the skill passes the target over: a unit arms only one revive in a battle.
bool CUnitCtrl::ApplySpecialEffect(int unit, int target, const _SKILLINFO& skill) {
    _BATTLEUNIT& caster = units[unit];
    switch (EffectOf(skill)) {
        case SE_SUMMON: summoner[SideOf(target)] = unit; break;
        case SE_ROW_SWAP: rowSwap[SideOf(target)] = 1; break;
        case SE_REVIVE:
            // The revive is armed on the caster, whoever the target is. With maxHP 400 and
            // healValue 30 it stores 120 health, which CompleteDeath hands back. Once used, the
            // state still differs from REVIVE_NONE, so it cannot be armed again.
            if (caster.reviveState != REVIVE_NONE) return false;
            caster.reviveHP = Percent(caster.maxHP, skill.healValue);
            caster.reviveState = REVIVE_ARMED;
            break;
    }
    return true;
}

// An opponent draws for its resistance even when it is immune, or the skill brings no status.
bool CUnitCtrl::Resists(int unit, int target, int effect) {
    if (SideOf(unit) != SideOf(target)) {
        // Only strictly higher intellect earns the extra points: a resistance of 35 becomes 55
        // against a less clever caster and stays 35 against an equal one, subject to the cap.
        const int chance = GetTotalRegist(target) + (GetTotalINT(target) > GetTotalINT(unit) ? kWiserResistBonus : 0);
        if (Roll(std::min(chance, kPercentStatCap))) return true;
    }
    return Check_Immunity(effect, target) != 0;
}

void CUnitCtrl::ApplyPassive(int unit, int target, const _SKILLINFO& skill, int amount) {
    if (!ApplySpecialEffect(unit, target, skill)) return;
    const int effect = EffectOf(skill);
    // Resisting stops only the status at the end of this method; damage and healing go ahead.
    const bool resisted = Resists(unit, target, effect);

    int damage = 0;
    if (skill.power > 0) {
        // A reflect returns a share of the amount handed in and does not use SkillDemageCtrl:
        // amount 200 at power 50 gives 100.
        if (effect == SE_REFLECT) {
            damage = units[target].Has(SE_ATTACK_IMMUNE) ? 0 : Percent(amount, skill.power);
            ShowEffect(FX_DAMAGE, target, damage);
        } else {
            damage = SkillDemageCtrl(unit, target, skill.power, 1);
        }
        if (damage > 0) Wound(target, damage);
        // A target that falls does not answer. Zero damage still draws a reaction, while a
        // negative result draws none.
        if (damage > 0 && units[target].hp <= 0) {
            Die(target, Repeat::OncePerTurn);
        } else if (damage >= 0) {
            ReactToPassive(unit, target, skill);
        }
    }

    // When a healing passive did no damage, the amount handed in stands in for it. With healType
    // 1, no damage and amount 80, both the healing and the status test below work with 80.
    const int dealt = skill.healType >= 1 && damage == 0 && amount >= 1 ? amount : damage;
    Heal(unit, target, skill, dealt);
    // A skill with power must have dealt something for its status to land; one without power needs
    // only to get past resistance.
    if (effect != SE_NONE && !resisted && (dealt > 0 || skill.power <= 0)) {
        units[target].AddStatus(effect, 0, skill.duration);
        QueueStatusText(target, effect, 0);
    }
}

void CUnitCtrl::ReactToPassive(int unit, int target, const _SKILLINFO& skill) {
    for (const int index : kPassives) {
        const _SKILLINFO& reaction = units[target].Skill(index);
        // A passive aimed at the attacker answers whatever its trigger is. The ledger is asked
        // only for passives that answer, and the low-health check does not depend on it. The
        // amount passed on is 0, so a reflect started from here deals nothing.
        const bool answers = reaction.targetMode == TG_ATTACKER || reaction.trigger == TR_WHEN_HIT;
        if (answers && g_TurnAttack.Claim(unit, index)) SetSkill(target, index, 0, units[target].lastAttacker);
        FireIfWeakened(target, index);
    }
    // A passive set off by a death makes its target flinch only if that target is the caster.
    if (target == unit || skill.trigger != TR_ON_DEATH) Flinch(unit, target);
}

void CUnitCtrl::Flinch(int unit, int target) {
    AddAction(target, ACT_HIT);
    // The gauge that fills belongs to the unit that was hit, but the rate depends on whether the
    // striker is slowed.
    units[target].ChargeGauge(units[unit].Has(SE_SLOW) ? kSlowedFlinchCharge : kFlinchCharge);
}

void CUnitCtrl::Heal(int unit, int target, const _SKILLINFO& skill, int amount) {
    const int healed = HealingCtrl(unit, target, skill.healType, skill.healValue, amount);
    if (healed <= 0) return;
    _BATTLEUNIT& patient = units[target];
    // The sum is formed in 64 bits and stops at maxHP: 90 of 100 healed by 25 ends at 100, though
    // the number shown is still 25.
    patient.hp = std::min(patient.maxHP, Saturate(int64_t{patient.hp} + healed));
    ShowEffect(FX_HEAL, target, healed);
    patient.glow = 1;
}

void CUnitCtrl::ShowNamePlate(int unit, int skillIndex) {
    auto& plates = units[unit].namePlates;
    const int code = units[unit].Skill(skillIndex).code;
    // A skill already on a plate gets no second one, and when no plate is free the new name is
    // dropped.
    if (std::ranges::find(plates, code, &NamePlate::skillCode) != plates.end()) return;
    const auto free = std::ranges::find_if(plates, [](const NamePlate& plate) { return plate.skillCode <= 0; });
    if (free != plates.end()) *free = {code, 0, skillIndex};
}

// This must run before SetActiveSkill, which works on activeTargets and picks nobody itself. The
// caster's confusion is also rolled here, so the targets are settled before the skill lands.
int CUnitCtrl::SetActiveTarget(int unit, int skillRow) {
    const _SKILLINFO& skill = SkillRowAt(skillRow);
    MakeTargetList(unit, activeTargets, skill.targetMode, skill.targetCount, 1);
    std::ranges::copy(activeTargets.View(), units[unit].targets.begin());
    return units[unit].targetCount = activeTargets.count;
}

// Every target's status lands before any takes damage.
void CUnitCtrl::SetActiveSkill(int unit, int skillIndex) {
    const _SKILLINFO& skill = units[unit].Skill(skillIndex);
    // Misses are marked in a copy, which leaves activeTargets intact.
    SlotList targets = activeTargets;
    for (int32_t& target : targets.View()) {
        if (Strikes(skill) && !LandActiveStatus(unit, target, skill)) target = kEvaded;
    }
    for (const int target : targets.View()) {
        if (target != kEvaded) LandActiveHit(unit, target, skill);
    }
    // Evaded entries still count, so the caster gets its own buff even if the whole list missed.
    if (targets.count > 0) ApplyBuffs(unit, skill, targets, kAnyRole);
    ShowStatusTexts();
}

// False when the target evades the whole skill.
bool CUnitCtrl::LandActiveStatus(int unit, int target, const _SKILLINFO& skill) {
    // Returning true skips only the status: the target still takes the hit, without a resistance
    // or evasion draw.
    if (!ApplySpecialEffect(unit, target, skill)) return true;
    const int effect = EffectOf(skill);
    const bool resisted = Resists(unit, target, effect);
    if (SideOf(unit) != SideOf(target) && Roll(AvoidChance(unit, target))) {
        ShowEffect(FX_TEXT, target, WORD_MISS);
        return false;
    }
    if (effect == SE_NONE || resisted) return true;

    const bool stored = units[target].AddStatus(effect, 0, skill.duration);
    // Process reads this before it wakes a sleeper that was hit. The first caster recorded is kept
    // until the value is -1 again.
    if (stored && effect == SE_SLEEP && g_ActiveSleepUnit == -1) g_ActiveSleepUnit = unit;
    QueueStatusText(target, effect, 0);
    return true;
}

void CUnitCtrl::LandActiveHit(int unit, int target, const _SKILLINFO& skill) {
    // Without power there is no damage, reaction or flinch, only healing.
    if (skill.power <= 0) return Heal(unit, target, skill, 0);

    const int damage = SkillDemageCtrl(unit, target, skill.power, 0);
    if (damage > 0) Wound(target, damage);
    if (damage > 0 && units[target].hp <= 0) {
        Die(target, Repeat::Freely);
    } else if (damage >= 0) {
        for (const int index : kPassives) {
            const _SKILLINFO& reaction = units[target].Skill(index);
            // A passive aimed at the attacker is given the damage, which a reflect takes its share
            // from, and the attacker that Choose noted. No ledger limits these answers, unlike
            // those in ReactToPassive.
            if (reaction.targetMode == TG_ATTACKER) {
                SetSkill(target, index, damage, units[target].lastAttacker);
            } else if (reaction.trigger == TR_WHEN_HIT) {
                SetSkill(target, index);
            }
            FireIfWeakened(target, index);
        }
        Flinch(unit, target);
    }
    Heal(unit, target, skill, damage);
}

// A buff for the side that the skill aims at reaches its targets; one for the other side reaches all of that side.
void CUnitCtrl::ApplyBuffs(int unit, const _SKILLINFO& skill, const SlotList& targets, int allyRole) {
    const bool aimsAtAllies = InRange(skill.targetMode, TG_FIRST_ALLY, TG_ALLY_ALL);
    const SlotList allies = aimsAtAllies ? targets : PresentOn(SideOf(unit));
    const SlotList foes = skill.targetMode < TG_FIRST_ENEMY2 ? PresentOn(Opposing(SideOf(unit))) : targets;

    for (int row = 0; row < kBuffRows; ++row) {
        const auto give = [&](int slot, int amount) {
            // An amount of zero means that this row holds nothing for that party.
            if (slot != kEvaded && amount != 0) GiveBuff(slot, skill.buffType[row], amount, skill.buffDuration[row]);
        };
        if (skill.buffType[row] < 1) continue;
        give(unit, skill.buffCaster[row]);
        for (const int ally : allies.View()) {
            // The role test must come second. Evaded entries occur only in lists passed with
            // kAnyRole, and there the first test keeps -1 from being used as an index into units.
            if (allyRole == kAnyRole || units[ally].Row().role == allyRole) give(ally, skill.buffAlly[row]);
        }
        for (const int foe : foes.View()) give(foe, skill.buffEnemy[row]);
    }
}
