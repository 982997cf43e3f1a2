/*
 * Ties the chat socket to the frame loop. The socket's callbacks note the connection and queue
 * each frame as a packet under receivedMutex. Process retries a failed connection, steps the
 * resend list and takes out one packet for HandOn. While the socket is down, queued packets wait.
 */
#include "core/NetWorkCtrl.h"

#include "core/Globals.h"
#include "core/Process.h"
#include "core/Util.h"
#include "server/HttpCtrl.h"

DEFINE_GLOBAL(g_SendSize);
DEFINE_GLOBAL(g_NetWorkCtrl);

namespace {
constexpr int kRetryFrames = 300;
constexpr uint64_t kResendDelayMs = 2000;
}  // namespace

_TPacket ReadPacket(std::string_view frame) {
    // The frame must hold at least kFrameHeaderSize bytes, or substr throws.
    return {ReadFrameWord(frame, 0), ReadFrameWord(frame, sizeof(int32_t)),
            std::string(frame.substr(kFrameHeaderSize))};
}

CNetWorkCtrl::~CNetWorkCtrl() {
    socket.Close();
    socket.CloseThread();
}

void CNetWorkCtrl::SetConnectInfo(std::string_view address, uint16_t portNumber) {
    host = address;
    port = portNumber;
}

int CNetWorkCtrl::Connect(std::string_view address, uint16_t portNumber) {
    // The retries use the address from SetConnectInfo, not the one given here.
    retry = true;
    connectTime = 0;
    return socket.Connect(address, portNumber);
}

void CNetWorkCtrl::CloseSocket() {
    // Without this, Process could open the connection again.
    retry = false;
    socket.Close();
}

int CNetWorkCtrl::Send(const char* data) { return socket.Send({data, static_cast<size_t>(std::max(g_SendSize, 0))}); }

void CNetWorkCtrl::Process() {
    if (socket.GetState() != SOCKET_CONNECTED) {
        // g_ProcTimer goes from 65535 to 0, so the try after 65400 comes 136 frames later instead
        // of 300.
        if (retry && g_ProcTimer % kRetryFrames == 0) Connect(host, port);
        if (g_ProcState == PS_BATTLE) PostMess(SM_SOCKET_DOWN);
        return;
    }
    retry = false;  // after a later loss it is the lobby that connects again
    // The two seconds count from the connection or from the last failure that left a retry,
    // whichever came later.
    if (isNetWork() && g_Util->_TimeGetTime() - std::max(connectTime, retryTime) >= kResendDelayMs) SendRegistPacket();

    if (const std::optional<_TPacket> packet = TakePacket()) HandOn(*packet);
}

void CNetWorkCtrl::HandOn(const _TPacket& packet) {
    if (packet.length != 0 && packet.type == kChatLinePacket) {
        g_HttpCtrl->RecvChatting(packet.type, packet.payload.c_str());
    }
}

bool CNetWorkCtrl::HasReceived() {
    const std::lock_guard lock(receivedMutex);
    return !received.empty();
}

std::optional<_TPacket> CNetWorkCtrl::TakePacket() {
    // The lock ends with this method, before HandOn runs, so the receiving thread does not wait
    // for the chat log.
    const std::lock_guard lock(receivedMutex);
    if (received.empty()) return std::nullopt;
    _TPacket packet = std::move(received.front());
    received.pop_front();
    return packet;
}

void CNetWorkCtrl::OnConnectComplete() {
    connected = true;
    connectTime = g_Util->_TimeGetTime();
    g_HttpCtrl->SendRegistInfo();
}

void CNetWorkCtrl::OnRecvComplete(std::string_view frame) {
    _TPacket packet = ReadPacket(frame);
    const std::lock_guard lock(receivedMutex);
    received.push_back(std::move(packet));
}

void CNetWorkCtrl::OnDisconnect() {
    connected = false;
    resendsStale = true;
}
