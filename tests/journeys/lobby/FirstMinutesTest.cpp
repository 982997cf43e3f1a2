// A new player's way from the title through the onboarding and the tutorial.

#include <atomic>
#include <random>

#include "battle/Game.h"
#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "core/Title.h"
#include "core/UnitInfo.h"
#include "lobby/Lobby.h"
#include "lobby/base/WorldMap.h"
#include "lobby/campaign/BattleWindow.h"
#include "lobby/shop/SummonWindow.h"
#include "lobby/tutorial/Onboarding.h"
#include "lobby/tutorial/ScriptManager.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Missions.h"
#include "support/Tutorial.h"
#include "toolkit/PopupCtrl.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Point kPreviousTeam{200, 360};
constexpr Point kNextTeam{935, 360};
constexpr int kShopClose = CLOSE_SHOP;

// A snapshot to be compared before and after a login. The vectors compare in order, so heroes,
// items and buildings must also come back in the same sequence.
struct Possessions {
    std::vector<std::array<int, 2>> heroes;     // unit and seq
    std::vector<std::array<int, 2>> items;      // code and quantity
    std::vector<std::array<int, 4>> buildings;  // kind, seq and tile
    std::vector<int> balances;                  // but for food, which the farm keeps adding to
    Party party{};

    bool operator==(const Possessions&) const = default;
};

// GoogleTest finds this by its name and prints the fields when a comparison fails, where it would
// otherwise show raw bytes.
void PrintTo(const Possessions& p, std::ostream* out) {
    *out << testing::PrintToString(std::tie(p.heroes, p.items, p.buildings, p.balances, p.party));
}

Possessions Owned() {
    Possessions owned{.balances = {g_Gold, g_Diamond, g_Wood, g_Stone, g_MagicStone}, .party = g_Inventory->party};
    for (int i = 0; i < g_Inventory->heroCount; ++i) {
        owned.heroes.push_back({g_Inventory->HeroUnitCode(i), g_Inventory->HeroSeq(i)});
    }
    for (int i = 0; i < g_Inventory->itemCount; ++i) {
        owned.items.push_back({g_Inventory->items[i].itemCode, g_Inventory->items[i].quantity});
    }
    for (const _BUILDINFO& b : std::span(g_BuildInfo).first(g_BuildInfoCnt)) {
        // Skips empty entries but keeps the keep, so a base with a farm and a log camp counts
        // three buildings.
        if (b.kind != BK_NONE) owned.buildings.push_back({b.kind, b.seq, b.x, b.y});
    }
    return owned;
}

class FirstMinutes : public Tutorial {
protected:
    // Ends the tutorial and checks that the player is free and that everything gained survives a
    // login. It expects the first page to have been played, and the second hero of the first
    // faction choice to be in the list by the end.
    void PlayLastPageAndLogInAgain() {
        FollowHandTo(UI_CAMPAIGN_CLOSE);
        Listen();
        EXPECT_TRUE(g_bUpdateAllow);
        EXPECT_FALSE(ScriptAwaitsControl());

        // The base is free: the farm moves without leaving a copy, and a new building gets a number of its own.
        Tap({354, 400});
        Press(UI_BUILD_MOVE);
        // Confirmed without a drag, so the farm is put back on its own tile, which must not count
        // as taken by itself.
        Press(UI_BUILD_CONFIRM);
        BuildLogCamp();

        // The first daily reward comes on leaving the shop.
        Press(UI_MENU_SHOP);
        Press(kShopClose);
        EXPECT_EQ(g_ShowDaily, 1);

        // Taken after the daily reward has appeared, so that the login is compared with the final
        // state.
        const Possessions before = Owned();
        EXPECT_EQ(before.heroes.size(), 2U);
        EXPECT_EQ(before.items.size(), 3U);
        EXPECT_EQ(before.buildings.size(), 3U);
        EXPECT_EQ(g_Diamond, 100);
        Relogin();
        // A finished tutorial must not start again.
        EXPECT_EQ(g_Script, nullptr);
        EXPECT_EQ(Owned(), before);
        EXPECT_EQ(g_UserForces, 2);
        EXPECT_EQ(g_Inventory->HeroUnitCode(0), teamList[0][2]);
    }
};

