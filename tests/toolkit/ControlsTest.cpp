/*
 * Checks buttons, scroll areas and pop-ups by sending touches to a launched game and counting
 * frames. Controls forwards the recording screen's frames and touches to a control table of its
 * own, whose messages come back to that screen. Popups works on the game's shared pop-up stack and
 * passes button messages on to it, collecting the answers. Timing is part of what is checked,
 * since a button fires some frames after its release.
 */
#include "core/JniCtrl.h"
#include "core/TextEntry.h"
#include "frames/share_t.h"
#include "toolkit/Notices.h"
#include "toolkit/TestSheet.h"

namespace {

using platform::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

// A screen with one control table, which is handed every touch.
class Controls : public SheetTest {
public:
    static constexpr int kButton = 7;
    static constexpr int kList = 8;

    Controls() {
        ui.CreateButton({kButton, {100, 100}, {kSlot, kTile}});  // x 90 to 130, y 80 to 110
        screen.onProcess = [this] { ui.Process(); };
        screen.onDraw = [this] { ui.Draw(); };
        screen.onTouch = [this](const SeenTouch& touch) {
            if (touch.phase == TouchPhase::Began) ui.TouchIn(touch.at.x, touch.at.y);
            if (touch.phase == TouchPhase::Moved) ui.TouchMove(touch.at.x, touch.at.y);
            // A release by id reaches the list alone, while the other form is offered to the whole
            // table. The two follow different rules for a fling.
            if (touch.phase == TouchPhase::Ended && releaseById) ui.TouchOut(kList, touch.at.x, touch.at.y);
            if (touch.phase == TouchPhase::Ended && !releaseById) ui.TouchOut(touch.at.x, touch.at.y);
        };
    }

    bool Fires(Point at) {
        // Clears earlier messages so that only this tap can count.
        screen.messages.clear();
        Tap(at);
        return !screen.messages.empty();
    }

    // A vertical gesture through these heights, released with its last move.
    void Swipe(std::initializer_list<int> heights) {
        TouchDown({500, *heights.begin()});
        for (const int y : std::span(heights).subspan(1)) TouchMove({500, y});
        // The release repeats the last height and so adds no movement: {400, 390, 387} goes down
        // at 400, moves to 390 and 387, and lifts at 387.
        TouchUp({500, *std::rbegin(heights)});
    }

    std::vector<int> Positions(int frames) {
        std::vector<int> positions;
        for (int i = 0; i < frames; ++i) {
            // Each value is read after its frame has run, so the first one already includes a
            // frame of motion.
            Wait();
            positions.push_back(ui.ScrollOffset(kList));
        }
        return positions;
    }

    CUICtrl ui;
    bool releaseById = false;
};

TEST_F(Controls, AHeldButtonFiresInTheThirdFrameAfterItsRelease) {
    TouchDown({100, 100});
    Wait(5);
    EXPECT_FLOAT_EQ(ui.GetSize(kButton), 0.92F);
    TouchUp({100, 100});
    // Two frames pass without a message and the third brings it. The click sound is played once
    // over the whole press.
    Wait(2);
    EXPECT_THAT(screen.messages, IsEmpty());
    Wait();
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_CONTROL, kButton, 2}));
    EXPECT_EQ(audio.Played("click"), 1);
}

TEST_F(Controls, TheHitAreaIsTheInsideOfTheFrameWithinTheClickArea) {
    EXPECT_TRUE(Fires({91, 81}));
    EXPECT_TRUE(Fires({129, 109}));
    // The frame's own edges do not count: x 90 and y 110 miss, while 91 and 109 hit.
    EXPECT_FALSE(Fires({90, 100}));
    EXPECT_FALSE(Fires({100, 110}));
    // The click area narrows the frame further, and its far edge does count: x 100 hits and 101
    // misses.
    ui.SetClickArea(kButton, 0, 0, 100, 100);
    EXPECT_TRUE(Fires({100, 100}));
    EXPECT_FALSE(Fires({101, 100}));
    ui.SetEnable(kButton, 0);
    EXPECT_FALSE(Fires({100, 100}));
    ui.SetEnable(kButton, 1);
    ui.SetShow(kButton, 0);
    EXPECT_FALSE(Fires({100, 100}));
}

TEST_F(Controls, SlidingOffAbandonsThePressForGood) {
    TouchDown({100, 100});
    TouchMove({200, 100});
    // Coming back over the button before the release does not revive the press.
    TouchMove({100, 100});
    TouchUp({100, 100});
    Wait(5);
    EXPECT_THAT(screen.messages, IsEmpty());
}

