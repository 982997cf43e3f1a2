/*
 * Runs a LocalServer in process: requests go in as target strings, come back as parsed replies,
 * and the server's clock reads the fixture's now. Ask prefixes the player's user_seq, Do also
 * expects result 1, and Register and Veteran build accounts on top of them. Deck and Fighters
 * merely compose parameter strings. A failed expectation is recorded without ending the test, so
 * the helpers still return a value afterwards.
 */
#include "ServerFixture.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

// The parser reads the member, because the argument has already been moved from.
Reply::Reply(std::string answer) : text(std::move(answer)) { EXPECT_TRUE(Json::Reader().parse(text, root)) << text; }

std::string Reply::Text(const std::string& path) const {
    const Json::Value& value = Json::Path(path).resolve(root);
    EXPECT_TRUE(value.isString()) << path << " in " << text;
    // The fallback is numeric text, so Number still gets through std::stol after the failure is
    // recorded.
    return value.isString() ? value.asString() : "-1";
}

Texts Reply::Rows(const std::string& list, const Texts& keys) const {
    EXPECT_TRUE(root[list].isArray()) << list << " in " << text;
    Texts rows;
    for (const Json::Value& row : root[list]) {
        std::string joined;
        for (const std::string& key : keys) joined += " " + row.get(key, "(missing)").asString();
        // Values 7 and 9 give " 7 9", and the leading blank is cut off. The list of keys must not
        // be empty, since substr(1) throws on an empty string.
        rows.push_back(joined.substr(1));
    }
    return rows;
}

void ServerFixture::Reopen(const std::string& database) {
    // Only the first opening sets the clock, to local noon on 10 May 2016 (months count from 0). A
    // test that has moved the clock keeps its time when it reopens the database.
    if (!server) {
        std::tm noon{.tm_hour = 12, .tm_mday = 10, .tm_mon = 4, .tm_year = 2016 - 1900, .tm_isdst = -1};
        now = std::mktime(&noon);
    }
    // Destroys the old server before the new one is built, so the two never hold the same database
    // at once.
    server.reset();
    server = std::make_unique<localserver::LocalServer>(localserver::Options{.database = database,
                                                                             .clock = [this] { return now.load(); },
                                                                             .seed = 1,
                                                                             .cheapHashing = true,
                                                                             .flushToDisk = false});
    EXPECT_TRUE(server->Open()) << server->Error();
}

Reply ServerFixture::Ask(const Player& player, const std::string& command, const std::string& parameters) {
    return Ask(command + "?user_seq=" + player.seq + (parameters.empty() ? "" : "&") + parameters);
}

Reply ServerFixture::Do(const Player& player, const std::string& command, const std::string& parameters) {
    Reply reply = Ask(player, command, parameters);
    EXPECT_EQ(reply.Result(), 1) << command << " " << parameters;
    return reply;
}

Player ServerFixture::Register(const std::string& nick) {
    const Reply reply = Ask("0001?login_key=" + nick + "&nick_name=" + nick + "&sns_kind=1&lang=0");
    return {reply.Text("user_seq"), reply.Text("update_key")};
}

Player ServerFixture::Veteran(const std::string& nick) {
    Player player = Register(nick);
    Do(player, "1003", "tutorial_status=1&tutorial_progress=0");
    Do(player, "B003B", Fighters(1));
    return player;
}

std::string ServerFixture::Deck(int kind, const std::vector<int>& values) {
    std::string text = "battle_type=" + std::to_string(kind);
    for (std::size_t at = 0; at < 6; ++at) {
        // Missing values become 0: Deck(4, {1, 33}) sends 1 and 33 in the first two places and 0
        // in the other four.
        text += "&tessarin_0" + std::to_string(at + 1) + "=" + std::to_string(at < values.size() ? values[at] : 0);
    }
    return text;
}

std::string ServerFixture::Fighters(int kind) {
    std::string text = "bt=" + std::to_string(kind);
    for (int slot = 1; slot <= 6; ++slot) {
        // Only slot 2 counts upwards: kind 1 gives gdx2=10, sk1_2=11 and so on to av2=21, so each
        // stat has its own value and a mix-up shows.
        int value = 9 + kind;
        for (const char* key : {"gdx", "sk1_", "at", "df", "cr", "dn", "sp", "rs", "hp", "drt", "it", "av"}) {
            text += std::string("&") + key + std::to_string(slot) + "=" + std::to_string(slot == 2 ? value++ : 0);
        }
    }
    return text;
}

ScratchFolder::ScratchFolder() : path(testing::TempDir() + "emberkeep-server-XXXXXX") {
    // mkdtemp replaces the X characters in place, so path then holds the real folder name.
    EXPECT_TRUE(mkdtemp(path.data()));
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path); }
