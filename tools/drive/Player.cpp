/*
 * Builds ready-made players and registers them with the local server by sending it the same kind
 * of text commands for each part of their state. Store is the way in: it looks the account up,
 * registers it if unknown, then has an Upload send balances, collection, base and decks under the
 * new user number. Serial numbers are not kept in the Player: they follow from the position in its
 * lists, so the order of heroes, items and buildings matters to everything that refers to them.
 */
#include "drive/Player.h"

#include <json/json.h>

#include <algorithm>
#include <numeric>

#include "core/ItemCodes.h"
#include "server/Base.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"

namespace drive {
namespace {

constexpr int kMostSlots = 200;
constexpr int kUnitCodes = 150;  // every code up to this one is a hero or a monster
constexpr int kGearCodes = 60;   // and up to this one, a piece of gear; both rise in grade

using Pairs = std::vector<std::pair<std::string, int>>;

// An answer that is not valid JSON counts as 0, so a lookup that brings no usable answer reads as
// an unknown account in Store.
int Member(const std::string& answer, const char* key) {
    Json::Value root;
    return Json::Reader().parse(answer, root) ? CHttpCtrl::Convert_JsontoInt(root, key) : 0;
}

// Sends one player's commands, and remembers whether any was refused.
struct Upload {
    void Send(std::string_view command, const Pairs& pairs = {}) {
        std::string parameters;
        for (const auto& [key, value] : pairs) parameters += key + "=" + std::to_string(value) + "&";
        if (!parameters.empty()) parameters.pop_back();
        // The command comes first in the expression so that it is sent even after an earlier
        // refusal. Once set, the flag stays set, and Store looks at it a single time at the end.
        refused = Member(session.Ask(command, parameters), "result") != RC_OK || refused;
    }

    // A deck has exactly kPartySize values: a shorter list is filled up with zeros, which mean
    // none, and a longer one loses its tail.
    void SendDeck(DeckKind kind, std::vector<int> values) {
        values.resize(kPartySize);
        Pairs pairs{{"battle_type", kind}};
        // The list already holds battle_type, so its size gives the next number: the first value
        // becomes tessarin_01, the second tessarin_02.
        for (const int value : values) pairs.emplace_back("tessarin_0" + std::to_string(pairs.size()), value);
        Send("cmdA002", pairs);
    }

    void SendCollection(const Player& player);
    void SendBase(const Player& player);
    void SendDecks(const Player& player);

