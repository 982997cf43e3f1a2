// The rules of a fight, on units and skills made for each case.

#include "battle/BattleFixture.h"
#include "battle/EffectCtrl.h"
#include "battle/Ledger.h"
#include "battle/SkillEffectCtrl.h"
#include "core/Inventory.h"
#include "core/UnitInfo.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "server/Guild.h"

using testing::ElementsAre;

namespace {

constexpr int kHero = 0;
constexpr int kFoe = kFirstEnemySlot;
constexpr int kNoLuck = 99;  // a draw that fails every chance
// With 100 attack and no defence a plain hit takes 100 of 1000 points, so the expected numbers
// below can be read as whole hits or as percentages. At speed 100 against 100 there is no extra
// attack.
const _UNITINFO kPlain{.grade = 3, .HP = 1000, .ATK = 100, .SPD = 100, .role = 1};

// Skill rows hold a status shifted by an offset, while units carry the plain SE_ value. A status
// meant for a row's status column goes through here.
constexpr int16_t Column(int status) { return static_cast<int16_t>(status - kStatusColumnOffset); }

// A passive that leaves one more SE_INT on its owner each time it fires.
_SKILLINFO Tally(int16_t trigger, int16_t chance = 0) {
    // The mark lasts 99 rounds, so it does not run out while a test counts. What chance means
    // depends on the trigger: a probability for a turn, but a percentage of hit points for
    // TR_HP_BELOW.
    return {.kind = kPassiveSkillKind,
            .trigger = trigger,
            .chance = chance,
            .targetMode = TG_SELF,
            .targetCount = 1,
            .buffType = {SE_INT},
            .buffCaster = {1},
            .buffDuration = {99}};
}

// Power is a percentage of the caster's attack, so 100 takes 100 points from a plain target and 1
// takes a single point. A target count of 9 covers the side.
_SKILLINFO Blast(int16_t trigger, int16_t power, int16_t chance = 0) {
    return {.kind = kPassiveSkillKind,
            .trigger = trigger,
            .chance = chance,
            .targetMode = TG_ENEMY_ALL,
            .targetCount = 9,
            .power = power};
}

// Tests set up a small battle with Place, Teach and Afflict, then drive it at one of three depths:
// Hit and Cast apply one blow directly, ActionCheck queues a whole turn, and PlayOut runs the
// queues. The controller, the tables and the random source are shared globals, which is why Reset
// has to clear them before each case of a table.
class Rules : public BattleTest {
protected:
    Rules() { Reset(); }

    // One plain unit on each side of a battle whose end is only recorded.
    void Reset() {
        Record(PS_BATTLE);
        screen.messages.clear();
        random.fixed = kNoLuck;
        // Row 0 stays, so the first skill taught after a reset gets code 1.
        g_UnitInfo->skills.resize(1);
        g_EffectCtrl->Init();
        // Assigning an empty controller also drops its slots, so they must be allocated again
        // before a unit can be placed.
        ctrl = {};
        ctrl.AllocUnit(kBattleSlots);
        Place(kHero);
        Place(kFoe);
    }

    // Each slot gets a table row of its own, with the slot plus one as its code, so changing one
    // unit's row leaves the others alone. Placing again on a slot replaces both the row and the
    // unit.
    _BATTLEUNIT& Place(int slot, _UNITINFO row = kPlain, int level = 1, int hero = kNoHero) {
        row.code = static_cast<int16_t>(slot + 1);
        g_UnitInfo->units[slot] = row;
        ctrl.InsertBattleUnit(slot, row.code, hero, level);
        Unit(slot).extraAttackTarget = -1;
        ResetReactions();
        return Unit(slot);
    }
    // Attack, speed and the other totals are worked out from this row when they are needed, so a
    // test may change them after placing the unit. Hit points are taken at insertion and need a
    // new Place, or a change to the unit itself.
    _UNITINFO& Row(int slot) { return g_UnitInfo->units[slot]; }

    void Teach(int slot, int index, _SKILLINFO skill) {
        // The code is the index the row is about to get, so the size must be read before the row
        // is appended.
        Unit(slot).skills[index] = skill.code = static_cast<int16_t>(g_UnitInfo->skills.size());
        g_UnitInfo->skills.push_back(skill);
        // Skills that answer a death are found through this list, so it is rebuilt after each new
        // skill.
        ctrl.MakeTeamDeathCheckList();
    }
    // Tables below pass 0 for a unit without a status, so that one path serves marked and unmarked
    // units.
    void Afflict(int slot, int type, int value = 0, int rounds = 2) {
        Unit(slot).AddStatus(type, value, rounds);
        ctrl.SortSkillOrder(slot);
    }
    // Counts status slots, not strength: two statuses of the same type count as 2 even where just
    // the stronger has an effect.
    static int Count(int slot, int type = SE_INT) {
        return static_cast<int>(std::ranges::count(Unit(slot).statuses, type, &StatusSlot::statusType));
    }
    static std::vector<int> Queue(int slot) {
        std::vector<int> codes;
        for (const QueuedAction& action : Unit(slot).queue) codes.push_back(action.queueCode);
        return codes;
    }

    // What one normal hit takes from the target.
    int Hit(int attacker = kHero, int target = kFoe) {
        // The target and the last attacker are filled in by hand because no turn has chosen them.
        // The result is the loss of hit points, which can be far less than the damage recorded, as
        // in a raid.
        const int before = Unit(target).hp;
        Unit(attacker).targets[0] = target;
        Unit(target).lastAttacker = attacker;
        ctrl.HitCheck(attacker);
        return before - Unit(target).hp;
    }
    // Chooses the targets before applying the skill to them. Neither a full gauge nor the cut-in
    // is needed this way.
    void Cast(int slot) {
        ctrl.SetActiveTarget(slot, Unit(slot).skills[SK_ACTIVE]);
        ctrl.SetActiveSkill(slot, SK_ACTIVE);
    }
    void PlayOut() {
        // Slots take turns within each frame, so reactions of different units overlap as they do
        // in a battle. The number of frames is fixed: a queue longer than this would be left
        // unfinished and its expectations would fail.
        for (int frame = 0; frame < 1000; ++frame) {
            for (int slot = 0; slot < kBattleSlots; ++slot) ctrl.Process(slot);
        }
    }