TEST_F(FirstMinutes, InEnglishWithAnOwnAccount) {
    Start();
    Press(UI_TITLE_OWN_ACCOUNT);
    Press(UI_TITLE_OPEN_REGISTER);
    int fieldY = 268;
    for (const char* text : {"ann@example.org", "long secret", "Ann"}) {
        // exchange hands back the present height and moves on to the next field, so the three
        // texts go to y = 268, 348 and 428.
        Tap({569, std::exchange(fieldY, fieldY + 80)});
        Type(text);
    }
    Press(UI_TITLE_REGISTER);
    EnterFromTitle();
    ASSERT_EQ(Lobby()->tutoStage, TUTO_FACTION);
    ChooseFactionAndHero();
    PlayFirstPage();
    PlayLastPageAndLogInAgain();
    EXPECT_EQ(g_UserName, "Ann");
}

TEST_F(FirstMinutes, InKoreanWithThePlatformSignIn) {
    host.country = "KR";
    SignInWithPlatform();
    ChooseNickname("불씨영주");
    ChooseFactionAndHero();
    PlayFirstPage();
    PlayLastPageAndLogInAgain();
    EXPECT_EQ(g_UserName, "불씨영주");
}

TEST_F(FirstMinutes, QuittingOnTheSecondPageStartsOverAndAFailedRequestCanBeRetried) {
    SignInWithPlatform();
    ChooseNickname("Bob");
    ChooseFactionAndHero();
    PlayFirstPage();

    Start();
    EnterFromTitle();
    // Back to the one hero chosen in the onboarding: what the unfinished tutorial had given was
    // not kept, so the first page is played again in full.
    EXPECT_EQ(g_Inventory->heroCount, 1);
    Listen();
    // The request that the rebuilt lobby makes fails once, while the script lets nothing but one button through.
    const auto failed = std::make_shared<std::atomic<bool>>(false);
    server->SetRequestHook([failed](std::string_view target) {
        // The order matters: the flag is touched only when the target matches, so other requests
        // do not use up the failure. The first match finds false and fails, and later ones find
        // true and pass.
        const bool fails = target.starts_with("/cmdJ005") && !failed->exchange(true);
        return fails ? localserver::Fault::kStatus500 : localserver::Fault::kNone;
    });
    PlayFirstPage();
    ASSERT_THAT(Popups(), ElementsAre(PK_NETWORK));
    // The popup lies over a script that still waits for its one button. Confirm has to get through
    // all the same, or the retry could never be made.
    ASSERT_TRUE(g_Script->IsAwaitingControl());
    Confirm();
    ASSERT_THAT(Popups(), IsEmpty());
    PlayLastPageAndLogInAgain();
}

