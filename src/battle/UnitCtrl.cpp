/*
 * Fills the battle's slots and rearranges them during the fight. AllocUnit empties them,
 * InsertBattleUnit builds a unit from its table row, and LearnSkills comes after it because it
 * reads that row through the unit. SwapRows and Summon change one side and keep the records of who
 * summons in step with the slots. CheckGameClear reads who is still present and reports the
 * outcome by a posted message.
 */
#include "battle/UnitCtrl.h"

#include <algorithm>
#include <utility>

#include "battle/Ledger.h"
#include "battle/SkillEffectCtrl.h"
#include "battle/Stats.h"
#include "core/Inventory.h"
#include "core/Numbers.h"
#include "core/Process.h"
#include "core/Text.h"
#include "core/UnitInfo.h"
#include "platform/Platform.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "toolkit/Graphics.h"

namespace {

constexpr size_t kUsualQueueLength = 24;

// The entry at kBookSlot is an index into the inventory's items. One outside them leaves the
// passive slot as it was, so a hero without a book is no special case.
void TakeHeroGear(_BATTLEUNIT& unit, const _INVENHERO& hero) {
    std::copy_n(std::begin(hero.equip), kBookSlot, unit.equip.begin());
    if (const int book = hero.equip[kBookSlot]; HasIndex(g_Inventory->items, book)) {
        unit.skills[kBookPassive] = g_UnitInfo->GetSkillSlot(g_Inventory->items[book].itemCode - SKILL_ITEM_BASE);
    }
    unit.rebirth = hero.rebirth;
    unit.fusion = hero.fusion;
}

void LoadUnitPictures(int slot, int unitCode) {
    g_Grp->LoadSprite(SPR_UNIT_STAND + slot, Format("unit/%d_stand", unitCode));
    g_Grp->LoadSprite(SPR_UNIT_ATTACK + slot, Format("unit/%d_attack", unitCode));
    g_Grp->LoadSprite(SPR_UNIT_HIT + slot, Format("unit/%d_hit", unitCode));
    g_Image[IMG_BATTLE_FACE + slot] = g_Grp->LoadImage(Format("face/%d", unitCode));
}

}  // namespace

void ResetReactions() {
    g_TurnAttack.Clear();
    g_teamDeath.Clear();
    for (_BATTLEUNIT& unit : g_UnitCtrl->units) unit.counterTarget = -1;
}

bool IsRaid() { return InRange(g_BattleState, BS_RAID_PERSONAL, BS_RAID_AREA); }

void SlotList::Add(int slot) {
    // A full list drops further slots silently.
    if (HasIndex(slots, count)) slots[count++] = slot;
}

void CUnitCtrl::AllocUnit(int count) {
    // Slots from the count on keep whatever they held.
    unitCount = std::clamp(count, 0, kBattleSlots);
    std::fill_n(units.begin(), unitCount, _BATTLEUNIT{});
    summoner = {-1, -1};
    moveAccel = 0;
}

int CUnitCtrl::InsertBattleUnit(int slot, int unitCode, int heroIndex, int level) {
    if (!HasIndex(units, slot)) return 0;
    _BATTLEUNIT& unit = units[slot];
    // Cleared before the lookup, so an unknown code leaves an empty slot and not the previous
    // unit. A slot out of range changes nothing.
    unit = {};
    const auto& table = g_UnitInfo->units;
    const auto row = std::ranges::find(table, unitCode, &_UNITINFO::code);
    if (row == table.end()) return 0;

    unit.unitCode = unitCode;
    unit.level = std::max(level, 1);
    unit.unitRow = static_cast<int32_t>(row - table.begin());
    unit.MoveTo(BattleUnitPos[slot]);
    unit.frame = platform::Random() % kStandFrames;  // so that units do not breathe in step
    unit.actionState = AS_INSERTED;
    // The pictures are loaded under this number and DrawBody finds them by it. SwapRows swaps
    // whole units, so the field still names the right sheets after a unit has moved.
    unit.slot = slot;
    unit.queue.reserve(kUsualQueueLength);
    // A summoned unit gets half: a base of 900 becomes 450. Gear is taken only afterwards and is
    // not part of this figure.
    unit.insertedHP = LevelBase(row->HP, unit.level) / (RowOf(slot) == ROW_SUMMONS ? 2 : 1);
    unit.maxHP = unit.hp = unit.shownHP = unit.insertedHP;
    if (HasIndex(g_Inventory->heroes, heroIndex)) TakeHeroGear(unit, g_Inventory->heroes[heroIndex]);
    LoadUnitPictures(slot, unitCode);
    return 1;
}

