// Words a skill from its numbers, so that the two cannot disagree.
#include <algorithm>
#include <utility>

#include "pack/tables/Skill.h"

namespace pack {
namespace {

// The windows break a description after so many bytes, even inside a word. By Edition.
constexpr std::array<size_t, 2> kBookLineBytes{45, 67}, kTooltipLineBytes{101, 151};

// Pads with spaces so that every break falls between two words.
std::string KeepWordsWhole(const std::string& text, size_t lineBytes) {
    std::string padded;
    for (const std::string& word : Words(text)) {
        if (!padded.empty()) padded += ' ';
        // Counted in bytes, as the windows do, not in letters. With lines of 45 and 43 bytes
        // written, room is 2: a word of 5 bytes gets 2 more spaces and starts at byte 45, the
        // first of the next line. A word of 2 bytes still fits and is added as it is.
        const size_t room = lineBytes - padded.size() % lineBytes;
        if (word.size() > room) padded.append(room, ' ');
        padded += word;
    }
    return padded;
}

class Describer {
public:
    Describer(const Skill& skill, const SkillWords& words, Edition edition)
        : skill(skill), words(words), edition(edition) {}

    std::string Describe() {
        // The trigger's wording has no full stop of its own, since the first sentence added
        // carries on from it. An innate skill starts straight with that sentence.
        if (!IsInnate()) text = Say(skill.trigger, skill.value);
        // These two statuses borrow a number that otherwise has its own sentence: reflect takes
        // `power` and revive takes `healPercent`. The damage or heal sentence is left out then, or
        // the same number would be told twice.
        const bool reflects = skill.status.word == "reflect", revives = skill.status.word == "revive";
        if (skill.power > 0 && !reflects) AddSentence(Say(Phrase("damage"), skill.power), Targets());
        if (skill.heal.code > 0 && !revives) AddSentence(Say(skill.heal, skill.healPercent), Targets());
        if (skill.status.code > 0) {
            AddSentence(Say(skill.status, revives ? skill.healPercent : skill.power), Targets(), skill.rounds);
        }
        AddBuffs();
        return text;
    }

private:
    // What holds from the start to the end of every battle needs no "At the start".
    bool IsInnate() const {
        // A skill without buffs passes this test as well, because all_of holds for an empty list.
        // The status is therefore checked on its own.
        const auto lasts = [](const SkillBuff& buff) { return buff.rounds == Skill::kWholeBattle; };
        return skill.trigger.word == "battle_start" && skill.power == 0 && std::ranges::all_of(skill.buffs, lasts) &&
               (skill.status.code == 0 || skill.rounds == Skill::kWholeBattle);
    }

    const SkillWord& Phrase(const std::string& word) const { return words.Find("phrase", word, skill.place); }

    std::string Say(const SkillWord& word, const std::string& n, size_t form = 0) const {
        const std::vector<std::string> forms = Split(word.wording[edition], '/');
        // A wording lists its forms between slashes in the order of `Form`. A missing form falls
        // back to the last one given: with two forms, kAll (2) becomes index 1, and a wording with
        // a single form serves every count.
        return forms.empty() ? "" : ReplaceAll(forms[std::min(form, forms.size() - 1)], "{n}", n);
    }
    std::string Say(const SkillWord& word, int n, size_t form = 0) const { return Say(word, std::to_string(n), form); }

    std::string Everyone(const std::string& target) const {
        return Say(words.Find("target", target, skill.place), 0, kAll);
    }

    // Named in full the first time only.
    std::string Targets() {
        if (skill.target.word == "self") return "";
        const bool row = skill.target.word.starts_with("front") || skill.target.word.starts_with("back");
        // The most units that the target can mean: 3 in a row, 9 for a whole side, otherwise 6. A
        // count that reaches it is worded as all. For front_foes, a count of 2 gives kSeveral and
        // 3 gives kAll, while 1 is kOne whatever the target.
        const int all = row ? 3 : skill.target.word.starts_with("all_") ? Skill::kWholeSide : 6;
        const Form form = skill.count == 1 ? kOne : skill.count < all ? kSeveral : kAll;
        // The exchange returns the old flag and sets it, so the first call names the target and
        // later calls use the phrase "again". The order of the sentences in `Describe` thus
        // decides which one carries the full name. A target of self returns earlier and leaves the
        // flag alone.
        return Say(std::exchange(targetsNamed, true) ? Phrase("again") : skill.target, skill.count, form);
    }

    // A buff reaches the skill's targets where they stand on its side, and else the whole side.
    std::string Receivers(SkillBuff::Receiver receiver) {
        const std::string& target = skill.target.word;
        if (receiver == SkillBuff::kSelf) return target == "self" ? "" : Everyone("self");
        if (receiver == SkillBuff::kFoes) {
            // Foes in the front row are the exception: a debuff on such a skill is worded for all
            // foes, not for the row that it hits.
            return skill.TargetsFoes() && target != "front_foes" ? Targets() : Everyone("all_foes");
        }
        // A target chosen by role counts as the receiver of the buffs in passive skills only. In
        // an active skill the buffs are worded for all allies.
        const bool byRole = target.starts_with("ally_") && !skill.IsActive();
        return target.ends_with("_allies") || byRole ? Targets() : Everyone("all_allies");
    }

    void AddBuffs() {
        std::string list;
        for (auto buff = skill.buffs.begin(); buff != skill.buffs.end(); ++buff) {
            // to_string writes the minus itself, so only the plus has to be added.
            list += Say(buff->stat, (buff->amount > 0 ? "+" : "") + std::to_string(buff->amount));
            const auto next = buff + 1;
            // Neighbouring buffs with the same receiver and length share one sentence. Two for
            // kSelf over 2 rounds and then one for kFoes make two sentences. Buffs that match but
            // do not stand next to each other are not joined, so their order in the skill matters.
            if (next != skill.buffs.end() && next->receiver == buff->receiver && next->rounds == buff->rounds) {
                list += ", ";
            } else {
                AddSentence(Say(Phrase("buffs"), std::exchange(list, {})), Receivers(buff->receiver), buff->rounds);
            }
        }
    }

    void AddSentence(std::string sentence, const std::string& who, int rounds = 0) {
        // Neither 0 rounds nor the whole battle is worth telling. The placeholder {for} is then
        // replaced by nothing, as {whom} and {to} are when nobody needs naming.
        const bool timed = rounds > 0 && rounds < Skill::kWholeBattle;
        sentence = ReplaceAll(sentence, "{whom}", who.empty() ? "" : Say(Phrase("whom"), who));
        sentence = ReplaceAll(sentence, "{to}", who.empty() ? "" : Say(Phrase("to"), who));
        text += ReplaceAll(sentence, "{for}", timed ? Say(Phrase("for"), rounds, rounds > 1 ? kSeveral : kOne) : "");
        text += ". ";
    }

    enum Form { kOne, kSeveral, kAll };

    const Skill& skill;
    const SkillWords& words;
    Edition edition;
    std::string text;
    bool targetsNamed = false;
};

}  // namespace

std::string DescribeSkill(const Skill& skill, const SkillWords& words, Edition edition) {
    return KeepWordsWhole(Describer(skill, words, edition).Describe(),
                          (skill.IsActive() ? kTooltipLineBytes : kBookLineBytes)[edition]);
}

}  // namespace pack
