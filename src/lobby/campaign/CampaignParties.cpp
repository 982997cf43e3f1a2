// The campaign window's two party views. A hero has one duty: the main party, the fast party or a building.

#include <algorithm>

#include "battle/Game.h"
#include "battle/UnitCtrl.h"
#include "core/Timers.h"
#include "frames/explore.h"
#include "frames/explore_t.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "lobby/campaign/BattleWindow.h"
#include "lobby/widgets/Formation.h"
#include "lobby/widgets/HeroOrder.h"
#include "lobby/widgets/HeroStrip.h"
#include "server/Account.h"
#include "server/Battles.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

namespace {

constexpr ButtonDef kFastPartyClose{UI_CAMPAIGN_FAST_PARTY_CLOSE, {929, 60}, {SPR_SHARE, share::kClose}};
constexpr ButtonDef kReadyButtons[] = {
    {UI_CAMPAIGN_START, kCentre, {SPR_EXPLORE, explore::kStartButton}, {SPR_EXPLORE_T, explore_t::kStartCaption}},
    {UI_CAMPAIGN_READY_CLOSE, {929, 60}, {SPR_SHARE, share::kClose}},
};

constexpr int kStandPitch = 240;
constexpr Point StandFeet(int position) { return {329 + kStandPitch * position, 330}; }
// The boxes are 237 wide at a pitch of 240, so neighbours do not overlap and a tap hits one stand
// at most: position 1 starts at x 444, position 2 at 684.
constexpr Rect StandBox(int position) { return {204 + kStandPitch * position, 119, 237, 237}; }

constexpr int kFormationTop = 102;

// A member leaves; a free hero takes the first empty position, which is answered. -1 when nobody joined.
int ToggleMember(std::span<int32_t> party, int hero) {
    // The order counts. A member is taken out by LeaveParty() and the other calls are skipped; a
    // hero who was not in this party must pass IsBusy() before joining, which keeps each hero to
    // one duty.
    return LeaveParty(party, hero) || IsBusy(hero) ? -1 : JoinParty(party, hero);
}

void DrawPartyBoard() {
    DimScreen();
    DrawPanel(share::kWoodPanel, {569, 270}, {800, 480});
    DrawBar(share::kTitleBar, {569, 270}, {782, 476});
}

void DrawStand(int position, int hero) {
    const Point feet = StandFeet(position);
    const _INVENHERO* row = g_Inventory->Hero(hero);
    // An empty position holds -1, for which there is no hero row.
    if (row == nullptr) return DrawFrame(SPR_EXPLORE, explore::kEmptyStand, feet);
    // The stands borrow the units of the idle battle, indexed by position, and move them here on
    // each draw. SetTeamExit() puts their x back.
    g_UnitCtrl->units[position].MoveTo(feet);
    g_UnitCtrl->Draw(position, kOpaque, 0);
    DrawLargeStars(TotalGrade(hero), {feet.x - 6, 144});
    const Point plate{feet.x - 6, 337};
    DrawFrame(SPR_EXPLORE, explore::kLevelPlate, plate);
    DrawFrame(SPR_EXPLORE_T, explore_t::kLevelCaption, plate);
    DrawNumber(NUM_UI0, row->level, plate, ALIGN_LEFT);
}

}  // namespace

void CBattleWindow::SetTeamSetting() {
    mode = CV_FAST_PARTY;
    ui.CreateButton(kFastPartyClose);
}

// While the idle battle runs, an empty party is refused and the view stays open. If it is not
// running, an empty party just closes the view, and a filled one goes straight on to SetGetInfo(),
// the same call the idle button makes.
void CBattleWindow::SetTeamExit() {
    const bool empty = IsEmpty(FastParty());
    if (g_bAutoPlay != 0 && empty) return ShowEmptyParty();
    mode = CV_MAIN;
    ui.Destroy(UI_CAMPAIGN_FAST_PARTY_CLOSE);
    // Undoes the move that DrawStand() made, or the heroes would fight from where the stands were.
    for (int position = 0; position < kFastPartySize; ++position) g_UnitCtrl->units[position].x = StripHome(position).x;
    g_HttpCtrl->UpdateFastParty();
    if (g_bAutoPlay != 0 || empty) return;
    SetAutoBattle();
    SetGetInfo();
}

void CBattleWindow::SetReady() {
    mode = CV_READY;
    ui.CreateButtons(kReadyButtons);
    if (g_bUpdateAllow == 0) {  // the tutorial fights with the first two heroes
        // Overwrites the first two positions. TouchMainParty() ignores the strip and the formation
        // in this state, so the player cannot change them.
        g_Inventory->party[0] = 0;
        g_Inventory->party[1] = 1;
    }
    // Fills sortedHeroes, which the hero strip uses in this view for both drawing and taps.
    SetSort();
}

void CBattleWindow::ExitReady() {
    // The view cannot be closed with nobody in the main party. Once it closes, the party is sent
    // to the server.
    if (IsEmpty(g_Inventory->party)) return ShowEmptyParty();
    mode = CV_MAIN;
    ui.DestroyButtons(kReadyButtons);
    g_HttpCtrl->UpdateMainParty();
}

