/*
 * Runs a chat server on one thread of its own. Serve waits in poll, accepts newcomers, and lets
 * Receive cut the bytes of each ready peer into frames; Relay turns a chat message into a line and
 * sends it to all peers. Between Start and Stop the peers belong to that thread, which is also the
 * one that calls the game. Peers that fail are only marked as lost, and removed at the end of a
 * round.
 */
#include "localserver/ChatRelay.h"

#include <arpa/inet.h>
#include <json/json.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

#include "localserver/Game.h"

namespace localserver {
namespace {

constexpr std::size_t kWordSize = 4;
constexpr std::uint32_t kChatLineType = 102;
constexpr std::uint32_t kMaxMessage = 1020;  // What fits the client's send buffer.
// Braces need no limit of their own: a level of objects takes at least four characters, as in
// {"":, so 1020 bytes hold at most 255.
constexpr std::ptrdiff_t kMaxBrackets = 400;

std::uint32_t ReadWord(std::string_view bytes) {
    std::uint32_t word = 0;
    // Starts from the highest byte: 2c 01 00 00 gives 300. The cast keeps bytes from 0x80 up from
    // being sign-extended over the rest.
    for (std::size_t at = kWordSize; at-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[at]);
    return word;
}

std::string Word(std::uint32_t word) {
    std::string bytes;
    for (std::size_t at = 0; at < kWordSize; ++at) bytes += static_cast<char>(word >> 8 * at & 0xff);
    return bytes;
}

// Null for anything but a JSON object.
Json::Value ParseObject(std::string_view text) {
    // The reader throws when nesting goes too deep.
    if (std::ranges::count(text, '[') > kMaxBrackets) return {};
    Json::Value root;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr) || !root.isObject()) return {};
    return root;
}

std::string Member(const Json::Value& object, const char* key) {
    // Also works on the null that ParseObject gives for bad text: every member is then an empty
    // string.
    return object[key].isString() ? object[key].asString() : "";
}

void SwitchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

}  // namespace

std::optional<int> ChatRelay::Start(int port) {
    // Loopback only, so other machines cannot connect. With port 0 the system chooses one, which
    // getsockname writes back into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;

    listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) return std::nullopt;
    SwitchOn(listener, SOL_SOCKET, SO_REUSEADDR);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        close(listener);
        return std::nullopt;
    }
    thread = std::thread(&ChatRelay::Serve, this);
    return ntohs(address.sin_port);
}

void ChatRelay::Stop() {
    // No thread means that Start failed or Stop has already run; the listener is closed in both
    // cases.
    if (!thread.joinable()) return;
    shutdown(listener, SHUT_RDWR);  // Wakes the thread with a hang-up.
    thread.join();
    // Closed only after the join, since the thread polls this descriptor until it ends.
    close(listener);
    for (const Peer& peer : peers) close(peer.socket);
    peers.clear();
}

void ChatRelay::Serve() {
    for (;;) {
        std::vector<pollfd> watched;
        watched.reserve(peers.size() + 1);
        for (const Peer& peer : peers) watched.push_back({peer.socket, POLLIN, 0});
        // Last, so that watched[at] and peers[at] are the same peer.
        watched.push_back({listener, POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) return;
        if (watched.back().revents & (POLLHUP | POLLERR)) return;

        Accept();  // First, so that whoever connected before a line was sent receives it.
        // Bounded by the polled entries: peers that Accept has just appended have none and wait
        // for the next round.
        for (std::size_t at = 0; at + 1 < watched.size(); ++at) {
            if (watched[at].revents != 0) Receive(peers[at]);
        }
        for (const Peer& peer : peers) {
            if (peer.lost) close(peer.socket);
        }
        std::erase_if(peers, [](const Peer& peer) { return peer.lost; });
    }
}

void ChatRelay::Accept() {
    for (int socket; (socket = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        SwitchOn(socket, IPPROTO_TCP, TCP_NODELAY);
        peers.push_back({socket});
    }
}

void ChatRelay::Receive(Peer& peer) {
    std::array<char, 4096> buffer;
    const ssize_t count = recv(peer.socket, buffer.data(), buffer.size(), 0);
    if (count <= 0) {
        if (count == 0 || errno != EAGAIN) peer.lost = true;
        return;
    }
    peer.received.append(buffer.data(), count);
    // TCP keeps no frame borders, so one read may bring several frames or part of one. An
    // incomplete frame stays in the buffer until more arrives.
    while (peer.received.size() >= kWordSize) {
        const std::uint32_t length = ReadWord(peer.received);
        if (length > kMaxMessage) peer.lost = true;
        // Relay may also have marked this very peer as lost, when sending its own line back
        // failed.
        if (peer.lost || peer.received.size() < kWordSize + length) return;
        Relay(std::string_view(peer.received).substr(kWordSize, length));
        peer.received.erase(0, kWordSize + length);
    }
}

// The registration (cmd201) is not kept: a new player sends it before having a number, a nickname or a face.
void ChatRelay::Relay(std::string_view message) {
    const Json::Value root = ParseObject(message);
    const std::string text = Member(root, "message");
    if (Member(root, "cmd") != "cmd202" || text.empty()) return;
    const auto line = game.ChatLine(std::strtoll(Member(root, "user_code").c_str(), nullptr, 10), text);
    if (!line) return;

    // The length counts the JSON alone: a line of 10 bytes makes a frame of 18.
    const std::string frame = Word(line->size()) + Word(kChatLineType) + *line;
    for (Peer& peer : peers) {
        // A peer that has stopped reading is dropped, so that it holds up nobody else.
        if (!peer.lost && send(peer.socket, frame.data(), frame.size(), MSG_NOSIGNAL) != std::ssize(frame)) {
            // A partial send counts as a failure too, because the peer would take the next frame
            // for the rest of this one.
            peer.lost = true;
        }
    }
}

}  // namespace localserver
