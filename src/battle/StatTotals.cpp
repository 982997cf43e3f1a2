// The three families of stat totals. They differ in small ways that other players' stored parties rely on.

#include <algorithm>

#include "battle/Stats.h"
#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "core/Process.h"
#include "core/UnitInfo.h"
#include "server/Decks.h"
#include "server/Guild.h"

namespace {

constexpr int kLeaderPercent = 120;
constexpr int kWeakenedPercent = 60;
constexpr int kWeakenedPoints = 40;
constexpr int kSummonSpeedPercent = 40;

// Where one stat is found in each table.
struct Stat {
    // Pointers to members let one formula serve many stats: row.*stat.ofUnit reads whichever
    // column the entry names.
    int32_t _UNITINFO::*ofUnit;
    int16_t _ITEMDATA::*ofItem;
    // Besides finding the buffs for a stat, this number tells the formulas which stat they are
    // working on where one has a rule of its own.
    int status;
    // The five stats that grow with the level have these too.
    const FusionTable* fusion = nullptr;
    // Null for speed, whose building bonus is a flat amount added in BaseAt, and for the
    // percentage stats, which buildings do not raise.
    const int32_t* buildingPercent = nullptr;
    int perRebirth = kRebirthStat;
};

constexpr Stat kHP{&_UNITINFO::HP, &_ITEMDATA::HP, SE_HP, &g_FusionHP, &g_BuildGetHP, kRebirthHP};
constexpr Stat kAttack{&_UNITINFO::ATK, &_ITEMDATA::ATK, SE_ATK, &g_FusionATK, &g_BuildGetATK};
constexpr Stat kDefence{&_UNITINFO::DEF, &_ITEMDATA::DEF, SE_DEF, &g_FusionDEF, &g_BuildGetDEF};
constexpr Stat kIntellect{&_UNITINFO::INT, &_ITEMDATA::INT, SE_INT, &g_FusionINT, &g_BuildGetINT};
constexpr Stat kSpeed{&_UNITINFO::SPD, &_ITEMDATA::SPD, SE_SPD, &g_FusionSPD};
constexpr Stat kAvoid{&_UNITINFO::Avoid, &_ITEMDATA::Avoid, SE_AVOID};
constexpr Stat kGuard{&_UNITINFO::Guard, &_ITEMDATA::Guard, SE_GUARD};
constexpr Stat kCritical{&_UNITINFO::Cri, &_ITEMDATA::Cri, SE_CRITICAL};
constexpr Stat kPierce{&_UNITINFO::DirectAtk, &_ITEMDATA::DirectAtk, SE_PIERCE};
constexpr Stat kResist{&_UNITINFO::Regist, &_ITEMDATA::Regist, SE_RESIST};

// How much of an item's own growth counts.
enum class Gear { Flat, ByLevel, ByLevelAndFusion };

int64_t GearBonus(std::span<const int32_t> equip, const Stat& stat, Gear growth) {
    int64_t sum = 0;
    for (const int index : equip) {
        // An index outside the inventory, such as that of an empty equipment slot, adds nothing.
        // The item table must hold something before GetItemDataSlot's result is used on it.
        if (!HasIndex(g_Inventory->items, index) || g_Inventory->itemData.empty()) continue;
        const _INVENITEM& item = g_Inventory->items[index];
        int32_t bonus = g_Inventory->itemData[g_Inventory->GetItemDataSlot(index)].*stat.ofItem;
        // Items that lower a stat are ignored rather than subtracted.
        if (bonus <= 0) continue;
        // Level comes first and awakening builds on its truncated result. A bonus of 15 at level 3
        // becomes 18, and two awakening points make that 28.8, cut to 28.
        if (growth != Gear::Flat) bonus = LevelBase(bonus, item.level);
        if (growth == Gear::ByLevelAndFusion) bonus = AwakenedBonus(bonus, item.fsn);
        sum += bonus;
    }
    return sum;
}

// Rebirths add a fixed amount each, while fusion points are worth what the unit's grade says. A
// grade outside the table makes fusion worth nothing.
int64_t Training(const Stat& stat, const _UNITINFO& row, int64_t rebirth, int64_t fusion) {
    return rebirth * stat.perRebirth + (HasIndex(*stat.fusion, row.grade) ? fusion * (*stat.fusion)[row.grade] : 0);
}

int32_t WithBuildings(int64_t value, const Stat& stat) {
    if (stat.buildingPercent == nullptr) return Saturate(value);
    // Building percent and guild level are added together before multiplying: 1000 with 15 percent
    // and guild level 5 becomes 1200.
    return Percent(value, int64_t{100} + *stat.buildingPercent + g_GuildLv);
}

int32_t BaseAt(const _UNITINFO& row, const Stat& stat, int level) {
    // The building bonus to speed joins before level growth and so grows too: 40 plus 10 at level
    // 6 gives 75.
    return LevelBase(Saturate(int64_t{row.*stat.ofUnit} + (stat.status == SE_SPD ? g_BuildGetSPD : 0)), level);
}

int64_t AsLeader(int64_t value, bool leader) { return leader ? Percent(value, kLeaderPercent) : value; }

// The leader flag counts only while a battle is being played.
bool LeadsInBattle(const _BATTLEUNIT& unit) { return unit.leader == 1 && g_ProcState == PS_BATTLE; }

// Whose gear one of the player's summons shares in; null for any other unit.
const _BATTLEUNIT* TeamSummonOwner(const CUnitCtrl& ctrl, int slot) {
    // An owner index outside the unit list means there is no owner to share with.
    if (IsEnemySlot(slot) || RowOf(slot) != ROW_SUMMONS || !HasIndex(ctrl.units, ctrl.teamSummonOwner)) return nullptr;
    return &ctrl.units[ctrl.teamSummonOwner];
}

// The uploaded totals that an enemy of another player's party, or its summon, fights with; else null.
const _UNITINFO* OpponentRow(const CUnitCtrl& ctrl, int slot) {
    if (!IsEnemySlot(slot) || !ctrl.checkPvp()) return nullptr;
    // The first enemy slot maps to row 0. A summon borrows the row of the unit that called it, and
    // a result outside the party gives null.
    const int row = (RowOf(slot) == ROW_SUMMONS ? ctrl.enemySummonOwner : slot) - kFirstEnemySlot;
    return InRange(row, 0, kPartySlots - 1) ? &g_OppBattleInfo[row] : nullptr;
}

int32_t WithBuffs(int32_t value, const _BATTLEUNIT& unit, const Stat& stat) {
    for (const StatusSlot& status : unit.statuses) {
        if (!status.Counts(stat.status)) continue;
        // Buffs compound in slot order, each cutting the fraction: 1000 with +20 and -10 goes to
        // 1200 and then 1080.
        value = Percent(value, 100 + status.statusValue);
        // Intellect takes only the first buff that counts.
        if (stat.status == SE_INT) break;
    }
    const bool weakens = stat.status != SE_HP && stat.status != SE_SPD;
    return weakens && unit.Has(SE_WEAKEN) ? Percent(value, kWeakenedPercent) : value;
}

// The order of steps decides the result, because each percentage covers only what was added before
// it. TM_BASE stops at the level-grown stat, and TM_BONUS returns what all later steps added to
// that.
int GrowingTotal(const CUnitCtrl& ctrl, int slot, int mode, const Stat& stat) {
    const _BATTLEUNIT& unit = ctrl.units[slot];
    const int32_t base = BaseAt(unit.Row(), stat, unit.level);
    if (mode == TM_BASE) return base;

    const bool summoned = RowOf(slot) == ROW_SUMMONS;
    // Health grows from the maximum as inserted: full health makes the maximum this very total.
    int64_t value = stat.status == SE_HP && mode != TM_BONUS ? unit.insertedHP : base;
    // The two leader bonuses are independent and multiply: with both, 100 becomes 120 and then
    // 144.
    value = AsLeader(AsLeader(value, g_bSelectMainHero != 0), LeadsInBattle(unit));
    // The owner's rebirths and gear join before the halving, so a summon gets half of them: 200
    // plus 100 from its owner leaves 150. The summon's own training and gear come later and count
    // in full.
    if (const _BATTLEUNIT* owner = TeamSummonOwner(ctrl, slot)) {
        value = AsLeader(value, LeadsInBattle(*owner)) + int64_t{owner->rebirth} * stat.perRebirth +
                GearBonus(owner->equip, stat, Gear::ByLevelAndFusion);
    }
    if (summoned) value /= 2;
    value += Training(stat, unit.Row(), unit.rebirth, unit.fusion);
    value += GearBonus(unit.equip, stat, Gear::ByLevelAndFusion);

    if (!IsEnemySlot(slot)) value = WithBuildings(value, stat);
    // The uploaded total replaces everything worked out so far, since it already contains gear and
    // training. Buffs come afterwards because they belong to this battle.
    if (const _UNITINFO* opponent = OpponentRow(ctrl, slot)) value = opponent->*stat.ofUnit / (summoned ? 2 : 1);
    // This comes on top of the halving, so an uploaded speed of 200 leaves a summon with 40 before
    // buffs.
    if (summoned && stat.status == SE_SPD) value = Percent(value, kSummonSpeedPercent);
    value = WithBuffs(Saturate(value), unit, stat);
    return Saturate(mode == TM_BONUS ? value - base : value);
}

// Here buffs are points that add up, where GrowingTotal multiplies them, and the level plays no
// part.
int PercentTotal(const CUnitCtrl& ctrl, int slot, int mode, const Stat& stat) {
    const _BATTLEUNIT& unit = ctrl.units[slot];
    const int32_t base = unit.Row().*stat.ofUnit;
    if (mode == TM_BASE) return base;

    const int share = RowOf(slot) == ROW_SUMMONS ? 2 : 1;
    int64_t value = base;
    // A summon shares its owner's gear for these stats except pierce, and only for avoidance does
    // that gear count its level and awakening.
    if (const _BATTLEUNIT* owner = TeamSummonOwner(ctrl, slot); owner != nullptr && stat.status != SE_PIERCE) {
        value += GearBonus(owner->equip, stat, stat.status == SE_AVOID ? Gear::ByLevelAndFusion : Gear::Flat);
    }
    int64_t buffs = 0;
    for (const StatusSlot& status : unit.statuses) buffs += status.Counts(stat.status) ? status.statusValue : 0;
    // The division covers the unit's row and the owner's gear. The summon's own gear and the buffs
    // are added whole.
    value = value / share + GearBonus(unit.equip, stat, Gear::Flat) + buffs;

    if (const _UNITINFO* opponent = OpponentRow(ctrl, slot)) {
        const int64_t uploaded = opponent->*stat.ofUnit;
        // Only avoidance halves the buffs as well. For a summon with 30 uploaded and buffs of 10,
        // avoidance gives 20 and the other stats give 25.
        value = stat.status == SE_AVOID ? (uploaded + buffs) / share : uploaded / share + buffs;
    }
    // Weakening takes points away, not a share, and the total may go below zero. The cap that
    // follows limits only the top.
    if (unit.Has(SE_WEAKEN)) value -= kWeakenedPoints;
    value = std::min<int64_t>(value, kPercentStatCap);
    return Saturate(mode == TM_BONUS ? value - base : value);
}

// Unit codes start at 1 and table rows at 0. Subtracting in 64 bits keeps the lowest code from
// wrapping.
const _UNITINFO& RowOfHero(const _INVENHERO& hero) { return UnitRowAt(Saturate(int64_t{hero.unitCode} - 1)); }

// Works on a hero in the inventory, not a unit in battle, so there are no buffs, summons or modes.
// An index without a hero gives 0.
int UploadedTotal(int heroIndex, const Stat& stat, Gear growth) {
    if (!HasIndex(g_Inventory->heroes, heroIndex)) return 0;
    const _INVENHERO& hero = g_Inventory->heroes[heroIndex];
    const _UNITINFO& row = RowOfHero(hero);
    const int64_t gear = GearBonus(hero.equip, stat, growth);
    // Stats without a fusion table are done here: no level, leader, training or building bonus
    // applies to them.
    if (stat.fusion == nullptr) return Saturate(row.*stat.ofUnit + gear);

    int32_t base = BaseAt(row, stat, hero.level);
    if (stat.status == SE_ATK) {  // multiplied out in whole numbers first, which rounds differently
        base = Truncate(static_cast<float>(row.ATK) + static_cast<float>((int64_t{hero.level} - 1) * row.ATK) * 0.1F);
    }
    // The leader bonus covers the base alone. A base of 100 becomes 120, training 30 and gear 50
    // make 200, and ten percent from buildings and guild makes 220.
    const int64_t own = AsLeader(base, heroIndex == g_Inventory->leaderHero);
    return WithBuildings(own + Training(stat, row, hero.rebirth, hero.fusion) + gear, stat);
}

int ListedTotal(int heroIndex, const Stat& stat) {
    if (!HasIndex(g_Inventory->heroes, heroIndex)) return 0;
    const _INVENHERO& hero = g_Inventory->heroes[heroIndex];
    const _UNITINFO& row = RowOfHero(hero);
    // LevelBase is used directly, so the building bonus to speed that BaseAt adds is left out.
    int64_t value = LevelBase(row.*stat.ofUnit, hero.level) + Training(stat, row, hero.rebirth, hero.fusion);
    // Training is inside the leader bonus here, unlike in UploadedTotal: 100 with training 30
    // gives 156, and gear 50 makes 206.
    value = AsLeader(value, heroIndex == g_Inventory->leaderHero) + GearBonus(hero.equip, stat, Gear::ByLevelAndFusion);
    // The grade only breaks ties in a list. Intellect is also what a worker produces by.
    return stat.status == SE_INT ? WithBuildings(value, stat) : Saturate(value + hero.extraUpgrade + row.grade);
}

}  // namespace

