// content/tutorial/N.script becomes tutoN.sct and tutoN_e.sct. The language is described in the folder's README.

#include <algorithm>
#include <map>

#include "lobby/tutorial/ScriptFile.h"
#include "pack/ByteWriter.h"
#include "pack/Pack.h"
#include "pack/Tokens.h"

namespace pack {
namespace {

enum Language { kEnglish, kKorean };

constexpr int kLinesInTalkBox = 3;
constexpr int kHandReturns = 20;  // any touch hides the hand, so it is shown again every two seconds

using Entries = std::vector<ScriptEntry>;

// Compiles one script in one language. Lines are gathered into a step, which is a condition and
// the entries that run when it is met. An await closes the step and opens the next. The names, the
// counter and the script are never reset, so each compilation needs a new instance.
class Compiler {
public:
    explicit Compiler(Language language) : language(language) {}

    std::string Compile(const std::string& path) {
        const std::vector<Line> lines = ReadEntries(path);
        for (const Line& line : lines) {
            std::string_view rest = line.text;
            const std::string command = TakeWord(rest);
            Arguments arguments(line, Tokenise(line, rest));
            Read(command, arguments);
            arguments.ExpectNoMore(command);
        }
        // Only an await closes a step while reading, so the last one is closed here. This has to
        // precede the checks below, because it adds entries and a condition.
        EndStep();

        const auto talks = std::ranges::count(script.entries, SCMD_TALK, &ScriptEntry::command);
        if (std::ssize(script.conditions) > kMaxScriptConditions || std::ssize(script.entries) > kMaxScriptEntries ||
            talks > kMaxScriptTexts) {
            lines.back().Fail("the script is too long for one page");
        }
        return Bytes();
    }

private:
    static std::string Word(Arguments& arguments) {
        const auto word = arguments.Next(Token::kWord);
        if (!word) arguments.place.Fail("a word or number is missing");
        return *word;
    }

    int Number(Arguments& arguments) const {
        const std::string word = Word(arguments);
        // Names set by an earlier "name" line come first, so a script can redefine a word that
        // would otherwise be read as a number.
        return names.contains(word) ? names.at(word) : arguments.place.ToInt(word);
    }

    // Takes both wordings whatever the language, so the arguments that follow are read from the
    // same position in both compilations.
    ScriptEntry Talk(Arguments& arguments) const {
        const auto english = arguments.Next(Token::kWording);
        const auto korean = arguments.Next(Token::kWording);
        if (!korean) arguments.place.Fail("a talk takes an English and a Korean wording");
        const std::string wording = ReplaceAll(language == kEnglish ? *english : *korean, "\\n", "\n");
        const std::string text = ReplaceAll(wording, "\n", "<R>");
        // Two line breaks make three lines and pass, a third break fails. The bytes are counted
        // after the replacement, so each break costs the three of "<R>".
        if (std::ranges::count(wording, '\n') >= kLinesInTalkBox || std::ssize(text) > kMaxScriptTextBytes) {
            arguments.place.Fail("this talk does not fit the box");
        }
        return {.command = SCMD_TALK, .text = text};
    }

    // Sorts commands into two lists: rules, which take effect together at the start of the step,
    // and shown, which plays in order after them.
    void Read(const std::string& command, Arguments& arguments) {
        if (command == "name") {
            const std::string name = Word(arguments);
            names[name] = Number(arguments);
        } else if (command == "say") {
            shown.push_back(Talk(arguments));
        } else if (command == "pause") {
            shown.push_back({SCMD_WAIT, Number(arguments)});
        } else if (command == "give") {
            // Elements in braces are evaluated from left to right, so the two numbers are taken in
            // the order of the script. Arguments of an ordinary function call would not promise
            // that.
            rules.push_back({SCMD_GIVE, Number(arguments), Number(arguments)});
        } else if (command == "hold") {
            rules.push_back({SCMD_MAP, Number(arguments), Number(arguments)});
            // Finish undoes this for the same two buildings, so the lists must stay alike.
            for (const int building : {1, 2}) rules.push_back({SCMD_BUILDING, building, kBlockBuilding});
        } else if (command == "page") {
            rules.push_back({SCMD_PAGE, Number(arguments)});
        } else if (command == "finish") {
            Finish();
        } else if (command == "await") {
            Await(arguments);
        } else {
            arguments.place.Fail("there is no command '" + command + "'");
        }
    }

