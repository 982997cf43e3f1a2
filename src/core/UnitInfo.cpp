/*
 * Loads the unit and skill tables of the current language and answers lookups by code. Each load
 * fills a vector of rows, then collects the codes of the top-grade units or the passive skills
 * from it. FindUnit and FindSkill return pointers into those vectors, while Unit and Skill replace
 * a missing row with a shared blank one. Icon lookups turn a status effect into an icon number and
 * that into an index in g_SkillIconFileName.
 */
#include "core/UnitInfo.h"

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/TableFile.h"

DEFINE_GLOBAL(g_UnitInfo);

constexpr std::array<int32_t, 243> g_SkillIconFileName = [] {
    // First and last number of each run, both included. The runs must add up to exactly 243: fewer
    // would leave zeros at the end, and more would write past the array, which stops the
    // compilation. Number 3 is skipped, so entry 2 is 4.
    constexpr std::pair<int, int> kRuns[] = {{1, 2},   {4, 7},   {9, 29},  {31, 32}, {50, 50},
                                             {52, 56}, {80, 80}, {83, 83}, {87, 88}, {90, 293}};
    std::array<int32_t, 243> numbers{};
    size_t next = 0;
    for (const auto& [first, last] : kRuns) {
        for (int number = first; number <= last; ++number) numbers[next++] = number;
    }
    return numbers;
}();

namespace {

constexpr int kShortestUnitRow = 66;
constexpr int kShortestSkillRow = 64;
constexpr int kBuffsPerSkill = 3;

// Icon numbers by status type; -1 has none. The first twelve types raise or lower a figure.
constexpr std::array<int, 12> kRaisedIcons{101, 102, 100, 99, 94, 95, 96, 104, 97, 110, 108, -1};
constexpr std::array<int, 12> kLoweredIcons{125, 124, 116, 132, 135, 134, 133, 156, 155, -1, -1, -1};
// Indexed by the status type minus 12, so type 13 has icon 118.
constexpr std::array<int, 33> kConditionIcons{-1,  118, 131, 138, 137, 136, 142, 139, 140, 154, 87,
                                              98,  113, 114, -1,  157, -1,  158, 152, 117, 150, 148,
                                              144, 143, 151, 149, 145, 146, 130, 93,  -1,  141, 147};

const _UNITINFO kNoUnit;
const _SKILLINFO kNoSkill;

_UNITINFO ReadUnit(TableFile& file) {
    _UNITINFO unit;
    // Fields are read one after another, so the order here is the order in the table and differs
    // from the struct: unitField13 comes before role, and the name comes last.
    file.Fields(unit.code, unit.unitField2, unit.grade);
    for (int16_t& skill : unit.skills) file.Fields(skill);
    file.Fields(unit.HP, unit.ATK, unit.DEF, unit.SPD, unit.INT, unit.Avoid, unit.Guard, unit.Cri, unit.DirectAtk,
                unit.Regist, unit.unitField13, unit.role);
    unit.name = file.Text();
    return unit;
}

_SKILLINFO ReadSkill(TableFile& file) {
    _SKILLINFO skill;
    file.Fields(skill.code, skill.icon, skill.castPos, skill.trigger, skill.chance, skill.targetMode, skill.targetCount,
                skill.duration, skill.power, skill.value1, skill.value2, skill.healType, skill.healValue);
    // The table stores the buffs one by one, each with its four values together, while the struct
    // keeps one array per value.
    for (int buff = 0; buff < kBuffsPerSkill; ++buff) {
        file.Fields(skill.buffType[buff], skill.buffCaster[buff], skill.buffAlly[buff], skill.buffEnemy[buff]);
    }
    file.Fields(skill.kind, skill.status);
    for (int16_t& duration : skill.buffDuration) file.Fields(duration);
    skill.name = file.Text();
    skill.description = file.Text();
    return skill;
}

// Without `allocate` a filled vector never grows, so it needs no new storage: with 300 rows
// loaded, a table of 310 gives 300 and one of 290 gives 290. An empty vector takes the full table
// either way. Old contents are reset before reading.
template <typename Record>
int32_t ReadRows(TableFile& file, int shortestRow, bool allocate, std::vector<Record>& rows, Record read(TableFile&)) {
    const auto stored = static_cast<size_t>(file.RowCount(shortestRow));
    rows.assign(allocate || rows.empty() ? stored : std::min(stored, rows.size()), Record{});
    for (Record& row : rows) row = read(file);
    return static_cast<int32_t>(rows.size());
}

template <typename Record, typename Wanted>
int32_t ListCodes(const std::vector<Record>& rows, std::span<int16_t> codes, Wanted wanted) {
    int32_t count = 0;
    for (const Record& row : rows) {
        // Codes beyond the end of the list are dropped. Entries past the returned count are not
        // cleared and may remain from an earlier load.
        if (wanted(row) && HasIndex(codes, count)) codes[count++] = row.code;
    }
    return count;
}

}  // namespace

