/*
 * Takes a new player through sign-in, onboarding and the first battle by touch alone. Listen
 * clears the talks until the script shows its hand, and FollowHandTo then taps that spot after
 * checking that it lies on the expected button. The longer steps chain these calls in the order in
 * which the script points, so they work only from the stage where the previous step ended.
 */
#include "support/Tutorial.h"

#include "battle/Game.h"
#include "core/Title.h"
#include "lobby/Lobby.h"
#include "lobby/base/WorldMap.h"
#include "lobby/campaign/BattleWindow.h"
#include "lobby/shop/SummonWindow.h"
#include "lobby/tutorial/Onboarding.h"
#include "lobby/tutorial/ScriptManager.h"

namespace {

constexpr Point kNoticeClose{1069, 50};
constexpr Point kNicknameField{569, 350};
// Bounds Listen, so that a talk which keeps coming back fails the test and does not hang it.
constexpr int kMostTalks = 20;
// Three minutes of game time, counted in frames.
constexpr int kLongestBattle = 180 * drive::kFramesPerSecond;
// Drags the map until free ground lies under the placement point.
constexpr Point kDragFrom{800, 200};
constexpr Point kToFreeGround{588, 146};

}  // namespace

void Tutorial::EnterFromTitle(Where where) {
    Tap(kCentre, where);
    ASSERT_NE(Lobby(), nullptr) << "line " << where.line << ": " << State();
    Tap(kNoticeClose, where);
}

void Tutorial::SignInWithPlatform(Where where) {
    Start(where);
    Press(UI_TITLE_PLATFORM, where);
    EnterFromTitle(where);
    // A failed ASSERT leaves only the function it stands in, so the lobby is checked again here
    // before it is used.
    ASSERT_NE(Lobby(), nullptr);
    ASSERT_EQ(Lobby()->tutoStage, TUTO_NICKNAME) << "line " << where.line;
}

void Tutorial::ChooseNickname(std::string_view nickname, Where where) {
    Tap(kNicknameField, where);
    Type(nickname, where);
    Press(UI_NICKNAME_CONFIRM, where);
}

void Tutorial::ChooseFactionAndHero(Where where) {
    Tap(kSecondFaction, where);
    Press(UI_FACTION_CONFIRM, where);
    Tap(kThirdHero, where);
    Press(UI_FIRST_HERO_CONFIRM, where);
}

void Tutorial::Listen(Where where) {
    for (int talks = 0; talks < kMostTalks; ++talks) {
        // Gives the last tap time to take effect, or the talk just dismissed could be taken for a
        // new one.
        Wait(2);
        // Ends on a talk, a pointing hand or a stopped script; only the talk calls for another
        // tap.
        WaitUntil([] { return g_Script->talkShown || g_Script->hands[0].counter > 0 || g_Script->running == 0; });
        if (!g_Script->talkShown) return;
        Tap(kSky, where);
    }
    ADD_FAILURE_AT(where.file, where.line) << "the talk does not end";
}

void Tutorial::FollowHandTo(int id, Where where) {
    Listen(where);
    const drive::Button* button = FindButton(id);
    const Point finger = g_Script->hands[0].at;
    // Button and hand are tested before the area is read, as either may be absent.
    ASSERT_TRUE(button != nullptr && g_Script->hands[0].counter > 0 && button->area.Contains(finger.x, finger.y))
        << "line " << where.line << ": the hand is not on " << id << ": " << State();
    Tap(finger, where);
}

void Tutorial::BuildAndSummon(Where where) {
    for (const int id :
         std::vector<int>{UI_MENU_BUILD, UI_BUILD_BUY_FIRST, UI_BUILD_CONFIRM, UI_MENU_SUMMON, UI_SUMMON_DIAMOND}) {
        FollowHandTo(id, where);
    }
    // No hand points during the reveal, so the talks are cleared and the sky is tapped directly.
    Listen(where);
    Tap(kSky, where);  // ends the reveal
    for (const int id : std::vector<int>{UI_SUMMON_CLOSE, UI_MENU_CAMPAIGN, UI_CAMPAIGN_READY}) FollowHandTo(id, where);
}

void Tutorial::FinishBattle(Where where) {
    ASSERT_EQ(g_ProcState, PS_BATTLE) << "line " << where.line;
    // The battle plays itself out here; the victory button appearing is the sign that it was won.
    ASSERT_TRUE(WaitUntil([this] { return FindButton(UI_BATTLE_VICTORY) != nullptr; }, kLongestBattle))
        << "line " << where.line;
    Settle(where);
    Press(UI_BATTLE_VICTORY, where);
    ASSERT_EQ(Window(), LW_CAMPAIGN) << "line " << where.line;
}

void Tutorial::PlayFirstPage(Where where) {
    BuildAndSummon(where);
    FollowHandTo(UI_CAMPAIGN_START, where);
    FinishBattle(where);
}

void Tutorial::BuildLogCamp(Where where) {
    Press(UI_MENU_BUILD, where);
    // The buy buttons follow the order of the building kinds, starting with the farm, so the
    // difference of two kinds is the button's offset.
    Press(UI_BUILD_BUY_FIRST + (BK_LOGCAMP - BK_FARM), where);
    Drag(kDragFrom, kToFreeGround, where);
    Press(UI_BUILD_CONFIRM, where);
}
