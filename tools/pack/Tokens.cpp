/*
 * Turns the text of entries into typed values and reports what can't be used. ReadEntries joins
 * the lines of a file into entries, Vary fills in the braces of a text for one frame, and Tokenise
 * cuts a text into the tokens that an Arguments holds. Whatever an Arguments method finds it also
 * removes, so ExpectNoMore has to be called last and then sees just the tokens that nothing asked
 * for. Errors go through Fail on a place or line, which the code relies on not to return.
 */
#include "pack/Tokens.h"

#include <algorithm>
#include <charconv>

#include "pack/Svg.h"

namespace pack {
namespace {

// Sums of products of numbers and of i, n and k.
double Evaluate(const Place& place, std::string_view text, int step, int index) {
    text = Trim(text);
    const auto part = [&](size_t from, size_t count) { return Evaluate(place, text.substr(from, count), step, index); };
    // Splitting at + and - before * and / makes them bind least, and splitting at the last one
    // groups from the left: "9-3-2" is (9-3)-2 = 4. At step 2, "i*30+5" splits into "i*30" and "5"
    // and gives 65.
    if (const size_t at = text.find_last_of("+-"); at != text.npos) {
        // A leading sign has nothing to its left, so 0 stands in: "-5" is 0 + -1 * 5.
        return (at == 0 ? 0 : part(0, at)) + (text[at] == '+' ? 1 : -1) * part(at + 1, text.npos);
    }
    if (const size_t at = text.find_last_of("*/"); at != text.npos) {
        return text[at] == '*' ? part(0, at) * part(at + 1, text.npos) : part(0, at) / part(at + 1, text.npos);
    }
    if (text == "i") return step;
    if (text == "n") return step + 1;
    return text == "k" ? index : place.ToNumber(text);
}

// The text has to begin with the quote, which Tokenise checks. On return it begins just after the
// closing one.
std::string TakeQuoted(const Place& place, std::string_view& text) {
    const char quote = text[0];
    std::string content;
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] == quote) {
            text.remove_prefix(at + 1);
            return content;
        }
        // An unescaped line end stops a double-quoted string, so a forgotten quote is reported
        // instead of swallowing the lines below. Backquoted text may span lines and keeps its
        // backslashes.
        if (quote == '"' && text[at] == '\n') break;
        const bool escaped = quote == '"' && text[at] == '\\' && at + 1 < text.size();
        // The character after a backslash is taken as it is, so an escaped quote doesn't close the
        // string; just n is translated, to a line break.
        if (escaped) ++at;
        content += escaped && text[at] == 'n' ? '\n' : text[at];
    }
    place.Fail(svg::Format("the closing {} is missing", std::string(1, quote)));
}

}  // namespace

std::vector<Line> ReadEntries(const std::string& path) {
    std::vector<Line> entries;
    for (Line& line : ReadLines(path)) {
        if (line.text[0] != ' ' && line.text[0] != '\t') {
            entries.push_back(std::move(line));
        } else if (entries.empty()) {
            line.Fail("an indented line has nothing to continue");
        } else {
            // The line break is kept because Tokenise recognises the first token of a line by the
            // break in front of it.
            entries.back().text += "\n" + line.text;
        }
    }
    return entries;
}

std::string TakeWord(std::string_view& text) {
    // Line breaks are not skipped: at the end of a line the word is empty and the break stays in
    // the text. The min covers a text of nothing but blanks, where the search gives npos.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const std::string word(text.substr(0, text.find_first_of(" \t\n")));
    text.remove_prefix(word.size());
    return word;
}

std::string Vary(const Place& place, std::string_view text, int step, int index) {
    std::string varied;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) place.Fail("the closing } is missing");
        const std::vector<std::string> choices = Split(text.substr(open + 1, close - open - 1), ';');
        varied += text.substr(0, open);
        // Two or more choices are taken in turn: "{a;b;c}" at step 4 gives b, as 4 % 3 is 1. A
        // single one is a formula.
        varied += choices.size() > 1 ? std::string(Trim(choices[step % choices.size()]))
                                     : svg::Number(Evaluate(place, choices[0], step, index));
        text.remove_prefix(close + 1);
    }
    return varied += text;
}

