// Hits, healing and death. The order of the random draws is part of the rules: a seed replays a battle.

#include <algorithm>

#include "battle/EffectCtrl.h"
#include "battle/Ledger.h"
#include "battle/Stats.h"
#include "battle/UnitCtrl.h"
#include "core/UnitInfo.h"

namespace {

constexpr int kBlindPenalty = 50;
// This and the two shares below are divisors, not percentages: a defence of 400 counts as 50 while
// its owner burns.
constexpr int kBurnedDefenceShare = 8;
constexpr int kRaidWoundShare = 100;
constexpr int kPoisonShare = 5;
constexpr int kFasterStrikesAgainChance = 40;
constexpr int kStruckCharge = 30;
constexpr int kLastSurvivorChance = 5;  // in an ally-died skill: it waits until one unit is left

// Adds in 64 bits so that Saturate receives the true sum and not one that has already wrapped.
void Accumulate(int32_t& total, int32_t amount) { total = Saturate(int64_t{total} + amount); }

// A tenth of the force gets through any defence.
int32_t PastDefence(int32_t force, int32_t defence) {
    // Force 100 against defence 80 leaves 20; against 150 it leaves 10.
    return force > defence ? Saturate(int64_t{force} - defence) : force / 10;
}

// Half the speed joins the damage before the factor: damage 100 with speed 40 gives 180.
int32_t CriticalDamage(int32_t damage, int32_t speed) { return Saturate((int64_t{damage} + speed / 2) * 3 / 2); }

}  // namespace

void CUnitCtrl::ShowEffect(int type, int slot, int value) const {
    g_EffectCtrl->Create(type, units[slot].x, units[slot].y, value);
}

void CUnitCtrl::ShowImpact(int target, bool critical, int flip) const {
    if (!critical) return ShowEffect(FX_HIT, target, IsEnemySlot(target) ? 0 : 1);
    ShowEffect(FX_CRITICAL, target, flip);
    ShowEffect(FX_TEXT, target, WORD_CRITICAL);
}

int CUnitCtrl::AvoidChance(int attacker, int target) const {
    const int avoid = GetTotatlAvoid(target);
    // The attacker's blindness raises the target's chance: 20 becomes 70, held to the cap.
    return units[attacker].Has(SE_BLIND) ? std::min(avoid + kBlindPenalty, kPercentStatCap) : avoid;
}

int CUnitCtrl::DefenceAgainst(int attacker, int target) const {
    int defence = GetTotalDef(target);
    // Pierce comes off before the burn: defence 200 with pierce 30 is 140, and 17 if the target
    // burns. Pierce above 100 would turn the defence negative, hence the floor.
    if (const int pierce = GetTotalDirectAtk(attacker); pierce > 0)
        defence = std::max(0, Percent(defence, 100 - pierce));
    return units[target].Has(SE_BURN) ? defence / kBurnedDefenceShare : defence;
}

// A raid enemy loses a hundredth of the damage while the raid score takes all of it: 250 costs it
// 2 HP and scores 250. HP can end below 0 here, so callers check for death afterwards.
void CUnitCtrl::Wound(int target, int damage) {
    const bool enemy = IsEnemySlot(target);
    units[target].LoseHP(enemy && IsRaid() ? damage / kRaidWoundShare : damage);
    if (enemy) Accumulate(g_RaidDemage, damage);
}

bool CUnitCtrl::EarnsExtraAttack(int slot, int speed, int targetSpeed) const {
    // Drawn even when speed or status already settles the answer, so the sequence of draws does
    // not depend on them. Speed 130 against 60 is certain; 100 against 60 needs the roll.
    const bool lucky = Roll(kFasterStrikesAgainChance);
    return speed > int64_t{2} * targetSpeed || (speed > targetSpeed && lucky) || units[slot].Has(SE_EXTRA_ATTACK);
}