    CUnitCtrl& ctrl = *g_UnitCtrl;
    CGame game;
};

TEST_F(Rules, TheThreeFamiliesOfTotalsWorkedByHand) {
    const _UNITINFO kRow{.grade = 3, .HP = 2000, .ATK = 300, .DEF = 100, .SPD = 150, .INT = 200, .Cri = 70};
    const int hero = Recruit(1, 11);  // level 11 doubles a stat
    g_Inventory->heroes[hero].rebirth = 2;
    g_Inventory->heroes[hero].fusion = 1;
    g_Inventory->heroes[hero].extraUpgrade = 1;
    g_Inventory->itemData[0] = {.code = 1, .ATK = 50, .DEF = -5, .Cri = 15, .kind = IK_EQUIP};
    Wear(hero, 1, 11, 2);  // ATK 100 by its level, 160 with its fusions
    g_BuildGetATK = g_BuildGetINT = 15;
    g_BuildGetSPD = 10;
    g_GuildLv = 5;
    Place(kHero, kRow, 11, hero).leader = 1;

    EXPECT_EQ(ctrl.GetTotalAtk(kHero, TM_BASE), 600);
    EXPECT_EQ(ctrl.GetTotalAtk(kHero), 1656);  // (600 * 1.2 + 200 + 300 + 160) * 1.2
    // The bonus is what remains after the base is taken off: 1656 - 600 = 1056.
    EXPECT_EQ(ctrl.GetTotalAtk(kHero, TM_BONUS), 1056);
    // The item counts with 100 instead of 160 here: (720 + 200 + 300 + 100) * 1.2 = 1584.
    EXPECT_EQ(ctrl.GetTotalAtk2(hero), 1584);  // the item's fusions do not count
    EXPECT_EQ(ctrl.GetTotalATK3(hero), 1484);  // (600 + 500) * 1.2 + 160 + 1 + 3
    EXPECT_EQ(ctrl.GetTotalINT3(hero), 1296);
    // The doubled defence is 200, and just the guild's 5 percent applies: (200 * 1.2 + 500) * 1.05
    // = 777. The item's -5 would show as a smaller total if it were added.
    EXPECT_EQ(ctrl.GetTotalDef(kHero), 777);  // a negative bonus is no bonus
    // The doubled hit points are 4000, and (4000 * 1.2 + 3000) * 1.05 = 8190.
    EXPECT_EQ(ctrl.GetTotalHP(kHero), 8190);
    EXPECT_EQ(ctrl.GetTotalHP2(hero), 8190);
    EXPECT_EQ(ctrl.GetTotalSPD(kHero), 884);
    EXPECT_EQ(ctrl.GetTotalSPD2(hero), 884);
    EXPECT_EQ(ctrl.GetTotalSPD3(hero), 964);
    EXPECT_EQ(ctrl.GetTotalCri(kHero), 80);
    EXPECT_EQ(ctrl.GetTotalCri2(hero), 85);
    EXPECT_EQ(ctrl.GetTotalATK3(-1), 0);

    ctrl.summoner[SIDE_TEAM] = kHero;
    ctrl.Summon(SIDE_TEAM);
    EXPECT_EQ(Unit(6).maxHP, 2000);
    // The summon takes half of its owner's sum before the percentages are applied, and the owner's
    // 300 is not part of that sum.
    EXPECT_EQ(ctrl.GetTotalAtk(6), 648);  // (720 + 200 + 160) / 2 * 1.2
    EXPECT_EQ(ctrl.GetTotalSPD(6), 116);  // (384 + 200) / 2 * 0.4
    EXPECT_EQ(ctrl.GetTotalCri(6), 42);

    Afflict(kHero, SE_ATK, 50);
    Afflict(kHero, SE_WEAKEN);
    // The boost and the weakening multiply: 1656 * 1.5 * 0.6 = 1490.4, cut to 1490.
    EXPECT_EQ(ctrl.GetTotalAtk(kHero), 1490);
    EXPECT_EQ(ctrl.GetTotalCri(kHero), 45);
    EXPECT_EQ(ctrl.GetTotalSPD(kHero), 884);
}

TEST_F(Rules, ARivalFightsWithItsUploadedTotalsEvenAfterARowSwap) {
    g_BattleState = BS_PVP;
    // The uploaded totals are indexed from the first enemy slot, so entry 3 belongs to the unit
    // inserted in slot 12.
    g_OppBattleInfo[3] = {.ATK = 5000, .Avoid = 30, .Guard = 30};
    Place(12);
    Place(15);
    EXPECT_EQ(ctrl.GetTotalAtk(12), 5000);
    EXPECT_EQ(ctrl.GetTotalAtk(15), 50) << "a summon without an owner keeps its own";

    // The owner is set before the swap on purpose. Afterwards slot 12 holds the other unit, so the
    // summon can reach 2500 only if the owner's slot has been moved along with it.
    ctrl.enemySummonOwner = 12;
    ctrl.damageDealt[12] = 7;
    Afflict(15, SE_AVOID, 10);
    Afflict(15, SE_GUARD, 10);
    ctrl.SwapRows(SIDE_ENEMY);
    EXPECT_EQ(ctrl.GetTotalAtk(9), 5000);
    // The unit stands in slot 9 but still remembers the slot it was inserted in. That is how its
    // uploaded totals are found after the swap, while the damage it has dealt moves to its new
    // index.
    EXPECT_EQ(Unit(9).slot, 12);
    EXPECT_EQ(ctrl.damageDealt[9], 7);
    EXPECT_EQ(ctrl.GetTotalAtk(15), 2500);
    // The two chances are combined differently: avoidance halves the owner's 30 and the summon's
    // 10 together, (30 + 10) / 2 = 20, while guard halves the owner's share alone, 30 / 2 + 10 =
    // 25.
    EXPECT_EQ(ctrl.GetTotatlAvoid(15), 20);
    EXPECT_EQ(ctrl.GetTotalGuard(15), 25);
}

TEST_F(Rules, ABookInTheFirstRowOfTheBagCounts) {
    // The skill is given to the other unit just to create skill row 1, which the book then hands
    // to the hero. The book lies at index 0 of the bag, an index that must not be taken for no
    // book.
    Teach(kFoe, 1, Tally(TR_WHEN_HIT));
    const int hero = Recruit(1, 1);
    Wear(hero, SKILL_ITEM_BASE + 1);
    EXPECT_EQ(Place(kHero, kPlain, 1, hero).skills[kBookPassive], 1);
}

TEST_F(Rules, NormalHitsWorkedByHand) {
    struct Case {
        const char* name;
        _UNITINFO attacker;
        _UNITINFO target;
        int attackerStatus;
        int targetStatus;
        std::deque<int> draws;  // critical, avoid, guard, extra attack
        int damage;
    };
    // A draw succeeds when it is below the chance: with 10, a draw of 9 guards and a draw of 10
    // does not avoid. The tenth is the least that defence leaves of 100 attack. Pierce 50 halves
    // the defence of 150 to 75 and leaves 25. The critical counts defence 200 as 150: (1000 - 150)
    // * 1.5 = 1275. Blindness adds 50 to the target's avoidance, so 20 becomes 70, and 40 becomes
    // 90 but stops at 80. A sleeper can neither avoid nor guard, so two draws are skipped and the
    // hit is doubled.
    const Case cases[] = {
        {"a tenth gets through", {.ATK = 100}, {.DEF = 150}, 0, 0, {0, 0, 0, 0}, 10},
        {"pierce", {.ATK = 100, .DirectAtk = 50}, {.DEF = 150}, 0, 0, {0, 0, 0, 0}, 25},
        {"critical", {.ATK = 1000, .SPD = 101, .Cri = 10}, {.DEF = 200}, 0, 0, {9, 0, 0, 0}, 1275},
        {"guard", {.ATK = 101}, {.Avoid = 10, .Guard = 10}, 0, 0, {0, 10, 9, 0}, 50},
        {"avoid", {.ATK = 100}, {.Avoid = 10}, 0, 0, {99, 9}, 0},
        {"blind misses", {.ATK = 100}, {.Avoid = 20}, SE_BLIND, 0, {0, 69}, 0},
        {"but at most 80 in 100", {.ATK = 100}, {.Avoid = 40}, SE_BLIND, 0, {0, 80, 0, 0}, 100},
        {"asleep", {.ATK = 100}, {.Avoid = 80, .Guard = 80}, 0, SE_SLEEP, {0, 0}, 200},
        {"burning target", {.ATK = 100}, {.DEF = 400}, 0, SE_BURN, {0, 0, 0, 0}, 50},
        {"weakened", {.ATK = 100}, {}, SE_WEAKEN, 0, {0, 0, 0, 0}, 60},
        {"invulnerable", {.ATK = 100}, {}, 0, SE_ATTACK_IMMUNE, {0, 0, 0, 0}, 0},
        {"two targets draw no extra attack", {.ATK = 100}, {}, SE_TWO_TARGETS, 0, {0, 0, 0}, 100},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Place(kHero, test.attacker);
        // The rows of this table leave out hit points, so the target is given enough to survive
        // the largest hit.
        Place(kFoe, test.target).hp = 5000;
        Afflict(kHero, test.attackerStatus);
        Afflict(kFoe, test.targetStatus);
        random.queued = test.draws;
        const int64_t before = random.drawn;
        EXPECT_EQ(Hit(), test.damage);
        // The number of draws is part of the rule. An additional or skipped draw would shift the
        // meaning of those after it, and it fails here even where the damage comes out right.
        EXPECT_EQ(random.drawn - before, std::ssize(test.draws));
    }
}

// Guard is drawn before avoidance here, the reverse of a normal hit. The strength before defence
// is 1800: 1800 - 200 = 1600, and a critical gives (1800 - 150) * 1.5 = 2475.
TEST_F(Rules, SkillDamageDrawsCriticalThenGuardThenAvoid) {
    Place(kHero, {.ATK = 1000, .SPD = 100, .INT = 401, .Cri = 10});
    Place(kFoe, {.DEF = 200, .Avoid = 10, .Guard = 10});
    const auto damage = [this](std::deque<int> draws, int allowAvoid = 1) {
        random.queued = std::move(draws);
        return ctrl.SkillDemageCtrl(kHero, kFoe, 150, allowAvoid);
    };
    EXPECT_EQ(damage({10, 10, 10}), 1600);
    EXPECT_EQ(damage({9, 10, 10}), 2475);
    EXPECT_EQ(damage({10, 9, 10}), 800);
    EXPECT_EQ(damage({10, 10, 9}), 0);
    // With avoidance disallowed, the same draw of 9 that made the skill miss now lets the full
    // 1600 through.
    EXPECT_EQ(damage({10, 10, 9}, 0), 1600);
    // The five calls add up: 1600 + 2475 + 800 + 0 + 1600. The avoided one adds nothing.
    EXPECT_EQ(ctrl.damageDealt[kHero], 6475);
}

// Values near the 32-bit limit have to be multiplied by percentages, which would wrap in 32-bit
// arithmetic. The raid target loses a hundredth of the damage, while the raid score takes it in
// full.
TEST_F(Rules, RaidSizedNumbersNeitherWrapNorWoundInFull) {
    g_BattleState = BS_RAID_GUILD;
    Row(kHero).ATK = 2'000'000'000;
    Place(kFoe, {.HP = 2'000'000'000});
    Teach(kFoe, 1, Tally(TR_HP_BELOW, 50));
    EXPECT_EQ(Hit(), 20'000'000);
    EXPECT_EQ(g_RaidDemage, 2'000'000'000);
    // After the hit 99 percent of the hit points are left. A wrapped product could look like less
    // than 50 and fire the skill.
    EXPECT_EQ(Count(kFoe), 0);
    Hit();
    // Twice 2,000,000,000 does not fit in 32 bits, so the score stops at the largest value.
    EXPECT_EQ(g_RaidDemage, INT32_MAX);
    // The return value is half of the maximum, even though the target lacks just 40,000,000
    // points.
    EXPECT_EQ(ctrl.HealingCtrl(kFoe, kFoe, HEALTYPE_HP, 50, 0), 1'000'000'000);
}

TEST_F(Rules, AnExtraAttackComesOnceATurn) {
    struct Case {
        int speed;
        int draw;
        int status;
        int extra;
    };
    // Against a foe of speed 100, speed 200 gives a chance of 40: a draw of 39 succeeds and 40
    // fails. At 201 even a draw of 99 succeeds, at 100 even 0 fails, and the status works whatever
    // the speed. The second hit must add nothing to the queue.
    for (const Case& test :
         {Case{201, 99, 0, 1}, {200, 39, 0, 1}, {200, 40, 0, 0}, {100, 0, 0, 0}, {1, 99, SE_EXTRA_ATTACK, 1}}) {
        Reset();
        Row(kHero).SPD = test.speed;
        Afflict(kHero, test.status);
        random.fixed = test.draw;
        Hit();
        Hit();
        EXPECT_EQ(std::ssize(Queue(kHero)), test.extra) << test.speed << " drawing " << test.draw;
    }
}

// One turn of a plain attacker against a plain target, each marked by one status.
TEST_F(Rules, WhatEachStatusMakesOfATurn) {
    struct Case {
        const char* name;
        int attackerStatus;
        int targetStatus;
        int dealt;
        int taken;
        int attackerGauge;
        int targetGauge;
        int afterHits;
    };
    // A hit charges the attacker by 50 and its target by 30. Slowness halves the charge of the
    // unit that has it, and a counter-attack gives each side both, 50 + 30 = 80. Poison takes a
    // fifth of the 1000 hit points. An invulnerable target loses nothing, yet the hit still
    // charges both gauges and still counts as a hit for the after-hit skill.
    const Case cases[] = {
        {"plain", 0, 0, 100, 0, 50, 30, 1},
        {"slowed attacker", SE_SLOW, 0, 100, 0, 25, 30, 1},
        {"slowed target", 0, SE_SLOW, 100, 0, 50, 15, 1},
        {"poisoned", SE_DOT, 0, 100, 200, 50, 30, 1},
        {"stunned", SE_STUN, 0, 0, 0, 0, 0, 0},
        {"asleep", SE_SLEEP, 0, 0, 0, 0, 0, 0},
        {"burning", SE_BURN, 0, 100, 50, 50, 30, 1},
        {"retriggering", SE_RETRIGGER, 0, 100, 0, 50, 30, 2},
        {"striking again", SE_EXTRA_ATTACK, 0, 200, 0, 100, 60, 2},
        {"two targets, and only one there", SE_TWO_TARGETS, 0, 200, 0, 100, 60, 2},
        {"countered", 0, SE_COUNTER, 100, 100, 80, 80, 1},
        {"invulnerable target", 0, SE_ATTACK_IMMUNE, 0, 0, 50, 30, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Reset();
        Teach(kHero, 1, Tally(TR_AFTER_HIT));
        Afflict(kHero, test.attackerStatus);
        Afflict(kFoe, test.targetStatus);
        game.ActionCheck(kHero);
        PlayOut();
        EXPECT_EQ(kPlain.HP - Unit(kFoe).hp, test.dealt);
        EXPECT_EQ(kPlain.HP - Unit(kHero).hp, test.taken);
        EXPECT_EQ(Unit(kHero).skillGauge, test.attackerGauge);
        EXPECT_EQ(Unit(kFoe).skillGauge, test.targetGauge);
        EXPECT_EQ(Count(kHero), test.afterHits);
        EXPECT_EQ(Unit(kHero).Position(), BattleUnitPos[kHero]);
    }

    // In the table a slowed attacker still charges its target by the full 30. With a skill the
    // caster's slowness reaches the target's gauge too.
    Reset();
    Afflict(kHero, SE_SLOW);
    Teach(kHero, 1, Blast(TR_EVERY_TURN, 100));
    ctrl.SetSkill(kHero, 1);
    EXPECT_EQ(Unit(kFoe).skillGauge, 25) << "a slowed caster's skill charges what it hits less";
}

// Each occasion is played once for each trigger, on a fresh battle where the hero has just that
// skill. Comparing the number of marks with 0 or 1 catches a skill that fires on the wrong
// occasion as well as one that fires twice.
TEST_F(Rules, EachTriggerFiresOnItsOwnOccasionAndNoOther) {
    struct Occasion {
        const char* name;
        std::function<void()> happen;
        std::set<int> triggers;
    };
    // The second hit strikes a unit that is already dying, so a death reported again would leave a
    // second mark.
    const auto slay = [this](int attacker, int target) {
        Unit(target).hp = 1;
        Hit(attacker, target);
        Hit(attacker, target);  // a unit dies only once
    };
    const Occasion occasions[] = {
        {"battle start", [&] { game.StartPassiveCheck(); }, {TR_BATTLE_START, TR_START_FRONT}},
        {"own turn", [&] { game.ActionCheck(kHero); }, {TR_TURN_CHANCE, TR_ONCE_PER_TURN, TR_EVERY_TURN}},
        {"stunned turn",
         [&] {
             // A stunned unit still reaches the skills checked at the start of its turn, but not
             // TR_EVERY_TURN, which needs a turn it can act in.
             Afflict(kHero, SE_STUN);
             game.ActionCheck(kHero);
         },
         {TR_TURN_CHANCE, TR_ONCE_PER_TURN}},
        {"unlucky turn",
         [&] {
             // This replaces the draw of 49 set by the loop. Against a chance of 50, 49 succeeds
             // and 50 fails, and among the turn triggers just TR_TURN_CHANCE depends on it.
             random.fixed = 50;
             game.ActionCheck(kHero);
         },
         {TR_ONCE_PER_TURN, TR_EVERY_TURN}},
        {"hitting", [&] { Hit(); }, {TR_AFTER_HIT}},
        {"hit to 51%",
         [&] {
             Unit(kHero).hp = 610;
             Hit(kFoe, kHero);
         },
         {TR_WHEN_HIT}},
        {"hit to 50%",
         [&] {
             // The percentage is cut to a whole number: 609 - 100 = 509 counts as 50 percent and
             // fires, while 510 in the occasion above counts as 51 and does not.
             Unit(kHero).hp = 609;
             Hit(kFoe, kHero);
         },
         {TR_WHEN_HIT, TR_HP_BELOW}},
        {"hit by a skill",
         [&] {
             Teach(kFoe, 0, Blast(0, 100));
             Cast(kFoe);
         },
         {TR_WHEN_HIT}},
        {"dying", [&] { slay(kFoe, kHero); }, {TR_ON_DEATH, TR_ALLY_DIED}},
        {"an ally dying", [&] { slay(kFoe, 1); }, {TR_ALLY_DIED}},
        {"an enemy dying", [&] { slay(1, kFoe); }, {TR_ENEMY_DIED}},
    };
    for (const Occasion& occasion : occasions) {
        for (int16_t trigger = TR_TURN_CHANCE; trigger <= TR_AFTER_HIT; ++trigger) {
            Reset();
            // The ally gives the occasions someone who can die on the hero's side, and someone
            // other than the hero who can strike the foe down.
            Place(1);
            Teach(kHero, 2, Tally(trigger, 50));
            random.fixed = 49;
            occasion.happen();
            EXPECT_EQ(Count(kHero), occasion.triggers.count(trigger)) << occasion.name << ", trigger " << trigger;
        }
    }
}

TEST_F(Rules, AllyDiedSkillsShareOneGuardAndMayWaitForTheLastSurvivor) {
    for (const int slot : {1, 2, 3}) Place(slot);
    Teach(0, 1, Tally(TR_ALLY_DIED));
    Teach(1, 1, Tally(TR_ALLY_DIED));
    Teach(3, 2, Tally(TR_ALLY_DIED, 5));
    Row(kFoe).ATK = 5000;
    Hit(kFoe, 2);
    // The first ally in slot order takes the shared guard, so slot 1 gets nothing for the same
    // death. The skill in slot 3 holds back while other allies still stand.
    EXPECT_THAT((std::array{Count(0), Count(1), Count(3)}), ElementsAre(1, 0, 0));
    Hit(kFoe, 0);
    Hit(kFoe, 1);
    // Slot 0 also answers its own death and then the one after it, which makes 3. Slot 3 fires
    // once, when it is the last one left.
    EXPECT_THAT((std::array{Count(0), Count(1), Count(3)}), ElementsAre(3, 0, 1));
}

TEST_F(Rules, SkillsThatAnswerEachOtherComeToAnEnd) {
    // A threshold of 100 percent is met by any hit, so each blast sets off the other side's blast.
    for (const int slot : {kHero, kFoe}) Teach(slot, 1, Blast(TR_HP_BELOW, 1, 100));
    ctrl.SetSkill(kHero, 1);
    // Each blast takes one point, so the sum is also the number of blasts before the chain is cut
    // off.
    EXPECT_EQ(ctrl.damageDealt[kHero] + ctrl.damageDealt[kFoe], 256);
    EXPECT_GT(Queue(kFoe).size(), 24U);

    Reset();
    Teach(kHero, 1, Blast(TR_ENEMY_DIED, 100));
    Unit(kFoe).hp = 1;
    Hit();
    // The hit deals 100 and the blast set off by the death another 100 to the same fallen foe.
    // That second blow must not count as another death, or the skill would feed itself.
    EXPECT_EQ(ctrl.damageDealt[kHero], 200);
}

// Thirty percent of the damage comes back: 30 of a normal hit of 100, then 60 of an active skill's
// 200. A passive skill is not reflected, so the last total stays at 910.
TEST_F(Rules, ReflectionAnswersTheDamageThatWasHandedIn) {
    Teach(kFoe, 1, {.trigger = TR_WHEN_HIT, .targetMode = TG_ATTACKER, .status = Column(SE_REFLECT), .power = 30});
    Hit();
    EXPECT_EQ(Unit(kHero).hp, 970);
    Teach(kHero, SK_ACTIVE, Blast(0, 200));
    Cast(kHero);
    EXPECT_EQ(Unit(kHero).hp, 910);
    Teach(kHero, 1, Blast(TR_EVERY_TURN, 200));
    ctrl.SetSkill(kHero, 1);
    EXPECT_EQ(Unit(kHero).hp, 910);
}

TEST_F(Rules, ACounterAttackStrikesBackOnceAndBothGoHome) {
    Afflict(kHero, SE_COUNTER);
    Afflict(kFoe, SE_COUNTER);
    game.ActionCheck(kHero);
    PlayOut();
    EXPECT_EQ(Unit(kFoe).hp, 800) << "the counter-attack is countered, and there it ends";
    EXPECT_EQ(Unit(kHero).hp, 900);
    // The hero attacks, is struck back, and strikes back in turn: 50 + 30 + 50.
    EXPECT_EQ(Unit(kHero).skillGauge, 130);
    EXPECT_EQ(Unit(kHero).Position(), BattleUnitPos[kHero]);
    EXPECT_EQ(Unit(kFoe).Position(), BattleUnitPos[kFoe]);
}

// The unit that strikes back is the one that last chose the attacker as its target.
TEST_F(Rules, AReflectionAnswersTheCounterAttackerRatherThanAnAlly) {
    constexpr int kPartner = 1;
    Place(kPartner);
    Afflict(kFoe, SE_COUNTER);
    Teach(kPartner, 1, {.trigger = TR_WHEN_HIT, .targetMode = TG_ATTACKER, .status = Column(SE_REFLECT), .power = 100});
    game.ActionCheck(kPartner);
    PlayOut();
    EXPECT_EQ(Unit(kHero).hp, kPlain.HP);
    // The foe loses 100 to the partner's attack and 100 to the reflection of its own
    // counter-attack.
    EXPECT_EQ(Unit(kFoe).hp, kPlain.HP - 200);
}

TEST_F(Rules, AnAttackerThatBurnsAwayDies) {
    Afflict(kHero, SE_BURN);
    Unit(kHero).hp = 50;
    game.ActionCheck(kHero);
    PlayOut();
    EXPECT_EQ(Unit(kFoe).hp, 900);
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_BATTLE_END, BATTLE_LOST}));

    Reset();
    Afflict(kHero, SE_BURN);
    Afflict(kHero, SE_REVIVE);
    // Revival is armed by hand here, with its hit points, in place of the skill that would do it
    // on death.
    Unit(kHero).reviveState = REVIVE_ARMED;
    Unit(kHero).reviveHP = 500;
    Unit(kHero).hp = 50;
    game.ActionCheck(kHero);
    PlayOut();
    EXPECT_EQ(Unit(kHero).hp, 500);
    EXPECT_EQ(Unit(kHero).Position(), BattleUnitPos[kHero]) << "it gets up where it fell, and walks home";
}

TEST_F(Rules, AChargeAtAFallenTargetGivesWayToTheWalkHomeOrADeath) {
    for (const bool burnsAway : {false, true}) {
        Reset();
        // The ally keeps the hero's side standing when the hero burns away.
        Place(1);
        Afflict(kHero, SE_TWO_TARGETS);
        if (burnsAway) Afflict(kHero, SE_BURN);
        // With one point the foe falls to the first blow, so the second charge, queued at the same
        // foe, finds nobody to hit.
        Unit(kHero).hp = Unit(kFoe).hp = 1;
        game.ActionCheck(kHero);
        EXPECT_THAT(Queue(kHero), ElementsAre(ACT_MOVE, ACT_ATTACK, ACT_MOVE, ACT_ATTACK));
        PlayOut();
        // The 50 points the burning takes from the hero are entered as damage it dealt, on top of
        // the one blow of 100.
        EXPECT_EQ(ctrl.damageDealt[kHero], burnsAway ? 150 : 100);
        EXPECT_EQ(Unit(kHero).Present(), !burnsAway);
        EXPECT_EQ(Unit(kHero).Position() == BattleUnitPos[kHero], !burnsAway);
    }
}

TEST_F(Rules, AUnitRevivesOnceAndIsMournedForEachDeath) {
    Teach(kFoe, 1,
          {.trigger = TR_ON_DEATH,
           .targetMode = TG_SELF,
           .targetCount = 1,
           .status = Column(SE_REVIVE),
           .duration = 1,
           .healValue = 40});
    Teach(kHero, 1, Tally(TR_ENEMY_DIED));
    Row(kHero).ATK = 5000;
    Afflict(kFoe, SE_SLOW);
    Hit();
    PlayOut();
    // Forty percent of 1000 comes back. The statuses carried before the death are gone, and the
    // battle does not end for a death that is undone.
    EXPECT_EQ(Unit(kFoe).hp, 400);
    EXPECT_FALSE(Unit(kFoe).Has(SE_SLOW));
    EXPECT_THAT(screen.messages, ElementsAre());

    ResetReactions();
    Hit();
    PlayOut();
    EXPECT_EQ(Count(kHero), 2);
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_BATTLE_END, BATTLE_WON}));
}

