/*
 * Turns a request's target into an answer by running its command's handler inside one database
 * transaction. Handle finds the command, begins the transaction and commits only if the handler
 * did not refuse, the query was well formed and no statement failed; otherwise the work is rolled
 * back and the client gets a refusal. The public methods take the same mutex, so threads of the
 * HTTP and chat sides take turns. Open has to succeed first, and until then Handle refuses.
 */
#include "localserver/Game.h"

#include <sodium.h>

#include <cstdio>
#include <ctime>

#include "localserver/ComputerPlayers.h"
#include "localserver/Schema.h"
#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

// From a time that begins "2016-05-01 10:20", 11 characters are skipped and 5 are kept, which
// leaves "10:20" for a chat line.
constexpr std::size_t kDateLength = std::string_view("2016-05-01 ").size();
constexpr std::size_t kHourAndMinuteLength = std::string_view("10:20").size();

const Command* FindCommand(std::string_view name) {
    for (const Commands topic : {AccountCommands(), BaseCommands(), CollectionCommands(), DeckCommands(),
                                 EntryCommands(), DailyCommands(), MailCommands(), PvpCommands(), RaidCommands(),
                                 TerritoryCommands(), GuildCommands(), FriendCommands(), CampaignCommands()}) {
        for (const Command& command : topic) {
            if (command.name == name) return &command;
        }
    }
    return nullptr;
}

Answer Run(const Command& command, Call& call) {
    if (command.sender == Sender::kPlayer) {
        call.user = call.Number("user_seq");
        if (!IsPlayer(call, call.user)) return kRefused;
        // This belongs to the command's transaction: if the handler then refuses, what was done
        // here is undone with the rest.
        BeginDay(call);
    }
    return command.handler(call);
}

}  // namespace

Game::Game(Options given) : options(std::move(given)), random(options.seed ? *options.seed : std::random_device{}()) {}

bool Game::Open(std::string& error) {
    const std::scoped_lock lock(mutex);
    // Opening again changes nothing, so a server that is stopped and started keeps its state, even
    // in a database held in memory.
    if (db.IsOpen()) return true;
    // Only a negative result is a failure; libsodium gives 1 when it was already initialized.
    if (sodium_init() < 0) {
        error = "cannot start libsodium";
        return false;
    }
    if (db.Open(options.database)) {
        db.RunScript(options.flushToDisk ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
        db.RunScript("PRAGMA journal_mode = WAL");
    }
    if (db.Error().empty()) {
        db.Begin();
        // A new SQLite file has user_version 0. Begin already holds the write lock, so another
        // server on the same file cannot get between this test and the seeding, and a failure
        // undoes tables and players together.
        if (db.Number("PRAGMA user_version") == 0) {
            CreateTables(db);
            Call call = NewCall("");
            SeedComputerPlayers(call);
        }
        if (db.End(true)) return true;
    }
    error = "cannot open the database " + options.database + ": " + db.Error();
    // Leaves IsOpen false, so that Handle refuses and Open can be tried again.
    db.Close();
    return false;
}

std::string Game::Handle(std::string_view target) {
    const std::scoped_lock lock(mutex);
    Call call = NewCall(target);
    const Command* command = FindCommand(call.Command());
    if (!command || !db.IsOpen()) return Answer(kRefused).Text();

    db.Begin();
    const Answer answer = Run(*command, call);
    // The answer is complete before the commit but is sent only if the commit succeeds.
    if (db.End(answer.Result() != kRefused && !call.IsMalformed())) return answer.Text();
    // The query may hold a password, so only the command is named.
    if (!db.Error().empty() && !call.IsMalformed()) {
        std::fprintf(stderr, "local server: %s failed: %s\n", call.Command().c_str(), db.Error().c_str());
    }
    return Answer(kRefused).Text();
}

std::optional<std::string> Game::ChatLine(Int user, std::string_view message) {
    const std::scoped_lock lock(mutex);
    db.Begin();
    const Row speaker =
        db.One("SELECT nick AS nick_name, face AS face_code FROM players WHERE seq = ? AND NOT blocked", {user});
    if (!db.End(true) || !speaker) return std::nullopt;
    const std::string time = NewCall("").Time().substr(kDateLength, kHourAndMinuteLength);
    return Answer().Add("is_validate", "true").AddFields(speaker).Add("time", time).Add("message", message).Text();
}

void Game::SetUrl(std::string given) {
    const std::scoped_lock lock(mutex);
    url = std::move(given);
}

void Game::Announce(Announcement announcement) {
    const std::scoped_lock lock(mutex);
    options.announcement = std::move(announcement);
}

std::string Game::NoticeFile(std::size_t language) {
    const std::scoped_lock lock(mutex);
    // `language` must be 0 or 1. The path is copied under the lock, as Announce may replace it at
    // any moment.
    return options.announcement.noticeFiles[language];
}

bool Game::SetBlocked(Int user, bool blocked) {
    const std::scoped_lock lock(mutex);
    db.Begin();
    // An unknown player changes no row, which makes End roll back and give false. SQLite also
    // counts a row set to the value it already had, so blocking twice gives true both times.
    return db.End(db.Run("UPDATE players SET blocked = ? WHERE seq = ?", {Int{blocked}, user}) > 0);
}

Call Game::NewCall(std::string_view target) {
    return {Query(target), db, options, url, random, options.clock ? options.clock() : std::time(nullptr)};
}

}  // namespace localserver
