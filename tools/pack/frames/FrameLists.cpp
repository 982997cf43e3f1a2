// Compiles content/sheets/**.frames into sheets, and the "picture" lines there and in **.pictures into pictures.
#include <algorithm>
#include <filesystem>

#include "pack/frames/Entry.h"

namespace pack {
namespace {

// A list's frames sit in a vector as long as its highest index plus one, so this holds a list to
// 1000 frames.
constexpr int kHighestIndex = 999;

// Looks at the characters only: "3-4-5" passes here and is refused by ReadRange. A picture named
// with digits alone would therefore be read as a range.
bool IsRange(std::string_view word) { return !word.empty() && word.find_first_not_of("0123456789-") == word.npos; }

// Both ends are included. "7" splits into one piece that serves as first and last, giving {7, 7};
// "3-5" gives {3, 5}, and "5-3" fails.
std::pair<int, int> ReadRange(const Place& place, const std::string& word) {
    const std::vector<std::string> ends = Split(word, '-');
    const int first = place.ToInt(ends.front()), last = place.ToInt(ends.back());
    if (ends.size() > 2 || last < first || last > kHighestIndex) place.Fail("'" + word + "' is not a range of frames");
    return {first, last};
}

// Reads one list from top to bottom. Each line either changes the state or builds frames from the
// state as it stands, so a define, origin or lies_on has to come before whatever relies on it.
// Only lies_on is looked up at the end, by Collect.
class List {
public:
    // The state is taken by value, so what one list defines does not reach the lists that start
    // from the same state.
    List(Pack& pack, ListState state) : pack(pack), state(std::move(state)) {}

    void Read(const std::string& path) {
        // The file's name only sets the starting value; an editions line can still change it.
        twoEditions = Stem(path).ends_with("_t");
        for (const Line& entry : ReadEntries(path)) pack.Attempt([&] { ReadEntry(entry); });
    }

    const ListState& State() const { return state; }

    // Files the list's tables under the pictures that they lie on.
    void Collect(const std::string& name, std::map<std::string, std::vector<FrameTable>>& pictures) {
        // A list without frames still yields one default frame, and so do the gaps between indices
        // that were not listed.
        if (frames[0].empty()) frames[0].resize(1);
        // Gives both editions the same length, even where the last frames of one were not reached.
        frames[1].resize(frames[0].size());
        if (twoEditions) {
            pictures[name + "_e"].push_back({name + "_e", std::move(frames[0])});
            pictures[name + "_k"].push_back({name + "_k", std::move(frames[1])});
        } else {
            // Lists that name the same picture in lies_on gather under one key and become the
            // tables of one sheet.
            pictures[liesOn.empty() ? name : liesOn].push_back({name, std::move(frames[0])});
        }
    }

private:
    void ReadEntry(const Line& entry) {
        std::string_view rest = entry.text;
        const std::string first = TakeWord(rest);
        if (IsRange(first)) {
            ReadFrames(entry, ReadRange(entry, first), rest);
        } else if (first == "picture") {
            ReadPictures(entry, rest);
        } else if (first == "define") {
            const std::string name = TakeWord(rest);
            // Recipe names cannot be redefined, but a repeated define replaces the earlier macro
            // for the lines below it.
            if (Recipe::Find(name)) entry.Fail("'" + name + "' is a recipe already");
            state.macros[name] = rest;
        } else if (first == "origin") {
            state.origin = *Arguments(entry, {{Token::kWord, TakeWord(rest)}}).Pair("");
        } else if (first == "lies_on") {
            liesOn = TakeWord(rest);
        } else if (first == "editions") {
            const int count = entry.ToInt(TakeWord(rest));
            // By the first frame line the number of tables being filled must be settled, or
            // earlier frames would be absent from the Korean table.
            if (count < 1 || count > 2 || !names.empty()) entry.Fail("editions is 1 or 2, above the first frame");
            twoEditions = count == 2;
        } else {
            entry.Fail("a line starts with an index, a range, picture, define, origin, lies_on or editions");
        }
    }