// Back with no hit points, it could never be reached by a normal attack: every charge at it would turn back.
TEST_F(Rules, AUnitRevivesWithAtLeastOnePointAndCanBeStruckDown) {
    Teach(kFoe, 1, {.trigger = TR_ON_DEATH, .targetMode = TG_SELF, .targetCount = 1, .status = Column(SE_REVIVE)});
    Row(kHero).ATK = 5000;
    Hit();
    PlayOut();
    EXPECT_EQ(Unit(kFoe).hp, 1);
    game.ActionCheck(kHero);
    PlayOut();
    EXPECT_FALSE(Unit(kFoe).Present());
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_BATTLE_END, BATTLE_WON}));
}

TEST_F(Rules, AnAilmentLandsUnlessWardedOffResistedOrEvaded) {
    // The same target serves many pairs, so its statuses are emptied first. Draws stay at 99 in
    // the loops, which keeps chance out of the result.
    const auto lands = [this](int ailment, int ward) {
        Unit(kFoe).statuses = {};
        Afflict(kFoe, ward);
        Teach(kHero, SK_ACTIVE,
              {.targetMode = TG_ENEMY_ALL, .targetCount = 1, .status = Column(ailment), .duration = 1});
        Cast(kHero);
        return Unit(kFoe).Has(ailment);
    };
    for (const int ailment :
         {SE_SLOW, SE_DOT, SE_SLEEP, SE_BURN, SE_CONFUSE, SE_STUN, SE_WEAKEN, SE_SILENCE, SE_BLIND}) {
        for (int ward = SE_REFLECT; ward <= SE_BLIND_IMMUNE; ++ward) {
            // The immunities follow the ailments in the same order, 19 places later, except for
            // blindness, which has its own. An added status that breaks this spacing would change
            // which ward is expected here.
            const int own = ailment == SE_BLIND ? SE_BLIND_IMMUNE : ailment + 19;
            const bool immune = ward == own || ward == SE_DEBUFF_IMMUNE || ward == SE_ATTACK_IMMUNE;
            EXPECT_EQ(lands(ailment, ward), !immune) << ailment << " against " << ward;
        }
    }

    // A draw of 29 gets past a resistance of 10. With one more point of intellect than the caster
    // the resistance is 10 + 20 = 30, and the ailment fails. The last row has no resistance, so
    // avoidance of 30 has to stop it alone.
    random.fixed = 29;
    Row(kFoe).Regist = 10;
    EXPECT_TRUE(lands(SE_SLOW, SE_NONE));
    Row(kFoe).INT = 1;  // the wiser unit resists 20 more
    EXPECT_FALSE(lands(SE_SLOW, SE_NONE));
    Row(kFoe) = {.Avoid = 30};
    EXPECT_FALSE(lands(SE_SLOW, SE_NONE));
}

