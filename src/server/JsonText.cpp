/*
 * Turns the server's JSON text into values and rows, and outgoing pairs into JSON. The
 * Convert_Jsonto methods read members of an answer that is already parsed, while MakeJsonBuffer
 * searches the raw text in recvBuf, puts the wanted part in arrayBuf and gives the rows as offsets
 * into it; Rows wraps those offsets as Row objects. arrayBuf is shared, so a later MakeJsonBuffer
 * call that finds its member replaces the text that earlier offsets refer to.
 */
#include "server/JsonText.h"

#include <json/json.h>

#include "server/HttpCtrl.h"
#include "server/Rows.h"

namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr size_t kMaxNumberLength = 99;

// The character that a backslash sequence stands for; `sequence` starts at the backslash and is consumed.
std::string TakeEscape(std::string_view& sequence) {
    constexpr size_t kUnicodeLength = 6;
    size_t length = sequence.starts_with("\\u") ? kUnicodeLength : 2;
    const bool opensPair = length == kUnicodeLength && sequence.size() >= 2 * kUnicodeLength &&
                           (sequence[2] == 'd' || sequence[2] == 'D') &&
                           std::string_view("89abAB").find(sequence[3]) != kNowhere;
    if (opensPair) length *= 2;
    const std::string quoted = '"' + std::string(sequence.substr(0, length)) + '"';
    // A lone backslash at the end is shorter than two characters; the min keeps remove_prefix
    // within the text, and ReadQuoted still moves on.
    sequence.remove_prefix(std::min(length, sequence.size()));
    Json::Value character;
    return Json::Reader().parse(quoted, character, false) ? character.asString() : std::string();
}

// Decodes up to the closing quote; false when the text ends first.
bool ReadQuoted(std::string_view text, std::string& value) {
    while (!text.empty() && text.front() != '"') {
        if (text.front() == '\\') {
            value += TakeEscape(text);
        } else {
            value += text.front();
            text.remove_prefix(1);
        }
    }
    return !text.empty();
}

struct Cut {
    size_t begin = kNowhere;
    size_t end = kNowhere;
};

Cut FindCut(std::string_view outline, size_t member, int mode) {
    switch (mode) {
        case SCAN_ARRAY:
            // The array ends at the nearer of the two closings, so rows must not hold arrays of
            // their own.
            return {outline.find('[', member), std::min(outline.find("],", member), outline.find("]}", member))};
        case SCAN_ALL_OBJECTS: return {outline.find('{', member), outline.rfind('}')};
        case SCAN_FIRST_OBJECT: {
            // The first closing brace and the last opening brace before it enclose an innermost
            // object, so this mode gives at most one row.
            const size_t end = outline.find('}', member);
            return {outline.rfind('{', end), end};
        }
        default: return {};
    }
}

}  // namespace

bool ParseJsonObject(std::string_view text, Json::Value& root) {
    try {
        return Json::Reader().parse(std::string(text), root, true) && root.isObject();
    } catch (const Json::Exception&) {  // how the library refuses a text that nests too deeply
        return false;
    }
}

FixedText<1000> CHttpCtrl::Convert_JsontoChar(Answer answer, const char* key, const char* fallback) {
    if (!answer.isObject()) return fallback;
    const Json::Value& member = answer[key];
    // A missing member reads as null. Numbers and booleans pass and become text, so 7 and "7" give
    // the same result; asString would throw on an array or object.
    if (member.isNull() || member.isArray() || member.isObject()) return fallback;
    return std::string_view(member.asString());
}

int64_t CHttpCtrl::Convert_JsontoLong(Answer answer, const char* key, const char* fallback) {
    return ParseInt64(Convert_JsontoChar(answer, key, fallback).view().substr(0, kMaxNumberLength));
}

int32_t CHttpCtrl::Convert_JsontoInt(Answer answer, const char* key, const char* fallback) {
    return Saturate(Convert_JsontoLong(answer, key, fallback));
}

