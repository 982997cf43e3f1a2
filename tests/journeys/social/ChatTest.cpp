/*
 * Sends chat lines through the window and over a live connection, and checks how they arrive in
 * g_ChattingData and on the screen. Only one player's game runs at a time, so a test with two
 * players sets one connection aside while the other player speaks, and puts it back afterwards.
 */
#include <thread>

#include "SocialJourney.h"
#include "core/NetWorkCtrl.h"
#include "core/TextEntry.h"
#include "server/Chat.h"
#include "social/ChatWindow.h"

namespace {

constexpr Point kInputLine{270, 590};

class Chat : public SocialJourney {
protected:
    // One game runs at a time: a player who waits for an answer keeps only the connection.
    static std::unique_ptr<CNetWorkCtrl> KeepConnection() {
        // The new object takes the global's place for the next player, while the caller owns the
        // old connection and keeps it open.
        return std::exchange(g_NetWorkCtrl, std::make_unique<CNetWorkCtrl>());
    }

    void Say(std::string_view text, Where where = Where()) {
        TypeInto(kInputLine, text, where);
        Press(UI_CHAT_SEND, where);
    }

    // Lines arrive in real time.
    bool HearLines(int count) {
        return WaitUntil([&] {
            // Polling without a pause could use up the wait before the answer has had time to
            // arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return g_CurChattingPt >= count;
        });
    }
};

TEST_F(Chat, TwoPlayersTalkInKoreanAndWithQuotes) {
    const Player ann{.nick = R"(Ann "the" Bold)", .heroes = {{17}}};
    const Player bob{.nick = "용사 밥", .korean = true, .heroes = {{21}}};
    Register(ann);

    StartAs(bob);
    Press(UI_MENU_CHAT);
    ASSERT_EQ(Window(), LW_CHAT);
    ASSERT_TRUE(g_NetWorkCtrl->IsConnected());
    // Quotes, braces and backslashes have to come back exactly as typed.
    Say(R"(안녕하세요 "여러분" {x} \o/)");
    ASSERT_TRUE(HearLines(1));
    EXPECT_EQ(g_ChattingData[0].own, 1);
    EXPECT_EQ(g_ChattingData[0].message.view(), R"(안녕하세요 "여러분" {x} \o/)");
    EXPECT_TRUE(ShowsText("여러분"));
    EXPECT_TRUE(g_strEdit.empty());
    std::unique_ptr<CNetWorkCtrl> bobsConnection = KeepConnection();

    StartAs(ann);
    Press(UI_MENU_CHAT);
    EXPECT_EQ(g_CurChattingPt, 0);  // said before she came
    Say(R"(Hi "밥", it's me)");
    ASSERT_TRUE(HearLines(1));
    EXPECT_TRUE(ShowsText(R"(Hi "밥", it's me)"));
    Press(UI_CHAT_CLOSE);
    EXPECT_EQ(Window(), LW_NONE);
    EXPECT_FALSE(g_NetWorkCtrl->IsConnected());

    StartAs(bob);
    // Must happen before the chat opens, so that Bob listens on the connection that was open when
    // Ann spoke.
    g_NetWorkCtrl = std::move(bobsConnection);
    Press(UI_MENU_CHAT);
    ASSERT_TRUE(HearLines(1));
    const _CHATDATA& line = g_ChattingData[g_CurChattingPt - 1];
    EXPECT_EQ(line.nick.view(), ann.nick);
    EXPECT_EQ(line.message.view(), R"(Hi "밥", it's me)");
    // Ann's hero from her Player data above.
    EXPECT_EQ(line.face, 17);
    EXPECT_EQ(line.own, 0);
    EXPECT_TRUE(ShowsText(ann.nick));
}

// Four lines overflow the list: from then on the newest is in view, unless the player has scrolled back to read.
TEST_F(Chat, TheLogFollowsTheNewestLineUntilThePlayerScrollsBack) {
    StartAs();
    Press(UI_MENU_CHAT);
    for (int said = 1; said <= 5; ++said) {
        Say("Line " + std::to_string(said));
        ASSERT_TRUE(HearLines(said));
        Wait();
        EXPECT_TRUE(ShowsText("Line " + std::to_string(said))) << said;
    }
    EXPECT_FALSE(ShowsText("Line 1"));

    // Dragging down by 390 pixels brings the oldest lines back into view.
    Drag({300, 150}, {300, 540});
    Wait(30);
    EXPECT_TRUE(ShowsText("Line 1"));
    Say("Line 6");
    ASSERT_TRUE(HearLines(6));
    Wait();
    EXPECT_TRUE(ShowsText("Line 1"));
    EXPECT_FALSE(ShowsText("Line 6"));
}

}  // namespace
