// Any stream from the chat server, through the chat socket's frame reader and on into the chat log, which the chat
// window then draws. The first byte is the size of the pieces in which the stream arrives; 0 sends it whole.

#include "FuzzedGame.h"
#include "core/NetWorkCtrl.h"
#include "core/Process.h"
#include "server/Chat.h"
#include "social/ChatWindow.h"

namespace {

class ChatScreen : public IProcess {
public:
    ChatScreen() { window.Create(0); }
    void Draw() override { window.Draw(); }

private:
    CChatwindow window;
};

void Receive(std::string_view stream, size_t pieceSize) {
    FrameReader reader(CClientSocket::kBufferSize - 1);
    while (!stream.empty()) {
        const std::span<char> room = reader.Room();
        if (room.empty()) return;  // the connection ends
        const size_t count = std::min({stream.size(), room.size(), pieceSize});
        std::ranges::copy(stream.substr(0, count), room.begin());
        stream.remove_prefix(count);
        reader.Received(count);
        while (const std::optional<std::string_view> frame = reader.Next()) CNetWorkCtrl::HandOn(ReadPacket(*frame));
        if (reader.Failed()) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzz::FuzzedGame::Get();
    g_Proc = std::make_unique<ChatScreen>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::FuzzedGame& game = fuzz::FuzzedGame::Get();
    game.Tidy();
    g_ChattingData = {};
    g_CurChattingPt = 0;

    Receive({reinterpret_cast<const char*>(data) + 1, size - 1}, data[0] == 0 ? size : data[0]);
    game.Wait();
    return 0;
}