void CUnitCtrl::LearnSkills(int slot) {
    _BATTLEUNIT& unit = units[slot];
    for (size_t index = 0; index < unit.skills.size(); ++index) {
        // Codes of 0 or less are skipped, so a skill that came from a book survives where the row
        // has none.
        if (const int code = unit.Row().skills[index]; code > 0) unit.skills[index] = g_UnitInfo->GetSkillSlot(code);
    }
    if (unit.skills[SK_ACTIVE] > 0) g_SkillEffectCtrl->LoadSkillEffect(unit.Skill(SK_ACTIVE).icon);
}

int CUnitCtrl::GetSturnState(int slot) const {
    return std::ranges::any_of(units[slot].statuses, [](const StatusSlot& status) {
        return status.Counts(SE_SLEEP) || status.Counts(SE_STUN);
    });
}

int CUnitCtrl::checkPvp() const { return InRange(g_BattleState, BS_AREA, BS_FRIEND); }

SlotList CUnitCtrl::PresentOn(int side) const {
    SlotList present;
    for (int slot = FirstSlot(side); slot < FirstSlot(side) + kSideSlots; ++slot) {
        if (units[slot].Present()) present.Add(slot);
    }
    return present;
}

void CUnitCtrl::CheckGameClear() const {
    // The player's side is tested first, so the battle counts as lost when both sides are empty.
    if (PresentOn(SIDE_TEAM).count == 0) {
        PostMess(SM_BATTLE_END, BATTLE_LOST);
    } else if (PresentOn(SIDE_ENEMY).count == 0) {
        PostMess(SM_BATTLE_END, BATTLE_WON);
    }
}

// Whatever is kept by slot follows its unit.
void CUnitCtrl::SwapRows(int side) {
    for (int place = 0; place < kRowSlots; ++place) {
        const int front = FirstSlot(side, ROW_FRONT) + place;
        const int back = FirstSlot(side, ROW_BACK) + place;
        std::swap(units[front], units[back]);
        std::swap(damageDealt[front], damageDealt[back]);
        // This table holds opponents only, front row first, so it has no counterpart for the
        // player's side.
        if (side == SIDE_ENEMY && checkPvp()) std::swap(g_OppBattleInfo[place], g_OppBattleInfo[kRowSlots + place]);
    }
    for (int32_t* slot : {&summoner[side], side == SIDE_TEAM ? &teamSummonOwner : &enemySummonOwner}) {
        if (*slot >= 0 && SideOf(*slot) == side) *slot = RowPartner(*slot);
    }
}

void CUnitCtrl::Summon(int side) {
    // Must hold a slot when this is called, as it indexes units directly. Taking it out leaves -1,
    // so one request summons once.
    const int owner = std::exchange(summoner[side], -1);
    const int unitCode = units[owner].unitCode;
    const int level = units[owner].level;
    for (int slot = FirstSlot(side, ROW_SUMMONS); slot < FirstSlot(side, ROW_SUMMONS) + kRowSlots; ++slot) {
        InsertBattleUnit(slot, unitCode, kNoHero, level);
        // Set after the insertion, which resets the whole unit; 1 starts the flash that Draw
        // advances.
        units[slot].summonFlash = 1;
        LearnSkills(slot);
    }
    (side == SIDE_TEAM ? teamSummonOwner : enemySummonOwner) = owner;
}
