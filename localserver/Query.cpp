/*
 * Splits a target such as "/cmd1002?user_seq=51" into the command "cmd1002" and a map of decoded
 * parameters, which handlers then read as texts or numbers. A broken escape, a missing key or a
 * bad number throws nothing; it sets one flag that is not cleared again. Game::Handle looks at
 * that flag after the handler has run.
 */
#include "localserver/Query.h"

#include <charconv>

namespace localserver {
namespace {

// The number must fill the text: "12x", "+12", " 12" and an empty text fail, as does a number too
// large for its type.
template <typename Number>
bool ParseWhole(std::string_view text, Number& number, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc{} && end == text.data() + text.size();
}

// False for a broken escape or a zero byte.
bool PercentDecode(std::string_view text, std::string& decoded) {
    decoded.clear();
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '%') {
            // An escape needs three characters, so "%41" gives "A" while "%4" at the end is
            // refused. A "+" stays a plus sign.
            if (text.size() - at < 3 || !ParseWhole(text.substr(at + 1, 2), byte, 16)) return false;
            at += 2;
        }
        if (byte == 0) return false;
        decoded += static_cast<char>(byte);
    }
    return true;
}

}  // namespace

std::string_view TakeUntil(std::string_view& rest, char separator) {
    const std::string_view piece = rest.substr(0, rest.find(separator));
    // Without a separator the piece is all of `rest`, and the minimum keeps the cut from going
    // past the end.
    rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    return piece;
}

Query::Query(std::string_view target) {
    if (target.starts_with('/')) target.remove_prefix(1);
    command = TakeUntil(target, '?');
    while (!target.empty()) {
        std::string_view pair = TakeUntil(target, '&');
        const std::string key(TakeUntil(pair, '='));
        // Keys are not decoded. When a key is repeated its last value wins: "a=1&a=2" gives 2.
        if (!PercentDecode(pair, parameters[key])) malformed = true;
    }
}

Int Query::Number(std::string_view key, Int least, Int most) { return Parse(Text(key), least, most); }

Value Query::Optional(std::string_view key, Int least, Int most) {
    return Has(key) ? Value(Number(key, least, most)) : Value();
}

std::vector<Int> Query::Numbers(std::string_view key) {
    std::vector<Int> numbers;
    // "1,,2" is malformed for its empty piece, but a comma at the end is ignored and an empty text
    // gives an empty list.
    for (std::string_view rest = Text(key); !rest.empty();) {
        numbers.push_back(Parse(TakeUntil(rest, ','), kSmallest, kLargest));
    }
    return numbers;
}

std::string_view Query::Text(std::string_view key) {
    if (const auto found = parameters.find(key); found != parameters.end()) return found->second;
    malformed = true;
    return "";
}

Int Query::Parse(std::string_view text, Int least, Int most) {
    Int number = 0;
    if (ParseWhole(text, number) && number >= least && number <= most) return number;
    malformed = true;
    // Even a refused number lies within the handler's limits: 500 read with limits 1 and 100 gives
    // 1.
    return least;
}

}  // namespace localserver
