// The game and the local server are killed while they write, and started again: the saved files and the database must
// read back whole, and the player must get in. Half of the kills come at a random moment; the other half on entering a
// random one of the system calls that write the files, which strace delivers.

#include <curl/curl.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <json/json.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "drive/Devices.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Texts = std::vector<std::string>;

constexpr int kShortRunKills = 24;
constexpr int kSoakKills = 400;
constexpr auto kPatience = 120s;  // for a program that is not killed
constexpr uint32_t kSeed = 20250514;
constexpr char kWrites[] = "write,pwrite64,fsync,fdatasync,rename,ftruncate,unlink";

int KillCount() { return std::getenv("EMBERKEEP_SOAK") != nullptr ? kSoakKills : kShortRunKills; }

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// How a program is to end early: after a while, or on entering the given call of a system call that touches one of
// the files (both counted from 1, and each thread counts for itself).
struct KillPlan {
    Clock::duration after{};
    std::string call;
    int number = 0;
    Texts files;
};

// The program under strace, which counts the writes to the files into `counts`, or delivers the kill.
Texts Traced(const Texts& program, const KillPlan& kill, const std::string& counts = {}) {
    // The leak check cannot run under a tracer.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    Texts arguments{STRACE_PROGRAM, "-f", "-qq", "-E",
                    std::string("ASAN_OPTIONS=") + (sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0"};
    for (const std::string& file : kill.files) arguments.insert(arguments.end(), {"-P", file});
    if (counts.empty()) {
        const std::string call = kill.call;
        arguments.insert(arguments.end(), {"-o", "/dev/null", "-e", "trace=" + call, "-e",
                                           "inject=" + call + ":signal=KILL:when=" + std::to_string(kill.number)});
    } else {
        arguments.insert(arguments.end(), {"-c", "-o", counts, "-e", std::string("trace=") + kWrites});
    }
    arguments.emplace_back("--");
    arguments.insert(arguments.end(), program.begin(), program.end());
    return arguments;
}

// What strace -c has counted: calls by system call.
std::map<std::string, int> ReadCounts(const std::string& path) {
    std::map<std::string, int> counts;
    std::istringstream table(ReadFile(path));
    for (std::string line; std::getline(table, line);) {
        std::istringstream row(line);
        Texts words;
        for (std::string word; row >> word;) words.push_back(word);
        if (words.size() >= 5 && std::isdigit(static_cast<unsigned char>(words[3][0])) && words.back() != "total") {
            counts[words.back()] = std::atoi(words[3].c_str());
        }
    }
    return counts;
}

// A program, its standard input read from one file and its output written to another. One thread at a time.
class Child {
public:
    Child(const Texts& arguments, const std::string& input, const std::string& output) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_GT(pid, 0) << "cannot start " << arguments[0];
        if (pid <= 0) status = -1;
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Kill(); }

    bool IsRunning() {
        int ending = 0;
        if (!status && waitpid(pid, &ending, WNOHANG) == pid) {
            status = WIFEXITED(ending) ? WEXITSTATUS(ending) : -WTERMSIG(ending);
        }
        return !status;
    }

    // The exit status, or minus the signal that ended it. A program that does not end in time is killed.
    int Wait() {
        for (const auto limit = Clock::now() + kPatience; IsRunning() && Clock::now() < limit;) {
            std::this_thread::sleep_for(1ms);
        }
        Kill();
        return *status;
    }

    // The program first: a strace that is killed lets the program that it runs go on.
    void Kill() {
        if (!IsRunning()) return;
        kill(Program(), SIGKILL);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        status = -SIGKILL;
    }

    // Asks the program to end, and waits for it.
    int Stop() {
        if (IsRunning()) kill(Program(), SIGTERM);
        return Wait();
    }

private:
    // The program itself, and not the strace that runs it.
    pid_t Program() const {
        std::istringstream children(
            ReadFile("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children"));
        pid_t program = pid;
        children >> program;
        return program;
    }

    pid_t pid = -1;
    std::optional<int> status;
};