// Settles one hit per call, for the target at hitCursor. The draws run critical, avoid, guard, so
// a miss has already used up the critical draw.
void CUnitCtrl::HitCheck(int slot) {
    _BATTLEUNIT& attacker = units[slot];
    const int target = attacker.targets[attacker.hitCursor];
    const int attack = GetTotalAtk(slot);
    int damage = PastDefence(attack, DefenceAgainst(slot, target));
    const bool critical = Roll(GetTotalCri(slot));
    if (critical) damage = CriticalDamage(damage, GetTotalSPD(slot));

    const bool asleep = units[target].Has(SE_SLEEP);
    // A sleeping target can neither avoid nor guard, makes neither draw and takes double damage. A
    // unit that strikes itself cannot miss.
    if (!asleep && target != slot && Roll(AvoidChance(slot, target))) {
        ShowEffect(FX_TEXT, target, WORD_MISS);
    } else {
        if (asleep) {
            damage = Percent(damage, 200);
        } else if (Roll(GetTotalGuard(target))) {
            damage /= 2;
            ShowEffect(FX_TEXT, target, WORD_GUARD);
        }
        const bool burning = attacker.Has(SE_BURN);
        // The burn may bring the attacker to 0 HP, but its death waits until the blow has landed.
        if (burning) BurnAttacker(slot, attack);
        // Immunity brings the damage to 0 but still lets the hit set off passives and reactions.
        LandAttack(slot, target, units[target].Has(SE_ATTACK_IMMUNE) ? 0 : damage);
        ShowImpact(target, critical, IsEnemySlot(target) ? 1 : 0);
        // A second firing, after the one in LandAttack, this time without damage or target handed
        // over.
        if (attacker.Has(SE_RETRIGGER)) FirePassives(slot, TR_AFTER_HIT);
        if (burning && attacker.hp < 1) Die(slot, Repeat::OncePerTurn);
    }
    if (++attacker.hitCursor >= attacker.hitCount) attacker.hitCursor = attacker.hitCount = 0;
}

// Takes half the attack value, untouched by defence or criticals. Unlike Wound it costs a raid
// enemy the full amount, and it counts as damage dealt by the burning unit.
void CUnitCtrl::BurnAttacker(int slot, int attack) {
    const int burn = attack / 2;
    ShowEffect(FX_DAMAGE, slot, burn);
    units[slot].LoseHP(burn);
    units[slot].hp = std::max(units[slot].hp, 0);
    Accumulate(damageDealt[slot], burn);
    if (IsEnemySlot(slot)) Accumulate(g_RaidDemage, burn);
}

void CUnitCtrl::LandAttack(int attacker, int target, int damage) {
    // The speeds from before the hit's reactions decide the extra attack.
    const int speed = GetTotalSPD(attacker);
    const int targetSpeed = GetTotalSPD(target);
    ShowEffect(FX_DAMAGE, target, damage);
    Wound(target, damage);
    Accumulate(damageDealt[attacker], damage);
    // Comes before the death check, so a killing blow sets off these passives too.
    FirePassives(attacker, TR_AFTER_HIT, damage, target);
    if (units[target].hp < 1) {
        units[target].hp = 0;
        // Leaving here keeps a dead target from reacting or countering, and the attacker from
        // gaining an extra attack on it.
        return Die(target, Repeat::OncePerTurn);
    }

    ReactToAttack(target, damage);
    _BATTLEUNIT& unit = units[attacker];
    // The order matters to the random sequence: two-target units skip the roll, while a unit
    // already granted its extra attack still makes it.
    if (!unit.Has(SE_TWO_TARGETS) && EarnsExtraAttack(attacker, speed, targetSpeed) && unit.extraAttackTarget == -1) {
        unit.extraAttackTarget = target;
        AddAction(attacker, ACT_ATTACK);
    }
    if (unit.counterTarget == -1 && units[target].Has(SE_COUNTER)) ProvokeCounter(attacker, target);
}

void CUnitCtrl::ReactToAttack(int target, int damage) {
    _BATTLEUNIT& unit = units[target];
    for (const int index : kPassives) {
        const _SKILLINFO& skill = unit.Skill(index);
        if (skill.trigger == TR_WHEN_HIT) {
            SetSkill(target, index, damage, skill.targetMode == TG_ATTACKER ? unit.lastAttacker : -1);
        }
        FireIfWeakened(target, index);
    }
    AddAction(target, ACT_HIT);
    // 30 points, or 15 while slowed.
    unit.ChargeGauge(unit.Has(SE_SLOW) ? kStruckCharge / 2 : kStruckCharge);
}

void CUnitCtrl::ProvokeCounter(int attacker, int target) {
    // Any value but -1 marks the counter as used; the attacker's own slot serves.
    units[attacker].counterTarget = attacker;
    // The roles turn round: when the counter lands, the first attacker's passives that aim at
    // TG_ATTACKER find the countering unit here.
    units[attacker].lastAttacker = target;
    units[target].targetCount = 1;
    units[target].targets[0] = attacker;
    AddAction(target, ACT_WAIT);
    QueueApproach(target, BattleUnitPos[attacker]);
}