TEST_F(Controls, OverlappingButtonsAllFireUnlessTheFirstDestroysTheNext) {
    ui.CreateButton({9, {100, 100}, {kSlot, kTile}});
    Tap({100, 100});
    EXPECT_EQ(screen.messages.size(), 2);

    screen.messages.clear();
    // The first button's message removes both controls while the table is still working through
    // the release, so the second must not fire.
    screen.onMessage = [this](const Mess&) { ui.Destroy({kButton, 9}); };
    Tap({100, 100});
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_CONTROL, kButton, 2}));
}

TEST_F(Controls, ARecreatedControlKeepsOnlyItsMainImage) {
    ui.SetSecondImage(kButton, kSlot, kBlackSquare);
    // Create is given no picture, yet the button can still be hit at its new place: the main image
    // was kept and only the second one reset to -1.
    ui.Create(CT_BUTTON, kButton, 300, 300);
    int sheet = 0;
    int frame = 0;
    ui.GetSecondImage(kButton, &sheet, &frame);
    EXPECT_EQ(sheet, -1);
    EXPECT_TRUE(Fires({300, 300}));
}

TEST_F(Controls, AFlingSlowsDownAndBouncesOffTheEnd) {
    ui.CreateScroll(kList, {400, 100, 200, 400}, AXIS_Y, 150);
    Swipe({400, 390, 387});
    // The drag itself gives -13 and the first fling step 50 more, making -63. The next steps are
    // 48 and 46, which overshoots the end at -150 by 7 before the list returns to it.
    EXPECT_THAT(Positions(8), ElementsAre(-63, -111, -157, -157, -150, -150, -150, -150));
}

TEST_F(Controls, ASlowDragStopsAtTheMarginAndSettlesBack) {
    // With a negative range the content is shorter than its area, so the only resting place is 0.
    ui.CreateScroll(kList, {400, 100, 200, 400}, AXIS_Y, -5);
    TouchDown({500, 200});
    TouchMove({500, 250});
    TouchMove({500, 300});
    // The finger has moved 100 points, but the list is held at 12 past its start.
    EXPECT_THAT(Positions(1), ElementsAre(12));
    TouchUp({500, 300});
    EXPECT_THAT(Positions(2), ElementsAre(0, 0));
}

TEST_F(Controls, AShortGestureDoesNotFlingOnTheLastOnesMoves) {
    ui.CreateScroll(kList, {400, 100, 200, 400}, AXIS_Y, 5000);
    Swipe({400, 300, 200});
    // Lets the first fling run out, so that any later movement comes from the second gesture.
    Wait(40);
    const int before = ui.ScrollOffset(kList);
    Swipe({400, 398});
    // A single move of 2 shifts the list by 2 and no more; the long moves of the gesture before
    // must not count towards a fling.
    EXPECT_THAT(Positions(2), ElementsAre(before - 2, before - 2));
}

TEST_F(Controls, AListReleasedByIdNeedsElevenPointsToFling) {
    releaseById = true;
    ui.CreateScroll(kList, {400, 100, 200, 400}, AXIS_Y, 5000);
    Swipe({400, 390, 380});
    // Exactly the dragged 20 points, so no fling. The last move was 10 points.
    EXPECT_THAT(Positions(1), ElementsAre(-20));
    Swipe({400, 390, 379});
    // The last move is now 11 points: -20 and the drag of 21 give -41, and the first fling step of
    // 50 brings it to -91.
    EXPECT_THAT(Positions(1), ElementsAre(-91));

    ui.Create(CT_SCROLL, kList, 400, 100, 200, 400);
    EXPECT_EQ(ui.ScrollOffset(kList), -91) << "the record outlives its control";
}

TEST_F(Controls, AnEleventhScrollAreaIsInert) {
    // Eleven ids, 20 to 30: 29 takes the tenth and last place, and 30 gets none, so it reports
    // -1000 and ignores touches.
    for (int id = 20; id <= 30; ++id) ui.CreateScroll(id, {400, 100, 200, 400}, AXIS_Y, 500);
    EXPECT_EQ(ui.GetSlingMax(29, AXIS_Y), 500);
    EXPECT_EQ(ui.GetSlingPos(30, AXIS_Y), -1000);
    EXPECT_EQ(ui.TouchIn(30, 500, 300), 0);
}

class Popups : public GameTest {
public:
    static constexpr FrameRef kMessage{SPR_SHARE_T, share_t::kReward};
    static constexpr Point kYes{629, 410};
    static constexpr Point kNo{509, 410};
    static constexpr Point kOk{569, 410};