// These totals are for units in battle, by slot. The first five multiply their buffs and the other
// five add them as points.
int CUnitCtrl::GetTotalHP(int slot, int mode) const { return GrowingTotal(*this, slot, mode, kHP); }
int CUnitCtrl::GetTotalAtk(int slot, int mode) const { return GrowingTotal(*this, slot, mode, kAttack); }
int CUnitCtrl::GetTotalDef(int slot, int mode) const { return GrowingTotal(*this, slot, mode, kDefence); }
int CUnitCtrl::GetTotalSPD(int slot, int mode) const { return GrowingTotal(*this, slot, mode, kSpeed); }
int CUnitCtrl::GetTotalINT(int slot, int mode) const { return GrowingTotal(*this, slot, mode, kIntellect); }
int CUnitCtrl::GetTotatlAvoid(int slot, int mode) const { return PercentTotal(*this, slot, mode, kAvoid); }
int CUnitCtrl::GetTotalGuard(int slot, int mode) const { return PercentTotal(*this, slot, mode, kGuard); }
int CUnitCtrl::GetTotalDirectAtk(int slot, int mode) const { return PercentTotal(*this, slot, mode, kPierce); }
int CUnitCtrl::GetTotalCri(int slot, int mode) const { return PercentTotal(*this, slot, mode, kCritical); }
int CUnitCtrl::GetTotalRegist(int slot, int mode) const { return PercentTotal(*this, slot, mode, kResist); }