TEST_F(FirstMinutes, StrayTapsOnlyBringReminders) {
    SignInWithPlatform();
    ChooseNickname("Cy");
    ChooseFactionAndHero();
    Listen();
    // Empties the record, so that the check at the end covers everything from here on.
    TakeRequests();

    // Where the onboarding's buttons were, even at a moment when the script lets every control through, and the keep
    const int awaited = std::exchange(g_Script->awaitedControl, CScriptManager::kNone);
    for (const Point at : {Point{629, 430}, {509, 430}}) Tap(at);
    // Given back before the second round, which repeats the taps under the script's usual
    // restriction and adds the keep.
    g_Script->awaitedControl = awaited;
    for (const Point at : {Point{629, 430}, {509, 430}, {834, 320}}) Tap(at);
    EXPECT_EQ(g_Inventory->heroCount, 1);
    Drag({800, 300}, {300, 200});
    // Touches that hit no button bring no talk. They only hide the hand for a while.
    EXPECT_FALSE(g_Script->talkShown);
    EXPECT_FALSE(Lobby()->worldMap->HasSelection());
    EXPECT_TRUE(WaitUntil([] { return g_Script->hands[0].counter > 0; })) << "the hand comes back";

    Press(UI_MENU_SHOP);
    // Pressing a wrong button repeats the talk, and the shop stays shut.
    EXPECT_TRUE(g_Script->talkShown);
    EXPECT_EQ(Window(), LW_NONE);
    FollowHandTo(UI_MENU_BUILD);
    FollowHandTo(UI_BUILD_BUY_FIRST);
    Listen();
    // Cancelling is not what the script waits for, so the farm stays in hand and the hand still
    // leads to the confirm button.
    Press(UI_BUILD_CANCEL);
    FollowHandTo(UI_BUILD_CONFIRM);
    EXPECT_THAT(g_TempBuildPos, ElementsAre(11, 33));
    EXPECT_EQ(g_Inventory->heroCount, 1);
    // None of the steps up to here has sent anything to the server.
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(FirstMinutes, AnImpatientPlayerCannotGetStuckOrLoseAnything) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        // An account for each round, so that every seed begins with a new player.
        host.account = "impatient" + std::to_string(seed);
        StartOnNewPhone();
        Press(UI_TITLE_PLATFORM);
        EnterFromTitle();
        ChooseNickname(host.account);
        ChooseFactionAndHero();

        // Taps on any button in sight, without waiting for the last tap's effect.
        std::minstd_rand dice(seed);
        for (int taps = 0; taps < 20000 && !g_bUpdateAllow; ++taps) {
            const Point at =
                Buttons().empty() || dice() % 4 == 0 ? kSky : Buttons()[dice() % Buttons().size()].Middle();
            TouchDown(at);
            TouchUp(at);
            Wait(static_cast<int>(1 + dice() % 8));
        }
        // Also reached when 20000 taps were not enough. The state then shows where the player got
        // stuck.
        ASSERT_TRUE(g_bUpdateAllow) << State();
        // Lets the effects of the last taps come to rest before the snapshot is taken.
        Wait(20);
        Settle();
        const Possessions before = Owned();
        EXPECT_EQ(before.heroes.size(), 2U);
        Relogin();
        // Compared one by one, leaving out the balances and the party.
        EXPECT_EQ(Owned().heroes, before.heroes);
        EXPECT_EQ(Owned().items, before.items);
        EXPECT_EQ(Owned().buildings, before.buildings);
    }
}

TEST_F(FirstMinutes, TheOnboardingRefusesBadNamesAndResumesWhereItWasLeft) {
    Register({.nick = "Taken"});
    SignInWithPlatform();
    TakeRequests();
    Press(UI_NICKNAME_CONFIRM);
    // An empty name is turned down on the spot, while a taken one brings a notice.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    ChooseNickname("Taken");
    EXPECT_THAT(Popups(), ElementsAre(PK_NOTICE));
    Confirm();
    ChooseNickname("Free");

    Relogin();
    ASSERT_EQ(Lobby()->tutoStage, TUTO_FACTION);
    // Cancelling must leave the choice open, so that the next tap can pick the third faction
    // instead.
    Tap(kSecondFaction);
    Press(UI_FACTION_CANCEL);
    Tap({760, 300});
    Press(UI_FACTION_CONFIRM);

    Relogin();
    ASSERT_EQ(Lobby()->tutoStage, TUTO_HERO);
    EXPECT_EQ(g_UserForces, 3);
    Tap(kPreviousTeam);
    EXPECT_EQ(g_UnitCtrl->units[2].unitCode, 140);
    Tap(kNextTeam);
    // One team back and two forward make one team on from where the window opened.
    Tap(kNextTeam);
    Tap(kThirdHero);
    const std::string_view skill = g_UnitInfo->Skill(g_UnitInfo->Unit(34).skills[SK_ACTIVE]).description;
    // The description shows only while the finger rests on the skill, hence a touch in two halves
    // with a frame between them.
    TouchDown({550, 330});
    Wait();
    EXPECT_TRUE(ShowsText(skill));
    TouchUp({550, 330});
    Wait();
    EXPECT_FALSE(ShowsText(skill));
    Press(UI_FIRST_HERO_CANCEL);
    // After the cancelled third hero another one of the same team is taken, and it is this one
    // that must arrive in the inventory.
    Tap({389, 330});
    Press(UI_FIRST_HERO_CONFIRM);
    EXPECT_EQ(g_Inventory->HeroUnitCode(0), 23);
}

}  // namespace
