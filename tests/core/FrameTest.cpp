/*
 * Drives the headless game frame by frame and checks what one frame does and in which order:
 * state, request queue, state switch, timers, touches and sound. A recording screen notes its
 * calls as letters, with P for processing and D for drawing, and keeps the messages and touches it
 * receives. Later tests feed the text box, the sound slots and the host callbacks directly, then
 * look at the messages, queued requests and globals that result. Much of the state is global, so
 * tests set what they depend on or relaunch first.
 */
#include "core/FileManager.h"
#include "core/HostCalls.h"
#include "core/Inventory.h"
#include "core/JniCtrl.h"
#include "core/Logo.h"
#include "core/MainFrame.h"
#include "core/Sound.h"
#include "core/TextEntry.h"
#include "core/Timers.h"
#include "core/Title.h"
#include "core/Util.h"
#include "server/Account.h"
#include "server/Battles.h"
#include "server/HttpCtrl.h"
#include "support/GameFixture.h"
#include "toolkit/BackBuffer.h"
#include "toolkit/Graphics.h"
#include "toolkit/Notices.h"

namespace {

using platform::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Frame = GameTest;

// Looks at the live state object. g_ProcState is no substitute, because it already names the
// target while the loading state still runs.
template <typename State>
bool IsCurrent() {
    return dynamic_cast<State*>(g_Proc.get()) != nullptr;
}

TEST_F(Frame, TheStateRunsThenTheQueueThenTheSwitch) {
    // Both callbacks ask for a switch. It is carried out only after drawing, so PS_ENDING replaces
    // PS_TITLE before either has taken effect.
    screen.onProcess = [] { SetProcess(PS_TITLE); };
    screen.onDraw = [this] {
        EXPECT_FALSE(http.InFlight());
        g_HttpCtrl->SendCheckTutorial();
        SetProcess(PS_ENDING);
    };
    Wait();
    EXPECT_EQ(screen.calls, "PDF");
    EXPECT_TRUE(http.InFlight()) << "a request queued in Draw leaves in the same frame";
    EXPECT_EQ(g_ProcState, PS_ENDING) << "the last request wins";
    EXPECT_TRUE(IsLoading());
    Wait(2);
    EXPECT_TRUE(IsCurrent<CEnding>());
}

TEST_F(Frame, EachTargetLoadsInItsOwnNumberOfFrames) {
    for (const auto& [state, frames] : {std::pair{PS_TITLE, 8}, {PS_LOBBY, 21}, {PS_BATTLE, 6}}) {
        Relaunch();
        SetProcess(state);
        Wait(frames);  // the first is the frame of the request
        EXPECT_TRUE(IsLoading()) << state;
        EXPECT_EQ(host::GetProcState(), state);
        // One frame more ends the loading, so the title is ready after the ninth frame, the lobby
        // after the 22nd and the battle after the seventh.
        Wait();
        EXPECT_FALSE(IsLoading()) << state;
    }
}

TEST_F(Frame, TheFrameCounterWrapsAndTheServerTimeFollowsTheClock) {
    g_ProcTimer = 65534;
    bGetTime = 1;
    Wait();
    EXPECT_EQ(g_ProcTimer, 65535);
    const int64_t before = g_gameTime;
    // The first of these frames wraps the counter from 65535 to 0, so the thirtieth leaves 29.
    // Thirty frames also make exactly 1000 ms, although a single frame is not a whole number of
    // them.
    Wait(30);
    EXPECT_EQ(g_ProcTimer, 29);
    EXPECT_EQ(g_gameTime - before, 1000);
}

TEST_F(Frame, TheBackgroundPausesAndTheReturnRebuildsTheBackBufferTwice) {
    g_Sound->Load(SND_MUSIC, "bgm_title");
    g_Sound->Play(SND_MUSIC, true);
    Record(PS_BATTLE);
    app->OnEnterBackground();
    Wait();
    // In the background a frame still draws, but the state is not processed.
    EXPECT_EQ(screen.calls, "D");
    EXPECT_EQ(screen.messages.front(), Mess{SM_BACKGROUND});
    EXPECT_EQ(audio.music, "");

    app->OnEnterForeground();
    EXPECT_EQ(audio.music, "bgm_title");
    const int timer = g_ProcTimer;
    Wait(2);
    // The leading D is left from the background frame. Two frames after the return add just one P
    // and one D, and the frame counter likewise moves by one.
    EXPECT_EQ(screen.calls, "DPD") << "the second frame only rebuilds";
    EXPECT_EQ(g_ProcTimer, timer + 1);
    EXPECT_EQ(g_ImgBuffState, IB_NORMAL);
    EXPECT_EQ(g_bSetImgBuffer, 1);
}

// Moves and releases still pass while a request or a pop-up holds back the touch down, so a
// gesture that began earlier gets its end.
TEST_F(Frame, OnlyTouchDownsAreHeldBackByRequestsAndPopups) {
    const auto gesture = [this] {
        screen.touches.clear();
        TouchDown({10, 20}, 3);
        TouchMove({11, 21}, 3);
        TouchUp({12, 640}, 3);
        return screen.touches;
    };
    const SeenTouch down{TouchPhase::Began, {10, 20}, 3};
    const SeenTouch move{TouchPhase::Moved, {11, 21}, 3};
    const SeenTouch up{TouchPhase::Ended, {12, 640}, 3};

    EXPECT_THAT(gesture(), ElementsAre(down, move, up));
    g_HttpCtrl->SendCheckTutorial();
    EXPECT_THAT(gesture(), ElementsAre(move, up));
    // The request is still waiting here. Marking the queue silent is enough to let touch downs
    // through again.
    g_HttpCtrl->silent = 1;
    EXPECT_THAT(gesture(), ElementsAre(down, move, up));
    ShowTextPopup(PK_NOTICE, "", "Hello");
    EXPECT_THAT(gesture(), ElementsAre(move, up));

    screen.touches.clear();
    Tap({569, 410});
    EXPECT_THAT(screen.touches, IsEmpty()) << "the pop-up's button keeps the whole gesture";
}

TEST_F(Frame, TheLogoWaitsForItsSixtyFramesAndForTheVersion) {
    Launch();
    g_VersionChecked = 1;
    Wait(59);
    EXPECT_EQ(g_ProcState, PS_LOGO);
    Wait();
    EXPECT_EQ(g_ProcState, PS_TITLE);

    // The new launch has no checked version, so even 200 frames do not leave the logo.
    Launch();
    Wait(200);
    EXPECT_TRUE(IsCurrent<CLogo>());
}

TEST_F(Frame, ARelaunchStartsAfresh) {
    // The values differ from the starting ones, so a field that the relaunch forgets would show.
    g_UserCode = 7;
    g_DungeonKey = 3;
    g_Inventory->heroCapacity = 90;
    Relaunch();
    EXPECT_EQ(g_UserCode, -1);
    EXPECT_EQ(g_DungeonKey, 200);
    EXPECT_EQ(g_Inventory->heroCapacity, 50);
}

using TextBox = GameTest;

TEST_F(TextBox, OnlyANonEmptyEntryIsPostedAndClosed) {
    SetEditEnable(true, ED_NICKNAME, 0);
    // Finishing an empty entry posts nothing and leaves the edit type set, so the entry stays
    // open.
    textBox.Finish();
    EXPECT_THAT(screen.messages, IsEmpty());
    EXPECT_EQ(g_EditType, ED_NICKNAME);

    SetEditEnable(true, ED_NICKNAME, 0);
    textBox.Insert("불씨");
    textBox.Finish();
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_EDIT_DONE, ED_NICKNAME, 1}));
    EXPECT_EQ(g_strEdit.view(), "불씨");
    EXPECT_EQ(g_EditType, ED_NONE);

    // With 1 as the last argument the field opens on the text already there, whereas 0 starts it
    // empty.
    SetEditEnable(true, ED_CHAT, 1);
    EXPECT_EQ(textBox.Text(), "불씨");
    textBox.Insert(std::string(200, 'x'));
    // The limit counts characters, not bytes: two Korean characters of three bytes each leave room
    // for 88 more, which makes 94 bytes.
    EXPECT_EQ(g_strEdit.size(), 6 + 88) << "90 characters";
}

