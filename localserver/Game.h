#pragma once

#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "localserver/Call.h"

namespace localserver {

constexpr const char* kLoopback = "127.0.0.1";

// The game's state and its commands, apart from any socket. One command runs at a time, as one transaction.
class Game {
public:
    explicit Game(Options options);

    bool Open(std::string& error);
    std::string Handle(std::string_view target);
    // A chat line as everyone receives it; nothing if its speaker is unknown or blocked.
    std::optional<std::string> ChatLine(Int user, std::string_view message);

    void SetUrl(std::string url);
    void Announce(Announcement announcement);
    std::string NoticeFile(std::size_t language);
    bool SetBlocked(Int user, bool blocked);

private:
    Call NewCall(std::string_view target);

    std::mutex mutex;
    Options options;
    std::string url;
    std::mt19937 random;
    Database db;
};

}  // namespace localserver
