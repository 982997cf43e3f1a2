/*
 * Plays the mail window, the daily board and the mission window by touch and checks that a reward
 * is paid once, also after a relogin, and stays claimable when its item does not fit. StartAs sets
 * up the player, presses and taps drive the windows, and the checks read globals such as g_Mail
 * and g_Achiev beside the commands sent to the server. TakeRequests, which WasAsked calls too,
 * empties the list of those commands, so a test empties it just before the step whose requests it
 * counts.
 */
#include "SocialJourney.h"
#include "battle/Game.h"
#include "core/FileManager.h"
#include "core/Inventory.h"
#include "core/ItemCodes.h"
#include "lobby/campaign/BattleWindow.h"
#include "server/Base.h"
#include "server/Mail.h"
#include "server/Missions.h"
#include "social/MailWindow.h"
#include "social/MissionWindow.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kDailyBoardClose{1011, 78};
constexpr int kWholeBattle = 5 * 60 * drive::kFramesPerSecond;

class Mailbox : public SocialJourney {
protected:
    static CMailWindow& View() { return *Lobby()->mailWindow; }
    // Rows lie 100 points apart from y 250, so row 2 is tapped at y 450.
    void TapMail(int row, Where where = Where()) { Tap({353, 250 + 100 * row}, where); }
    static int Count(std::span<const std::string> requests, std::string_view start) {
        return static_cast<int>(
            std::ranges::count_if(requests, [&](const std::string& line) { return line.starts_with(start); }));
    }
    // A new player's mail, newest first: 100 diamonds, a rare hero ticket and 10,000 gold.
    static constexpr int kWelcome = 0, kRecruit = 1, kBuilder = 2;
};

TEST_F(Mailbox, TheDailyBoardPaysOnceADay) {
    StartAs({.buildings = {{BK_FARM, 11, 33}}});  // a farm, whose food comes in besides
    Skip(12 * 3600 + 5);                          // to midnight, and the next day's check
    Skip(11);
    EXPECT_EQ(g_ShowDaily, 2);
    DismissNotice();  // the second day's reward
    EXPECT_EQ(Count(TakeRequests(), "cmdL002"), 1);
    const int food = g_Food;
    EXPECT_GE(food, 3000);
    Tap(kDailyBoardClose);
    EXPECT_EQ(g_ShowDaily, 0);

    Relogin();
    EXPECT_FALSE(WasAsked("cmdL002"));
    // The farm goes on producing, so equality cannot be asked; the limit of 100 leaves room for
    // its food.
    EXPECT_LT(g_Food, food + 100);
}

TEST_F(Mailbox, OneMailAndThenAllAreTakenAndNothingTwice) {
    StartAs();
    Press(UI_MENU_MAIL);
    ASSERT_EQ(g_MailCnt, 3);
    EXPECT_TRUE(ShowsText("Welcome to Emberkeep"));
    Press(UI_MAIL_TAKE);
    DismissNotice();
    EXPECT_EQ(g_Diamond, 100);
    EXPECT_FALSE(IsEnabled(UI_MAIL_TAKE));
    TapWhere(FindButton(UI_MAIL_TAKE));
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(g_Diamond, 100);

    TapMail(kBuilder);
    EXPECT_EQ(View().selectedMail, kBuilder);
    EXPECT_TRUE(IsEnabled(UI_MAIL_TAKE));
    // Both ends lie close to row 0's tap point at y 250, so a drag taken for a tap would move the
    // selection away from row 2.
    Drag({353, 270}, {353, 240});  // a drag selects nothing
    EXPECT_EQ(View().selectedMail, kBuilder);

    TakeRequests();
    Press(UI_MAIL_TAKE_ALL);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Count(TakeRequests(), "cmdH003"), 2);
    EXPECT_EQ(g_Gold, 10000);
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_RARE_HERO_TICKET), 1);

    Press(UI_MAIL_DELETE);  // the last, which is selected
    EXPECT_EQ(g_MailCnt, 2);
    EXPECT_EQ(View().selectedMail, 1);
    Press(UI_MAIL_CLOSE);
    EXPECT_EQ(g_NewMail, 0);

    Relogin();
    EXPECT_EQ(g_Diamond, 100);
    EXPECT_EQ(g_Gold, 10000);
    Press(UI_MENU_MAIL);
    ASSERT_EQ(g_MailCnt, 2);
    EXPECT_EQ(g_Mail[0].status, MAIL_TAKEN);
    EXPECT_EQ(g_Mail[1].status, MAIL_TAKEN);
    TakeRequests();
    Press(UI_MAIL_TAKE_ALL);
    EXPECT_FALSE(WasAsked("cmdH003"));
    EXPECT_EQ(g_Diamond, 100);
}

