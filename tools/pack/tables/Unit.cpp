// unit.unt and unit_e.unt, from tables/units.tsv.
#include <algorithm>

#include "pack/ByteWriter.h"
#include "pack/tables/Skill.h"

namespace pack {
namespace {

// Rows of this grade need not have the code of their position and may fill passive3.
constexpr int kBossGrade = 0;
constexpr int kTopGrade = 6;
constexpr int kLeastAttack = 100;  // a raid boss takes a hundredth of each blow
constexpr int kMostStat = 1'000'000;
constexpr size_t kMostNameBytes = 39;

int SkillCode(const Row& row, const char* column, bool active, const std::vector<Skill>& skills) {
    const int code = row.Int(column);
    // A 0 in a passive column means no skill. The active column has no such way out: its 0 is
    // looked up like any other code.
    if (code == 0 && !active) return 0;
    const auto skill = std::ranges::find(skills, code, &Skill::code);
    // Fail must not return, as the next line reads through `skill`.
    if (skill == skills.end()) row.Fail("there is no skill " + std::to_string(code));
    if (skill->IsActive() != active) {
        row.Fail(std::string(column) + " needs " + (active ? "an active" : "a passive") + " skill");
    }
    return code;
}

// The order of these calls is the layout of the record, so a column can't be moved or added on its
// own. All fields have a fixed size up to the name, which comes last behind its length in bytes.
// Values out of range fail here, before `CompileUnits` adds the file to the pack.
void WriteUnit(ByteWriter& out, const Row& row, const char* nameColumn, const std::vector<Skill>& skills) {
    const int grade = row.Int("grade", kBossGrade, kTopGrade);
    out.Int16(row.Int("code")).Int16(0).Int16(grade);

    out.Int16(SkillCode(row, "active", true, skills));
    for (const char* column : {"passive1", "passive2", "passive3"}) out.Int16(SkillCode(row, column, false, skills));
    if (grade != kBossGrade && row.Int("passive3") != 0) row.Fail("a hero's passive3 would override its skill book");
    out.Int16(0);  // the skill book, which only an opponent's row holds

    out.Int32(row.Int("hp", 1, kMostStat)).Int32(row.Int("atk", kLeastAttack, kMostStat));
    for (const char* column : {"def", "spd", "int"}) out.Int32(row.Int(column, 0, kMostStat));
    for (const char* column : {"avoid", "guard", "critical", "pierce", "resist"}) out.Int32(row.Int(column, 0, 100));
    out.Int32(0).Int32(row.Int("role", 1, 2));

    const std::string& name = row.Text(nameColumn);
    if (name.empty() || name.size() > kMostNameBytes) row.Fail("a name takes 1 to 39 bytes");
    out.Int16(static_cast<int>(name.size())).Raw(name);
}

void CompileUnits(Pack& pack) {
    const std::vector<Skill> skills = ReadSkills(pack);
    const std::vector<Row> rows = ReadTable(pack.Source("tables/units.tsv"));
    // The counter goes up for bosses too, so a hero's code is its position among all rows. If the
    // third row is a boss, the hero in the fourth still needs code 4.
    for (int code = 1; const Row& row : rows) {
        // The game finds a hero's row by its code alone.
        if (row.Int("grade") != kBossGrade && row.Int("code") != code)
            row.Fail("expected code " + std::to_string(code));
        ++code;
    }
    // Both files hold the same rows in the same order and differ only in the column that the names
    // come from.
    for (const auto& [file, nameColumn] : {std::pair{"unit.unt", "name_ko"}, {"unit_e.unt", "name_en"}}) {
        ByteWriter out(std::endian::little);
        out.Int32(static_cast<int>(rows.size()));
        for (const Row& row : rows) WriteUnit(out, row, nameColumn, skills);
        pack.AddFile(file, out.Bytes());
    }
}

const Module kModule("units", CompileUnits);

}  // namespace
}  // namespace pack
