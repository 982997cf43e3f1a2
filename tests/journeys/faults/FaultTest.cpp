// A new player's main road, played again and again with one request failing on its way to the server. The patient
// player answers "try again", and the road must end where it ends without the fault.

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "battle/Game.h"
#include "core/Inventory.h"
#include "lobby/Lobby.h"
#include "lobby/base/WorldMap.h"
#include "lobby/campaign/BattleWindow.h"
#include "lobby/hero/HeroWindow.h"
#include "lobby/shop/ShopWindow.h"
#include "lobby/shop/SummonWindow.h"
#include "lobby/tutorial/Onboarding.h"
#include "server/Account.h"
#include "server/Missions.h"
#include "support/Tutorial.h"
#include "toolkit/PopupCtrl.h"

namespace {

using localserver::Fault;
using Lines = std::vector<std::string>;

enum class Kind { kRefused, kStatus500, kCutOff, kNotJson };
constexpr Kind kKinds[] = {Kind::kRefused, Kind::kStatus500, Kind::kCutOff, Kind::kNotJson};
constexpr const char* kKindNames[] = {"Refused", "Status500", "CutOff", "NotJson"};

Fault ServerFault(Kind kind) {
    switch (kind) {
        case Kind::kStatus500: return Fault::kStatus500;
        case Kind::kCutOff: return Fault::kCutOff;
        case Kind::kNotJson: return Fault::kNotJson;
        case Kind::kRefused: break;
    }
    return Fault::kNone;
}

// A case is a kind and a share of the requests, so that CTest can run the shares side by side.
constexpr int kShares = 4;
struct Share {
    Kind kind;
    int share;
};

std::string NameOf(const Share& share) {
    return std::string(kKindNames[static_cast<int>(share.kind)]) + "_" + std::to_string(share.share);
}

void PrintTo(const Share& share, std::ostream* out) { *out << NameOf(share); }

// A short run fails each request once, by one kind in turn; the soak fails each by every kind.
bool Takes(const Share& share, int request) {
    static const bool everyKind = std::getenv("EMBERKEEP_SOAK") != nullptr;
    if (everyKind) return request % kShares == share.share;
    const int kind = static_cast<int>(share.kind);
    return request % std::ssize(kKinds) == kind && request / std::ssize(kKinds) % kShares == share.share;
}

// Columns that differ from run to run: moments, since a run with a retry in it takes a few frames longer, and salted
// hashes.
bool Varies(std::string_view column) {
    for (const std::string_view varying :
         {"last_login", "reported_at", "idle_start", "started", "sent", "time", "due", "password_hash"}) {
        if (column == varying) return true;
    }
    return false;
}

constexpr std::string_view kProduced[] = {"gold", "lumber", "food", "gem", "stone"};
// The same five in a production report.
constexpr std::string_view kReported[] = {"g", "l", "f", "gm", "s"};
// What production reports have added, by player.
using Production = std::map<std::string, std::array<int64_t, std::size(kProduced)>>;

std::string QueryText(std::string_view query, std::string_view key) {
    const std::string name = std::string(key) + "=";
    size_t at = query.find('?' + name);
    if (at == query.npos) at = query.find('&' + name);
    if (at == query.npos) return {};
    const std::string_view value = query.substr(at + 1 + name.size());
    return std::string(value.substr(0, value.find('&')));
}

// Every row of every table, but for what varies, and players' balances less what their production reports added.
Lines DumpDatabase(const std::string& path, const Production& produced) {
    Lines rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {"cannot open " + path};
    }
    Lines tables;
    const auto each = [&](const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            rows.push_back("cannot read: " + sql);
            return;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
        sqlite3_finalize(statement);
    };
    const auto text = [](sqlite3_stmt* statement, int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(bytes != nullptr ? bytes : "NULL");
    };
    each("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name",
         [&](sqlite3_stmt* statement) { tables.push_back(text(statement, 0)); });
    for (const std::string& table : tables) {
        each("SELECT * FROM " + table, [&](sqlite3_stmt* statement) {
            std::string line = table + ":";
            const auto reports = table == "players" ? produced.find(text(statement, 0)) : produced.end();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const std::string_view name = sqlite3_column_name(statement, column);
                std::string value = Varies(name) ? "-" : text(statement, column);
                for (size_t resource = 0; reports != produced.end() && resource < std::size(kProduced); ++resource) {
                    if (name == kProduced[resource]) {
                        value = std::to_string(std::atoll(value.c_str()) - reports->second[resource]);
                    }
                }
                line.append(" ").append(name).append("=").append(value);
            }
            rows.push_back(std::move(line));
        });
    }
    sqlite3_close(db);
    return rows;
}

