/*
 * Joins the game, its HTTP front and the chat relay into one object that also keeps their ports
 * and the last error. Start ends what is running, opens the database and then starts both
 * listeners. Stop ends the listeners but leaves the game and its database open, so the next Start
 * carries on from the same state.
 */
#include "localserver/LocalServer.h"

#include "localserver/ChatRelay.h"
#include "localserver/Game.h"
#include "localserver/HttpFront.h"

namespace localserver {

struct LocalServer::Parts {
    explicit Parts(Options options) : port(options.port), chatPort(options.chatPort), game(std::move(options)) {}

    bool CannotListen(int wanted) {
        error = "cannot listen on port " + std::to_string(wanted) + " of " + kLoopback + ": is it in use?";
        return false;
    }

    int port;
    int chatPort;
    std::string error;
    // Declared before the two listeners, which refer to it, so it is built before them and
    // destroyed after them.
    Game game;
    HttpFront http{game};
    ChatRelay chat{game};
};

LocalServer::LocalServer(Options options) : parts(std::make_unique<Parts>(std::move(options))) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
LocalServer::~LocalServer() = default;

bool LocalServer::Open() { return parts->game.Open(parts->error); }

bool LocalServer::Start() {
    Stop();
    if (!Open()) return false;

    const std::optional<int> chatPort = parts->chat.Start(parts->chatPort);
    if (!chatPort) return parts->CannotListen(parts->chatPort);
    const std::optional<int> port = parts->http.Start(parts->port);
    if (!port) {
        // A failed Start must not leave the chat listening alone.
        parts->chat.Stop();
        return parts->CannotListen(parts->port);
    }
    // A requested 0 is replaced by the port obtained, so a restart asks for that same port. Url
    // below reads it too.
    parts->port = *port;
    parts->chatPort = *chatPort;
    parts->game.SetUrl(Url());
    return true;
}

void LocalServer::Stop() {
    parts->http.Stop();
    parts->chat.Stop();
}

const std::string& LocalServer::Error() const { return parts->error; }

std::string LocalServer::Url() const { return std::string("http://") + kLoopback + ":" + std::to_string(Port()) + "/"; }

int LocalServer::Port() const { return parts->port; }

int LocalServer::ChatPort() const { return parts->chatPort; }

std::string LocalServer::Handle(std::string_view target) { return parts->game.Handle(target); }

void LocalServer::SetRequestHook(RequestHook hook) { parts->http.SetHook(std::move(hook)); }

void LocalServer::Announce(Announcement announcement) { parts->game.Announce(std::move(announcement)); }

bool LocalServer::SetBlocked(int userSeq, bool blocked) { return parts->game.SetBlocked(userSeq, blocked); }

}  // namespace localserver