    // The script object outlives the tutorial, so nothing may stay held, blocked or awaited.
    void Finish() {
        // Await counts its values from 1, so 0 belongs to no step.
        rules.push_back({SCMD_AWAIT_CONTROL, -1, 0});
        rules.push_back({SCMD_MAP, kReleaseMap, kReleaseMap});
        for (const int building : {1, 2}) rules.push_back({SCMD_BUILDING, building, 0});
        rules.push_back({SCMD_PAGE, kLastScriptPage});
    }

    // Ends the current step by pointing the hand at a control, then creates two conditions on that
    // control. The one ending in 0 repeats the reminder and the hand, the one ending in 1 starts
    // the lines that follow in the script.
    void Await(Arguments& arguments) {
        const ScriptEntry reminder = Talk(arguments);
        const int control = Number(arguments);
        const ScriptEntry hand{SCMD_HAND, Number(arguments), Number(arguments)};
        // A new value for each await keeps two steps that wait for the same control apart.
        const int value = ++awaits;

        Entries pointing{hand};
        // One hand and twenty pairs of wait and hand make 41 entries. They are used twice, so with
        // the reminder, the two hides and the rule an await costs 86 entries of the script's
        // limit.
        for (int i = 0; i < kHandReturns; ++i) pointing.insert(pointing.end(), {{SCMD_WAIT, 2}, hand});
        rules.push_back({SCMD_AWAIT_CONTROL, control, value});
        shown.insert(shown.end(), pointing.begin(), pointing.end());
        // Must run before step is replaced below, since it files the gathered entries under the
        // old condition.
        EndStep();

        pointing.insert(pointing.begin(), {{SCMD_HAND, 0, 0, kHideHand}, reminder});
        Add({SC_CONTROL, control, value, 0}, pointing);
        step = {SC_CONTROL, control, value, 1};
    }

    // A press starts another condition at any moment, so a step's rules all take effect in its first frame.
    void EndStep() {
        for (ScriptEntry& rule : rules) rule.mark = GROUP_MEMBER;
        // Hiding the hand closes the group. It is added to every step, so the group has an end
        // even when the step has no rules.
        rules.push_back({SCMD_HAND, 0, 0, kHideHand, GROUP_END});
        rules.insert(rules.end(), shown.begin(), shown.end());
        Add(step, rules);
        rules.clear();
        shown.clear();
    }

    // Records the entries as a half-open range, from first up to but not including end, in the
    // list that all conditions share.
    void Add(ScriptCondition condition, const Entries& entries) {
        condition.first = static_cast<int>(script.entries.size());
        script.entries.insert(script.entries.end(), entries.begin(), entries.end());
        condition.end = static_cast<int>(script.entries.size());
        script.conditions.push_back(condition);
    }

    std::string Bytes() const {
        ByteWriter out(std::endian::little);
        out.Int16(static_cast<int>(script.conditions.size()));
        for (const ScriptCondition& c : script.conditions) {
            out.Int8(c.type).Int16(c.p1).Int16(c.p2).Int16(c.p3).Int16(c.first).Int16(c.end);
            // Add lays the ranges end to end, so every entry is written once, right behind its
            // condition. A text is preceded by its length in bytes.
            for (int i = c.first; i < c.end; ++i) {
                const ScriptEntry& entry = script.entries[i];
                out.Int8(entry.command).Int16(entry.a).Int16(entry.b).Int16(entry.c).Int8(entry.mark);
                out.Int16(static_cast<int>(entry.text.size())).Raw(entry.text);
            }
        }
        return out.Bytes();
    }

    Language language;
    std::map<std::string, int> names;
    Script script;
    // The first step depends on no control.
    ScriptCondition step{SC_ALWAYS};
    Entries rules;  // of the step being read
    Entries shown;
    int awaits = 0;
};

void Compile(Pack& pack) {
    for (const std::string& path : ListFiles(pack.Source("tutorial"), ".script")) {
        pack.AddFile("tuto" + Stem(path) + "_e.sct", Compiler(kEnglish).Compile(path));
        pack.AddFile("tuto" + Stem(path) + ".sct", Compiler(kKorean).Compile(path));
    }
}

const Module kModule("tutorial", Compile);

}  // namespace
}  // namespace pack