// What the player holds, as the game shows it after logging in again.
Lines Holdings() {
    const CInventory& bag = *g_Inventory;
    Lines lines;
    lines.emplace_back(Format("%s of faction %d, tutorial page %d, main hero %d", g_UserName.c_str(), g_UserForces,
                              g_TutorialPage, bag.HeroSeq(bag.leaderHero))
                           .view());
    for (const _INVENHERO& hero : std::span(bag.heroes).first(bag.heroCount)) {
        lines.emplace_back(Format("hero %d: unit %d level %d wears", hero.seq, hero.unitCode, hero.level).view());
        for (const int item : hero.equip) lines.back() += " " + std::to_string(bag.ItemSeq(item));
    }
    for (const _INVENITEM& item : std::span(bag.items).first(bag.itemCount)) {
        lines.emplace_back(
            Format("item %d: code %d x%d level %d", item.seq, item.itemCode, item.quantity, item.level).view());
    }
    for (const _BUILDINFO& b : std::span(g_BuildInfo).first(g_BuildInfoCnt)) {
        if (b.kind != BK_NONE)
            lines.emplace_back(Format("building %d: kind %d at %d,%d", b.seq, b.kind, b.x, b.y).view());
    }
    std::string party = "party";
    for (const int hero : bag.party) party += " " + std::to_string(bag.HeroSeq(hero));
    lines.push_back(party);
    return lines;
}

struct Ending {
    Lines holdings;
    Lines database;
    Lines handled;  // the requests that the server ran, in order, production reports aside
};

// The lines that only one of the two has, each counted as often as it occurs; empty when they agree.
std::string Difference(Lines expected, Lines actual) {
    std::ranges::sort(expected);
    std::ranges::sort(actual);
    Lines missing;
    Lines extra;
    std::ranges::set_difference(expected, actual, std::back_inserter(missing));
    std::ranges::set_difference(actual, expected, std::back_inserter(extra));
    std::string text;
    for (const std::string& line : missing) text += "\n  - " + line;
    for (const std::string& line : extra) text += "\n  + " + line;
    return text;
}

void ExpectSame(const Ending& expected, const Ending& actual) {
    EXPECT_EQ(Difference(expected.holdings, actual.holdings), "") << "in the game";
    EXPECT_EQ(Difference(expected.database, actual.database), "") << "in the database";
    EXPECT_EQ(Difference(expected.handled, actual.handled), "") << "among the requests handled";
    EXPECT_EQ(expected.handled, actual.handled) << "the requests were handled in another order";
}

class Faults : public Tutorial, public testing::WithParamInterface<Share> {
protected:
    static constexpr Point kDailyBoardClose{1011, 78};
    static constexpr Point kFirstCard{CHeroWindow::kGrid.firstCell.x + 40, CHeroWindow::kGrid.firstCell.y + 40};
    static constexpr Point kSecondGood{420, 250};
    static constexpr Point kOverTheSummons{272, 526};
    static constexpr int kWholeBattle = 5 * 60 * drive::kFramesPerSecond;
    static constexpr int kEveryRoll = 41;

    Faults() { retriesFailures = true; }