TEST_F(Rules, OnlyTheStrongestBoostAndPenaltyCountUntilTheyRunOut) {
    Afflict(kHero, SE_ATK, 10, 3);
    Afflict(kHero, SE_ATK, 30, 1);
    Afflict(kHero, SE_ATK, 30, 1);
    Afflict(kHero, SE_ATK, -10, 3);
    Afflict(kHero, SE_ATK, -20, 2);
    std::vector<int> totals;
    for (int round = 0; round < 4; ++round) {
        totals.push_back(ctrl.GetTotalAtk(kHero));
        ctrl.CountDownStatuses(kHero);
    }
    // The totals are 100 * 1.3 * 0.8 = 104, then 1.1 * 0.8 gives 88, then 1.1 * 0.9 gives 99, then
    // nothing is left. The weaker statuses wait underneath with their own rounds running, and two
    // equal boosts do not add up.
    EXPECT_THAT(totals, ElementsAre(104, 88, 99, 100));
}

TEST_F(Rules, AHitWakesASleeperButTheLullabysOwnDoesNot) {
    _SKILLINFO lullaby = Blast(0, 10);
    lullaby.status = Column(SE_SLEEP);
    Teach(kHero, SK_ACTIVE, lullaby);
    Cast(kHero);
    PlayOut();
    EXPECT_TRUE(ctrl.GetSturnState(kFoe));
    // With no unit recorded as just put to sleep, the next hit is free to wake it.
    g_ActiveSleepUnit = -1;
    Hit();
    PlayOut();
    EXPECT_FALSE(ctrl.GetSturnState(kFoe));
}

