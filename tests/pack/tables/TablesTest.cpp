// The skill and item tables and the effects: what the compiler refuses, and what the shipped sources cover.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "pack/Files.h"
#include "pack/tables/Skill.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Only the content folder is set, as the tests that use these options read sources and compile
// nothing.
Options Shipped() {
    Options options;
    options.content = CONTENT_DIR;
    return options;
}

// Compiles a copy of the sources in which the first `from` of one file reads `to`. Answers that line's "file:line".
std::pair<std::string, Report> CompileEdited(const std::string& file, const std::string& from, const std::string& to) {
    const fs::path root = fs::temp_directory_path() / ("emberkeep-tables-" + std::to_string(getpid()));
    fs::create_directories(root);
    // Only the folders that the three chosen modules read are copied, so the shipped sources stay
    // untouched by the edit.
    for (const char* folder : {"tables", "icons", "effects"}) {
        fs::copy(fs::path(CONTENT_DIR) / folder, root / folder, fs::copy_options::recursive);
    }
    std::string text = ReadFile(root / file);
    const size_t at = text.find(from);
    // The line breaks before the match, plus one, give its line. An edit that adds lines is thus
    // reported by the place where it begins.
    const auto line = std::ranges::count(text.substr(0, at), '\n') + 1;
    // If the text is not found, at is npos and replace throws std::out_of_range, so an edit that
    // no longer matches the sources cannot pass unnoticed.
    WriteFile(root / file, text.replace(at, from.size(), to));

    std::vector<Module> modules;
    for (const Module& module : Module::All()) {
        // The other modules are left out because their sources are not in the copy.
        if (std::set<std::string>{"skills", "items", "effects"}.contains(module.name)) modules.push_back(module);
    }
    const Report report = Pack({root, root / "assets", root / "cache", "skill.skl", {}}).Compile(modules);
    fs::remove_all(root);
    return {file + ":" + std::to_string(line) + ":", report};
}

TEST(Tables, MistakesAreReportedWithTheirLine) {
    // Each edit breaks one rule in otherwise valid sources. The first match in the file is the one
    // changed, so the tabs in from matter, and a new row above with the same text would move the
    // edit there.
    const struct {
        const char *file, *from, *to, *complaint;
    } kCases[] = {
        {"tables/skills.tsv", "active\t100", "active\t201", "value"},
        {"tables/skills.tsv", "1\t1\t6\t", "1\t1\t3\t", "no icon"},
        {"tables/skills.tsv", "burn 1", "scorch 1", "no status 'scorch'"},
        {"tables/skills.tsv", "counter battle", "summon 1", "actives only"},
        {"tables/skills.tsv", "counter battle", "invulnerable battle", "one round"},
        {"tables/skills.tsv", "centre\tself", "home\tself", "effect 32 field"},
        {"tables/items.tsv", "usable\t0", "usable\t1", "grade"},
        {"tables/items.tsv", "1500 gold", "15 gold", "sells for more"},
        {"tables/items.tsv", "1500 gold", "40000 gold", "32767"},
        {"effects/statuses.fx", "83 unit loop=8", "83 unit loop=8\n  glint:ice size=9 count=31", "holds 30"},
    };
    for (const auto& mistake : kCases) {
        const auto [place, report] = CompileEdited(mistake.file, mistake.from, mistake.to);
        // One edit may cause several complaints, so the list only has to contain a message with
        // both the right place and the right words.
        EXPECT_THAT(report.errors, Contains(AllOf(HasSubstr(place), HasSubstr(mistake.complaint)))) << mistake.to;
    }
}

TEST(Tables, SkillsUseEveryTriggerTargetAndStatus) {
    const Pack pack(Shipped());
    std::set<std::string> used;
    for (const Skill& skill : ReadSkills(pack)) {
        // Each word is stored with its kind in front, in the form that the rows of the word table
        // are turned into below, so equal words of different kinds stay apart.
        used.insert({"trigger " + skill.trigger.word, "target " + skill.target.word, "status " + skill.status.word,
                     "heal " + skill.heal.word, "stance " + skill.stance.word});
        for (const SkillBuff& buff : skill.buffs) used.insert("stat " + buff.stat.word);
    }
    for (const Row& row : ReadTable(pack.Source("tables/skill_words.tsv"))) {
        // Rows of kind phrase are skipped because the set above collects no such kind.
        if (row.Text("kind") == "phrase") continue;
        EXPECT_TRUE(used.contains(row.Text("kind") + " " + row.Text("word"))) << row.Where();
    }
}

TEST(Tables, DescriptionsFollowTheNumbersAndBreakBetweenWords) {
    const Pack pack(Shipped());
    const SkillWords words(pack);
    // A skill built by hand, so every number in the sentence can be traced: count 2 gives "2 front
    // foes", power 130 gives "130%", and the buff of -20 for 1 turn gives the second sentence with
    // a singular "turn".
    Skill skill;
    skill.trigger = words.Find("trigger", "active", {});
    skill.target = words.Find("target", "front_row", {});
    skill.count = 2;
    skill.power = 130;
    skill.buffs = {{SkillBuff::kFoes, words.Find("stat", "def", {}), -20, 1}};
    EXPECT_EQ(DescribeSkill(skill, words, kEnglishEdition),
              "Deals 130% damage to 2 front foes. DEF -20% to them for 1 turn.");
    EXPECT_EQ(DescribeSkill(skill, words, kKoreanEdition), "앞줄의 적 2명에게 130% 피해. 대상에게 1턴간 방어력 -20%.");
    // This target mode hands a buff to the whole opposing side.
    skill.target = words.Find("target", "front_foes", {});
    EXPECT_THAT(DescribeSkill(skill, words, kEnglishEdition), HasSubstr("DEF -20% to all foes"));

    constexpr size_t kBookLine = 45;
    for (const Skill& shipped : ReadSkills(pack)) {
        const std::string text = DescribeSkill(shipped, words, kEnglishEdition);
        if (shipped.IsActive() || text.size() <= kBookLine) continue;
        // Characters 45 and 46 are looked at: a blank in either one means that a break after 45
        // characters does not split a word. Active skills and texts that fit on one line are
        // passed over, and two lines allow at most 90 characters.
        EXPECT_THAT(text.substr(kBookLine - 1, 2), HasSubstr(" ")) << text;
        EXPECT_LE(text.size(), 2 * kBookLine) << text;
    }
}

TEST(Tables, EverythingInTheShopHasAPrice) {
    // A code is looked up at the index one below it, so the table must list its codes from 1
    // without gaps or changes of order. A dash in the buy column means that there is no price.
    const std::vector<Row> items = ReadTable(CONTENT_DIR "/tables/items.tsv");
    for (const auto& [first, last] : {std::pair{61, 77}, {80, 83}, {87, 91}, {197, 209}}) {
        for (int code = first; code <= last; ++code) EXPECT_NE(items.at(code - 1).Text("buy"), "-") << code;
    }
}

}  // namespace
}  // namespace pack
