#pragma once

// The numbers that the unit and skill tables share with the battle rules.

enum UnitAction {
    ACT_IDLE = 0,
    ACT_MOVE = 1,
    ACT_ATTACK = 3,
    ACT_HIT = 4,
    ACT_RETURN = 5,
    ACT_DEATH = 6,
    ACT_CAST = 8,
    ACT_SKILL = 10,
    ACT_WAIT = 11,
};

enum ActionState { AS_INSERTED = -1, AS_PLAYING = 0, AS_NEXT = 12 };

enum TotalMode { TM_TOTAL = 0, TM_BASE = 1, TM_BONUS = 2 };

enum TargetMode {
    TG_FIRST_ENEMY = 0,  // the summons if there are any, else the front row, else the back row
    TG_SELF = 1,
    TG_FIRST_ALLY = 2,
    TG_ALLY_BACK = 3,
    TG_ALLY_ALL = 4,
    TG_FIRST_ENEMY2 = 5,
    TG_ENEMY_BACK = 6,
    TG_ENEMY_ALL = 7,
    TG_ENEMY_ROLE1 = 8,
    TG_ENEMY_ROLE2 = 9,
    TG_ALLY_ROLE1 = 10,
    TG_ALLY_ROLE2 = 11,
    TG_ATTACKER = 12,  // handed in: the unit that struck the owner
    TG_HANDED = 13,    // handed in: the unit that the owner struck
};

constexpr bool AimsAtAllies(int mode) {
    return (mode >= TG_SELF && mode <= TG_ALLY_ALL) || mode == TG_ALLY_ROLE1 || mode == TG_ALLY_ROLE2;
}

inline constexpr int kAnyRole = 0;

// The unit-table role that a target mode is limited to.
constexpr int RoleOfMode(int mode) {
    if (mode == TG_ENEMY_ROLE1 || mode == TG_ALLY_ROLE1) return 1;
    return mode == TG_ENEMY_ROLE2 || mode == TG_ALLY_ROLE2 ? 2 : kAnyRole;
}

enum SkillTrigger {
    TR_TURN_CHANCE = 2,
    TR_HP_BELOW = 3,
    TR_ON_DEATH = 4,
    TR_ONCE_PER_TURN = 5,
    TR_EVERY_TURN = 6,
    TR_WHEN_HIT = 7,
    TR_BATTLE_START = 8,
    TR_ALLY_DIED = 9,
    TR_ENEMY_DIED = 10,
    TR_START_FRONT = 11,
    TR_START_BACK = 12,
    TR_AFTER_HIT = 13,
};

enum StatusEffect {
    SE_NONE = 0,
    SE_ATK = 1,
    SE_DEF = 2,
    SE_SPD = 3,
    SE_INT = 4,
    SE_AVOID = 5,
    SE_GUARD = 6,
    SE_CRITICAL = 7,
    SE_PIERCE = 8,
    SE_RESIST = 9,
    SE_HP = 10,
    SE_GAUGE_UP = 11,  // these two act at once and are never stored
    SE_GAUGE_DOWN = 12,
    SE_SLOW = 13,
    SE_DOT = 14,
    SE_SLEEP = 15,
    SE_BURN = 16,
    SE_CONFUSE = 17,
    SE_STUN = 18,
    SE_WEAKEN = 19,
    SE_SILENCE = 20,
    SE_ROW_SWAP = 21,
    SE_MARK = 22,  // shown, but no rule reads it
    SE_REVIVE = 23,
    SE_SUMMON = 24,
    SE_REFLECT = 26,
    SE_DEBUFF_IMMUNE = 27,
    SE_COUNTER = 28,
    SE_EXTRA_ATTACK = 29,
    SE_TWO_TARGETS = 30,
    SE_TARGET_WEAKEST = 31,
    SE_IMMUNE_SLOW = 32,  // the eight immunities follow the order of SE_SLOW to SE_SILENCE
    SE_IMMUNE_DOT = 33,
    SE_IMMUNE_SLEEP = 34,
    SE_IMMUNE_BURN = 35,
    SE_IMMUNE_CONFUSE = 36,
    SE_IMMUNE_STUN = 37,
    SE_IMMUNE_WEAKEN = 38,
    SE_IMMUNE_SILENCE = 39,
    SE_ATTACK_IMMUNE = 40,
    SE_RETRIGGER = 41,
    SE_BLIND = 43,
    SE_BLIND_IMMUNE = 44,
};

// The skill table's status column counts from SE_SLOW.
inline constexpr int kStatusColumnOffset = SE_SLOW - 1;

constexpr bool IsImmunity(int status) {
    return status == SE_DEBUFF_IMMUNE || status == SE_BLIND_IMMUNE ||
           (status >= SE_IMMUNE_SLOW && status <= SE_ATTACK_IMMUNE);
}

enum HealType { HEALTYPE_DEMAGE = 1, HEALTYPE_ATTACK = 2, HEALTYPE_HP = 3, HEALTYPE_RERIRTH = 4 };

enum CastPosition { CAST_MIDFIELD = 1, CAST_OVERHEAD = 2 };

// The first argument of SM_BATTLE_END.
enum BattleOutcome { BATTLE_WON = 1, BATTLE_LOST = 2 };