TEST_F(TextBox, AnUnfinishedPasswordIsMaskedAndStaysOutOfTheNextField) {
    SetEditEnable(true, ED_LOGIN_PASSWORD, 0);
    textBox.Insert("secret");
    EXPECT_TRUE(textBox.IsMasked());
    SetEditEnable(true, ED_LOGIN_EMAIL, 0);
    textBox.Insert("a");
    EXPECT_FALSE(textBox.IsMasked());
    EXPECT_EQ(g_strEdit.view(), "a");
}

using Sounds = GameTest;

TEST_F(Sounds, ObeyTheOptionsAndIgnoreSlotsThatDoNotExist) {
    g_Sound->Load(SND_MUSIC, "bgm_lobby");
    g_Sound->Load(80, "win");
    // Slot -1 lies below the range, 80 lies past its end although a load was tried there, and
    // SND_WIN exists but holds no sound.
    for (const int slot : {-1, 80, int{SND_WIN}}) g_Sound->Play(slot, false);
    EXPECT_EQ(audio.Played("win"), 0);

    g_GameOption[OPTION_MUSIC] = 0;
    g_Sound->Play(SND_MUSIC, true);
    // Resuming must not start the music either while its option is off.
    g_Util->SetResume();
    g_Sound->Play(SND_CLICK, false);
    g_GameOption[OPTION_EFFECTS] = 0;
    g_Sound->Play(SND_CLICK, false);
    EXPECT_EQ(audio.music, "");
    EXPECT_EQ(audio.Played("click"), 1);
}

