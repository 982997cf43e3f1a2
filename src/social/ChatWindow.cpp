/*
 * Shows the chat log with its input line and passes on what the player types. Opening it from the
 * menu connects the chat first; Create then builds the controls. The log lives in g_ChattingData
 * and g_CurChattingPt, and SM_CHAT_LINE tells the window that it has grown, whereupon FitList
 * adjusts the scroll range. The typed text is held in g_strEdit until it is sent.
 */
#include "social/ChatWindow.h"

#include "core/Globals.h"
#include "core/NetWorkCtrl.h"
#include "core/TextEntry.h"
#include "frames/main_icon.h"
#include "frames/option_t.h"
#include "frames/share.h"
#include "lobby/Lobby.h"
#include "server/Chat.h"
#include "server/HttpCtrl.h"
#include "social/Lettering.h"
#include "social/RowList.h"

DEFINE_GLOBAL(g_ChatTab);

namespace {

constexpr RowList kList{.view = {20, 86, 650, 470}, .pitch = 130, .pageHeight = 460};

constexpr Rect kInputBar{18, 570, 520, 44};
constexpr Rect kInputTouch = Rect::Between(18, 533, 569, 609);
constexpr Rgb kInputColor{89, 58, 42};
constexpr Rgb kInputEdgeColor{68, 44, 36};

constexpr ButtonDef kButtons[] = {
    {UI_CHAT_CHANNEL, {589, 345}, {SPR_MAIN_ICON, main_icon::kChatTab}, {SPR_OPTION_T, option_t::kChatTab}},
    {UI_CHAT_SEND, {489, 302}, {SPR_MAIN_ICON, main_icon::kSendButton}, {SPR_OPTION_T, option_t::kSend}},
    {UI_CHAT_CLOSE, {649, 56}, {SPR_SHARE, share::kClose}},
};

// Where the parts of a line stand: the player's own on the right, everyone else's on the left.
struct LineLayout {
    int portraitX;
    int speechFrame;
    int speechX;
    int nickX;
    int messageX;
    int timeX;
    int align;
};
constexpr LineLayout kOwnLine{570, main_icon::kOwnSpeech, 289, 536, 60, 660, ALIGN_RIGHT};
constexpr LineLayout kOtherLine{20, main_icon::kOtherSpeech, 399, 150, 170, 30, ALIGN_LEFT};

// The log breaks a long message by its bytes; the speech panel breaks it between words.
FixedText<200> Unbroken(std::string_view message) {
    constexpr std::string_view kBreak = "\r\n";
    const size_t at = message.find(kBreak);
    // Without a break, find answers npos and substr takes the whole message.
    FixedText<200> text = message.substr(0, at);
    // The first break goes without a space in its place, since it may fall inside a word:
    // "hel\r\nlo" becomes "hello".
    return at == message.npos ? text : text.Append(message.substr(at + kBreak.size()));
}

void DrawLine(const _CHATDATA& line, int top) {
    const LineLayout& layout = line.own != 0 ? kOwnLine : kOtherLine;
    g_Grp->DrawImage(FaceImage(line.face), layout.portraitX, top, FLIP_NONE, ANCHOR_TOP_LEFT);
    DrawFrame(SPR_MAIN_ICON, layout.speechFrame, {layout.speechX, top + 64});
    DrawFitted(line.nick, 16, {layout.nickX, top + 10}, 480, kWhite, layout.align);
    DrawWrapped(Unbroken(line.message), 16, {layout.messageX, top + 31, 460, 60}, kBlack);
    DrawFitted(line.time, 16, {layout.timeX, top + 111}, 200, kBlack, layout.align);
}

void DrawInput() {
    FillArea(kInputBar, kInputColor);
    FillArea({kInputBar.x, kInputBar.y, kInputBar.width, 4}, kInputEdgeColor);
    // The hint stands in for the text as long as nothing has been typed.
    g_strEdit.empty() ? DrawFrame(SPR_OPTION_T, option_t::kChatHint)
                      : DrawFitted(g_strEdit, 18, {30, 593}, 500, kWhite);
}

}  // namespace

// The log is emptied here and not in Create, so creating the controls anew keeps the lines that
// have already arrived.
CChatwindow::CChatwindow() {
    g_ChattingData = {};
    g_CurChattingPt = 0;
}

void CChatwindow::Create(int /*mode*/) {
    isOpen = 1;
    g_Grp->LoadSprite(SPR_OPTION_T, "option/option_t_k");
    ui.CreateButtons(kButtons);
    ui.CreateScroll(UI_CHAT_LIST, kList.view, AXIS_Y, 0);
    // With both offset and range at 0 the list counts as standing at its end, so the window opens
    // on the newest line.
    FitList();
    g_strEdit.clear();
    g_ChatTab = 0;
}

void CChatwindow::Destroy() {
    isOpen = 0;
    ui.Initialze();
}

// A list that stands at its end follows the newest line.
void CChatwindow::FitList() {
    // Has to be read before the range changes. Offsets run from 0 down to -range: if the range
    // grows from 200 to 330, a list at -200 was at its end but would no longer pass the test.
    const bool atEnd = ui.ScrollOffset(UI_CHAT_LIST) <= -ui.GetSlingMax(UI_CHAT_LIST, AXIS_Y);
    const int range = kList.Range(g_CurChattingPt);
    ui.SetSlingMax(UI_CHAT_LIST, AXIS_Y, range);
    if (atEnd) ui.SetSlingPos(UI_CHAT_LIST, AXIS_Y, -range);
}

void CChatwindow::TouchIn(int x, int y) {
    // The input line takes the touch for itself, and the controls do not see it.
    if (kInputTouch.Contains(x, y)) return SetEditEnable(true, ED_CHAT, g_strEdit.empty() ? 0 : 1);
    ui.TouchIn(x, y);
}

void CChatwindow::Draw() {
    DrawPanel(share::kWoodPanel, {345, 324}, {690, 620});
    DrawFrame(SPR_MAIN_ICON, main_icon::kChatWell);
    DrawInput();
    kList.Draw(g_CurChattingPt, ui.ScrollOffset(UI_CHAT_LIST),
               [](int row, Point shift) { DrawLine(g_ChattingData[row], 100 + shift.y); });
    ui.DrawButtons(kButtons);
}

bool CChatwindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_CHAT:
            CLobby::ConnectChat();
            lobby.OpenWindow(LW_CHAT);
            return true;
        case UI_CHAT_SEND:
            g_HttpCtrl->SendChatting(g_ChatTab, g_strEdit);
            // The input is cleared at once, without waiting for the line to come back.
            g_strEdit.clear();
            return true;
        case UI_CHAT_CLOSE:
            lobby.CloseWindow();
            // The socket is closed along with the window; UI_MENU_CHAT connects again before the
            // next opening.
            g_NetWorkCtrl->CloseSocket();
            return true;
        default: return false;
    }
}

bool CChatwindow::OnMessage(CLobby& /*lobby*/, int type, int /*a*/, int /*b*/) {
    if (type != SM_CHAT_LINE) return false;
    FitList();
    return true;
}