int CUnitInfo::LoadUnitInfo(bool allocate) {
    TableFile file(Localized("unit_e.unt", "unit.unt"));
    unitCount = ReadRows(file, kShortestUnitRow, allocate, units, ReadUnit);
    grade6Count = ListCodes(units, grade6, [](const _UNITINFO& unit) { return unit.grade == kMaxGrade; });
    return file.Found();
}

int CUnitInfo::LoadSkillInfo(bool allocate) {
    TableFile file(Localized("skill_e.skl", "skill.skl"));
    skillCount = ReadRows(file, kShortestSkillRow, allocate, skills, ReadSkill);
    passiveCount = ListCodes(skills, passive, [](const _SKILLINFO& skill) { return skill.kind == kPassiveSkillKind; });
    return file.Found();
}

const _UNITINFO* CUnitInfo::FindUnit(int code) const {
    if (code < 1) return nullptr;
    // Most direct case: code n in row n - 1. The row's own code is checked, since a table may have
    // gaps.
    if (HasIndex(units, code - 1) && units[code - 1].code == code) return &units[code - 1];
    // Codes out of step with their row are searched from the end, so the last of several equal
    // codes wins.
    const auto boss = std::find_if(units.rbegin(), units.rend(), [&](const auto& unit) { return unit.code == code; });
    return boss != units.rend() ? &*boss : nullptr;
}

const _SKILLINFO* CUnitInfo::FindSkill(int code) const {
    const int slot = GetSkillSlot(code);
    return slot >= 0 ? &skills[slot] : nullptr;
}

const _UNITINFO& CUnitInfo::Unit(int code) const {
    const _UNITINFO* unit = FindUnit(code);
    return unit != nullptr ? *unit : kNoUnit;
}

const _SKILLINFO& CUnitInfo::Skill(int code) const {
    const _SKILLINFO* skill = FindSkill(code);
    return skill != nullptr ? *skill : kNoSkill;
}

int CUnitInfo::GetSkillSlot(int code) const {
    return IndexWhere(skills, [&](const _SKILLINFO& skill) { return skill.code == code; });
}

// An unknown number falls back to entry 0: icon 9 gives 6, while icon 3 is not listed and gives 0.
int CUnitInfo::GetSkillIconSlot(int icon) const { return std::max(IndexOf(g_SkillIconFileName, icon), 0); }

int CUnitInfo::GetPassiveIconSlot(int type, int value) const {
    const int64_t condition = int64_t{type} - std::ssize(kRaisedIcons);
    int icon = -1;
    // A value of 0 counts as lowered. Type 0 with value 5 gives icon 101 and slot 50; with -5 it
    // gives icon 125 and slot 74.
    if (HasIndex(kRaisedIcons, type)) icon = value > 0 ? kRaisedIcons[type] : kLoweredIcons[type];
    if (HasIndex(kConditionIcons, condition)) icon = kConditionIcons[condition];
    // The -1 has to be caught here, because GetSkillIconSlot would turn it into entry 0, a real
    // icon.
    return icon < 0 ? -1 : GetSkillIconSlot(icon);
}
