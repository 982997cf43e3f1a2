/*
 * Runs a TCP connection: the main thread opens it and sends, while a receive thread cuts the
 * incoming stream into frames for the listener. Open dials, starts the thread and announces the
 * connection under startMutex, which Worker must take before it reads the handle. Close only marks
 * the state and shuts the socket down; the thread then wakes, closes the handle and reports the
 * end. CloseThread joins it before another connection is dialled or the object goes away.
 */
#include "core/ClientSocket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace {

constexpr int kWaitMs = 5000;  // for a connection, and for room to send
constexpr int kReceivePollMs = 100;
constexpr int kThreadAttempts = 3;
constexpr int kReceiveError = 1;

// Also true when poll reports an error or hang-up, so callers learn the real outcome from their
// next socket call.
bool WaitFor(int descriptor, short event, int milliseconds) {
    pollfd watched{descriptor, event, 0};
    return poll(&watched, 1, milliseconds) > 0;
}

bool MayTryAgain() { return errno == EAGAIN || errno == EINTR; }

bool SetOption(int descriptor, int option, int value) {
    return setsockopt(descriptor, SOL_SOCKET, option, &value, sizeof value) == 0;
}

bool Reach(int descriptor, const sockaddr_in& address) {
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    // A non-blocking connect normally ends here. Writability only says the attempt is over;
    // SO_ERROR tells whether it succeeded.
    if (errno != EINPROGRESS || !WaitFor(descriptor, POLLOUT, kWaitMs)) return false;
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool SendAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a lost peer into an error return, where SIGPIPE would by default end
        // the process. A send may also take only part: 60 of 100 bytes leaves 40 for the next
        // round.
        const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(sent);
        } else if (!MayTryAgain() || !WaitFor(descriptor, POLLOUT, kWaitMs)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int32_t ReadFrameWord(std::string_view frame, size_t offset) {
    uint32_t word = 0;
    for (size_t byte = 0; byte < sizeof word; ++byte) {
        // The cast to uint8_t keeps bytes from 0x80 up from being sign-extended over the higher
        // ones. Bytes 2C 01 00 00 give 300.
        word |= uint32_t{static_cast<uint8_t>(frame[offset + byte])} << (8 * byte);
    }
    return static_cast<int32_t>(word);
}

std::string WithLength(std::string_view text) {
    std::string frame;
    for (size_t byte = 0; byte < sizeof(int32_t); ++byte) frame += static_cast<char>(text.size() >> (8 * byte));
    return frame.append(text);
}

std::span<char> FrameReader::Room() {
    // Moves the unread rest to the front, which is why earlier frames become invalid. With start
    // 100 and held 130, 30 bytes move, held becomes 30 and start 0.
    std::char_traits<char>::move(buffer.data(), buffer.data() + start, held - start);
    held -= std::exchange(start, 0);
    return {buffer.data() + held, buffer.size() - held};
}

std::optional<std::string_view> FrameReader::Next() {
    const std::string_view stream(buffer.data() + start, held - start);
    if (failed || stream.size() < kFrameHeaderSize) return std::nullopt;
    // The server counts a frame's size in 16 bits.
    const auto size = static_cast<uint16_t>(ReadFrameWord(stream, 0) + kFrameHeaderSize);
    failed = size < kFrameHeaderSize;
    if (failed || stream.size() < size) return std::nullopt;
    start += size;
    return stream.substr(0, size);
}

void* WorkerClientSocket(void* socket) {
    static_cast<CClientSocket*>(socket)->Worker();
    return nullptr;
}

CClientSocket::~CClientSocket() {
    Close();
    CloseThread();
}

int CClientSocket::Connect(std::string_view address, int portNumber) {
    if (state != SOCKET_CLOSED) return 1;
    if (address.size() > kMaxHostLength) return -1;
    host = address;
    port = portNumber;
    return Open();
}

int CClientSocket::Open() {
    if (state != SOCKET_CLOSED) return 1;
    // The last connection's thread may still be finishing. Unless it is joined first, its
    // ReleaseHandle could close the new handle.
    CloseThread();
    state = SOCKET_CONNECTING;
    handle = Dial();
    if (handle < 0) {
        state = SOCKET_CLOSED;
        return -1;
    }

    const std::lock_guard announcing(startMutex);
    if (!OpenThread()) {
        // With no thread running, nobody else would close the handle.
        Close();
        ReleaseHandle();
        return -1;
    }
    state = SOCKET_CONNECTED;
    listener.OnConnectComplete();
    return 0;
}

// The connected handle, or -1.
int CClientSocket::Dial() const {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return -1;

    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return -1;
    if (SetOption(descriptor, SO_SNDBUF, socketBufferSize) && SetOption(descriptor, SO_RCVBUF, socketBufferSize) &&
        SetOption(descriptor, SO_REUSEADDR, 1) && Reach(descriptor, address)) {
        return descriptor;
    }
    close(descriptor);
    return -1;
}

bool CClientSocket::OpenThread() {
    for (int attempt = 0; attempt < kThreadAttempts && !thread; ++attempt) {
        pthread_t started;
        if (pthread_create(&started, nullptr, WorkerClientSocket, this) == 0) thread = started;
    }
    return thread.has_value();
}

void CClientSocket::CloseThread() {
    // Emptying the field first makes a second call do nothing.
    if (thread) pthread_join(*std::exchange(thread, std::nullopt), nullptr);
}

int CClientSocket::Close() {
    // Set before the shutdown, so the woken thread finds the loop condition already false.
    state = SOCKET_CLOSED;
    {
        const std::lock_guard lock(handleMutex);
        if (handle >= 0) shutdown(handle, SHUT_RDWR);  // wakes the receive thread
    }
    listener.OnDisconnect();
    return 0;
}

void CClientSocket::ReleaseHandle() {
    const std::lock_guard lock(handleMutex);
    if (handle >= 0) close(std::exchange(handle, -1));
}

int CClientSocket::Send(std::string_view bytes) {
    {
        // Held for the whole send so that the receive thread cannot close the handle midway. It is
        // released before Close, which locks the same mutex.
        const std::lock_guard lock(handleMutex);
        if (state != SOCKET_CONNECTED) return 0;
        if (SendAll(handle, bytes)) return static_cast<int>(bytes.size());
    }
    Close();  // half a frame would garble every later one
    return -1;
}

int CClientSocket::Worker() {
    std::unique_lock announced(startMutex);
    const int descriptor = handle;
    announced.unlock();

    const int error = ReceiveFrames(descriptor);
    state = SOCKET_CLOSED;
    ReleaseHandle();
    // Called for a plain close too, with error 0.
    listener.OnError(kReceiveError, error);
    listener.OnDisconnect();
    return 0;
}

// Until the connection ends; answers the error number, 0 for a plain close.
int CClientSocket::ReceiveFrames(int descriptor) {
    // The default of 32768 leaves 32767 bytes for the stream; a longer frame fills the buffer and
    // ends the connection with EMSGSIZE.
    FrameReader reader(std::max(userBufferSize - 1, 0));
    while (state == SOCKET_CONNECTED) {
        const std::span<char> room = reader.Room();
        if (room.empty()) return EMSGSIZE;
        const ssize_t received = recv(descriptor, room.data(), room.size(), 0);
        if (received == 0) return 0;
        if (received < 0) {
            if (!MayTryAgain()) return errno;
            // The short wait lets the loop look at the state again even when nothing arrives.
            WaitFor(descriptor, POLLIN, kReceivePollMs);
            continue;
        }

        reader.Received(received);
        // The state is tested before each frame, so frames already buffered are not delivered
        // after a Close.
        for (std::optional<std::string_view> frame; state == SOCKET_CONNECTED && (frame = reader.Next());) {
            listener.OnRecvComplete(*frame);
        }
        // Tested after the loop, so whole frames ahead of the bad one still reach the listener.
        if (reader.Failed()) return EPROTO;
    }
    return 0;
}
