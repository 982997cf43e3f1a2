/*
 * Takes friendships and shared campaigns through their whole course: asking, accepting, fighting,
 * deleting, claiming a reward and collecting it from the mail. A test changes sides by calling
 * StartAs with another player, while the server keeps what the first one did. The lists live in
 * globals such as g_Friend and g_FriendMyCampgin, and a button's id is a base number plus its row,
 * so rows are looked up by userSeq before they are pressed.
 */
#include "SocialJourney.h"
#include "battle/Game.h"
#include "lobby/campaign/BattleWindow.h"
#include "server/Battles.h"
#include "server/Friends.h"
#include "server/Mail.h"
#include "social/MailWindow.h"
#include "social/friends/FriendWindow.h"

namespace {

using testing::IsEmpty;

constexpr Point kSearchBox{494, 196};
constexpr Point kNextPage{840, 373};
constexpr Point kPreviousPage{295, 373};
// The limit is counted in frames: five minutes of play.
constexpr int kWholeBattle = 5 * 60 * drive::kFramesPerSecond;

class Friends : public SocialJourney {
protected:
    // Strong enough to beat a new player and the first stage.
    static Player Fighter(std::string nick) {
        return {.nick = std::move(nick), .heroes = {{128, 60}, {2, 40}}, .party = std::vector{1, 2}};
    }

    static CFriendWindow& View() { return *Lobby()->friendWindow; }
    void TapTab(FriendTab tab, Where where = Where()) { Tap({928, 210 + 83 * tab}, where); }

    static int Row(int userSeq) {
        const int row = IndexWhere(g_Friend, [&](const _FRIENDDATA& listed) { return listed.userSeq == userSeq; });
        // Entries from an earlier, longer list may remain behind g_FriendCnt, so a match there
        // counts as not found.
        return row < g_FriendCnt ? row : -1;
    }

