/*
 * Drives the chat client over real loopback sockets, with the test itself playing the server byte
 * by byte. What Peer writes is received on the client's own thread and waits until Process moves
 * it into g_ChattingData and g_CurChattingPt; what SendChatting sends is read back by
 * Peer::ReadMessage. As threads and the kernel take part, most results are awaited by polling.
 * Listen must come before Connect, and Accept before Peer can read or write.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/NetWorkCtrl.h"
#include "core/Process.h"
#include "core/Util.h"
#include "platform/Clocks.h"
#include "server/Account.h"
#include "server/Chat.h"
#include "server/HttpCtrl.h"

namespace {

using Lines = std::vector<std::string>;

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kPatienceMs = 30000;

// Sleeps a millisecond between tries, so it gives up after thirty seconds or somewhat more. A
// timeout gives false and does not fail the test by itself.
template <typename Done>
bool Eventually(Done done) {
    for (int waited = 0; waited < kPatienceMs; ++waited) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Lowest byte first, whatever the machine's own order: Word(12) gives the bytes 12, 0, 0, 0.
std::string Word(uint32_t word) { return {char(word), char(word >> 8), char(word >> 16), char(word >> 24)}; }

std::string Frame(const std::string& payload, int type = kChatLinePacket) {
    return Word(payload.size()) + Word(type) + payload;
}

std::string Says(const std::string& message) { return R"({"result":"1","message":")" + message + "\"}"; }

// A chat server worked by hand. It holds a free port, and refuses connections until it listens.
class Peer {
public:
    Peer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Peer() {
        HangUp();
        close(listener);
    }

    void Listen() const { listen(listener, 4); }
    void Accept() {
        HangUp();
        if (Readable(listener)) client = accept(listener, nullptr, nullptr);
    }
    void HangUp() {
        if (client >= 0) close(client);
        client = -1;
    }
    void Write(const std::string& bytes) const { send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    std::string Read(size_t count) const {
        std::string bytes(count, '\0');
        // MSG_WAITALL gathers count bytes even when they come in pieces. A shorter result
        // therefore means that the stream ended, failed or timed out, with recv's -1 turned into
        // 0.
        bytes.resize(Readable(client) ? std::max<ssize_t>(recv(client, bytes.data(), count, MSG_WAITALL), 0) : 0);
        return bytes;
    }
    // Messages from the client carry a size word but no type word, unlike those that Frame builds.
    std::string ReadMessage() const {
        const std::string length = Read(4);
        return length.size() == 4 ? Read(ReadFrameWord(length, 0)) : "";
    }

    uint16_t port = 0;

private:
    static bool Readable(int descriptor) {
        pollfd watched{descriptor, POLLIN, 0};
        return poll(&watched, 1, kPatienceMs) > 0;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int client = -1;
};

// An owner that takes its time to announce a connection, and whose peer leaves meanwhile.
class SlowAnnouncer : public CClientSocket::Listener {
public:
    explicit SlowAnnouncer(Peer& peer) : peer(peer) {}

    // The peer is gone before the announcement ends, so a receive thread already running would
    // call OnDisconnect during the wait. wait_for releases the mutex meanwhile, which lets that
    // call in, and gives the value of lost.
    void OnConnectComplete() override {
        peer.Accept();
        peer.HangUp();
        std::unique_lock lock(mutex);
        // Time enough for a receive thread that did not wait to see the hang-up.
        constexpr std::chrono::milliseconds kAnnouncing(100);
        lostWhileAnnouncing = changed.wait_for(lock, kAnnouncing, [&] { return lost; });
        // A disconnect that came during the wait is overwritten here, and the owner would go on
        // believing in a dead connection.
        connected = true;
    }
    void OnRecvComplete(std::string_view /*frame*/) override {}
    void OnDisconnect() override {
        const std::lock_guard lock(mutex);
        lost = true;
        connected = false;
        changed.notify_all();
    }

    bool IsConnected() {
        const std::lock_guard lock(mutex);
        return connected;
    }

    bool lostWhileAnnouncing = false;

private:
    Peer& peer;
    std::mutex mutex;
    std::condition_variable changed;
    bool lost = false;
    bool connected = false;
};

class CountingScreen : public IProcess {
public:
    explicit CountingScreen(int& count) : socketDowns(count) {}
    void Draw() override {}
    int SendMess(int type, int /*a*/, int /*b*/, int /*c*/) override {
        return socketDowns += type == SM_SOCKET_DOWN ? 1 : 0;
    }

private:
    int& socketDowns;
};

