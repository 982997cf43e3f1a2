#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "battle/BattleUnit.h"

extern uint8_t g_bSelectMainHero;  // the hero window shows the main hero, so the totals include its bonus

// What the base's buildings add to the player's heroes: percent, but points for speed.
extern int32_t g_BuildGetHP;
extern int32_t g_BuildGetATK;
extern int32_t g_BuildGetDEF;
extern int32_t g_BuildGetSPD;
extern int32_t g_BuildGetINT;

// What each fusion point adds, by the grade of the unit's row.
using FusionTable = std::array<int32_t, 7>;
inline constexpr FusionTable g_FusionHP{0, 600, 1200, 1800, 3000, 4800, 9000};
inline constexpr FusionTable g_FusionATK{0, 100, 200, 300, 500, 800, 1500};
inline constexpr FusionTable g_FusionDEF = g_FusionATK;
inline constexpr FusionTable g_FusionSPD = g_FusionATK;
inline constexpr FusionTable g_FusionINT = g_FusionATK;

inline constexpr int kRebirthHP = 600;
inline constexpr int kRebirthStat = 100;
inline constexpr int kNoHero = -1;           // InsertBattleUnit: not one of the player's heroes
inline constexpr int kWithoutShadow = 1000;  // Draw: instead of an alpha
inline constexpr int kStripFinished = 2;     // Process2: back home, or done dying
inline constexpr int kPercentStatCap = 80;

// Where the hero in that slot stands on the campaign window's idle strip.
constexpr Point StripHome(int slot) { return {429 - 120 * slot, 350}; }

// A few slots, in order.
struct SlotList {
    void Add(int slot);
    std::span<int32_t> View() { return std::span(slots).first(count); }
    std::span<const int32_t> View() const { return std::span(slots).first(count); }

    std::array<int32_t, kSideSlots * kPassives.size()> slots{};
    int32_t count = 0;
};

// Every unit of a battle with the rules it fights by. The lobby borrows slots to show animated heroes.
class CUnitCtrl {
public:
    // Slots (UnitCtrl.cpp)
    void AllocUnit(int count);
    // 0 when no unit has that code; the slot is then empty.
    int InsertBattleUnit(int slot, int unitCode, int heroIndex, int level);
    // Gives the unit the skills of its table row, and loads the active skill's animation.
    void LearnSkills(int slot);
    int CheckEffectState(int slot, int type) const { return units[slot].StatusValue(type); }
    int GetSturnState(int slot) const;
    int checkPvp() const;
    SlotList PresentOn(int side) const;
    void CheckGameClear() const;
    void SwapRows(int side);
    void Summon(int side);

    // Totals of the unit in a slot (StatTotals.cpp)
    int GetTotalHP(int slot, int mode = TM_TOTAL) const;
    int GetTotalAtk(int slot, int mode = TM_TOTAL) const;
    int GetTotalDef(int slot, int mode = TM_TOTAL) const;
    int GetTotalSPD(int slot, int mode = TM_TOTAL) const;
    int GetTotalINT(int slot, int mode = TM_TOTAL) const;
    int GetTotatlAvoid(int slot, int mode = TM_TOTAL) const;
    int GetTotalGuard(int slot, int mode = TM_TOTAL) const;
    int GetTotalDirectAtk(int slot, int mode = TM_TOTAL) const;
    int GetTotalCri(int slot, int mode = TM_TOTAL) const;
    int GetTotalRegist(int slot, int mode = TM_TOTAL) const;
    // Totals of an owned hero, as uploaded for other players to fight
    int GetTotalHP2(int heroIndex) const;
    int GetTotalAtk2(int heroIndex) const;
    int GetTotalDef2(int heroIndex) const;
    int GetTotalSPD2(int heroIndex) const;
    int GetTotalINT2(int heroIndex) const;
    int GetTotatlAvoid2(int heroIndex) const;
    int GetTotalGuard2(int heroIndex) const;
    int GetTotalDirectAtk2(int heroIndex) const;
    int GetTotalCri2(int heroIndex) const;
    int GetTotalRegist2(int heroIndex) const;
    // Totals of an owned hero, as lists sort by them
    int GetTotalATK3(int heroIndex) const;
    int GetTotalDEF3(int heroIndex) const;
    int GetTotalSPD3(int heroIndex) const;
    int GetTotalINT3(int heroIndex) const;

    // The action machine (UnitActions.cpp). Process answers 1 while the unit is busy.
    void AddAction(int slot, int code, int x = 0, int y = 0);
    void QueueApproach(int slot, Point target);
    int Process(int slot);
    void CheckNextAction(int slot);
    // The campaign window's idle strip, where nobody takes real damage
    int Process2(int slot);
    void CheckNextAction2(int slot);