    Popups() {
        screen.onMessage = [this](const Mess& mess) {
            // Button messages have to be handed to the pop-ups by the screen; without this no
            // button would answer or close anything.
            if (mess.type == SM_CONTROL) RoutePopupButton(mess.a);
            if (mess.type == SM_POPUP_ANSWER) answers.emplace_back(mess.a, mess.b);
        };
    }

    std::vector<std::pair<int, int>> answers;
};

TEST_F(Popups, TheFirstButtonAnswersAndTheSecondCloses) {
    g_PopupCtrl->Create(PK_SELL_ITEM, "", "Sell?", "", PT_YESNO, 569, 320, -1, -1, 0, 0, 0, 24, 42);
    // The first button sends the answer but leaves the pop-up open; closing it is up to whoever
    // receives the answer. The 42 given last to Create comes back as the answer's value.
    Tap(kYes);
    EXPECT_EQ(g_PopupCtrl->top, 1);
    Tap(kNo);
    EXPECT_EQ(g_PopupCtrl->top, 0);
    EXPECT_THAT(answers, ElementsAre(std::pair(PK_SELL_ITEM, 42)));
    g_PopupCtrl->Destroy();
    EXPECT_EQ(g_PopupCtrl->top, 0);
}

TEST_F(Popups, OneThatArrivesBeforeAButtonFiresIsLeftAlone) {
    for (const Point button : {kYes, kNo}) {
        ShowPopup(PK_SELL_HERO, kMessage, PT_YESNO);
        TouchDown(button);
        TouchUp(button);
        // Arrives after the release but before the button fires, so the pending press must neither
        // answer nor close the newcomer.
        ShowTextPopup(PK_FATAL, "", "Goodbye");
        Wait(5);
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_EQ(g_PopupCtrl->Top()->kind, PK_FATAL);
    }
}

TEST_F(Popups, ClosingFromUnderneathKeepsTheUpperOneWhole) {
    ShowTextPopup(PK_NETWORK, "", "Lower");
    ShowTextPopup(PK_NETWORK, "", "Middle");
    ShowTextPopup(PK_NOTICE, "", "Upper");
    // Removes both network pop-ups from below, which moves the upper one from the third place to
    // the first. Its button must then go by UI_POPUP_FIRST.
    g_PopupCtrl->Destroy(PK_NETWORK);
    Wait();
    EXPECT_EQ(renderer.text, "Upper");
    ASSERT_EQ(Buttons().size(), 1);
    EXPECT_EQ(Press(UI_POPUP_FIRST), "");
    EXPECT_THAT(answers, ElementsAre(std::pair(PK_NOTICE, 0)));
}

TEST_F(Popups, TenAtMostAndSubjectsOutsideTheirTablesDrawNothing) {
    for (const int item : {214, 999'999, UNIT_ITEM_BASE + 153, INT32_MAX}) ShowNotice(kMessage, item, 5);
    ShowNotice({SPR_SHARE_T, kSkillBookFrame}, 30'000);
    // Four notices and the skill book make five, so the sixth pop-up here is the eleventh in all.
    // It is the PK_FATAL one, and it is turned away.
    for (int i = 0; i < 6; ++i) ShowPopup(i < 5 ? PK_NOTICE : PK_FATAL, kMessage, PT_OK);
    Wait();
    EXPECT_EQ(g_PopupCtrl->top, 10);
    EXPECT_EQ(g_PopupCtrl->Top()->kind, PK_NOTICE);
    EXPECT_EQ(renderer.text, "");
}

TEST_F(Popups, TheAmountLineOpensTheNumberEntry) {
    ShowPopup(PK_DONATE, kMessage, PT_QUANTITY, 94, 100);
    Tap({569, 330});
    EXPECT_EQ(g_EditType, ED_AMOUNT);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Popups, OnlyANoticeOffersTheAdvertisement) {
    constexpr Point kAdButton{569, 500};
    ShowNotice(kMessage);
    // The same point is tapped three times. First no reward is set, then a network pop-up covers
    // the notice, and only the third tap finds a notice on top with a reward.
    Tap(kAdButton);
    g_GetRewardItem = 61;
    ShowTextPopup(PK_NETWORK, "", "Retry");
    Tap(kAdButton);
    EXPECT_EQ(g_PopupCtrl->top, 2);
    EXPECT_EQ(host.advertisements, 0);

    g_PopupCtrl->Destroy();
    Tap(kAdButton);
    EXPECT_EQ(g_PopupCtrl->top, 0);
    EXPECT_EQ(host.advertisements, 1);
    EXPECT_EQ(g_AdType, AD_DOUBLE_REWARD);
}

}  // namespace
