#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "localserver/LocalServer.h"

using Texts = std::vector<std::string>;

// An answer, read by a real JSON parser.
struct Reply {
    explicit Reply(std::string answer);

    int Result() const { return Number("result"); }
    // A member, or with "object.member" a member of an object.
    std::string Text(const std::string& path) const;
    long Number(const std::string& path) const { return std::stol(Text(path)); }
    // For each row of a list, the values of the given keys joined by blanks.
    Texts Rows(const std::string& list, const Texts& keys) const;

    std::string text;
    Json::Value root;
};

struct Player {
    std::string seq;
    std::string updateKey;
};

// A server without sockets on a clock that the test moves.
class ServerFixture : public testing::Test {
protected:
    static constexpr int kRefused = 0;
    static constexpr long kDay = 24 * 60 * 60;

    ServerFixture() { Reopen(":memory:"); }

    void Reopen(const std::string& database);
    Reply Ask(const std::string& target) { return Reply(server->Handle("/cmd" + target)); }
    Reply Ask(const Player& player, const std::string& command, const std::string& parameters = "");
    // The same, and expects result 1.
    Reply Do(const Player& player, const std::string& command, const std::string& parameters = "");

    // Registers a platform account whose id is its nickname.
    Player Register(const std::string& nick);
    // The same, past the tutorial and with a party to fight.
    Player Veteran(const std::string& nick);
    Reply LogIn(const std::string& nick) { return Ask("0002?sns_kind=1&login_key=" + nick); }

    static std::string Deck(int kind, const std::vector<int>& values);
    // The stats of a party with one hero, in slot 2.
    static std::string Fighters(int kind);

    std::atomic<std::int64_t> now;
    std::unique_ptr<localserver::LocalServer> server;
};

// A folder that is removed with all in it.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    std::string path;
};
