/*
 * Sends chat frames over the socket connection and keeps the received lines in a fixed log. A
 * received line is parsed, broken once if long, stored by InsertChatting and announced with
 * SM_CHAT_LINE. The player's own words enter the log only through RecvChatting, as SendChatting
 * stores nothing.
 */
#include "server/Chat.h"

#include <json/value.h>

#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/NetWorkCtrl.h"
#include "core/Process.h"
#include "server/Account.h"
#include "server/Guild.h"
#include "server/HttpCtrl.h"
#include "server/JsonText.h"
#include "server/Rows.h"
#include "toolkit/Inspector.h"

DEFINE_GLOBAL(g_ChattingData);
DEFINE_GLOBAL(g_CurChattingPt);

namespace {

constexpr int kPublicTab = 0;
constexpr size_t kMaxSentText = 1020;
constexpr size_t kFirstLineBytes = 70;

void SendFrame(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    const std::string text = CHttpCtrl::MakeJson(keys, values);
    // A text over the limit is dropped whole, and the caller is not told.
    if (text.size() > kMaxSentText) return;
    const std::string frame = WithLength(text);
    // Send gets only a pointer, so the size has to be in g_SendSize before the call.
    g_SendSize = static_cast<int32_t>(frame.size());
    g_NetWorkCtrl->Send(frame.data());
}

std::string BreakOnce(std::string_view message) {
    std::string broken(message);
    // The break goes in after the part CutUtf8 keeps, not at byte 70 itself, which could fall
    // inside a character. A message of 69 bytes stays unbroken.
    if (message.size() >= kFirstLineBytes) broken.insert(CutUtf8(message, kFirstLineBytes).size(), "\r\n");
    return broken;
}

}  // namespace

void CHttpCtrl::SendRegistInfo() {
    const int face = g_Inventory->HeroUnitCode(g_Inventory->leaderHero);
    SendFrame(
        {"cmd", "user_code", "guild_code", "nick_name", "face_code"},
        {"cmd201", std::to_string(g_UserCode), std::to_string(g_GuildSeq), g_UserName.c_str(), std::to_string(face)});
}

void CHttpCtrl::SendChatting(int tab, std::string_view text) {
    if (tab != kPublicTab) return;
    SendFrame({"cmd", "user_code", "message"}, {"cmd202", std::to_string(g_UserCode), std::string(text)});
    if (g_Inspector != nullptr) g_Inspector->ChatLineSent();
}

int CHttpCtrl::RecvChatting(int /*type*/, std::string_view text) {
    Json::Value root;
    // Returns 0 for text that is no JSON object or is marked invalid. A well-formed line with
    // another result returns 1 but is not logged.
    if (!ParseJsonObject(text, root) || Convert_JsontoChar(root, "is_validate") == "false") return 0;
    const Row line(text);
    if (line.Int("result") == RC_OK) {
        InsertChatting(line.Text("nick_name"), line.Int("face_code"), BreakOnce(line.Text("message")),
                       line.Text("time"));
    }
    return 1;
}

void CHttpCtrl::InsertChatting(std::string_view nick, int face, std::string_view message, std::string_view time) {
    // At 100 lines the index is past the end: the oldest line is shifted out and the new one goes
    // to 99.
    if (!HasIndex(g_ChattingData, g_CurChattingPt)) {
        std::move(g_ChattingData.begin() + 1, g_ChattingData.end(), g_ChattingData.begin());
        g_CurChattingPt = static_cast<int32_t>(g_ChattingData.size()) - 1;
    }
    g_ChattingData[g_CurChattingPt++] = {ValidFace(face), g_UserName == nick ? 1 : 0, nick, message, time};
    PostMess(SM_CHAT_LINE);
}
