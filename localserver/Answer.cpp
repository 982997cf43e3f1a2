/*
 * Builds an answer by appending to one string, member by member. Each key passes through Key,
 * which sets the comma and the colon, and nested objects and lists are written into the same
 * string. The last brace is added only in the copy that Text() returns, so members can still
 * follow.
 */
#include "localserver/Answer.h"

namespace localserver {

Answer::Answer(int result) : result(result) { Add("result", result); }

Answer& Answer::Add(std::string_view key, std::string_view value) {
    Key(key);
    Quote(value);
    return *this;
}

Answer& Answer::Add(std::string_view key, Int value) { return Add(key, std::to_string(value)); }

Answer& Answer::AddFields(const Row& row) {
    for (const Row::Field& field : row.fields) Add(field.name, field.text);
    return *this;
}

Answer& Answer::AddObject(std::string_view key, const Row& row) {
    Key(key);
    Object(row);
    return *this;
}

Answer& Answer::AddList(std::string_view key, const Rows& rows) {
    Key(key);
    text += '[';
    for (const Row& row : rows) {
        Separate();
        Object(row);
    }
    text += ']';
    return *this;
}

void Answer::Separate() {
    // The last character tells whether a member came before. Text ending in a brace cannot mislead
    // it, since a value ends with its quote.
    if (text.back() != '{' && text.back() != '[') text += ',';
}

void Answer::Key(std::string_view key) {
    Separate();
    Quote(key);
    text += ':';
}

void Answer::Quote(std::string_view value) {
    constexpr std::string_view kHex = "0123456789abcdef";
    text += '"';
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ') {
            text += {'\\', 'u', '0', '0', kHex[byte / 16], kHex[byte % 16]};
        } else {
            if (c == '"' || c == '\\') text += '\\';
            text += c;
        }
    }
    text += '"';
}

void Answer::Object(const Row& row) {
    text += '{';
    AddFields(row);
    text += '}';
}

}  // namespace localserver