// No more of the game than the chat needs, so that these tests can run under ThreadSanitizer.
class ChatSocket : public testing::Test {
public:
    ChatSocket() {
        platform::Install({.clock = &clock, .random = &random});
        g_Util = std::make_unique<CUtil>();
        g_Inventory = std::make_unique<CInventory>();
        g_HttpCtrl = std::make_unique<CHttpCtrl>();
        g_Proc = std::make_unique<CountingScreen>(socketDowns);
    }
    ~ChatSocket() override {
        chat.CloseSocket();
        ResetGlobals();
    }

    // Gives the registration.
    std::string Connect() {
        peer.Listen();
        EXPECT_EQ(chat.Connect(kLoopback, peer.port), 0);
        peer.Accept();
        return peer.ReadMessage();
    }
    Lines Hear(int count) {
        // Process takes in what has arrived on each poll. A timeout is not reported: the lines
        // heard so far are returned, and the caller's comparison shows what is absent.
        Eventually([&] { return chat.Process(), g_CurChattingPt >= count; });
        Lines lines;
        for (int i = 0; i < g_CurChattingPt; ++i) lines.emplace_back(g_ChattingData[i].message);
        return lines;
    }
    bool Disconnects() {
        return Eventually([&] { return !chat.IsConnected(); });
    }

    platform::SettableClock clock;
    platform::SeededRandom random{1};
    int socketDowns = 0;
    Peer peer;
    // Members are initialised before the constructor's body runs, so the controller is built
    // before the clock, the random source and the other globals are installed.
    CNetWorkCtrl& chat = *(g_NetWorkCtrl = std::make_unique<CNetWorkCtrl>());
};

TEST_F(ChatSocket, RegistersOnEveryConnectionAndSendsOnlyThePublicTab) {
    g_UserCode = 7;
    g_UserName = "용사";
    g_Inventory->heroes[0].unitCode = 44;
    // Sent without a connection, this line is dropped and not queued: the peer's first message is
    // the registration, and the next is the public line.
    g_HttpCtrl->SendChatting(0, "lost");
    const std::string registration = Connect();
    EXPECT_EQ(registration, R"({"cmd":"cmd201","face_code":"44","guild_code":"0","nick_name":"용사","user_code":"7"})"
                            "\n");
    EXPECT_EQ(chat.Connect(kLoopback, peer.port), 1);
    g_HttpCtrl->SendChatting(1, "guild");
    g_HttpCtrl->SendChatting(0, "say \"hi\"");
    EXPECT_EQ(peer.ReadMessage(), R"({"cmd":"cmd202","message":"say \"hi\"","user_code":"7"})"
                                  "\n");
    chat.CloseSocket();
    EXPECT_FALSE(chat.IsConnected());
    EXPECT_EQ(peer.Read(1), "");
    EXPECT_EQ(Connect(), registration);
}

TEST_F(ChatSocket, JoinedAndSplitFramesArriveInOrder) {
    Connect();
    const std::string third = Frame(Says("three"));
    // Frames of another type and empty ones are passed over without losing the place in the
    // stream. The last five bytes are the third frame's size and one byte of its type, so even a
    // header arrives split.
    peer.Write(Frame(Says("one")) + Frame(Says("other type"), 101) + Frame("") + Frame(Says("two")) +
               third.substr(0, 5));
    EXPECT_EQ(Hear(2), (Lines{"one", "two"}));
    for (const char byte : third.substr(5)) peer.Write({byte});
    // The size is counted in 16 bits.
    peer.Write(Word(65536 + Says("four").size()) + Word(kChatLinePacket) + Says("four"));
    EXPECT_EQ(Hear(4), (Lines{"one", "two", "three", "four"}));
}