    Session session;
    bool refused = false;
};

void Upload::SendCollection(const Player& player) {
    // Counting from 1 in list order gives the serial numbers that the worn items of a hero refer
    // to.
    for (int seq = 0; const Item& item : player.items) {
        Send("cmd5002", {{"item_seq", ++seq},
                         {"item_index", item.code},
                         {"item_level", item.level},
                         {"combine_cnt", 0},
                         {"quantity", item.quantity},
                         {"fsn", item.fusion}});
    }
    for (int seq = 0; const Hero& hero : player.heroes) {
        Pairs pairs{{"tessarin_seq", ++seq},
                    {"tessarin_index", hero.unit},
                    {"tessarin_level", hero.level},
                    {"rebirth", hero.rebirth},
                    {"fsn", hero.fusion}};
        // The slots are named item_01 to item_06, and an empty one is sent as 0.
        for (int slot = 0; const int item : hero.worn) pairs.emplace_back("item_0" + std::to_string(++slot), item);
        Send("cmd3002", pairs);
    }
}

void Upload::SendBase(const Player& player) {
    Send("cmd8002", {{"level", 1},
                     {"forces", player.faction},
                     {"max_unit", player.heroSlots},
                     {"max_inventory", player.itemSlots}});
    for (int seq = 0; const Building& building : player.buildings) {
        Send("cmd2002", {{"building_seq", ++seq},
                         {"building_index", building.kind},
                         {"location_x", building.column},
                         {"location_y", building.row},
                         {"tessarin_seq", building.worker}});
    }
    for (const auto& [kind, level] : player.buildingLevels) {
        // Levels are kept by building kind, but this command takes an index one lower than the
        // kind.
        Send("cmd2005", {{"building_index", kind - 1}, {"building_level", level}, {"status", 0}});
    }
}

void Upload::SendDecks(const Player& player) {
    // Numbers all heroes 1, 2, 3 and so on; SendDeck then keeps just the first of them, which
    // makes the default party.
    std::vector<int> everyone(player.heroes.size());
    std::iota(everyone.begin(), everyone.end(), 1);
    SendDeck(DECK_MAIN, player.party.value_or(everyone));
    // The leader is hero number 1 followed by its unit code. The check matters because front() may
    // not be called on an empty list.
    if (!player.heroes.empty()) SendDeck(DECK_LEADER, {1, player.heroes.front().unit});
    if (!player.pvpParty.empty()) SendDeck(DECK_PVP, player.pvpParty);
    // Decks also carry values that are not heroes: here the last open stage of each difficulty,
    // and below it the area level.
    SendDeck(DECK_CLEARED_STAGES, {player.openStages.begin(), player.openStages.end()});
    SendDeck(DECK_AREA_LEVEL, {player.areaLevel});
}

}  // namespace

Player Player::Rich() {
    constexpr int kPlenty = 5'000'000;
    // The farm's last number is its worker, hero 7, which the loop below makes unit 104. The 24 in
    // openStages means that world 3 is open up to stage 5.
    Player player{.balances = {kPlenty, 5000, kPlenty, kPlenty, kPlenty, kPlenty},
                  .heroes = {},
                  .buildings = {{BK_FARM, 11, 32, 7},
                                {BK_LOGCAMP, 13, 28},
                                {BK_MINE, 14, 38},
                                {BK_GEM, 15, 28},
                                {BK_MARKET, 17, 32}},
                  .buildingLevels = {{BK_KEEP, 12}, {BK_FARM, 8}, {BK_LOGCAMP, 6}, {BK_MINE, 5}, {BK_MARKET, 7}},
                  .pvpParty = std::vector{1, 2, 3, 4, 5, 6},
                  .areaLevel = 2,
                  .openStages = {24, 3, 0},
                  .heroSlots = 100,
                  .itemSlots = 150};
    // Units 128, 124 and so on down to 12 make thirty heroes, strongest grade first. Their levels
    // fall from 1 + 128 / 7 = 19 to 1 + 12 / 7 = 2.
    for (int unit = 128; unit > 8; unit -= 4) player.heroes.push_back({unit, 1 + unit / 7});
    // Gear codes 60, 57 and so on down to 3 make twenty pieces, with levels from 1 to 4: code 60
    // gets level 1, code 57 level 2.
    for (int code = kGearCodes; code > 0; code -= 3) player.items.push_back({code, 1, 1 + code % 4});
    for (int code = ITEM_GRADE_MATERIAL; code <= ITEM_RANDOM_BOX_4; ++code) {
        if (code != ITEM_UNUSED_PIECE) player.items.push_back({code, 120});
    }
    for (int code = ITEM_GOLD_BOOST; code <= ITEM_RARE_GEAR_BOX; ++code) player.items.push_back({code, 3});
    for (int skill = 81; skill <= 83; ++skill) player.items.push_back({SKILL_ITEM_BASE + skill});
    return player;
}

Player Player::Full() {
    Player player = Rich();
    player.heroSlots = player.itemSlots = kMostSlots;
    // New heroes go behind those of the rich player, so the numbers in pvpParty and the farm's
    // worker still fit. The 170 added ones take codes 1 to 150 and then start again at 1.
    for (int i = 0; player.heroes.size() < kMostSlots; ++i) player.heroes.push_back({1 + i % kUnitCodes});
    for (int i = 0; player.items.size() < kMostSlots; ++i) player.items.push_back({1 + i % kGearCodes});
    // On free tiles of the second territory, around those of the rich base; one statue, since only one may stand.
    player.buildings.insert(player.buildings.end(), {{BK_SPD1, 12, 24},
                                                     {BK_ATK1, 15, 24},
                                                     {BK_DEF1, 14, 26},
                                                     {BK_INT, 17, 26},
                                                     {BK_HP, 10, 28},
                                                     {BK_GOLD_RATE, 18, 28},
                                                     {BK_STONE_RATE, 9, 30},
                                                     {BK_FOOD_RATE, 12, 30},
                                                     {BK_WOOD_RATE, 16, 30},
                                                     {BK_DEF2, 11, 24}});
    return player;
}

// Builds a request such as "/cmdA002?user_seq=5&battle_type=11". The session only points to the
// server, which must outlive it.
std::string Session::Ask(std::string_view command, std::string_view parameters) const {
    std::string target = "/" + std::string(command) + "?user_seq=" + std::to_string(userSeq);
    if (!parameters.empty()) target.append("&").append(parameters);
    return server->Handle(target);
}

std::optional<Session> Store(localserver::LocalServer& server, const Player& player) {
    const std::string identity = "?sns_kind=1&login_key=" + CHttpCtrl::urlencode(player.Account());
    // A known account is returned at once, without sending anything of the player's heroes, items
    // or balances.
    if (const int known = Member(server.Handle("/cmd0003" + identity), "user_seq"); known > 0) {
        return Session{&server, known};
    }

    const std::string registered = server.Handle("/cmd0001" + identity + (player.korean ? "&lang=1" : "&lang=0") +
                                                 "&nick_name=" + CHttpCtrl::urlencode(player.nick));
    // The user number from the registration goes into the session, and Ask adds it to each command
    // that follows.
    Upload upload{{&server, Member(registered, "user_seq")}};
    upload.Send("cmd1003", {{"tutorial_status", 1}, {"tutorial_progress", 0}});
    // The names are bound by position, so they must stay in the order of the members of Balances.
    const auto& [gold, diamond, food, lumber, stone, gem] = player.balances;
    upload.Send("cmd6002A", {{"update_key", Member(registered, "update_key")},
                             {"gold", gold},
                             {"diamond", diamond},
                             {"food", food},
                             {"lumber", lumber},
                             {"stone", stone},
                             {"gem", gem}});
    upload.SendCollection(player);
    upload.SendBase(player);
    upload.SendDecks(player);
    if (player.dailyRewardTaken) upload.Send("cmdL002");
    // All commands have been sent by now, so a refused player may still be partly stored, and its
    // account is then known to the server.
    return upload.refused ? std::nullopt : std::optional(upload.session);
}

}  // namespace drive