// The rows of one query, joined, on a database opened as the server opens it.
std::string Query(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        rows = std::string("cannot open: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) rows = sqlite3_errmsg(db);
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            rows += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

// What a database that a killed program leaves must pass when it is opened again.
std::string CheckDatabase(const std::string& path) { return Query(path, "PRAGMA integrity_check"); }

// "info" holds the login key behind its length in 32 little-endian bits.
std::string CheckLoginFile(const std::string& path, const std::string& key) {
    if (!Exists(path)) return "";
    const std::string bytes = ReadFile(path);
    if (bytes.size() < 4) return "info is cut short: " + std::to_string(bytes.size()) + " bytes";
    size_t length = 0;
    for (int i = 0; i < 4; ++i) length |= size_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
    if (length != bytes.size() - 4 || bytes.substr(4) != key) return "info holds something else: " + bytes.substr(4);
    return "";
}

// "gamedata" is three switches and the auto-replay flag, a byte each.
std::string CheckOptionsFile(const std::string& path) {
    if (!Exists(path)) return "";
    const std::string bytes = ReadFile(path);
    if (bytes.size() != 4) return "gamedata has " + std::to_string(bytes.size()) + " bytes";
    for (const char byte : bytes) {
        if (byte != 0 && byte != 1) return "gamedata holds a byte " + std::to_string(byte);
    }
    return "";
}

class Kills : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder.Path() + "/" + name; }

    // A kill of either kind, in turn: within `whole`, or at one of the counted calls.
    KillPlan NextKill(Clock::duration whole, const std::map<std::string, int>& counts, const Texts& files) {
        if (++kills % 2 == 1) {
            return {
                std::chrono::duration_cast<Clock::duration>(whole * std::uniform_real_distribution(0.0, 1.0)(dice))};
        }
        // A call of each kind as often, or the few renames of a saved file would hardly ever come up.
        auto chosen = counts.begin();
        std::advance(chosen, std::uniform_int_distribution<size_t>(0, counts.size() - 1)(dice));
        return {{}, chosen->first, std::uniform_int_distribution(1, std::max(chosen->second, 1))(dice), files};
    }

    // Kills the program as told, unless it ends first. True if it was killed.
    static bool Blow(Child& program, const KillPlan& kill) {
        if (!kill.call.empty()) return program.Wait() == -SIGKILL;
        std::this_thread::sleep_for(kill.after);
        const bool running = program.IsRunning();
        program.Kill();
        return running;
    }

    void Report(const char* program) const {
        std::cout << "killed the " << program << " " << killed << " times in " << kills << " runs\n";
    }

    drive::TempFolder folder;
    std::mt19937 dice{kSeed};
    int kills = 0;
    int killed = 0;
};

class GameKills : public Kills {
protected:
    static constexpr int kMenuOption = 13;
    static constexpr int kMusicSwitch = 650;
    static constexpr int kTurns = 30;

    GameKills() {
        std::ofstream playing(Path("playing"));
        // Each turn saves the options and reports the base's production to the server.
        playing << "press " << kMenuOption << "\n";
        for (int turn = 0; turn < kTurns; ++turn) playing << "press " << kMusicSwitch << "\nskip 10\nsettle\n";
        std::ofstream(Path("looking")) << "settle\nstate\n";
    }

    Texts Game() const {
        return {DRIVE_PROGRAM, "--data", Path("data"), "--no-gl", "--player", "rich", "--account", "Keeper"};
    }

    Texts Files() const {
        Texts files;
        for (const char* name : {"info", "gamedata", "server.db"}) {
            for (const char* suffix : {"", ".new", "-wal", "-journal"}) files.push_back(Path("data/") + name + suffix);
        }
        return files;
    }

    // Plays the script to its end and gives the last answer that it printed.
    std::string RunToEnd(const Texts& arguments, const std::string& script) {
        Child game(arguments, Path(script), Path("output"));
        EXPECT_EQ(game.Wait(), 0) << ReadFile(Path("output"));
        std::istringstream output(ReadFile(Path("output")));
        std::string last;
        for (std::string line; std::getline(output, line);) {
            if (line.starts_with("ok") || line.starts_with("error")) last = line;
        }
        return last;
    }
};

