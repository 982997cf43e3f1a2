/*
 * Serves the game over HTTP on the loopback address, with the library's threads handling the
 * requests. Start prepares a fresh server, binds its port and runs the listening loop on a thread,
 * which Stop ends and joins. Each routed request goes through Intercept first, where the hook may
 * replace the answer with a fault; otherwise Game::Handle answers the command, or the notice
 * picture is read from disk. Stop must come before a second Start, because assigning to a thread
 * that is still running ends the process.
 */
#include "localserver/HttpFront.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

#include "localserver/Game.h"

namespace localserver {
namespace {

constexpr std::size_t kWorkers = 3;
constexpr std::size_t kMaxBody = 4096;  // A command's parameters are in its query.
constexpr const char* kJson = "application/json; charset=utf-8";

// Promises a longer body than it sends, then closes the connection.
void BreakOffAfter(httplib::Response& response, std::string_view sent) {
    // With the 12 bytes of the cut-off answer, 14 are promised; with none, 2. Returning false
    // makes the library give up the connection. The provider runs after the handler has returned,
    // so `sent` must view text that outlives it, as a literal does.
    response.set_content_provider(sent.size() + 2, kJson, [sent](std::size_t, std::size_t, httplib::DataSink& sink) {
        if (!sent.empty()) sink.write(sent.data(), sent.size());
        return false;
    });
}

void Configure(httplib::Server& server) {
    // The library wants a raw pointer and deletes the pool itself, hence the release.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kMaxBody);
    // One request a connection: Stop then has no idle connection to wait for.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    // The library's default would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        // SO_REUSEADDR lets a restarted server bind its old port while closed connections still
        // linger on it.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

}  // namespace

HttpFront::HttpFront(Game& game) : game(game) {}

HttpFront::~HttpFront() { Stop(); }

std::optional<int> HttpFront::Start(int port) {
    auto fresh = std::make_unique<httplib::Server>();
    Configure(*fresh);
    fresh->Post(R"(/cmd\w{1,8})", [this](const httplib::Request& request, httplib::Response& response) {
        if (!Intercept(request, response)) response.set_content(game.Handle(request.target), kJson);
    });
    fresh->Get(R"(/notice([01])\.png)", [this](const httplib::Request& request, httplib::Response& response) {
        if (!Intercept(request, response)) SendNotice(request, response);
    });

    if (port == 0) {
        // The library gives a negative number when no port can be bound, so both branches report
        // failure the same way.
        port = fresh->bind_to_any_port(kLoopback);
    } else if (!fresh->bind_to_port(kLoopback, port)) {
        port = -1;
    }
    if (port < 0) return std::nullopt;

    // The member is set before the thread begins, because the thread reads it. Binding is already
    // done by then, so Start itself can report a port in use.
    server = std::move(fresh);
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();  // Until then it would ignore a stop.
    return port;
}

void HttpFront::Stop() {
    if (!server) return;
    // The order matters: stop makes the listening loop return, join waits for that, and only then
    // may the server be destroyed.
    server->stop();
    thread.join();
    server.reset();
}

void HttpFront::SetHook(RequestHook given) {
    const std::scoped_lock lock(hookMutex);
    hook = std::move(given);
}

bool HttpFront::Intercept(const httplib::Request& request, httplib::Response& response) {
    // Held while the hook runs, which keeps its calls one at a time; a hook that called SetHook
    // would deadlock.
    const std::scoped_lock lock(hookMutex);
    switch (hook ? hook(request.target) : Fault::kNone) {
        case Fault::kNone: return false;
        case Fault::kStatus500: response.status = 500; break;
        case Fault::kNotJson: response.set_content("<html><body>Out of order</body></html>", "text/html"); break;
        case Fault::kCutOff: BreakOffAfter(response, R"({"result":"1)"); break;
        case Fault::kDropped: BreakOffAfter(response, ""); break;
    }
    return true;
}

void HttpFront::SendNotice(const httplib::Request& request, httplib::Response& response) {
    // The file is read anew for each request, so a changed announcement shows at once.
    // "/notice1.png" picks entry 1, the Korean one.
    const std::ifstream file(game.NoticeFile(request.matches[1] == "1" ? 1 : 0), std::ios::binary);
    if (!file) {
        response.status = 404;
        return;
    }
    std::ostringstream picture;
    picture << file.rdbuf();
    response.set_content(picture.str(), "image/png");
}

}  // namespace localserver
