#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/Database.h"

namespace localserver {

// The client's numbers have 32 bits.
constexpr Int kSmallest = std::numeric_limits<std::int32_t>::min();
constexpr Int kLargest = std::numeric_limits<std::int32_t>::max();

// Takes the text up to the first separator, and the separator, off the front of `rest`.
std::string_view TakeUntil(std::string_view& rest, char separator);

// The command and parameters of one request. Reading a parameter that is missing or out of range gives a harmless
// value and marks the request as malformed, so a handler reads straight on: its work is then rolled back and refused.
class Query {
public:
    explicit Query(std::string_view target);

    const std::string& Command() const { return command; }
    bool IsMalformed() const { return malformed; }
    bool Has(std::string_view key) const { return parameters.contains(key); }

    Int Number(std::string_view key, Int least = kSmallest, Int most = kLargest);
    // NULL when the key is absent.
    Value Optional(std::string_view key, Int least = kSmallest, Int most = kLargest);
    // Numbers joined by commas.
    std::vector<Int> Numbers(std::string_view key);
    std::string_view Text(std::string_view key);

private:
    Int Parse(std::string_view text, Int least, Int most);

    std::string command;
    std::map<std::string, std::string, std::less<>> parameters;
    bool malformed = false;
};

}  // namespace localserver