TEST_F(Rules, BuffRowsReachTheirGroups) {
    _UNITINFO caster = kPlain;
    caster.role = 2;
    Place(3, caster);
    Place(12);
    // The buff columns are read by position: entry 0 is defence for allies, entry 1 is gauge for
    // the caster, entry 2 is gauge taken from enemies. The limits show in the results: 950 + 80
    // stops at 1000 hit points, and a gain of 250 stops at a gauge of 200.
    _SKILLINFO skill{.targetMode = TG_ALLY_ROLE2,
                     .targetCount = 1,
                     .healType = HEALTYPE_ATTACK,
                     .healValue = 80,
                     .buffType = {SE_DEF, SE_GAUGE_UP, SE_GAUGE_DOWN},
                     .buffCaster = {0, 250},
                     .buffAlly = {20},
                     .buffEnemy = {0, 0, 50}};
    Teach(kHero, 1, skill);
    Unit(3).hp = 950;
    Unit(kFoe).skillGauge = 20;
    ctrl.SetSkill(kHero, 1);
    EXPECT_EQ(Unit(3).hp, 1000);
    EXPECT_EQ(Unit(kHero).skillGauge, 200);
    EXPECT_THAT((std::array{Count(kHero, SE_DEF), Count(3, SE_DEF)}), ElementsAre(0, 1));
    Teach(kHero, SK_ACTIVE, skill);
    Cast(kHero);
    EXPECT_THAT((std::array{Count(kHero, SE_DEF), Count(3, SE_DEF)}), ElementsAre(1, 2))
        << "an active ignores the role";

    // Aiming at the caster itself does not hold back the enemy column. The second enemy goes from
    // 80 to 30, and the first stops at 0.
    skill.targetMode = TG_SELF;
    Teach(kHero, 1, skill);
    Unit(12).skillGauge = 80;
    ctrl.SetSkill(kHero, 1);
    EXPECT_THAT((std::array{Unit(kFoe).skillGauge, Unit(12).skillGauge}), ElementsAre(0, 30));
}