void CBattleWindow::SetSort() { OrderForParty(sortedHeroes); }

// Both refusals come before anything is sent, so a missing party or key leaves the view and the
// server untouched.
void CBattleWindow::StartBattle() {
    if (IsEmpty(g_Inventory->party)) return ShowEmptyParty();
    if (g_DungeonKey < 1) return ShowNotice({SPR_SHARE2_T, share2_t::kNoKey}, ITEM_DUNGEON_KEY);
    // Sent ahead of the start request, so that the battle is asked for with the party shown on
    // screen.
    g_HttpCtrl->UpdateMainParty();
    // The request counts difficulties from 1, while g_Difficult counts from 0.
    g_HttpCtrl->SendStartBattle(RB_CAMPAIGN, g_WorldIdx * kStagesPerWorld + g_Stage, g_Difficult + 1);
    g_HttpCtrl->SetAchieve(ACH_CAMPAIGN, 1);
    // The battle's index and state are set before SetProcess() switches to the battle.
    g_SelectBattleIdx = SelectedStageNumber();
    g_BattleState = BS_CAMPAIGN;
    SetProcess(PS_BATTLE);
}

void CBattleWindow::TouchFastParty(int x, int y) {
    ui.TouchIn({UI_CAMPAIGN_HERO_STRIP, UI_CAMPAIGN_FAST_PARTY_CLOSE}, x, y);
    // Only noted here; TouchOut() calls TapHeroStrip() if the touch ends as a tap. A press on a
    // stand empties it at once.
    if (IsOnStrip(x, y)) stripTouchX = x;
    for (int position = 0; position < kFastPartySize; ++position) {
        if (StandBox(position).Contains(x, y)) FastParty()[position] = -1;
    }
}

void CBattleWindow::TouchMainParty(int x, int y) {
    ui.TouchIn({UI_CAMPAIGN_HERO_STRIP, UI_CAMPAIGN_READY_CLOSE, UI_CAMPAIGN_START}, x, y);
    // In the tutorial only the controls above respond. stripTouchX stays at -1, so TouchOut()
    // passes over the strip as well.
    if (g_bUpdateAllow == 0) return;
    if (IsOnStrip(x, y)) stripTouchX = x;
    TouchFormation(g_Inventory->party, kFormationTop, x, y);
}

// A card's place means different things in the two views: in the main party's it is an index into
// sortedHeroes, in the fast party's it is the hero itself. DrawHeroStrip() has to use the same
// mapping, or a tap would pick another hero than the one shown.
void CBattleWindow::TapHeroStrip(int x) {
    const int place = StripCardAt(x, ui.ScrollOffset(UI_CAMPAIGN_HERO_STRIP), g_Inventory->heroCount);
    if (place < 0) return;
    if (mode == CV_READY) ToggleMember(g_Inventory->party, sortedHeroes[place]);
    if (mode != CV_FAST_PARTY) return;
    // A hero who has joined needs a unit at that position, which DrawStand() then draws. Nothing
    // is placed when the tap removed a member or the hero was busy.
    if (const int position = ToggleMember(FastParty(), place); position >= 0) PlaceIdleHero(position);
}

void CBattleWindow::DrawFastParty() {
    DrawPartyBoard();
    DrawFrames(SPR_EXPLORE, {explore::kStands, explore::kTotalPlate});
    DrawFrames(SPR_EXPLORE_T, {explore_t::kIdlePartyTitle, explore_t::kIdlePartyNotes});
    for (int position = 0; position < kFastPartySize; ++position) DrawStand(position, FastParty()[position]);
    DrawNumber(NUM_UI1, IdlePartyINT(), {389, 380});
    DrawHeroStrip();
    ui.Draw(UI_CAMPAIGN_FAST_PARTY_CLOSE);
}

void CBattleWindow::DrawMainParty() {
    DrawPartyBoard();
    DrawFormation(g_Inventory->party, kFormationTop);
    DrawFrame(SPR_EXPLORE_T, explore_t::kPartyTitle, {569, 318});
    DrawFrames(SPR_EXPLORE_T, {explore_t::kPartyNotes, explore_t::kKeyCost});
    DrawHeroStrip();
    ui.DrawButtons(kReadyButtons);
}

void CBattleWindow::DrawHeroStrip() const {
    DrawStripBoard();
    ForEachStripCard(ui.ScrollOffset(UI_CAMPAIGN_HERO_STRIP), g_Inventory->heroCount, [this](int place, Point card) {
        const int hero = mode == CV_READY ? sortedHeroes[place] : place;
        DrawHeroCard(hero, card);
        // The check mark goes to members of the party being edited. Other heroes go to
        // DrawDutyMark(), so a member of the fast party gets no check mark in the main party's
        // view.
        if (mode == CV_READY ? IsInMainParty(hero) : IsInFastParty(hero)) {
            DrawCheckMark(card);
        } else {
            DrawDutyMark(hero, card);
        }
    });
}