    // Targets (Targeting.cpp); both answer how many were chosen.
    int MakeTarget(int slot, int mode, int count);
    int MakeTargetList(int slot, SlotList& out, int mode, int count, int confusable);

    // Damage, healing and death (Combat.cpp)
    void HitCheck(int slot);
    int SkillDemageCtrl(int caster, int target, int power, int allowAvoid);
    int HealingCtrl(int caster, int target, int healType, int healValue, int amount);
    bool EarnsExtraAttack(int slot, int speed, int targetSpeed) const;
    void SufferDamageOverTime(int slot);
    void MakeTeamDeathCheckList();
    void CheckTeamDeath(int deadUnit);

    // Skills (Skills.cpp)
    void SetSkill(int unit, int skillIndex, int amount = 0, int forcedTarget = -1);
    int SetActiveTarget(int unit, int skillRow);
    void SetActiveSkill(int unit, int skillIndex);

    // Status effects (Statuses.cpp)
    int Check_Immunity(int type, int unit) const;
    void Check_ResetImmunity(int type, int unit);
    void SortSkillOrder(int unit);
    void CountDownStatuses(int unit);
    void InitTextEffectSlot();

    // UnitDrawing.cpp. The player's side is mirrored to face right, unless `noMirror`.
    int Draw(int slot, int alpha, int noMirror);

    std::array<_BATTLEUNIT, kBattleSlots> units;
    int32_t unitCount = 0;
    int32_t moveAccel = 0;  // shared: only one unit charges at a time
    // By side
    std::array<int32_t, 2> rowSwap{};
    std::array<int32_t, 2> summoner{-1, -1};
    std::array<SlotList, 2> allyDiedList;
    std::array<SlotList, 2> enemyDiedList;

    std::array<int32_t, kBattleSlots> damageDealt{};
    SlotList activeTargets;
    int32_t enemySummonOwner = -1;
    int32_t teamSummonOwner = -1;

private:
    enum class Repeat { OncePerTurn, Freely };

    void StartNextAction(int slot, Point home);
    bool Walk(_BATTLEUNIT& unit);
    void Wait(_BATTLEUNIT& unit);
    void OpenCutIn(int slot);
    void Strike(int slot);
    int CompleteDeath(int slot);

    bool RollConfusion(int slot) const;
    SlotList Candidates(int side, int mode, int excluded) const;
    int Choose(int slot, const SlotList& candidates, int count, std::span<int32_t> out);

    int AvoidChance(int attacker, int target) const;
    int DefenceAgainst(int attacker, int target) const;
    void Wound(int target, int damage);
    void ShowEffect(int type, int slot, int value) const;
    void ShowImpact(int target, bool critical, int flip) const;
    void BurnAttacker(int slot, int attack);
    void LandAttack(int attacker, int target, int damage);
    void ProvokeCounter(int attacker, int target);
    void Die(int slot, Repeat repeat);
    void FireDeathPassives(int slot, Repeat repeat);
    void FirePassives(int slot, int trigger, int amount = 0, int forcedTarget = -1);
    void FireIfWeakened(int slot, int skillIndex);
    void ReactToAttack(int target, int damage);

    bool ApplySpecialEffect(int unit, int target, const _SKILLINFO& skill);
    bool Resists(int unit, int target, int effect);
    void ApplyPassive(int unit, int target, const _SKILLINFO& skill, int amount);
    void ReactToPassive(int unit, int target, const _SKILLINFO& skill);
    bool LandActiveStatus(int unit, int target, const _SKILLINFO& skill);
    void LandActiveHit(int unit, int target, const _SKILLINFO& skill);
    void Flinch(int unit, int target);
    void ShowNamePlate(int unit, int skillIndex);
    void Heal(int unit, int target, const _SKILLINFO& skill, int amount);
    void ApplyBuffs(int unit, const _SKILLINFO& skill, const SlotList& targets, int allyRole);
    void GiveBuff(int slot, int type, int amount, int rounds);
    void QueueStatusText(int slot, int type, int value);
    void ShowStatusTexts();

    // Status texts waiting to rise, by slot
    std::array<int32_t, kBattleSlots> textCount{};
    std::array<std::array<int32_t, kStatusSlots>, kBattleSlots> textType{};
    std::array<std::array<int32_t, kStatusSlots>, kBattleSlots> textValue{};
    int32_t skillDepth = 0;  // SetSkill calls in progress
    int32_t skillRuns = 0;   // and made under the outermost one
};

extern std::unique_ptr<CUnitCtrl> g_UnitCtrl;
