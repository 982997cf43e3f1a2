#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace localserver {

// What the server tells a client that is starting.
struct Announcement {
    int version = 70;  // A client older than this asks its player to update.
    bool maintenance = false;
    std::array<std::string, 2> noticeFiles;  // The notice picture in English and in Korean; empty for no notice.
};

struct Options {
    std::string database = ":memory:";  // An SQLite file, made and seeded if it is missing.
    int port = 0;                       // 0 takes a free port. Both listen on loopback only.
    int chatPort = 0;
    std::function<std::int64_t()> clock;  // Unix seconds, read from the server's threads; empty for the system's.
    std::optional<std::uint32_t> seed;    // Makes opponents and recommendations repeatable.
    bool cheapHashing = false;            // For tests: password hashes at the lowest cost.
    bool flushToDisk = true;              // Without it the file survives a killed process, but not a power cut.
    Announcement announcement;
};

// How a request is made to fail. A failed request never reaches its command.
enum class Fault {
    kNone,
    kStatus500,
    kNotJson,  // Status 200 and a page of HTML.
    kCutOff,   // The connection closes in the middle of the body.
    kDropped,  // The connection closes before the body begins.
};

// Sees the path and query of every HTTP request ("/cmd1002?user_seq=51") before it is handled.
// It runs on a thread of the server, one call at a time.
using RequestHook = std::function<Fault(std::string_view target)>;

// The game server and the chat server in one object. Open, Start and Stop belong to one thread; the rest to any.
class LocalServer {
public:
    explicit LocalServer(Options options = {});
    ~LocalServer();

    // Opens the database, which is all that Handle needs. On failure Error() says why.
    [[nodiscard]] bool Open();
    // Opens the database and listens. After a Stop it takes the same ports again and finds the same state.
    [[nodiscard]] bool Start();
    void Stop();
    const std::string& Error() const;

    std::string Url() const;  // "http://127.0.0.1:PORT/"
    int Port() const;
    int ChatPort() const;

    // Answers one request, given as its path and query, without a socket and without the hook.
    std::string Handle(std::string_view target);

    void SetRequestHook(RequestHook hook);
    void Announce(Announcement announcement);
    // A blocked account cannot log in. False if there is no such player.
    bool SetBlocked(int userSeq, bool blocked);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace localserver