TEST_F(Rules, TargetModes) {
    _UNITINFO caster = kPlain;
    caster.role = 2;
    for (const int slot : {3, 12, 15}) Place(slot, caster);
    // A unit that is dying still has its slot, but no mode may choose it.
    Place(10).action = ACT_DEATH;
    // The index is the target mode, so a mode added in the middle needs an entry at the same
    // place. The caster stands in slot 3, and 9 is the slot handed in.
    const std::vector<int> expected[] = {{15},        {3}, {0},      {3}, {0, 3}, {15}, {12},
                                         {15, 9, 12}, {9}, {15, 12}, {0}, {3},    {},   {}};
    const auto chosen = [this](int mode, int confusable) {
        SlotList list;
        ctrl.MakeTargetList(3, list, mode, 9, confusable);
        return std::vector<int>(list.View().begin(), list.View().end());
    };
    Afflict(3, SE_CONFUSE);
    random.fixed = 49;
    for (int mode = TG_FIRST_ENEMY; mode <= TG_HANDED; ++mode) EXPECT_EQ(chosen(mode, 0), expected[mode]) << mode;
    // A confused caster has the sides exchanged: enemy modes choose among its allies, leaving
    // itself out, and ally modes choose among the foes. This needs the last argument, which was 0
    // in the loop although the status was already there.
    EXPECT_THAT(chosen(TG_ENEMY_ALL, 1), ElementsAre(0));
    EXPECT_THAT(chosen(TG_ALLY_BACK, 1), ElementsAre(12));
    Unit(kHero).unitCode = 0;
    const int64_t before = random.drawn;
    EXPECT_THAT(chosen(TG_ENEMY_BACK, 1), ElementsAre(12)) << "nobody is confused alone";
    EXPECT_EQ(random.drawn - before, 201);

    Afflict(3, SE_TARGET_WEAKEST);
    Unit(12).maxHP = Unit(12).insertedHP = 100;
    EXPECT_EQ(ctrl.MakeTarget(3, TG_FIRST_ENEMY, 2), 2);
    EXPECT_THAT(std::span(Unit(3).targets).first(2), ElementsAre(12, 15));
    // The count has not moved, so looking for the weakest target draws nothing.
    EXPECT_EQ(random.drawn - before, 201);
}