TEST_F(Mailbox, AFullBagLeavesTheItemInItsMail) {
    Player player;
    // Fifty different codes fill the bag, so the hero ticket finds no place while diamonds and
    // gold still do.
    for (int code = 1; code <= 50; ++code) player.items.push_back({code});
    StartAs(player);
    Press(UI_MENU_MAIL);
    const Rect remove = FindButton(UI_MAIL_DELETE)->area;
    EXPECT_LT(remove.x + remove.width, FindButton(UI_MAIL_TAKE)->area.x);  // or one touch would press both
    TapMail(kRecruit);
    TakeRequests();
    Press(UI_MAIL_TAKE);
    DismissNotice();
    EXPECT_EQ(g_Mail[kRecruit].status, MAIL_NEW);
    EXPECT_FALSE(WasAsked("cmdH003"));

    Press(UI_MAIL_TAKE_ALL);  // the resources fit, and the notice comes once
    EXPECT_THAT(Popups(), ElementsAre(PK_NOTICE));
    DismissNotice();
    // One request for the diamonds and one for the gold; the ticket's mail is passed over without
    // stopping the rest.
    EXPECT_EQ(Count(TakeRequests(), "cmdH003"), 2);
    EXPECT_EQ(g_Mail[kRecruit].status, MAIL_NEW);
    EXPECT_EQ(g_Diamond, 100);
    EXPECT_EQ(g_Gold, 10000);
    Press(UI_MAIL_CLOSE);
    EXPECT_EQ(g_NewMail, 1);

    Relogin();
    Press(UI_MENU_MAIL);
    ASSERT_EQ(g_MailCnt, 3);
    // The one untaken mail was row 1 before the relogin and is expected in row 0 after it, so
    // kRecruit no longer fits here.
    EXPECT_EQ(g_Mail[0].status, MAIL_NEW);
}

class Missions : public SocialJourney {
protected:
    static int Status(int row) { return g_Achiev[row].status; }
    // Sends the mission's progress until it is complete.
    static void Complete(const drive::Session& session, const _ACHIEVDATA& mission) {
        session.Ask("cmdL003", Format("achievement_code=%d&count=%d", mission.code, mission.goal).c_str());
    }
};