// Returns the damage and books it as dealt, but leaves the target's HP to the caller. Attack 300,
// INT 100 and power 150 make a force of 525, which defence 125 cuts to 400. Guard is drawn before
// avoid here, the reverse of HitCheck.
int CUnitCtrl::SkillDemageCtrl(int caster, int target, int power, int allowAvoid) {
    const int64_t might = int64_t{GetTotalAtk(caster)} + GetTotalINT(caster) / 2;
    const int force = Truncate(static_cast<float>(might * power) / 100.0F);
    int damage = PastDefence(force, DefenceAgainst(caster, target));
    const bool critical = Roll(GetTotalCri(caster));
    if (critical) damage = CriticalDamage(damage, GetTotalSPD(caster));

    if (!units[target].Has(SE_SLEEP)) {
        if (Roll(GetTotalGuard(target))) {
            damage /= 2;
            ShowEffect(FX_TEXT, target, WORD_GUARD);
        }
        if (allowAvoid != 0 && caster != target && Roll(AvoidChance(caster, target))) {
            ShowEffect(FX_TEXT, target, WORD_MISS);
            return 0;
        }
    }
    // Guarding can halve 1 to 0; a force of 20 then still does 2. Immunity is applied after this,
    // so that its 0 stands.
    if (damage <= 0) damage = force / 10;
    if (units[target].Has(SE_ATTACK_IMMUNE)) damage = 0;
    Accumulate(damageDealt[caster], damage);
    ShowEffect(FX_DAMAGE, target, damage);
    ShowImpact(target, critical, 0);
    return damage;
}

// Returns the amount without adding it to the target's HP. healType picks what healValue is a
// percentage of; an unlisted type leaves 0, which shows no effect.
int CUnitCtrl::HealingCtrl(int caster, int target, int healType, int healValue, int amount) {
    int source = 0;
    switch (healType) {
        case HEALTYPE_DEMAGE: source = amount; break;
        case HEALTYPE_ATTACK: source = GetTotalAtk(caster); break;
        case HEALTYPE_HP: source = units[caster].maxHP; break;
        case HEALTYPE_RERIRTH: source = units[target].reviveHP; break;
    }
    const int healed = Percent(source, healValue);
    if (healed > 0) ShowEffect(FX_HEAL, target, healed);
    return healed;
}

// A fifth of what is left, so it never takes the last point.
void CUnitCtrl::SufferDamageOverTime(int slot) {
    _BATTLEUNIT& unit = units[slot];
    AddAction(slot, ACT_HIT);
    // Rounds down, so 12 HP lose 2 and fewer than 5 lose none. The death below is thus for a unit
    // that came in without HP.
    const int damage = unit.hp / kPoisonShare;
    ShowEffect(FX_DAMAGE, slot, damage);
    Wound(slot, damage);
    if (unit.hp > 0) return;
    unit.hp = 0;
    Die(slot, Repeat::Freely);
}

void CUnitCtrl::Die(int slot, Repeat repeat) {
    _BATTLEUNIT& unit = units[slot];
    if (!unit.Present() || unit.mourned) return;
    // Set before the passives run, so that one leading back to Die does not set off the same death
    // twice.
    unit.mourned = true;
    FireDeathPassives(slot, repeat);
    CheckTeamDeath(slot);
    AddAction(slot, ACT_DEATH);
}

void CUnitCtrl::FireDeathPassives(int slot, Repeat repeat) {
    for (const int index : kPassives) {
        if (units[slot].Skill(index).trigger != TR_ON_DEATH) continue;
        // Freely skips the ledger and leaves no claim in it.
        if (repeat == Repeat::Freely || g_TurnAttack.Claim(slot, index)) SetSkill(slot, index);
    }
}

// Rebuilds both lists from the units present now, filed under the side of the passive's owner.
void CUnitCtrl::MakeTeamDeathCheckList() {
    allyDiedList = {};
    enemyDiedList = {};
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        if (!units[slot].Present()) continue;
        for (const int index : kPassives) {
            const int trigger = units[slot].Skill(index).trigger;
            if (trigger == TR_ENEMY_DIED) enemyDiedList[SideOf(slot)].Add(slot);
            if (trigger == TR_ALLY_DIED) allyDiedList[SideOf(slot)].Add(slot);
        }
    }
}

// A listed unit's passives go on firing after its own death.
void CUnitCtrl::CheckTeamDeath(int deadUnit) {
    const int side = SideOf(deadUnit);
    // Counted anew at each check, since a skill set just before may have changed someone's HP. The
    // dead unit is still present but drops out through its HP of 0.
    const auto survivors = [&] {
        return std::ranges::count_if(std::span(units).subspan(FirstSlot(side), kSideSlots),
                                     [](const _BATTLEUNIT& unit) { return unit.Present() && unit.hp > 0; });
    };
    for (const int ally : allyDiedList[side].View()) {
        for (const int index : kPassives) {
            const _SKILLINFO& skill = units[ally].Skill(index);
            if (skill.trigger != TR_ALLY_DIED || (skill.chance == kLastSurvivorChance && survivors() != 1)) continue;
            // The claim names the dead unit and the passive's index, not the ally, so allies with
            // such a passive at the same index share one claim per death. The survivor test comes
            // first, so failing it uses up no claim.
            if (g_teamDeath.Claim(deadUnit, index)) SetSkill(ally, index);
        }
    }
    for (const int foe : enemyDiedList[Opposing(side)].View()) FirePassives(foe, TR_ENEMY_DIED);
}
