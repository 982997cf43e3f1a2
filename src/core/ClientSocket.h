#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Text.h"

enum SocketState { SOCKET_CLOSED = -1, SOCKET_CONNECTING = 0, SOCKET_CONNECTED = 1 };

// A received frame starts with its payload's length and its type, each 32 bits, least significant byte first.
inline constexpr size_t kFrameHeaderSize = 8;

int32_t ReadFrameWord(std::string_view frame, size_t offset);
// The text behind its length in 32 bits, as the client sends it.
std::string WithLength(std::string_view text);

// Cuts a received stream into frames. The stream comes in pieces of any size, and a frame may span several.
class FrameReader {
public:
    explicit FrameReader(size_t capacity) : buffer(capacity, '\0') {}

    // Where the next piece goes; empty when the frame that is arriving can never fit.
    std::span<char> Room();
    void Received(size_t count) { held += count; }
    // The next whole frame, valid until Room is called again; none until one has arrived whole, and none after a frame
    // that states an impossible size.
    std::optional<std::string_view> Next();
    bool Failed() const { return failed; }

private:
    std::string buffer;
    size_t start = 0;  // of the frames not yet taken
    size_t held = 0;
    bool failed = false;
};

// A TCP client with one receive thread for each connection, which cuts the stream into frames.
// All operations but GetState and Worker belong to the main thread.
class CClientSocket {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnConnectComplete() = 0;                     // main thread, before anything is received
        virtual void OnRecvComplete(std::string_view frame) = 0;  // receive thread
        virtual void OnDisconnect() = 0;                          // either thread, maybe both
        virtual void OnSendComplete(unsigned /*count*/) {}
        virtual void OnError(int /*kind*/, int /*errorNumber*/) {}
    };

    static constexpr int kBufferSize = 32768;  // for the stream, and in each direction of the socket

    explicit CClientSocket(Listener& owner) : listener(owner) {}
    CClientSocket(const CClientSocket&) = delete;
    CClientSocket& operator=(const CClientSocket&) = delete;
    ~CClientSocket();

    // To a dotted IPv4 address, blocking for at most 5 seconds: 0 connected, -1 failed, 1 it already was.
    int Connect(std::string_view address, int portNumber);
    int Open();
    int Close();
    // The bytes sent: all of them, or 0 when not connected. A send that cannot be finished closes and gives -1.
    int Send(std::string_view bytes);
    int GetState() const { return state; }

    bool OpenThread();
    void CloseThread();  // waits for the receive thread of a closed connection
    int Worker();

    int GetSocketBufferSize() const { return socketBufferSize; }
    void SetSocketBufferSize(int size) { socketBufferSize = size; }
    int GetUserBufferSize() const { return userBufferSize; }
    void SetUserBufferSize(int size) { userBufferSize = size; }

private:
    static constexpr size_t kMaxHostLength = 63;

    int Dial() const;
    int ReceiveFrames(int descriptor);
    void ReleaseHandle();

    Listener& listener;
    std::mutex startMutex;   // holds the receive thread back until the connection has been announced
    std::mutex handleMutex;  // the receive thread alone closes the handle of its connection
    std::optional<pthread_t> thread;
    int handle = -1;
    std::atomic<int> state = SOCKET_CLOSED;
    int socketBufferSize = kBufferSize;
    std::atomic<int> userBufferSize = kBufferSize;
    FixedText<kMaxHostLength + 1> host;
    int port = 0;
};

// The receive thread's entry.
void* WorkerClientSocket(void* socket);
