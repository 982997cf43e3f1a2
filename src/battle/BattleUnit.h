#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/Codes.h"
#include "core/Geometry.h"

struct _SKILLINFO;
struct _UNITINFO;

// Rows of the two tables; a blank one for an index that names none, as skill row 0 does.
const _UNITINFO& UnitRowAt(int row);
const _SKILLINFO& SkillRowAt(int row);

// A side has nine slots: the front row, the back row and the summons, three of each.
inline constexpr int kRowSlots = 3;
inline constexpr int kPartySlots = 6;
inline constexpr int kSideSlots = 9;
inline constexpr int kBattleSlots = 18;
inline constexpr int kFirstEnemySlot = kSideSlots;

enum BattleSide { SIDE_TEAM = 0, SIDE_ENEMY = 1 };
enum BattleRow { ROW_FRONT = 0, ROW_BACK = 1, ROW_SUMMONS = 2 };

constexpr bool IsEnemySlot(int slot) { return slot >= kFirstEnemySlot; }
constexpr int SideOf(int slot) { return IsEnemySlot(slot) ? SIDE_ENEMY : SIDE_TEAM; }
constexpr int Opposing(int side) { return SIDE_ENEMY - side; }
constexpr int RowOf(int slot) { return slot % kSideSlots / kRowSlots; }
constexpr int FirstSlot(int side, int row = ROW_FRONT) { return side * kSideSlots + row * kRowSlots; }
// The slot that a row swap exchanges this one with.
constexpr int RowPartner(int slot) {
    return RowOf(slot) == ROW_FRONT ? slot + kRowSlots : RowOf(slot) == ROW_BACK ? slot - kRowSlots : slot;
}
// +1 for a unit that looks to the right.
constexpr int Facing(int slot) { return IsEnemySlot(slot) ? -1 : 1; }

// Where each slot's feet stand.
// clang-format off
inline constexpr std::array<Point, kBattleSlots> BattleUnitPos{{
    {358, 295}, {323, 420}, {268, 545},   {203, 295}, {158, 420}, {113, 545},    {503, 295}, {458, 420}, {413, 545},
    {778, 295}, {823, 420}, {868, 545},   {933, 295}, {978, 420}, {1023, 545},   {633, 295}, {678, 420}, {723, 545},
}};
// clang-format on

// Frames of a unit's sheets, and of the shared death sheet.
inline constexpr int kStandFrames = 4;
inline constexpr int kAttackFrames = 6;
inline constexpr int kHitFrames = 2;
inline constexpr int kDeathFrames = 14;

inline constexpr int SK_ACTIVE = 0;
inline constexpr std::array kPassives{1, 2, 3};
inline constexpr int kBookPassive = 3;  // the passive that a skill book supplies
inline constexpr int kStatusSlots = 44;
inline constexpr int kStatusAbsent = -1000;
inline constexpr int kFullSkillGauge = 200;

enum StackMark : int8_t { MARK_UNJUDGED = -1, MARK_SHADOWED = 0, MARK_COUNTED = 1 };
enum ReviveState : int8_t { REVIVE_NONE = 0, REVIVE_ARMED = 1, REVIVE_USED = 2 };

struct StatusSlot {
    int8_t statusType = SE_NONE;
    int16_t statusValue = 0;
    int8_t statusRounds = 0;
    int8_t statusCounted = MARK_SHADOWED;

    bool Counts(int type) const { return statusType == type && statusCounted == MARK_COUNTED; }
};

struct QueuedAction {
    int queueCode = ACT_IDLE;
    int queueX = 0;
    int queueY = 0;
};

// The name of a passive skill, shown over its owner when it fires.
struct NamePlate {
    int32_t skillCode = 0;  // 0: free
    int32_t age = 0;
    int32_t skillIndex = 0;
};

struct _BATTLEUNIT {
    // False for an empty slot and once a death has played out.
    bool Present() const { return unitCode > 0; }
    Point Position() const { return {x, y}; }
    void MoveTo(Point point);
    const _UNITINFO& Row() const { return UnitRowAt(unitRow); }
    const _SKILLINFO& Skill(int index) const { return SkillRowAt(skills[index]); }

    // Only the first slot of a type is asked, whether it counts or not.
    int StatusValue(int type) const;
    bool Has(int type) const { return StatusValue(type) > kStatusAbsent; }
    // False when every slot is taken.
    bool AddStatus(int type, int value, int rounds);
    void RemoveStatus(int type);
    void ChargeGauge(int amount);
    void LoseHP(int64_t amount);
    bool IsQueued(int code, int from = 0) const;

    int32_t unitRow = 0;
    std::array<int32_t, 4> skills{};  // skill-table rows: the active skill and three passives; 0 none
    int32_t unitCode = 0;
    int32_t level = 0;
    std::array<int32_t, 6> equip{-1, -1, -1, -1, -1, -1};
    int32_t rebirth = 0;
    int32_t fusion = 0;
    int32_t leader = 0;
    int32_t slot = 0;  // whose sheets and portrait it shows; a row swap moves the record but not these

    int32_t action = ACT_IDLE;
    int32_t actionState = AS_PLAYING;
    int32_t x = 0;
    int32_t y = 0;
    int32_t frame = 0;
    int32_t tick = 0;
    std::array<Point, 400> path{};
    int32_t pathCount = 0;
    int32_t pathCursor = 0;
    std::vector<QueuedAction> queue;
    int32_t queueCursor = 0;
    int32_t waitCycles = 0;

    std::array<int32_t, kSideSlots> targets{};
    int32_t targetCount = 0;
    int32_t hitCursor = 0;
    int32_t hitCount = 0;
    int32_t lastAttacker = 0;
    int32_t extraAttackTarget = 0;  // -1 until this turn's extra attack is granted
    int32_t counterTarget = 0;      // -1 until it has provoked a counter-attack this turn

    int32_t maxHP = 0;
    int32_t insertedHP = 0;  // the maximum as inserted, before full health puts every bonus into it
    int32_t hp = 0;
    int32_t shownHP = 0;
    int32_t skillGauge = 0;
    std::array<StatusSlot, kStatusSlots> statuses{};
    int32_t reviveHP = 0;
    int8_t reviveState = REVIVE_NONE;
    bool mourned = false;  // this death has set off its passives

    int32_t glow = 0;  // set to 1 to play the heal glow; likewise the two flashes
    int32_t reviveFlash = 0;
    int32_t summonFlash = 0;
    std::array<NamePlate, 3> namePlates{};
};
