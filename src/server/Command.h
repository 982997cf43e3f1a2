#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The address of one request: Command("CMD2003").Add("building_seq", 7) is <server>cmd2003?building_seq=7.
class Command {
public:
    explicit Command(std::string_view commandName);

    Command& Add(std::string_view key, int64_t value) { return AddRaw(key, std::to_string(value)); }
    Command& AddText(std::string_view key, std::string_view text);  // percent-encoded
    Command& AddRaw(std::string_view key, std::string_view value);

    const std::string& Name() const { return name; }
    const std::string& Url() const { return url; }

private:
    std::string name;
    std::string url;
    char separator = '?';
};

// A command that starts with the player's "user_seq", as most do.
Command UserCommand(std::string_view name);

// "CMDA001B" gives "A001B".
std::string_view CommandCode(std::string_view name);