TEST_F(GameKills, LeaveTheSavedFilesAndTheDatabaseWhole) {
    const std::string key = "Keeper";  // the platform account's
    const auto started = Clock::now();
    RunToEnd(Game(), "playing");
    const auto whole = Clock::now() - started;
    RunToEnd(Traced(Game(), {.files = Files()}, Path("counts")), "playing");
    const std::map<std::string, int> counts = ReadCounts(Path("counts"));
    ASSERT_GT(counts.at("write"), kTurns) << "each turn saves the options";
    ASSERT_EQ(CheckLoginFile(Path("data/info"), key), "");

    while (kills < KillCount() && !HasFailure()) {
        const KillPlan kill = NextKill(whole, counts, Files());
        SCOPED_TRACE(testing::Message() << "kill " << kills << " " << kill.call << " " << kill.number);
        Child game(kill.call.empty() ? Game() : Traced(Game(), kill), Path("playing"), Path("output"));
        killed += Blow(game, kill) ? 1 : 0;

        EXPECT_EQ(CheckLoginFile(Path("data/info"), key), "");
        EXPECT_EQ(CheckOptionsFile(Path("data/gamedata")), "");
        EXPECT_EQ(CheckDatabase(Path("data/server.db")), "ok");
        EXPECT_EQ(Query(Path("data/server.db"), "SELECT count(*) FROM players WHERE nick = 'Keeper'"), "1");
        EXPECT_THAT(RunToEnd(Game(), "looking"), testing::HasSubstr(R"("screen":"lobby")"));
    }
    EXPECT_GT(killed, kills / 2);
    Report("game");
}

// A small client of the server's commands.
class Commands {
public:
    explicit Commands(std::string url) : url(std::move(url)) {}

    // The answer as JSON; null if no answer came.
    Json::Value Ask(const std::string& command) const {
        const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
        std::string body;
        const std::string address = url + command;
        curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, "param=");
        curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
        Json::Value answer;
        if (curl_easy_perform(curl.get()) != CURLE_OK || !Json::Reader().parse(body, answer)) return Json::nullValue;
        return answer;
    }

private:
    static size_t Collect(char* bytes, size_t, size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    }

    std::string url;
};

class ServerKills : public Kills {
protected:
    static constexpr char kRegister[] = "cmd0001?login_key=k&nick_name=Keeper&sns_kind=1&lang=0";
    static constexpr char kLogIn[] = "cmd0002?login_key=k&sns_kind=1";
    static constexpr int kMostSteps = 1000;

    Texts Server() const { return {SERVER_PROGRAM, "--db", Path("server.db"), "--port", "0", "--chat-port", "0"}; }

    Texts Files() const { return {Path("server.db"), Path("server.db-wal"), Path("server.db-journal")}; }

    void Launch(const Texts& arguments) {
        server.reset();
        server = std::make_unique<Child>(arguments, "/dev/null", Path("server-output"));
    }

    void Launch(const KillPlan& kill) { Launch(kill.call.empty() ? Server() : Traced(Server(), kill)); }

    // Its address once it listens; empty if it ends first.
    std::string Address() {
        for (const auto limit = Clock::now() + kPatience; Clock::now() < limit && server->IsRunning();) {
            const std::string output = ReadFile(Path("server-output"));
            const size_t at = output.find("--server ");
            const size_t end = output.find(' ', at + 9);
            if (at != output.npos && end != output.npos) return output.substr(at + 9, end - at - 9);
            std::this_thread::sleep_for(1ms);
        }
        return "";
    }

    std::string Start() {
        Launch(Server());
        return Address();
    }

    void RemoveDatabase() const {
        for (const std::string& file : Files()) unlink(file.c_str());
        unlink(Path("server.db-shm").c_str());
    }

    std::unique_ptr<Child> server;
};

TEST_F(ServerKills, DuringTheFirstStartLeaveADatabaseThatStartsAgain) {
    const auto started = Clock::now();
    ASSERT_NE(Start(), "");
    const auto startUp = Clock::now() - started;
    server->Kill();
    RemoveDatabase();
    Launch(Traced(Server(), {.files = Files()}, Path("counts")));
    ASSERT_NE(Address(), "");
    ASSERT_EQ(server->Stop(), 0);
    const std::map<std::string, int> counts = ReadCounts(Path("counts"));
    ASSERT_GT(counts.at("pwrite64"), 10) << "the tables and the computer-run players are written";

    while (kills < KillCount() && !HasFailure()) {
        const KillPlan kill = NextKill(startUp, counts, Files());
        SCOPED_TRACE(testing::Message() << "kill " << kills << " " << kill.call << " " << kill.number);
        RemoveDatabase();
        Launch(kill);
        if (kill.call.empty()) {
            killed += Blow(*server, kill) ? 1 : 0;
        } else if (Address().empty()) {
            killed += server->Wait() == -SIGKILL ? 1 : 0;
        }
        server->Kill();

        if (Exists(Path("server.db"))) {
            EXPECT_EQ(CheckDatabase(Path("server.db")), "ok");
        }
        const std::string url = Start();
        ASSERT_NE(url, "") << ReadFile(Path("server-output"));
        const Json::Value answer = Commands(url).Ask(kRegister);
        EXPECT_EQ(answer["result"].asString(), "1") << answer.toStyledString();
    }
    EXPECT_GT(killed, kills / 2);
    Report("server as it starts");
}