TEST_F(ChatSocket, ABadFrameEndsTheConnection) {
    // Read in 16 bits, the three sizes are 40027, 65528 and 65535. The last two are refused on the
    // header alone, as no payload follows.
    for (const std::string& bytes :
         {Frame(Says(std::string(40000, 'x'))), Word(-8) + Word(102), Word(65535) + Word(102)}) {
        Connect();
        peer.Write(bytes);
        EXPECT_TRUE(Disconnects());
    }
    Connect();
    peer.Write(Frame(Says("whole")) + Frame(Says("cut off")).substr(0, 20));
    peer.HangUp();
    EXPECT_TRUE(Disconnects());
    chat.Process();
    EXPECT_EQ(g_CurChattingPt, 0) << "what had come waits for the next connection";
    Connect();
    peer.Write(Frame(Says("fresh")));
    // The complete frame is kept across the reconnection, but the twenty bytes of the unfinished
    // one are not; otherwise its missing payload would be taken from the fresh frame.
    EXPECT_EQ(Hear(2), (Lines{"whole", "fresh"}));
}

TEST_F(ChatSocket, APeerThatHangsUpAtOnceIsNeverLeftConnected) {
    constexpr int kRounds = 50;
    peer.Listen();
    std::thread rude([&] {
        for (int round = 0; round < kRounds; ++round) peer.Accept(), peer.HangUp();
    });
    for (int round = 0; round < kRounds; ++round) {
        chat.Connect(kLoopback, peer.port);
        for (int line = 0; line < 5; ++line) g_HttpCtrl->SendChatting(0, "into the void");
        EXPECT_TRUE(Disconnects());
    }
    rude.join();
}

TEST_F(ChatSocket, AConnectionIsAnnouncedBeforeItsReceiveThreadCanLoseIt) {
    peer.Listen();
    SlowAnnouncer owner(peer);
    CClientSocket socket(owner);
    EXPECT_EQ(socket.Connect(kLoopback, peer.port), 0);
    // Stops on failure, because a loss during the announcement leaves connected true, and the next
    // line would wait out its full thirty seconds.
    ASSERT_FALSE(owner.lostWhileAnnouncing);
    EXPECT_TRUE(Eventually([&] { return socket.GetState() == SOCKET_CLOSED && !owner.IsConnected(); }));
}

TEST_F(ChatSocket, ASendLargerThanTheSocketsBufferIsFinished) {
    Connect();
    const std::string bytes(1 << 21, 'x');
    std::string arrived;
    // Read on a thread of its own, since Send cannot finish these 2097152 bytes until someone
    // drains the connection.
    std::thread reader([&] { arrived = peer.Read(bytes.size()); });
    g_SendSize = static_cast<int32_t>(bytes.size());
    EXPECT_EQ(chat.Send(bytes.data()), g_SendSize);
    chat.CloseSocket();  // so that a send cut short ends the reading
    reader.join();
    EXPECT_TRUE(arrived == bytes);
}

TEST_F(ChatSocket, RetriesUntilTheFirstConnectionOnly) {
    EXPECT_EQ(chat.Connect("localhost", peer.port), -1);
    EXPECT_EQ(chat.Connect(std::string(64, '1'), peer.port), -1);
    chat.SetConnectInfo(kLoopback, peer.port);
    EXPECT_EQ(chat.Connect(kLoopback, peer.port), -1);
    peer.Listen();
    g_ProcState = PS_BATTLE;
    // The peer listens now, yet 299 calls with the timer at 1 to 299 bring no connection, just one
    // SM_SOCKET_DOWN each. The loop leaves the timer at 300, where the next Process connects.
    for (g_ProcTimer = 1; g_ProcTimer < 300; ++g_ProcTimer) chat.Process();
    EXPECT_FALSE(chat.IsConnected());
    EXPECT_EQ(socketDowns, 299);
    chat.Process();
    EXPECT_TRUE(chat.IsConnected());
    chat.Process();

    peer.Accept();
    peer.HangUp();
    EXPECT_TRUE(Disconnects());
    // The timer still stands at 300, the value that brought the first connection, so it is the
    // earlier success that prevents a retry.
    chat.Process();
    EXPECT_FALSE(chat.IsConnected());
}

TEST_F(ChatSocket, NumbersSurviveTheirTextForm) {
    // Three little-endian 16-bit numbers: 01 00 is 1, FE FF is -2 and 00 80 is -32768. The
    // explicit length keeps the zero bytes in the string.
    const std::string numbers("\x01\x00\xFE\xFF\x00\x80", 6);
    std::string text;
    CNetWorkCtrl::MergeData(text, numbers, 3, 2);
    EXPECT_EQ(text, Word(12) + "1;-2;-32768;");
    std::string read(6, '?');
    CNetWorkCtrl::ParseData(read, text, 2);
    EXPECT_EQ(read, numbers);
}

}  // namespace