    void WinTheBattle(Where where = Where()) {
        // A failed ASSERT leaves only this helper and not the test, so the message names the line
        // of the caller.
        ASSERT_TRUE(WaitUntil([&] { return FindButton(UI_BATTLE_VICTORY) != nullptr; }, kWholeBattle))
            << "line " << where.line;
        Settle(where);
        Press(UI_BATTLE_VICTORY, where);
    }
};

TEST_F(Friends, AreAskedAcceptedFoughtAndDeleted) {
    const Player ann = Fighter("Ann");
    const Player bob{.nick = "용사 밥"};
    // Bob needs an account before Ann can find him by name.
    const int bobSeq = Register(bob).userSeq;
    const int annSeq = StartAs(ann).userSeq;

    Press(UI_MENU_FRIEND);
    EXPECT_EQ(View().tab, FTAB_FRIENDS);
    EXPECT_EQ(g_FriendCnt, 0);
    TapTab(FTAB_FIND);
    TypeInto(kSearchBox, bob.nick);
    Press(UI_FRIEND_SEARCH);
    ASSERT_EQ(g_FriendCnt, 1);
    EXPECT_TRUE(ShowsText(bob.nick));
    TakeRequests();
    Press(UI_FRIEND_ASK);
    EXPECT_TRUE(WasAsked("cmdG003", "friend_seq=" + std::to_string(bobSeq)));
    EXPECT_FALSE(IsEnabled(UI_FRIEND_ASK));

    // Copied by value, because the place has to be known after the tab change has removed the
    // button.
    const drive::Button ask = *FindButton(UI_FRIEND_ASK);
    TapTab(FTAB_FRIENDS);
    EXPECT_EQ(g_FriendCnt, 0);
    TapWhere(&ask);
    EXPECT_FALSE(WasAsked("cmdG003"));
    TapTab(FTAB_REQUESTS);  // three computer-run players have asked: one is taken, one turned away
    ASSERT_EQ(g_FriendCnt, 3);
    const int computerFriend = g_Friend[0].userSeq;
    // Both presses aim at the first row. An answered request leaves the list, so the second press
    // meets the next player, and of three requests one remains.
    Press(UI_REQUEST_ACCEPT);
    Press(UI_REQUEST_DENY);
    Confirm();
    EXPECT_EQ(g_FriendCnt, 1);
    Press(UI_FRIEND_CLOSE);

    StartAs(bob);
    Press(UI_MENU_FRIEND);
    TapTab(FTAB_REQUESTS);
    ASSERT_GE(Row(annSeq), 0);
    Press(UI_REQUEST_ACCEPT + Row(annSeq));

    StartAs(ann);
    Press(UI_MENU_FRIEND);
    // The computer-run player accepted earlier, and Bob.
    ASSERT_EQ(g_FriendCnt, 2);
    EXPECT_GE(Row(computerFriend), 0);
    const int row = Row(bobSeq);
    ASSERT_GE(row, 0);
    // Bob's help button is drawn but disabled, and a tap on it must not open a popup either.
    EXPECT_FALSE(IsEnabled(UI_FRIEND_HELP + row));
    TapWhere(FindButton(UI_FRIEND_HELP + row));
    EXPECT_THAT(Popups(), IsEmpty());

    Press(UI_FRIEND_FIGHT + row);
    EXPECT_EQ(g_BattleState, BS_FRIEND);
    WinTheBattle();
    ASSERT_EQ(Window(), LW_FRIEND);

    Press(UI_FRIEND_DELETE + Row(bobSeq));
    Confirm();
    EXPECT_TRUE(WasAsked("cmdG006", "friend_seq=" + std::to_string(bobSeq)));
    EXPECT_EQ(g_FriendCnt, 1);
    Relogin();
    Press(UI_MENU_FRIEND);
    EXPECT_EQ(g_FriendCnt, 1);
    EXPECT_LT(Row(bobSeq), 0);
}

TEST_F(Friends, ACampaignWonInBattleIsClaimedOnceAndPaidByMail) {
    const Player friendly{.nick = "Friendly"};
    const int friendSeq = Register(friendly).userSeq;
    const drive::Session session = StartAs(Fighter("Hunter"));
    session.Ask("cmdG003", "friend_seq=" + std::to_string(friendSeq));
    // Makes the friendship without the screen: the same server is addressed under the friend's
    // userSeq, so that the answer comes from the friend's side.
    drive::Session{session.server, friendSeq}.Ask("cmdG005", "friend_seq=" + std::to_string(session.userSeq));

    Press(UI_MENU_FRIEND);
    TapTab(FTAB_CAMPAIGNS);
    ASSERT_EQ(g_FriendMyCampgin[0].bossIndex, 1);
    // A copy, since the list is loaded again later while the goal, the number and the reward are
    // still needed for comparison.
    const _CAMPAIGNDATA goblins = g_FriendMyCampgin[0];
    EXPECT_EQ(goblins.achievement, 0);
    Press(UI_COOP_REWARD);
    EXPECT_FALSE(IsEnabled(UI_COOP_TAKE));
    Press(UI_COOP_REWARD_CLOSE);

    // Each friend has a page of campaigns; the view always opens on the player's own.
    Press(UI_COOP_SWITCH);
    EXPECT_TRUE(View().friendsView);
    EXPECT_TRUE(ShowsText("Hunter"));
    TakeRequests();
    Tap(kNextPage);
    EXPECT_EQ(View().campaignPage, 1);
    EXPECT_TRUE(WasAsked("cmdI002", "user_seq=" + std::to_string(friendSeq)));
    EXPECT_TRUE(ShowsText("Friendly"));
    Tap(kNextPage);  // there is no third page
    EXPECT_EQ(View().campaignPage, 1);
    // Pressed twice, to the own campaigns and back, which must forget page 1 and start at page 0.
    Press(UI_COOP_SWITCH);
    Press(UI_COOP_SWITCH);
    EXPECT_EQ(View().campaignPage, 0);
    EXPECT_TRUE(ShowsText("Hunter"));
    EXPECT_FALSE(ShowsText("Friendly"));
    Tap(kPreviousPage);
    EXPECT_EQ(View().campaignPage, 0);
    Press(UI_FRIEND_CLOSE);

    // The second stage holds the third.
    session.Ask("cmdI004", Format("campaign_seq=%d&achievement_count=2", goblins.campaignSeq).c_str());
    Press(UI_MENU_CAMPAIGN);
    Press(UI_CAMPAIGN_READY);
    Press(UI_CAMPAIGN_START);
    WinTheBattle();
    Press(UI_CAMPAIGN_CLOSE);

    Press(UI_MENU_FRIEND);
    TapTab(FTAB_CAMPAIGNS);
    EXPECT_EQ(g_FriendMyCampgin[0].achievement, goblins.goal);
    Press(UI_COOP_REWARD);
    // Kept for its place, which is tapped again once the panel has gone.
    const drive::Button take = *FindButton(UI_COOP_TAKE);
    ASSERT_TRUE(take.enabled);
    TakeRequests();
    Press(UI_COOP_TAKE);
    EXPECT_TRUE(WasAsked("cmdI005", "campaign_seq=" + std::to_string(goblins.campaignSeq)));
    EXPECT_FALSE(IsEnabled(UI_COOP_TAKE));
    TapTab(FTAB_FRIENDS);  // the panel goes with its tab
    TapWhere(&take);
    EXPECT_FALSE(WasAsked("cmdI005"));
    TapTab(FTAB_CAMPAIGNS);
    // A reward that has been claimed must stay disabled when the panel is opened anew.
    Press(UI_COOP_REWARD);
    EXPECT_FALSE(IsEnabled(UI_COOP_TAKE));
    Press(UI_COOP_REWARD_CLOSE);
    Press(UI_FRIEND_CLOSE);

    // Read after the battle, so that the difference below is the mailed reward alone.
    const int gold = g_Gold;
    Press(UI_MENU_MAIL);
    ASSERT_GT(g_MailCnt, 0);
    EXPECT_TRUE(ShowsText("Campaign complete"));
    Press(UI_MAIL_TAKE);
    DismissNotice();
    EXPECT_EQ(g_Gold, gold + goblins.rewardAmount);
}

TEST_F(Friends, FiguresFromOutsideTheGameDrawNothingAmiss) {
    StartAs();
    Press(UI_MENU_FRIEND);
    TapTab(FTAB_CAMPAIGNS);
    ASSERT_GT(g_FriendMyCampgin[2].goal, 0);
    // Boss and reward numbers outside the tables must still draw a row. The achievement is far
    // above the goal of 3, which counts as reached, so the reward can be taken.
    g_FriendMyCampgin[0] = {
        .bossIndex = 9999, .goal = 3, .achievement = 2'000'000'000, .rewardIndex = 77777, .rewardAmount = 5};
    g_FriendMyCampgin[1].goal = 0;
    Wait();
    EXPECT_NE(FindButton(UI_COOP_REWARD), nullptr);
    // The empty campaign leaves a gap in the ids: the third keeps its offset of 2 and does not
    // move up.
    EXPECT_EQ(FindButton(UI_COOP_REWARD + 1), nullptr);  // a campaign without a goal has no row
    EXPECT_NE(FindButton(UI_COOP_REWARD + 2), nullptr);
    Press(UI_COOP_REWARD);
    EXPECT_TRUE(IsEnabled(UI_COOP_TAKE));
    Press(UI_COOP_REWARD_CLOSE);

    TapTab(FTAB_FRIENDS);
    // A negative hero number must not keep the friend's row from being drawn.
    g_Friend[0] = {.buildingLevel = 1, .hero = -3, .nickName = "Faceless", .userSeq = 1};
    g_FriendCnt = 1;
    Wait();
    EXPECT_TRUE(ShowsText("Faceless"));
    EXPECT_NE(FindButton(UI_FRIEND_DELETE), nullptr);
    EXPECT_EQ(FindButton(UI_FRIEND_DELETE + 1), nullptr);
}

}  // namespace
