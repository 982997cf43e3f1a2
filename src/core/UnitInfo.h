#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Text.h"

inline constexpr int kMaxGrade = 6;
inline constexpr int kPassiveSkillKind = 2;

// A row of the unit table, or a hero of an opponent's party.
struct _UNITINFO {
    FixedText<40> name;
    int16_t code = 0;
    int16_t unitField2 = 0;
    int16_t grade = 0;                // raid bosses have none
    std::array<int16_t, 5> skills{};  // the active, three passives, and an opponent's skill book; 0 none
    int32_t HP = 0, ATK = 0, DEF = 0, SPD = 0, INT = 0;
    int32_t Avoid = 0, Guard = 0, Cri = 0, DirectAtk = 0, Regist = 0;
    int32_t role = 0;
    int32_t unitField13 = 0;
    int32_t level = 0;  // an opponent's only
};

struct _SKILLINFO {
    FixedText<40> name;
    FixedText<240> description;
    int16_t code = 0;
    int16_t icon = 0;  // the number of its icon and of its effect animation
    int16_t kind = 0;
    int16_t castPos = 0, trigger = 0, chance = 0, targetMode = 0, targetCount = 0;
    int16_t status = 0, duration = 0, power = 0;
    int16_t value1 = 0, value2 = 0;
    int16_t healType = 0, healValue = 0;
    std::array<int16_t, 4> buffType{}, buffCaster{}, buffAlly{}, buffEnemy{};  // three buffs; the fourth stays 0
    std::array<int16_t, 3> buffDuration{};
};

// The file numbers of the skill icons: entry i is loaded as image IMG_SKILL_ICON + i.
extern const std::array<int32_t, 243> g_SkillIconFileName;

// The unit and skill tables, in the current language.
class CUnitInfo {
public:
    // 1 read, 0 missing. Without `allocate` the rows stay where they are, and so does their number.
    int LoadUnitInfo(bool allocate);
    int LoadSkillInfo(bool allocate);

    // Null when the code has no row. The raid bosses are found too.
    const _UNITINFO* FindUnit(int code) const;
    const _SKILLINFO* FindSkill(int code) const;
    // The same, with a row of zeros in place of null.
    const _UNITINFO& Unit(int code) const;
    const _SKILLINFO& Skill(int code) const;

    int GetSkillSlot(int code) const;                   // -1 none
    int GetSkillIconSlot(int icon) const;               // 0 when there is no such icon
    int GetPassiveIconSlot(int type, int value) const;  // the icon of a status effect; -1 none

    std::vector<_UNITINFO> units;
    std::vector<_SKILLINFO> skills;
    int32_t unitCount = 0;
    int32_t skillCount = 0;
    std::array<int16_t, 300> passive{};  // codes of the passive skills
    int32_t passiveCount = 0;
    std::array<int16_t, 100> grade6{};  // codes of the grade-6 units
    int32_t grade6Count = 0;
};

extern std::unique_ptr<CUnitInfo> g_UnitInfo;
