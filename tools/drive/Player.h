#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "localserver/LocalServer.h"

namespace drive {

struct Hero {
    int unit = 0;
    int level = 1;
    int rebirth = 0;
    int fusion = 0;
    std::array<int, 6> worn{};  // item numbers by slot
};

struct Item {
    int code = 0;
    int quantity = 1;
    int level = 1;
    int fusion = 0;
};

struct Building {
    int kind = 0;
    int column = 0;
    int row = 0;
    int worker = 0;  // hero number
};

struct Balances {
    int gold = 0;
    int diamond = 0;
    int food = 0;
    int lumber = 0;
    int stone = 0;
    int gem = 0;
};

// A player who has finished the tutorial. Heroes, items and buildings are numbered from 1 in the order given, and those
// are their serial numbers; 0 means none.
struct Player {
    static constexpr int kStartingUnit = 44;

    // Thirty heroes of every grade, gear and every kind of supply, a built-up base, and plenty of everything.
    static Player Rich();
    // 200 heroes and 200 items, no room for more, and a building of every kind.
    static Player Full();

    std::string nick = "Tester";
    std::string account;  // the platform account; empty for one named after the nickname
    bool korean = false;
    int faction = 1;
    Balances balances;
    std::vector<Hero> heroes{{kStartingUnit}};  // the first is the leader
    std::vector<Item> items;
    std::vector<Building> buildings;
    std::map<int, int> buildingLevels;      // by kind
    std::optional<std::vector<int>> party;  // hero numbers; without it, the first six
    std::vector<int> pvpParty;              // which the raid parties copy
    int areaLevel = 1;
    std::array<int, 3> openStages{1, 0, 0};  // by difficulty: (world - 1) * 10 + stage - 1 of the last open stage
    int heroSlots = 50;
    int itemSlots = 50;
    bool dailyRewardTaken = true;  // so that logging in changes no balance

    std::string Account() const { return account.empty() ? "account-" + nick : account; }
};

// A registered player's way into the server, for what a Player does not describe.
struct Session {
    // Ask("cmdA002", "battle_type=11&...") adds the user's number and gives the answer's text.
    std::string Ask(std::string_view command, std::string_view parameters = {}) const;

    localserver::LocalServer* server = nullptr;
    int userSeq = 0;
};

// Registers the player through the server's ordinary commands; nothing if one is refused.
// An account that the server already knows is left as it is.
std::optional<Session> Store(localserver::LocalServer& server, const Player& player);

}  // namespace drive