TEST_F(ServerKills, DuringWritesLeaveTheDatabaseWholeAndNoCommandHalfDone) {
    std::string url = Start();
    ASSERT_NE(url, "");
    const Json::Value registered = Commands(url).Ask(kRegister);
    ASSERT_EQ(registered["result"].asString(), "1");
    const std::string user = "?user_seq=" + registered["user_seq"].asString();

    // The hero's level counts its stores, and its unit follows from the level in the same command. The gold counts
    // changes of one.
    struct Count {
        int sent = 0;
        int answered = 0;
    };
    Count level;
    Count gold;
    // A run of writes; false if an answer did not come.
    const auto write = [&](const Commands& commands, int steps) {
        const std::string key = commands.Ask(kLogIn)["data"]["update_key"].asString();
        const auto ask = [&](Count& count, const std::string& command) {
            ++count.sent;
            const bool done = commands.Ask(command)["result"] == "1";
            if (done) ++count.answered;
            return done;
        };
        for (int step = 0; step < steps; ++step) {
            const std::string unit = std::to_string(level.sent % 100 + 1);
            if (!ask(level, "cmd3002" + user + "&tessarin_seq=1&tessarin_index=" + unit +
                                "&tessarin_level=" + std::to_string(level.sent + 1)) ||
                !ask(gold, "cmd6002" + user + "&gold=1&update_key=" + key)) {
                return false;
            }
        }
        return true;
    };
    Launch(Traced(Server(), {.files = Files()}, Path("counts")));
    url = Address();
    ASSERT_NE(url, "");
    const auto started = Clock::now();
    ASSERT_TRUE(write(Commands(url), kMostSteps / 10));
    const auto aTenth = Clock::now() - started;
    ASSERT_EQ(server->Stop(), 0);
    std::map<std::string, int> counts = ReadCounts(Path("counts"));
    for (auto& [call, count] : counts) count = count * 3 / 4;  // what fewer steps than this run write for sure
    level = {level.answered, level.answered};
    gold = {gold.answered, gold.answered};

    while (kills < KillCount() && !HasFailure()) {
        const KillPlan kill = NextKill(aTenth, counts, Files());
        SCOPED_TRACE(testing::Message() << "kill " << kills << " " << kill.call << " " << kill.number);
        Launch(kill);
        url = Address();
        ASSERT_NE(url, "") << ReadFile(Path("server-output"));
        std::thread blower;
        if (kill.call.empty()) blower = std::thread([&] { killed += Blow(*server, kill) ? 1 : 0; });
        const bool wroteAll = write(Commands(url), kMostSteps);
        if (blower.joinable()) blower.join();
        if (!kill.call.empty() && !wroteAll) killed += server->Wait() == -SIGKILL ? 1 : 0;
        server->Kill();

        EXPECT_EQ(CheckDatabase(Path("server.db")), "ok");
        url = Start();
        ASSERT_NE(url, "") << ReadFile(Path("server-output"));
        const Commands again(url);
        const Json::Value hero = again.Ask("cmd3001A" + user)["list"][0];
        ASSERT_TRUE(hero.isObject()) << "the hero is lost";
        const int storedLevel = std::atoi(hero["g_lv"].asCString());
        EXPECT_THAT(storedLevel, testing::AllOf(testing::Ge(level.answered), testing::Le(level.sent)));
        EXPECT_EQ(hero["g_id"].asString(), std::to_string((storedLevel - 1) % 100 + 1));
        const int storedGold = std::atoi(again.Ask("cmd6001" + user)["gold"].asCString());
        EXPECT_THAT(storedGold, testing::AllOf(testing::Ge(gold.answered), testing::Le(gold.sent)));
        level = {storedLevel, storedLevel};
        gold = {storedGold, storedGold};
    }
    EXPECT_GT(killed, kills / 2);
    Report("server as it writes");
}

}  // namespace
