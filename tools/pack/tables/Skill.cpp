// Compiles tables/skills.tsv into skill.skl and skill_e.skl.
#include "pack/tables/Skill.h"

#include <algorithm>

#include "pack/ByteWriter.h"

namespace pack {
namespace {

constexpr size_t kNameBytes = 39, kDescriptionBytes = 239, kBuffRows = 3;
constexpr int kFullGauge = 200;
constexpr int kActiveKind = 1, kPassiveKind = 2;
constexpr int kStatusBase = 12;  // the file holds a status as its code less this
constexpr int kGaugeDown = 12;
constexpr int kLastStandingMark = 5;  // in the chance field of an ally-died skill

bool IsAnyOf(const SkillWord& word, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, word.word) != choices.end();
}

// The words of a cell; "-" has none.
std::vector<std::string> Cell(const Row& row, std::string_view column, size_t count) {
    // The result is either empty or exactly the asked length, so callers may index it once they
    // know it is not empty.
    if (row.Text(column) == "-") return {};
    std::vector<std::string> words = Words(row.Text(column));
    if (words.size() != count) row.Fail(std::string(column) + " takes " + std::to_string(count) + " words or '-'");
    return words;
}

int ReadRounds(const Place& place, const std::string& text) {
    const int rounds = text == "battle" ? Skill::kWholeBattle : place.ToInt(text);
    if (rounds < 1 || rounds > Skill::kWholeBattle) place.Fail("rounds are 1 to 99 or 'battle'");
    return rounds;
}

SkillBuff ReadBuff(const Place& place, std::string_view text, const SkillWords& vocabulary) {
    constexpr std::array<std::string_view, 3> kReceivers{"self", "allies", "foes"};
    const std::vector<std::string> words = Words(text);
    // The size test comes first, so that words[1] is there to read. A gauge buff names no rounds
    // and so has one word less.
    if (words.size() < 3 || words.size() != (words[1] == "gauge" ? 3U : 4U)) {
        place.Fail("a buff is WHO STAT AMOUNT ROUNDS, or WHO gauge AMOUNT");
    }
    const auto receiver = std::ranges::find(kReceivers, words[0]);
    if (receiver == kReceivers.end()) place.Fail("a buff goes to self, allies or foes");
    // The position in kReceivers becomes the enum value, so the two must keep the same order. The
    // amount skips a leading plus, as starts_with gives 1 or 0 for the first character to take:
    // +20 reads as 20 and -50 stays whole. Without a fourth word the rounds are 0.
    return {static_cast<SkillBuff::Receiver>(receiver - kReceivers.begin()), vocabulary.Find("stat", words[1], place),
            place.ToInt(words[2].substr(words[2].starts_with('+'))),
            words.size() > 3 ? ReadRounds(place, words[3]) : 0};
}

// Turns words into codes and checks each cell by itself; rules that join several columns are left
// to Check, which ReadSkills calls next.
Skill ReadSkill(const Row& row, const SkillWords& words) {
    Skill skill;
    skill.place = row;
    skill.code = row.Int("code", 1, 999);
    skill.icon = row.Int("icon");
    skill.name = {row.Text("english"), row.Text("korean")};
    skill.trigger = words.Find("trigger", row.Text("trigger"), row);
    skill.target = words.Find("target", row.Text("target"), row);
    skill.count = row.Int("count", 1, Skill::kWholeSide);
    skill.power = row.Int("power", 0, 1000);
    // The meaning of the value hangs on the trigger, which must therefore be read first: up to 200
    // of gauge for an active, 1 to 100 for turn_chance and hp_below, a fixed mark for
    // last_standing. For other triggers the column is not read and the default stays.
    if (skill.IsActive()) {
        skill.stance = words.Find("stance", row.Text("stance"), row);
        skill.value = row.Int("value", 1, kFullGauge);
    } else if (IsAnyOf(skill.trigger, {"turn_chance", "hp_below"})) {
        skill.value = row.Int("value", 1, 100);
    } else if (skill.trigger.word == "last_standing") {
        skill.value = kLastStandingMark;
    }
    // The rounds of the skill itself belong to its status; each buff carries its own.
    if (const auto status = Cell(row, "status", 2); !status.empty()) {
        skill.status = words.Find("status", status[0], row);
        skill.rounds = ReadRounds(row, status[1]);
    }
    if (const auto heal = Cell(row, "heal", 2); !heal.empty()) {
        skill.heal = words.Find("heal", heal[0], row);
        skill.healPercent = row.ToInt(heal[1]);
    }
    if (row.Text("buffs") != "-") {
        for (const std::string& buff : Split(row.Text("buffs"), ',')) skill.buffs.push_back(ReadBuff(row, buff, words));
    }
    return skill;
}

void Check(const Skill& skill) {
    const auto require = [&](bool holds, const char* rule) {
        if (!holds) skill.place.Fail(rule);
    };
    for (const std::string& name : skill.name) {
        require(!name.empty() && name.size() <= kNameBytes, "a name has 1 to 39 bytes");
    }
    require(std::ranges::binary_search(SkillIconNumbers(), skill.icon), "the game loads no icon of that number");
    require(skill.buffs.size() <= kBuffRows, "a skill has at most three buffs");
    require(skill.power > 0 || skill.status.code > 0 || skill.heal.code > 0 || !skill.buffs.empty(),
            "the skill does nothing");
    require(skill.power == 0 || skill.TargetsFoes(), "the skill would damage its own side");
    require(skill.healPercent == 0 || !skill.TargetsFoes(), "the skill would heal its foes");
    require(skill.IsActive() || !IsAnyOf(skill.status, {"summon", "row_swap"}),
            "summon and row_swap belong on actives only");
    // Rules of this form pass at once when their case does not arise, so a skill with another
    // status never reaches the part in brackets.
    require(skill.status.word != "invulnerable" ||
                (skill.rounds == 1 && IsAnyOf(skill.trigger, {"active", "battle_start"})),
            "invulnerability lasts one round and comes from an active or the battle's start");
    require(skill.status.word != "revive" || (skill.target.word == "self" && skill.healPercent > 0),
            "revive targets self and takes its HP from the heal column");
    require(skill.target.word != "attacker" || skill.trigger.word == "when_hit", "only when_hit has an attacker");
    require(skill.target.word != "struck_foe" || skill.trigger.word == "after_hit", "only after_hit has a struck foe");
    require(skill.power == 0 || skill.trigger.word != "hp_below",
            "two damaging hp_below skills would answer each other without end");
}

// Writes four values, the stat and then one amount each for self, allies and foes, with 0 for
// those who do not receive it. A loss of gauge has a code of its own and a positive amount: "foes
// gauge -50" becomes 12, 0, 0, 50.
void WriteBuff(ByteWriter& out, const SkillBuff& buff) {
    const bool drain = buff.stat.word == "gauge" && buff.amount < 0;
    out.Int16(drain ? kGaugeDown : buff.stat.code);
    for (const auto receiver : {SkillBuff::kSelf, SkillBuff::kAllies, SkillBuff::kFoes}) {
        out.Int16(receiver != buff.receiver ? 0 : drain ? -buff.amount : buff.amount);
    }
}

// Takes the skill by value because it pads the buffs to three rows. Check has already refused more
// than three, so the resize cuts nothing. The fixed part is 30 values of 16 bits, followed by the
// two texts with their lengths.
void WriteSkill(ByteWriter& out, Skill skill, const std::string& description, Edition edition) {
    if (description.size() > kDescriptionBytes) skill.place.Fail("its description passes 239 bytes: " + description);
    skill.buffs.resize(kBuffRows);
    out.Int16(skill.code).Int16(skill.icon).Int16(skill.stance.code).Int16(skill.trigger.code).Int16(skill.value);
    out.Int16(skill.target.code).Int16(skill.count).Int16(skill.rounds).Int16(skill.power).Int16(0).Int16(0);
    out.Int16(skill.heal.code).Int16(skill.healPercent);
    for (const SkillBuff& buff : skill.buffs) WriteBuff(out, buff);
    // ReadSkill accepts codes from 1 up, so code 0 marks the blank row, which is neither active
    // nor passive.
    out.Int16(skill.code == 0 ? 0 : skill.IsActive() ? kActiveKind : kPassiveKind);
    // A status code of 13 is written as 1; a code of 0, for no status, would go negative and is
    // held at 0.
    out.Int16(std::max(0, skill.status.code - kStatusBase));
    for (const SkillBuff& buff : skill.buffs) out.Int16(buff.rounds);
    // ReadSkill stores the English name first, so the Edition values must index the names in that
    // order.
    for (const std::string& text : {skill.name[edition], description})
        out.Int16(static_cast<int>(text.size())).Raw(text);
}

void CompileSkills(Pack& pack) {
    const SkillWords words(pack);
    const std::vector<Skill> skills = ReadSkills(pack);
    // The battle takes row 0 for "no skill". Its cost is out of reach, so that a unit without an active never casts.
    Skill none;
    none.value = kFullGauge + 1;
    for (const Edition edition : {kEnglishEdition, kKoreanEdition}) {
        ByteWriter out(std::endian::little);
        out.Int32(static_cast<int>(skills.size()) + 1);
        WriteSkill(out, none, "", edition);
        for (const Skill& skill : skills) WriteSkill(out, skill, DescribeSkill(skill, words, edition), edition);
        pack.AddFile(edition == kEnglishEdition ? "skill_e.skl" : "skill.skl", out.Bytes());
    }
}

const Module kModule("skills", CompileSkills);

}  // namespace