TEST_F(Rules, WhatATurnQueues) {
    const auto turn = [this](int gauge, int status) {
        // Placing the unit again clears the gauge and statuses of the turn before, but it would
        // clear the skills too, so they are carried over.
        const auto skills = Unit(kHero).skills;
        Place(kHero).skills = skills;
        Unit(kHero).skillGauge = gauge;
        Afflict(kHero, status);
        game.ActionCheck(kHero);
        return Queue(kHero);
    };
    EXPECT_THAT(turn(200, SE_NONE), ElementsAre(ACT_MOVE, ACT_ATTACK)) << "it has no active skill";
    // For an active skill the chance column is the gauge it costs: 119 is not enough, 120 is.
    Teach(kHero, SK_ACTIVE, {.castPos = CAST_MIDFIELD, .chance = 120});
    EXPECT_THAT(turn(119, SE_NONE), ElementsAre(ACT_MOVE, ACT_ATTACK));
    EXPECT_THAT(turn(120, SE_NONE), ElementsAre(ACT_MOVE, ACT_SKILL, ACT_CAST));
    EXPECT_THAT(turn(120, SE_SILENCE), ElementsAre(ACT_MOVE, ACT_ATTACK));
    EXPECT_THAT(turn(120, SE_SLEEP), ElementsAre());
    EXPECT_THAT(turn(0, SE_DOT), ElementsAre(ACT_HIT, ACT_MOVE, ACT_ATTACK));
    EXPECT_EQ(Unit(kHero).hp, 800);
    Unit(kFoe).action = ACT_DEATH;
    // With its one foe dying the hero has nobody to walk to, and waits.
    EXPECT_THAT(turn(0, SE_NONE), ElementsAre(ACT_WAIT));
}