int CHttpCtrl::ParseFromString(std::span<char> out, std::string_view text, std::string_view key) {
    for (size_t at = text.find(key); at != kNowhere; at = text.find(key, at + 1)) {
        const std::string_view rest = text.substr(at + key.size());
        constexpr size_t kValueOffset = 3;  // past the key's quote, the colon and the value's quote
        // The match must be a whole quoted name, or start the text, with the colon right after its
        // quote. With key name in {"name":"Bo"}, at is 2 and the value is read from the B.
        if ((at > 0 && text[at - 1] != '"') || !rest.starts_with("\":") || rest.size() <= kValueOffset) continue;

        std::string value;
        const bool closed = ReadQuoted(rest.substr(kValueOffset), value);
        const std::string_view kept = CutUtf8(value, out.size());
        std::copy(kept.begin(), kept.end(), out.begin());
        if (closed) return static_cast<int>(at);
    }
    return 0;
}

int CHttpCtrl::MakeJsonBuffer(std::string_view name, int length, int mode, std::span<Point> spans) {
    // Offsets found in the outline are used to cut recvBuf, so the two must match character for
    // character. A negative length counts as 0.
    const std::string outline = Outline(recvBuf.view().substr(0, std::max(length, 0)));
    const size_t member = FindMember(outline, name);
    if (member == kNowhere) return 0;
    const auto [begin, end] = FindCut(outline, member, mode);
    // Covers a member whose value is not of the wanted kind: in {"raid":5} the brace found for
    // SCAN_FIRST_OBJECT lies at 0, before the member.
    if (end == kNowhere || begin > end || begin < member) return 0;
    arrayBuf = recvBuf.view().substr(begin, end - begin);

    // An array's rows start one character early, at the bracket or comma before them.
    const int origin = static_cast<int>(begin) + (mode == SCAN_ARRAY ? 1 : 0);
    size_t rows = 0;
    for (size_t open = outline.find('{', begin); open < end && rows < spans.size();) {
        const size_t close = outline.find('}', open);
        if (close > end) break;
        // In {"a":[{"x":1},{"x":2}]} the cut begins at 5, so origin is 6 and the spans are 0 to 6
        // and 8 to 14.
        spans[rows++] = {static_cast<int>(open) - origin, static_cast<int>(close) - origin};
        open = outline.find('{', close);
    }
    return static_cast<int>(rows);
}

std::vector<Row> CHttpCtrl::Rows(std::string_view name, ScanMode mode, size_t limit) {
    std::vector<Point> spans(std::min(limit, recvBuf.size()));
    spans.resize(MakeJsonBuffer(name, static_cast<int>(recvBuf.size()), mode, spans));
    std::vector<Row> rows;
    for (const Point& span : spans) rows.emplace_back(arrayBuf.view().substr(span.x));
    return rows;
}

Row CHttpCtrl::FirstRow(std::string_view name) {
    const std::vector<Row> rows = Rows(name, SCAN_ALL_OBJECTS, 1);
    return rows.empty() ? Row() : rows.front();
}

std::string CHttpCtrl::urlencode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        const bool plain = InRange(byte, 'A', 'Z') || InRange(byte, 'a', 'z') || InRange(byte, '0', '9') ||
                           std::string_view("-._~").find(byte) != kNowhere;
        if (plain) {
            encoded += byte;
        } else {
            // The cast keeps a byte above 127 from being sign-extended: ED gives %ed, not
            // %ffffffed.
            encoded += Format("%%%02x", static_cast<uint8_t>(byte)).view();
        }
    }
    return encoded;
}

std::string CHttpCtrl::MakeJson(Texts keys, Texts values) {
    Json::Value object(Json::objectValue);
    // Pairs stop at the shorter list, and a repeated key keeps its last value. jsoncpp orders
    // members by key, so the output need not follow the order of keys.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) object[keys[i]] = values[i];
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    compact["emitUTF8"] = true;
    return Json::writeString(compact, object) + '\n';
}
