/*
 * Steps through a list of up to 50 packets for the chat connection, and turns numbers into text
 * and back. MakePacket fills the slot behind the list, which joins it only when count is raised,
 * as Connect does; until then the next MakePacket overwrites it. SendRegistPacket works on the
 * slot at current, as long as isNetWork finds one that is not given up. The list is reached
 * through Resends first, because a disconnect merely marks it stale.
 */
#include "core/JniCtrl.h"
#include "core/NetWorkCtrl.h"
#include "core/Numbers.h"
#include "core/Util.h"
#include "toolkit/Graphics.h"

namespace {

// Commands that act on the list itself and are not sent.
enum SlotCommand { SC_HIDE_WAIT = 30000, SC_SHOW_WAIT = 30001, SC_DISCONNECT = 250712, SC_HOLD = 250713 };

// Each further failure adds 1 to SLOT_FAILED.
enum SlotState : uint8_t { SLOT_READY = 1, SLOT_SENT = 2, SLOT_FAILED = 4, SLOT_GIVEN_UP = 7 };

constexpr int kSpinnerPieces = 7;
constexpr int kFramesPerPiece = 3;
constexpr int kTicksPerPiece = 6;
constexpr Point kSpinnerAt{569, 300};

bool IsNumberWidth(int width) { return width == 1 || width == 2 || width == 4; }

}  // namespace

CNetWorkCtrl::ResendList& CNetWorkCtrl::Resends() {
    // exchange reads and clears the flag in one step, so a disconnect during the clearing sets it
    // again and is not lost.
    if (resendsStale.exchange(false)) resends = {};
    return resends;
}

int CNetWorkCtrl::MakePacket(int command, std::string_view data) {
    ResendList& list = Resends();
    if (!HasIndex(list.slots, list.count)) return -1;
    list.slots[list.count] = {command, std::string(data), SLOT_READY};
    return list.count;
}

int CNetWorkCtrl::Connect() {
    const int slot = MakePacket(0);
    if (slot >= 0) ++resends.count;
    return slot;
}

bool CNetWorkCtrl::isNetWork() {
    const ResendList& list = Resends();
    return list.current < list.count && list.slots[list.current].state != SLOT_GIVEN_UP;
}

void CNetWorkCtrl::SendRegistPacket() {
    if (!isNetWork()) return;
    ResendSlot& slot = resends.slots[resends.current];
    if (slot.command == SC_HIDE_WAIT || slot.command == SC_SHOW_WAIT) {
        waitOverlay = slot.command == SC_SHOW_WAIT;
        slot.state = SLOT_SENT;
        ++resends.current;
    } else if (slot.command == SC_DISCONNECT) {
        CloseSocket();
    } else if (slot.command != SC_HOLD && slot.state != SLOT_SENT) {
        if (socket.Send(WithLength(slot.data)) > 0) {
            slot.state = SLOT_SENT;
            return;
        }
        // When sends keep failing the state runs 1, 4, 5, 6, 7, so the fourth failure gives up.
        // ReSendPacket starts over at 1.
        slot.state = slot.state == SLOT_READY ? int{SLOT_FAILED} : slot.state + 1;
        if (slot.state != SLOT_GIVEN_UP) retryTime = g_Util->_TimeGetTime();
    }
}

void CNetWorkCtrl::ReSendPacket() {
    ResendList& list = Resends();
    if (list.current < list.count) list.slots[list.current].state = SLOT_READY;
}

void CNetWorkCtrl::Draw() {
    if (!waitOverlay || !isNetWork()) return;
    // Each piece is lit for 6 frames, and a round takes 42. At g_ProcTimer 20, 20 / 6 = 3 lights
    // piece 3 with sprite frame 10, while piece 2 shows frame 6.
    const int lit = g_ProcTimer / kTicksPerPiece % kSpinnerPieces;
    for (int piece = 0; piece < kSpinnerPieces; ++piece) {
        g_Grp->SpriteBlt(SPR_LOADING, piece * kFramesPerPiece + (piece == lit ? 1 : 0), kSpinnerAt.x, kSpinnerAt.y);
    }
}

void CNetWorkCtrl::SetWaitHide(int value) {
    waitHideSlot = Resends().count;
    waitHideValue = value;
}

void CNetWorkCtrl::SetStopEnd() { stopEndSlot = Resends().count; }

// Leaves retry as it is, so Process may connect again, unlike after CloseSocket.
void CNetWorkCtrl::InitCheckPt() { socket.Close(); }

void CNetWorkCtrl::DeleteInstacne() {
    CloseSocket();
    socket.CloseThread();
    // The queue is emptied without its lock, which relies on CloseThread having ended the
    // receiving thread.
    received.clear();
}

void CNetWorkCtrl::MergeData(std::string& out, std::span<const char> data, int count, int width) {
    if (!IsNumberWidth(width)) return;
    std::string text;
    for (; count > 0 && std::ssize(data) >= width; --count, data = data.subspan(width)) {
        // The number goes into the top of a word, so that shifting it down extends its sign.
        std::array<char, sizeof(int32_t)> word{};
        std::copy_n(data.begin(), width, word.end() - width);
        // At width 2 the shift is 16: a top half of 0xFFFE becomes -2 and adds "-2;".
        text += Format("%d;", ReadFrameWord({word.data(), word.size()}, 0) >> (32 - 8 * width)).view();
    }
    out += WithLength(text);
}

void CNetWorkCtrl::ParseData(std::span<char> out, std::string_view text, int width) {
    if (!IsNumberWidth(width) || text.size() < sizeof(int32_t)) return;
    // A negative length turns into a huge unsigned one, and substr then takes just the rest of the
    // text.
    text = text.substr(sizeof(int32_t), static_cast<uint32_t>(ReadFrameWord(text, 0)));
    for (size_t end = 0; (end = text.find(';')) != text.npos && std::ssize(out) >= width; out = out.subspan(width)) {
        const int32_t number = ParseInt(text);
        // Low byte first: 300 at width 2 gives 0x2C, 0x01, while width 1 keeps only 0x2C, which is
        // 44.
        for (int byte = 0; byte < width; ++byte) out[byte] = static_cast<char>(number >> (8 * byte));
        text.remove_prefix(end + 1);
    }
}

void CNetWorkCtrl::SendShare(std::string_view text) { g_JniCtrl->SendShare(text); }

void CNetWorkCtrl::ShowToast(std::string_view text) { g_JniCtrl->ShowToast(text); }
