// The skills of tables/skills.tsv.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "pack/Pack.h"

namespace pack {

enum Edition { kEnglishEdition, kKoreanEdition };
using Wording = std::array<std::string, 2>;  // by Edition

// A row of tables/skill_words.tsv.
struct SkillWord {
    std::string word;
    int code = 0;
    Wording wording;
};

// Find returns a reference, and `Describer` holds on to this object by reference too, so a
// SkillWords must outlive the descriptions being made from it.
class SkillWords {
public:
    explicit SkillWords(const Pack& pack);
    const SkillWord& Find(const std::string& kind, const std::string& word, const Place& user) const;

private:
    std::map<std::string, std::map<std::string, SkillWord>> kinds;
};

struct SkillBuff {
    enum Receiver { kSelf, kAllies, kFoes };

    Receiver receiver = kSelf;
    SkillWord stat;
    int amount = 0;
    int rounds = 0;
};

struct Skill {
    // A length of exactly 99 marks an effect that never runs out, so its description states no
    // number of rounds.
    static constexpr int kWholeBattle = 99;  // rounds
    // Skills whose target starts with all_ are worded as reaching everyone only from this count
    // up.
    static constexpr int kWholeSide = 9;     // targets

    Place place;
    int code = 0;
    int icon = 0;
    Wording name;
    SkillWord trigger, stance, target, status, heal;
    int value = 0;
    int count = 0;
    // With the status "reflect" this is the figure of the status, and no damage is described.
    int power = 0;
    int rounds = 0;
    int healPercent = 0;
    std::vector<SkillBuff> buffs;

    bool IsActive() const { return trigger.word == "active"; }
    bool TargetsFoes() const;
};

// Reads and checks the table.
std::vector<Skill> ReadSkills(const Pack& pack);
std::string DescribeSkill(const Skill& skill, const SkillWords& words, Edition edition);

// The numbers that the game loads as skill/icon/N.
const std::vector<int>& SkillIconNumbers();

}  // namespace pack