// Files each word under its kind, so the same word may stand under two kinds with different codes.
// Underscores in the texts become spaces.
SkillWords::SkillWords(const Pack& pack) {
    for (const Row& row : ReadTable(pack.Source("tables/skill_words.tsv"))) {
        kinds[row.Text("kind")][row.Text("word")] = {
            row.Text("word"),
            row.Int("code"),
            {ReplaceAll(row.Text("english"), "_", " "), ReplaceAll(row.Text("korean"), "_", " ")}};
    }
}

// The reference points into the kinds map, so it must not outlive this SkillWords.
const SkillWord& SkillWords::Find(const std::string& kind, const std::string& word, const Place& user) const {
    const auto words = kinds.find(kind);
    if (words == kinds.end() || !words->second.contains(word)) {
        user.Fail("skill_words.tsv has no " + kind + " '" + word + "'");
    }
    return words->second.at(word);
}

// Any target not in this list counts as foes. A new target on the skill's own side must be added
// here, or Check would allow it damage and refuse it healing.
bool Skill::TargetsFoes() const {
    return !IsAnyOf(target, {"self", "front_allies", "back_allies", "all_allies", "ally_fighters", "ally_casters"});
}

std::vector<Skill> ReadSkills(const Pack& pack) {
    const SkillWords words(pack);
    std::vector<Skill> skills;
    for (const Row& row : ReadTable(pack.Source("tables/skills.tsv"))) {
        const int previous = skills.empty() ? 0 : skills.back().code;
        // The skill joins the list before it is checked, so the previous code has to be taken
        // ahead of this line.
        Check(skills.emplace_back(ReadSkill(row, words)));
        // A strict rise also rules out duplicates, while gaps are allowed.
        if (skills.back().code <= previous) row.Fail("codes must rise");
    }
    return skills;
}

// Built once, on the first call, and shared from then on. Both ends of a run count, so {4, 7}
// gives 4, 5, 6 and 7. The runs must stay in rising order, because Check looks icons up with a
// binary search.
const std::vector<int>& SkillIconNumbers() {
    static const std::vector<int> kNumbers = [] {
        constexpr std::pair<int, int> kRuns[] = {{1, 2},   {4, 7},   {9, 29},  {31, 32}, {50, 50},
                                                 {52, 56}, {80, 80}, {83, 83}, {87, 88}, {90, 293}};
        std::vector<int> numbers;
        for (const auto& [first, last] : kRuns) {
            for (int number = first; number <= last; ++number) numbers.push_back(number);
        }
        return numbers;
    }();
    return kNumbers;
}

}  // namespace pack
