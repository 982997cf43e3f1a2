/*
 * Finds lists and objects in an answer by position instead of building a tree. Outline blanks what
 * stands inside quoted values but keeps the length, so an offset found in the outline fits the raw
 * text too. LastEnclosed picks the stretch there, and SplitRows and CutObject cut it from the raw
 * text as Row views. A Row looks its keys up each time it is asked, so the answer's text must
 * outlive it.
 */
#include "server/Rows.h"

#include "core/Util.h"
#include "server/HttpCtrl.h"
#include "toolkit/Slots.h"

namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr size_t kMaxRowLength = 999;
constexpr int kLastEmblem = 17;

struct Stretch {
    size_t begin = 0;
    size_t end = 0;
};

// From the last opening mark up to the last closing mark, both at or after the anchor.
Stretch LastEnclosed(std::string_view outline, std::string_view anchor, char opening, char closing) {
    const size_t member = FindMember(outline, anchor);
    const size_t begin = outline.rfind(opening);
    const size_t end = outline.rfind(closing);
    if (begin == kNowhere || end == kNowhere || end < begin || (member != kNowhere && begin < member)) return {};
    return {begin, end};
}

}  // namespace

FixedText<1024> Row::Text(std::string_view key) const {
    std::array<char, 1024> value{};
    // The last byte is held back from the parser and stays zero, so the value is terminated even
    // when it fills the buffer.
    CHttpCtrl::ParseFromString(std::span(value).first(value.size() - 1), text, key);
    return value.data();
}

int32_t Row::Face(std::string_view second, std::string_view first) const {
    // Only a second value of 0 gives way to the first; one that is out of range yields 0 without
    // trying the first.
    const int32_t unitCode = Int(second);
    return ValidFace(unitCode != 0 ? unitCode : Int(first));
}

int32_t ValidFace(int32_t unitCode) { return InRange(unitCode, 1, kFaceImages) ? unitCode : 0; }

int32_t ValidEmblem(int32_t emblem) { return InRange(emblem, 0, kLastEmblem) ? emblem : -1; }

std::string Outline(std::string_view text) {
    std::string outline(text);
    for (size_t open = text.find('"'); open != kNowhere;) {
        // A backslash skips two bytes, so an escaped quote does not end the value. That can step
        // past the end, hence the clamp below.
        size_t close = open + 1;
        while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
        close = std::min(close, text.size());
        const bool isName = text.substr(close).starts_with("\":");
        if (!isName) std::fill(outline.begin() + open + 1, outline.begin() + close, ' ');
        open = text.find('"', close + 1);
    }
    return outline;
}

size_t FindMember(std::string_view outline, std::string_view name) { return outline.find(std::string(name) + "\":"); }

std::vector<Row> SplitRows(std::string_view text, std::string_view anchor, size_t limit) {
    const std::string outline = Outline(text);
    const auto [begin, end] = LastEnclosed(outline, anchor, '[', ']');
    std::vector<Row> rows;
    size_t rowStart = begin;
    for (size_t at = begin; at < end && rows.size() < limit; ++at) {
        // The row is what lies since the last brace of either kind, so the keys of an outer object
        // before a nested one are not mixed into it.
        if (outline[at] == '}') rows.emplace_back(CutUtf8(text.substr(rowStart, at - rowStart), kMaxRowLength));
        if (outline[at] == '{' || outline[at] == '}') rowStart = at + 1;
    }
    return rows;
}

Row CutObject(std::string_view text, std::string_view anchor) {
    const auto [begin, end] = LastEnclosed(Outline(text), anchor, '{', '}');
    return Row(text.substr(begin, end - begin));
}

void ServerTime::Read(std::string_view text) {
    for (size_t part = 0; !text.empty(); ++part) {
        const size_t separator = text.find_first_of(" -:");
        if (separator == kNowhere) {
            // A bare "2016-05-12" therefore gives year 2016, month 5 and second 12.
            parts.back() = ParseInt(text);
            return;
        }
        if (part < parts.size()) parts[part] = ParseInt(text.substr(0, separator));
        text.remove_prefix(separator + 1);
    }
}

int64_t ServerTime::InPseudoSeconds() const {
    const auto [year, month, day, hour, minute, second] = parts;  // never negative: "-" separates
    return static_cast<int32_t>(PseudoSeconds(year - 1900, month - 1, day, hour, minute, second));
}

int64_t ServerTime::SecondOfDay() const {
    const auto [year, month, day, hour, minute, second] = parts;
    return (int64_t{hour} * 60 + minute) * 60 + second;
}