TEST_F(Missions, AFinishedMissionIsPaidOnceAlsoAfterARestart) {
    const drive::Session session = StartAs({.heroes = {{128, 60}}});
    Press(UI_MENU_MISSION);
    ASSERT_EQ(g_Achiev[0].code, ACH_CAMPAIGN);
    // Copies, so that code, goal and reward stay as first read while g_Achiev changes under them.
    const _ACHIEVDATA fights = g_Achiev[0], second = g_Achiev[1], third = g_Achiev[2];
    EXPECT_FALSE(IsEnabled(UI_MISSION_CLAIM));
    Press(UI_MISSION_CLOSE);

    // Two battles are reported, and the last one is fought.
    session.Ask("cmdL003", Format("achievement_code=%d&count=%d", fights.code, fights.goal - 1).c_str());
    Complete(session, second);
    Complete(session, third);
    Press(UI_MENU_CAMPAIGN);
    Press(UI_CAMPAIGN_READY);
    Press(UI_CAMPAIGN_START);
    ASSERT_TRUE(WaitUntil([&] { return FindButton(UI_BATTLE_VICTORY) != nullptr; }, kWholeBattle));
    Settle();
    Press(UI_BATTLE_VICTORY);
    Press(UI_CAMPAIGN_CLOSE);

    // Read after the battle, so that whatever the battle itself paid is not mistaken for the
    // mission's reward.
    const int diamonds = g_Diamond;
    Press(UI_MENU_MISSION);
    // With a goal of 3, the 2 reported and the 1 fought make the mission complete.
    ASSERT_EQ(Status(0), ACHIEVE_COMPLETE);
    Press(UI_MISSION_CLAIM);
    DismissNotice();
    EXPECT_EQ(Status(0), ACHIEVE_PAID);
    EXPECT_EQ(g_Diamond, diamonds + fights.rewardAmount);
    EXPECT_FALSE(IsEnabled(UI_MISSION_CLAIM));

    // A second claim before the first is answered is not taken. The window shows what it learns only when reopened.
    Press(UI_MISSION_CLOSE);
    Press(UI_MENU_MISSION);
    const Point secondClaim = FindButton(UI_MISSION_CLAIM + 1)->Middle();
    const Point thirdClaim = FindButton(UI_MISSION_CLAIM + 2)->Middle();
    TakeRequests();
    for (const Point at : {secondClaim, thirdClaim}) {
        TouchDown(at);
        TouchUp(at);
    }
    Settle();
    DismissNotice();
    // The second tap is dropped rather than kept for later: row 2 stays complete and has to be
    // pressed again below.
    EXPECT_EQ(std::vector({Status(1), Status(2)}), std::vector<int>({ACHIEVE_PAID, ACHIEVE_COMPLETE}));
    Press(UI_MISSION_CLAIM + 2);
    DismissNotice();
    EXPECT_EQ(Status(2), ACHIEVE_PAID);
    // The rewards may be of different kinds, so six balances and the item count are kept to show a
    // second payment after the relogin.
    const std::array balances{g_Gold, g_Diamond, g_Food, g_Wood, g_Stone, g_MagicStone};
    const int items = g_Inventory->itemCount;
    Press(UI_MISSION_CLOSE);

    Relogin();
    Press(UI_MENU_MISSION);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Status(row), ACHIEVE_PAID) << row;
        EXPECT_FALSE(IsEnabled(UI_MISSION_CLAIM + row)) << row;
    }
    EXPECT_EQ((std::array{g_Gold, g_Diamond, g_Food, g_Wood, g_Stone, g_MagicStone}), balances);
    EXPECT_EQ(g_Inventory->itemCount, items);
}

TEST_F(Missions, AnItemThatDoesNotFitIsNotClaimed) {
    Player player;
    for (int code = 1; code <= 50; ++code) player.items.push_back({code});
    const drive::Session session = StartAs(player);
    Press(UI_MENU_MISSION);
    const int row =
        IndexWhere(g_Achiev, [](const _ACHIEVDATA& mission) { return mission.rewardItem == ITEM_GEAR_BOX; });
    // The claim button's id is built from the row, so the mission must be among the rows shown;
    // this also stops a failed search from indexing g_Achiev.
    ASSERT_TRUE(InRange(row, 0, kMissionRows - 1));
    Complete(session, g_Achiev[row]);
    Press(UI_MISSION_CLOSE);
    Press(UI_MENU_MISSION);
    // Opened twice: the first opening brings in the new state, the second draws the enabled
    // button.
    Press(UI_MISSION_CLOSE);
    Press(UI_MENU_MISSION);
    ASSERT_TRUE(IsEnabled(UI_MISSION_CLAIM + row));
    TakeRequests();
    Press(UI_MISSION_CLAIM + row);
    DismissNotice();
    EXPECT_FALSE(WasAsked("cmdL005"));
    EXPECT_EQ(Status(row), ACHIEVE_COMPLETE);
}

}  // namespace