    // A new phone on a new server, at the same moment and with the same dice as every other run.
    void NewWorld() {
        Quit();
        server.reset();
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(tempFolder.Path(), error)) {
            std::filesystem::remove_all(file.path(), error);
        }
        clock.SetLocalTime(options.clock);
        // Waiting for a retry draws numbers too, so every draw gives the same one.
        random.fixed = kEveryRoll;
        retries = pressedAgain = 0;
        options.settings.serverUrl.clear();  // so that a server of its own starts
        const drive::Problem problem = Prepare();
        ASSERT_EQ(problem, "");
    }

    // Fails the request of that number, counted from 0 as the game sends them; -1 fails none.
    void FailRequest(int failed, Kind kind) {
        const auto sent = std::make_shared<int>(0);
        const auto armed = std::make_shared<std::atomic<bool>>(false);
        SetSendHook([=, this](std::string_view url) {
            const bool fails = (*sent)++ == failed;
            if (fails) faultedCommand = url.substr(url.rfind('/') + 1, url.find('?') - url.rfind('/') - 1);
            if (fails && kind != Kind::kRefused) armed->store(true);
            return fails && kind == Kind::kRefused;
        });
        requestsSent = sent;
        server->SetRequestHook([=, this](std::string_view target) {
            if (!target.starts_with("/cmd")) return Fault::kNone;
            if (armed->exchange(false)) return ServerFault(kind);
            const std::lock_guard lock(handledMutex);
            handled.emplace_back(target.substr(1));
            return Fault::kNone;
        });
    }

    void PlayRoad() {
        SignInWithPlatform();
        ChooseNickname("Ember");
        // A registration or name check whose answer is no JSON only ends the wait: the player presses again.
        if (Lobby() != nullptr && Lobby()->tutoStage == TUTO_NICKNAME) {
            ++pressedAgain;
            Press(UI_NICKNAME_CONFIRM);
        }
        ChooseFactionAndHero();
        PlayFirstPage();
        FollowHandTo(UI_CAMPAIGN_CLOSE);
        Listen();

        // The first daily reward, on leaving the shop
        Press(UI_MENU_SHOP);
        Press(CLOSE_SHOP);
        Confirm();
        Tap(kDailyBoardClose);

        Press(UI_MENU_SHOP);
        Tap(kSecondGood);
        Press(UI_SHOP_MORE);
        Press(UI_SHOP_BUY);
        Confirm();
        Press(UI_SHOP_CLOSE);

        BuildLogCamp();

        Press(UI_MENU_SUMMON);
        Press(UI_SUMMON_GOLD);
        while (Lobby() != nullptr && Lobby()->summonWindow->summonedCount > 0 && !HasFailure()) Tap(kOverTheSummons);
        Press(UI_SUMMON_CLOSE);

        Press(UI_MENU_HERO);
        Tap(kFirstCard);
        Press(UI_HERO_LEVEL);
        Press(UI_HERO_LEVEL_1);
        Press(UI_HERO_BACK);
        Press(UI_HERO_CLOSE);

        Press(UI_MENU_CAMPAIGN);
        Press(UI_CAMPAIGN_READY);
        Press(UI_CAMPAIGN_START);
        ASSERT_TRUE(WaitUntil([this] { return FindButton(UI_BATTLE_VICTORY) != nullptr; }, kWholeBattle)) << State();
        Settle();
        Press(UI_BATTLE_VICTORY);
        Press(UI_CAMPAIGN_CLOSE);

        Relogin();
    }

    Ending Play(int failed, Kind kind) {
        NewWorld();
        if (HasFatalFailure()) return {};
        FailRequest(failed, kind);
        PlayRoad();

        Ending ending{.holdings = Holdings()};
        Production produced;
        const std::lock_guard lock(handledMutex);
        for (std::string& line : std::exchange(handled, {})) {
            if (!line.starts_with("cmd6002B?")) {
                ending.handled.push_back(std::move(line));
                continue;
            }
            auto& added = produced[QueryText(line, "user_seq")];
            for (size_t resource = 0; resource < std::size(kReported); ++resource) {
                added[resource] += std::atoi(QueryText(line, kReported[resource]).c_str());
            }
        }
        ending.database = DumpDatabase(options.data + "/server.db", produced);
        return ending;
    }

    std::shared_ptr<int> requestsSent;
    std::string faultedCommand;
    int pressedAgain = 0;
    std::mutex handledMutex;
    Lines handled;
};

TEST_P(Faults, AFailedRequestIsRetriedAndTheRoadEndsTheSame) {
    const Ending expected = Play(-1, Kind::kRefused);
    ASSERT_FALSE(HasFailure()) << "the road itself is blocked";
    ASSERT_EQ(retries + pressedAgain, 0);
    const int requests = *requestsSent;
    ASSERT_GT(requests, 50);

    const Kind kind = GetParam().kind;
    int cases = 0;
    for (int failed = 0; failed < requests && !HasFailure(); ++failed) {
        if (!Takes(GetParam(), failed)) continue;
        ++cases;
        SCOPED_TRACE(testing::Message() << "request " << failed << " fails");
        Ending ending = Play(failed, kind);
        SCOPED_TRACE(faultedCommand);
        const bool pressesAgain =
            kind == Kind::kNotJson && (faultedCommand == "cmd0001" || faultedCommand == "cmd1001");
        EXPECT_EQ(retries, pressesAgain ? 0 : 1);
        EXPECT_EQ(pressedAgain, pressesAgain ? 1 : 0);
        if (pressesAgain && faultedCommand == "cmd0001") {
            // The name was checked once more before the second registration.
            const auto again = std::ranges::find_if(
                ending.handled, [](const std::string& line) { return line.starts_with("cmd1001?"); });
            if (again != ending.handled.end()) ending.handled.erase(again);
        }
        ExpectSame(expected, ending);
    }
    std::cout << "failed " << cases << " of the road's " << requests << " requests, one at a time\n";
}

std::vector<Share> EveryShare() {
    std::vector<Share> shares;
    for (const Kind kind : kKinds) {
        for (int share = 0; share < kShares; ++share) shares.push_back({kind, share});
    }
    return shares;
}

INSTANTIATE_TEST_SUITE_P(Kinds, Faults, testing::ValuesIn(EveryShare()),
                         [](const testing::TestParamInfo<Share>& info) { return NameOf(info.param); });

}  // namespace