using HostBridge = GameTest;

TEST_F(HostBridge, TheCountryChoosesTheLanguage) {
    // KR is matched in any case, but of the language codes only the lower-case ko counts.
    for (const auto& [country, english] : {std::pair{"KR", 0}, {"ko", 0}, {"Kr", 0}, {"KO", 1}, {"US", 1}, {"", 1}}) {
        host.country = country;
        // Set anew in each round, so that a 0 from the country before cannot pass for an answer.
        g_English = 1;
        g_JniCtrl->GetPhoneInfo();
        EXPECT_EQ(g_English, english) << country;
    }
}

TEST_F(HostBridge, TheLobbyAdvertisementPaysDiamondsAndStartsItsWait) {
    g_UserCode = 5;
    g_AdType = AD_DIAMONDS;
    host::startAD();
    EXPECT_EQ(g_bPause, 1);
    host::endAD();
    EXPECT_EQ(g_bPause, 0);
    EXPECT_EQ(g_AdWaitTime, g_Util->GetCurTimeLong());
    EXPECT_EQ(g_PopupCtrl->Top()->amount, 3);
    // The second request carries the start of the wait in parts: years since 1900, the month
    // counted from 0, the day, the hour, and the seconds within the hour. 125, 4, 14, 12 and 0 are
    // noon on 14 May 2025.
    EXPECT_THAT(AnswerAll(), ElementsAre(StartsWith("cmd6002?user_seq=5&diamond=3"),
                                         "cmdA002?user_seq=5&battle_type=10&tessarin_01=1&tessarin_02=125&tessarin_03=4"
                                         "&tessarin_04=14&tessarin_05=12&tessarin_06=0"));
}

TEST_F(HostBridge, APrizeIsDoubledOnceAndOnlyWhenWatched) {
    g_AdType = AD_DOUBLE_REWARD;
    g_GetRewardItem = ITEM_GRADE_MATERIAL;
    g_AdRewardCnt = 4;
    // Skipping pays nothing but leaves the prize waiting. The first endAD then pays the 4 pieces,
    // and the second finds nothing left to pay.
    host::SkippAd();
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_GRADE_MATERIAL), 0);
    host::endAD();
    host::endAD();
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_GRADE_MATERIAL), 4);
}

TEST_F(HostBridge, AnAccountDeliveredTwiceIsCheckedOnce) {
    for (int i = 0; i < 2; ++i) {
        host::SendGooglInfo("g-1", "Name");
        Wait();
    }
    // Both deliveries reach the screen as messages, yet just one login check is queued.
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_GOOGLE_ACCOUNT}, Mess{SM_GOOGLE_ACCOUNT}));
    EXPECT_THAT(AnswerAll(R"({"result":"1","user_seq":"0"})"), ElementsAre("cmd0003?login_key=g-1&sns_kind=1"));
}

TEST_F(HostBridge, ALateSignInPollLeavesAKnownPlayerAlone) {
    host.account = "g-1";
    g_CheckLogin = 1;
    g_JniCtrl->GoogleLogin();
    g_ProcTimer = 1;
    // The start is already complete, so the poll that falls within these frames may clear its own
    // flag but must not move the start state or the tutorial page.
    g_StartReady = START_READY;
    Wait(2 * FIXFRAME);
    EXPECT_EQ(g_CheckLogin, 0);
    EXPECT_EQ(g_StartReady, START_READY);
    EXPECT_EQ(g_TutorialPage, TUTORIAL_UNKNOWN);
}

TEST_F(HostBridge, AFailedSignInToastsAndLongTextsAreCutBetweenCharacters) {
    host::SendConnectError();
    // The last character takes three bytes, 101 in all. The cut would fall inside it, so it goes
    // as a whole.
    g_JniCtrl->ShowToast(std::string(98, 'a') + "가");
    EXPECT_THAT(host.toasts, ElementsAre("Please Check Your Network", std::string(98, 'a')));
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_CONNECT_ERROR, 6}));
}

}  // namespace