// These take an inventory index. Gear growth differs from battle, where all five growing stats
// count awakening: here only health and speed do, while attack, defence and intellect stop at the
// item's level.
int CUnitCtrl::GetTotalHP2(int heroIndex) const { return UploadedTotal(heroIndex, kHP, Gear::ByLevelAndFusion); }
int CUnitCtrl::GetTotalAtk2(int heroIndex) const { return UploadedTotal(heroIndex, kAttack, Gear::ByLevel); }
int CUnitCtrl::GetTotalDef2(int heroIndex) const { return UploadedTotal(heroIndex, kDefence, Gear::ByLevel); }
int CUnitCtrl::GetTotalSPD2(int heroIndex) const { return UploadedTotal(heroIndex, kSpeed, Gear::ByLevelAndFusion); }
int CUnitCtrl::GetTotalINT2(int heroIndex) const { return UploadedTotal(heroIndex, kIntellect, Gear::ByLevel); }
int CUnitCtrl::GetTotatlAvoid2(int heroIndex) const { return UploadedTotal(heroIndex, kAvoid, Gear::Flat); }
int CUnitCtrl::GetTotalGuard2(int heroIndex) const { return UploadedTotal(heroIndex, kGuard, Gear::Flat); }
int CUnitCtrl::GetTotalDirectAtk2(int heroIndex) const { return UploadedTotal(heroIndex, kPierce, Gear::Flat); }
int CUnitCtrl::GetTotalCri2(int heroIndex) const { return UploadedTotal(heroIndex, kCritical, Gear::Flat); }
int CUnitCtrl::GetTotalRegist2(int heroIndex) const { return UploadedTotal(heroIndex, kResist, Gear::Flat); }

// These also take an inventory index, but their results, apart from intellect, include extras
// meant for ordering a list and should not be used as battle strength.
int CUnitCtrl::GetTotalATK3(int heroIndex) const { return ListedTotal(heroIndex, kAttack); }
int CUnitCtrl::GetTotalDEF3(int heroIndex) const { return ListedTotal(heroIndex, kDefence); }
int CUnitCtrl::GetTotalSPD3(int heroIndex) const { return ListedTotal(heroIndex, kSpeed); }
int CUnitCtrl::GetTotalINT3(int heroIndex) const { return ListedTotal(heroIndex, kIntellect); }
