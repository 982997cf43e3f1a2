#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "localserver/LocalServer.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace localserver {

class Game;

// The game server's HTTP side: commands are POSTs, and the notice picture is a GET.
class HttpFront {
public:
    explicit HttpFront(Game& game);
    ~HttpFront();

    // Gives the port it listens on.
    std::optional<int> Start(int port);
    void Stop();
    void SetHook(RequestHook hook);

private:
    // Asks the hook, and answers for it if it wants the request to fail.
    bool Intercept(const httplib::Request& request, httplib::Response& response);
    void SendNotice(const httplib::Request& request, httplib::Response& response);

    Game& game;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::mutex hookMutex;
    RequestHook hook;
};

}  // namespace localserver