TEST_F(Rules, GaugesRankBySpeedAndTheActorGoesToTheBack) {
    Place(1);
    Place(2);
    Row(0).SPD = Row(1).SPD = 40;
    Row(2).SPD = -1;
    Row(kFoe).SPD = 50;
    game.InitTurnList();
    game.MakeBattleSpeedInfo();
    // Ranks lie 70 apart. Slots 0 and 1 have equal speed, and the higher slot is put ahead. An
    // empty slot gets a value that keeps it out of the order.
    EXPECT_THAT((std::array{game.gauge[kFoe], game.gauge[1], game.gauge[0], game.gauge[2], game.gauge[3]}),
                ElementsAre(304, 234, 164, 94, CGame::kNoTurns));

    Afflict(0, SE_SLOW);
    game.gauge[0] = -46;
    game.gauge[1] = game.gauge[kFoe] = 720;
    game.ProcessTurnCtrl();
    EXPECT_EQ(game.bannerSlot, 1);
    // Slots 1 and 9 tie at 720 and the lower slot acts. It then goes 70 behind the last in line:
    // -43 - 70 = -113.
    EXPECT_THAT((std::array{game.gauge[0], game.gauge[1], game.gauge[kFoe]}), ElementsAre(-43, -113, 720));
}

TEST_F(Rules, TheIdleStripsEnemyFallsToTheFifthBlow) {
    Unit(kFoe).hp = 5;
    for (int blow = 1; blow <= 5; ++blow) {
        EXPECT_TRUE(Unit(kFoe).Present());
        ctrl.QueueApproach(kHero, Unit(kFoe).Position());
        // The strip has its own update, so PlayOut would not move these units. Each blow takes one
        // of the five points, and the hero must be home before the next approach is queued.
        for (int frame = 0; frame < 200; ++frame) {
            ctrl.Process2(kHero);
            ctrl.Process2(kFoe);
        }
        EXPECT_EQ(Unit(kHero).Position(), StripHome(kHero));
    }
    EXPECT_FALSE(Unit(kFoe).Present());
    EXPECT_THAT(screen.messages, ElementsAre());
}

TEST_F(Rules, EffectsLiveTheirTimeAndAFullPoolDropsNewOnes) {
    CEffectCtrl& pool = *g_EffectCtrl;
    for (const auto& [type, updates] :
         {std::pair{FX_HIT, 20}, {FX_CRITICAL, 16}, {FX_TEXT, 30}, {FX_STATUS, 59}, {FX_DAMAGE, 30}}) {
        // Index 0 must come back each time, which shows that an expired effect frees its entry for
        // the next one.
        ASSERT_EQ(pool.Create(type, 0, 300, 1), 0);
        for (g_ProcTimer = 0; pool.entries[0].type != FX_NONE; ++g_ProcTimer) pool.Process();
        EXPECT_EQ(g_ProcTimer, updates) << type;
    }
    // Freeing an entry changes just its type, so the last state of the damage number can still be
    // read: from 300 it rose 60 in its 30 updates.
    EXPECT_EQ(pool.entries[0].y, 240);
    EXPECT_EQ(pool.entries[0].fade, 20);
    for (int i = 0; i < 100; ++i) pool.Create(FX_HIT, 0, 0, 0);
    EXPECT_EQ(pool.Create(FX_HIT, 0, 0, 0), -1);
}

TEST_F(Rules, ACutInAppliesItsSkillWhateverTheEffectFileHolds) {
    const auto file = [](std::initializer_list<std::vector<int16_t>> pieces) {
        platform::Bytes bytes;
        for (const auto& piece : pieces) {
            // Words are stored low byte first.
            for (const int16_t word : piece) bytes.insert(bytes.end(), {uint8_t(word), uint8_t(word >> 8)});
        }
        return bytes;
    };
    const std::vector<int16_t> frame{1, 7000, 0, 0, 0, 0, 0, 0, 0, 0, 2, 9, 9, 0, 0, 0, /* tail */ 0, 0, 0, 0, 0, 5, 1};
    struct Case {
        std::optional<platform::Bytes> bytes;
        int16_t effect;
        int ticks;
    };
    const Case cases[] = {
        {file({{0, 0, 3}, frame, frame, frame, frame, {0, 0}}), 0, 39},  // three frames of 13 ticks
        {std::nullopt, 0, 3},
        {file({{0, 0, -1}}), 0, 1},
        {platform::Bytes(4000, 0x7f), 0, 99 * 3},  // more frames than the store holds, and then the file ends
        {std::nullopt, 7, 1},                      // an effect that was never loaded
    };
    CSkillEffectCtrl& cutIn = *g_SkillEffectCtrl;
    for (const auto& [bytes, effect, ticks] : cases) {
        Reset();
        bytes ? files.Put("skill/effect/0/0.eff", *bytes) : files.Hide("skill/effect/0/0.eff");
        cutIn.InitSkillEffect();
        cutIn.LoadSkillEffect(0);
        _SKILLINFO skill = Blast(0, 100);
        skill.icon = effect;
        Teach(kFoe, SK_ACTIVE, skill);
        cutIn.StartActiveSkillEffet(kFoe, Unit(kFoe).skills[SK_ACTIVE]);
        // Runs one draw and one update per step, as a frame does, and counts until the cut-in
        // leaves the state. A state that was not entered gives 0, and one that is not left would
        // loop forever.
        const auto stepsIn = [&](int state) {
            int steps = 0;
            for (; cutIn.cutInState == state; ++steps) {
                cutIn.DrawActiveSkill();
                cutIn.ActiveSkillEffectProc();
            }
            return steps;
        };
        EXPECT_EQ(stepsIn(CI_DARKEN), 13);
        EXPECT_EQ(cutIn.panX, -50);
        // The skill is applied by this call, not by the animation, so the target must lose its 100
        // points even when there is no usable effect to play.
        cutIn.ExecuteActiveSkill();
        EXPECT_EQ(stepsIn(CI_PLAY), ticks);
        EXPECT_EQ(Unit(kHero).hp, 900);
        EXPECT_EQ(stepsIn(CI_RESTORE), 13);
        EXPECT_EQ(cutIn.panX, 0);
        const auto veil = Render([&] { cutIn.DrawBackGround(); });
        EXPECT_EQ(veil.At(kCentre.x, kCentre.y)[0], 0) << "no white flash outlives its animation";
    }
    EXPECT_EQ(cutIn.LoadSkillEffect(300), -1);
}

}  // namespace