    // One line claims one name and a run of indices, then builds a frame for each index and
    // edition. A Korean frame differs from its English twin only through the language in its
    // variant.
    void ReadFrames(const Line& entry, std::pair<int, int> range, std::string_view rest) {
        const auto [first, last] = range;
        const std::string name = TakeWord(rest);
        // Digits and the underscore sort before 'a', so this test bars them from the first place
        // while the set below allows them later on.
        if (name.empty() || name[0] < 'a' ||
            name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != name.npos) {
            entry.Fail("'" + name + "' is not a name such as wide_button");
        }
        if (const auto [earlier, added] = names.emplace(name, entry.line); !added) {
            entry.Fail(svg::Format("the name {} is taken on line {}", name, earlier->second));
        }
        for (int index = first; index <= last; ++index) {
            // With 5-8 already taken, 3-6 stores frames 3 and 4 and fails at 5, naming the line
            // that holds it.
            if (const auto [earlier, added] = indices.emplace(index, entry.line); !added) {
                entry.Fail(svg::Format("frame {} is taken on line {}", index, earlier->second));
            }
            for (size_t edition = 0; edition < (twoEditions ? 2 : 1); ++edition) {
                const Language language = !twoEditions ? Language::kOnly : kLanguages[edition];
                // For the range 10-14, index 12 gets step 2 and count 5.
                Frame frame = BuildFrame(state, entry, rest, {language, index - first, last - first + 1, index});
                if (index == first) frame.name = name;
                // Lines may come in any order. Without the max, index 2 after index 9 would cut
                // the table down to three frames.
                frames[edition].resize(std::max<size_t>(frames[edition].size(), index + 1));
                frames[edition][index] = std::move(frame);
            }
        }
    }

    // picture [FIRST-LAST] NAME, or ENGLISH_NAME,KOREAN_NAME for two editions.
    void ReadPictures(const Line& entry, std::string_view rest) {
        std::string word = TakeWord(rest);
        // Without a range the loop runs once, with step 0 and index 0.
        const auto [first, last] = IsRange(word) ? ReadRange(entry, word) : std::pair(0, 0);
        if (IsRange(word)) word = TakeWord(rest);
        for (int index = first; index <= last; ++index) {
            const std::vector<std::string> files = Split(Vary(entry, word, index - first, index), ',');
            if (files.size() > 2) entry.Fail("a picture has one name, or an English and a Korean one");
            for (size_t edition = 0; edition < files.size(); ++edition) {
                // The number of names decides the language here, whatever the list's own editions
                // are.
                const Language language = files.size() == 1 ? Language::kOnly : kLanguages[edition];
                Frame frame = BuildFrame(state, entry, rest, {language, index - first, last - first + 1, index});
                pack.AddPicture(files[edition], frame.width, frame.height, std::move(frame.svg), frame.origin);
            }
        }
    }

    // The order matters: place 0 goes to the "_e" sheet, place 1 to the "_k" sheet, and picture
    // names are given in the same order.
    static constexpr Language kLanguages[] = {Language::kEnglish, Language::kKorean};

    Pack& pack;
    ListState state;
    bool twoEditions = false;
    std::string liesOn;
    std::map<std::string, int> names;  // with the line of each
    // Each index in use, with the line that took it.
    std::map<int, int> indices;
    // By edition, then by index; a one-edition list fills only the first.
    std::vector<Frame> frames[2];
};

// The .defines files come first, all read into one list whose state every other list copies, so
// their macros and origin are known everywhere.
void CompileFrameLists(Pack& pack) {
    const std::string folder = pack.Source("sheets");
    List shared(pack, {pack});
    for (const std::string& path : ListFiles(folder, ".defines")) shared.Read(path);
    for (const std::string& path : ListFiles(pack.Source(""), ".pictures")) {
        pack.Attempt([&] { List(pack, shared.State()).Read(path); });
    }
    // Sheets are added only after the last list is read, since lists from different files may lie
    // on the same picture.
    std::map<std::string, std::vector<FrameTable>> pictures;
    for (const std::string& path : ListFiles(folder, ".frames")) {
        List list(pack, shared.State());
        pack.Attempt([&] { list.Read(path); });
        // The key is the path below the folder without its extension: ui/shop.frames becomes
        // "ui/shop".
        list.Collect(std::filesystem::path(path).lexically_relative(folder).replace_extension(), pictures);
    }
    for (auto& [picture, tables] : pictures) pack.AddSheet(picture, std::move(tables));
}

const Module kModule("frames", CompileFrameLists);

}  // namespace
}  // namespace pack