std::vector<Token> Tokenise(const Place& place, std::string_view text) {
    std::vector<Token> tokens;
    for (size_t start; (start = text.find_first_not_of(" \t\n")) != text.npos;) {
        const bool startsLine = text.find('\n') < start;
        text.remove_prefix(start);
        if (text[0] == '"' || text[0] == '`') {
            const Token::Kind kind = text[0] == '"' ? Token::kWording : Token::kSvg;
            tokens.push_back({kind, TakeQuoted(place, text), startsLine});
            continue;
        }
        const std::string_view word = text.substr(0, text.find_first_of(" \t\n"));
        // A # starts a comment only as a word of its own, so a colour such as #ffcc00 stays a
        // word.
        const bool comment = word == "#";
        if (!comment) tokens.push_back({word == "|" ? Token::kBar : Token::kWord, std::string(word), startsLine});
        // A comment is removed up to its line break but not with it, so that the next token still
        // counts as starting a line.
        text.remove_prefix(comment ? std::min(text.find('\n'), text.size()) : word.size());
    }
    return tokens;
}

bool IsSize(std::string_view word) {
    const size_t cross = word.find('x');
    return cross != word.npos && cross > 0 && word.find_first_not_of("0123456789.x") == word.npos;
}

// Removes every copy of the word, so a repeated flag is not left over for ExpectNoMore.
bool Arguments::Flag(std::string_view word) {
    return std::erase_if(tokens, [&](const Token& t) { return t.kind == Token::kWord && t.text == word; }) > 0;
}

std::optional<std::string> Arguments::Word(bool (*wanted)(std::string_view)) {
    const auto found = std::ranges::find_if(tokens, [&](auto& t) { return t.kind == Token::kWord && wanted(t.text); });
    if (found == tokens.end()) return {};
    std::string word = std::move(found->text);
    tokens.erase(found);
    return word;
}

std::optional<std::string> Arguments::Next(Token::Kind kind) {
    const auto found = std::ranges::find(tokens, kind, &Token::kind);
    if (found == tokens.end()) return {};
    std::string text = std::move(found->text);
    tokens.erase(found);
    return text;
}

std::optional<std::string> Arguments::Value(std::string_view prefix) {
    const auto matches = [&](const Token& t) { return t.kind == Token::kWord && t.text.starts_with(prefix); };
    // Searching from the back lets a later value override an earlier one. Then all matches go, or
    // the overridden ones would be reported as unused: "size=2 size=5" gives 5 and leaves neither.
    const auto last = std::find_if(tokens.rbegin(), tokens.rend(), matches);
    if (last == tokens.rend()) return {};
    std::string value = last->text.substr(prefix.size());
    std::erase_if(tokens, matches);
    return value;
}

double Arguments::Number(std::string_view prefix, double otherwise) {
    const auto value = Value(prefix);
    return value ? place.ToNumber(*value) : otherwise;
}

std::vector<double> Arguments::Numbers(std::string_view prefix, size_t count) {
    const auto value = Value(prefix);
    if (!value) return {};
    std::vector<double> numbers;
    for (const std::string& number : Split(*value, ',')) numbers.push_back(place.ToNumber(number));
    // A wrong count fails here, so an empty result can only mean that the prefix is absent. Pair
    // relies on that.
    if (numbers.size() != count) place.Fail(svg::Format("'{}{}' needs {} numbers", prefix, *value, count));
    return numbers;
}

std::optional<Point> Arguments::Pair(std::string_view prefix) {
    const std::vector<double> numbers = Numbers(prefix, 2);
    if (numbers.empty()) return {};
    return Point{numbers[0], numbers[1]};
}

std::optional<Point> Arguments::Size() {
    const auto word = Word(IsSize);
    if (!word) return {};
    const size_t cross = word->find('x');
    return Point{place.ToNumber(word->substr(0, cross)), place.ToNumber(word->substr(cross + 1))};
}

Point Arguments::Anchor() {
    static constexpr std::array<std::string_view, 9> kAnchors{"tl", "t", "tr", "l", "c", "r", "bl", "b", "br"};
    const std::string name = Value("anchor=").value_or("c");
    const auto found = std::ranges::find(kAnchors, name);
    if (found == kAnchors.end()) place.Fail("an anchor is one of tl t tr l c r bl b br");
    // The names run row by row, three to a row: "b" is at 7, so row 2 and column 1, which gives
    // (0.5, 1).
    const auto [row, column] = std::div(static_cast<int>(found - kAnchors.begin()), 3);
    return {column / 2.0, row / 2.0};
}

void Arguments::ExpectNoMore(const std::string& owner) const {
    if (!tokens.empty()) place.Fail(owner + " has no use for '" + tokens.front().text + "'");
}

}  // namespace pack
