#pragma once

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>

#include "core/ClientSocket.h"

inline constexpr int kChatLinePacket = 102;

struct _TPacket {
    int32_t length = 0;  // as the frame states it
    int32_t type = 0;
    std::string payload;
};

// A received frame as the chat connection keeps it.
_TPacket ReadPacket(std::string_view frame);

extern int32_t g_SendSize;  // bytes of the frame that CNetWorkCtrl::Send is about to be given

// The chat connection. It hands on one received packet a frame, and keeps trying until the first connection stands.
class CNetWorkCtrl : private CClientSocket::Listener {
public:
    ~CNetWorkCtrl() override;

    void SetConnectInfo(std::string_view address, uint16_t portNumber);  // for the retries
    int Connect(std::string_view address, uint16_t portNumber);
    void CloseSocket();
    bool IsConnected() const { return connected; }
    bool HasReceived();  // a packet is waiting for Process
    int Send(const char* data);
    void Process();
    // Gives a received packet to the game: a chat line to the chat log.
    static void HandOn(const _TPacket& packet);

    // Packets that are sent again until they get through, and other spares (NetWorkResend.cpp)
    int MakePacket(int command, std::string_view data = {});  // its slot, or -1
    int Connect();
    void SendRegistPacket();
    void ReSendPacket();
    void Draw();
    bool isNetWork();
    void SetWaitShow() { waitOverlay = true; }
    void SetWaitHide(int value);
    void SetStopProc() { stopped = true; }
    void SetStopEnd();
    void InitCheckPt();
    void DeleteInstacne();
    int SendLogin(std::string_view /*id*/, std::string_view /*password*/) { return 1; }
    int RecvLogin(const _TPacket* /*packet*/) { return 0; }
    // Numbers of 1, 2 or 4 bytes as text: the text's length in 32 bits, then "1;-2;3;".
    static void MergeData(std::string& out, std::span<const char> data, int count, int width);
    static void ParseData(std::span<char> out, std::string_view text, int width);
    void SendShare(std::string_view text);
    void ShowToast(std::string_view text);

private:
    struct ResendSlot {
        int32_t command = 0;
        std::string data;
        uint8_t state = 0;
    };
    struct ResendList {
        std::array<ResendSlot, 50> slots;
        int32_t count = 0;
        int32_t current = 0;
    };

    void OnConnectComplete() override;
    void OnRecvComplete(std::string_view frame) override;
    void OnDisconnect() override;
    std::optional<_TPacket> TakePacket();
    ResendList& Resends();

    std::mutex receivedMutex;
    std::deque<_TPacket> received;
    std::atomic<bool> connected = false;
    bool retry = false;
    FixedText<100> host;
    uint16_t port = 0;
    uint64_t connectTime = 0;

    ResendList resends;
    std::atomic<bool> resendsStale = false;  // a lost connection leaves their clearing to the main thread
    bool waitOverlay = false;
    bool stopped = false;
    int32_t waitHideSlot = 0;
    int32_t waitHideValue = 0;
    int32_t stopEndSlot = 0;
    uint64_t retryTime = 0;

    CClientSocket socket{*this};  // last, so that its thread ends before anything that it uses
};

extern std::unique_ptr<CNetWorkCtrl> g_NetWorkCtrl;
