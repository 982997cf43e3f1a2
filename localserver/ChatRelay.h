#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace localserver {

class Game;

// The chat server: hands every line to everyone who is connected, its sender too.
// A frame from a client is a 32-bit little-endian length and JSON; one to a client has a 32-bit type between the two.
class ChatRelay {
public:
    explicit ChatRelay(Game& game) : game(game) {}
    ~ChatRelay() { Stop(); }

    // Gives the port it listens on.
    std::optional<int> Start(int port);
    void Stop();

private:
    struct Peer {
        int socket;
        std::string received;
        bool lost = false;
    };

    void Serve();
    void Accept();
    void Receive(Peer& peer);
    void Relay(std::string_view message);

    Game& game;
    int listener = -1;
    std::vector<Peer> peers;
    std::thread thread;
};

}  // namespace localserver
