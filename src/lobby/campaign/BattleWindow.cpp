/*
 * Runs the campaign window's main view and routes drawing, touches and button ids to the views
 * laid over it. The field mode picks the view, and the main view is drawn beneath each of the
 * others. A touch comes in two halves: TouchIn() records where the press began, and TouchOut()
 * compares that with the release to tell a tap from a drag. The player's choice lives in
 * g_Difficult, g_WorldIdx and g_Stage, which both drawing and StartBattle() read. Load() has to
 * precede Draw(), since it makes the digits of the stage numbers, and Create() makes the controls.
 */
#include "lobby/campaign/BattleWindow.h"

#include <algorithm>

#include "core/Timers.h"
#include "frames/explore.h"
#include "frames/explore_t.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "frames/share2_t.h"
#include "lobby/Lobby.h"
#include "lobby/tutorial/TutorialState.h"
#include "lobby/widgets/Counters.h"
#include "lobby/widgets/HeroStrip.h"
#include "server/Battles.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

namespace {

constexpr int kMaxKeys = 200;

constexpr Rect kStageStrip{109, 500, 920, 100};
constexpr int kStagePitch = 200;
constexpr int kStagesInView = 5;
// The scroll offset falls from 0 to -kStageRange, where the last five stages are in view.
constexpr int kStageRange = (kStagesPerWorld - kStagesInView) * kStagePitch;
// Where the first stage takes a tap
constexpr int kStageTop = 506;
// Unscrolled, stage 3 lies 400 further right and so takes taps from x 526 to 615.
constexpr int kStageLeft = 126;
constexpr int kStageRight = 215;

// Button and caption are both placed at kCentre, so where a pair appears on screen comes from the
// frames themselves.
constexpr ButtonDef Captioned(int id, int button, int caption) {
    return {id, kCentre, {SPR_EXPLORE, button}, {SPR_EXPLORE_T, caption}};
}

constexpr ButtonDef kButtons[] = {
    Captioned(UI_CAMPAIGN_COLLECT, explore::kCollectButton, explore_t::kCollectCaption),
    Captioned(UI_CAMPAIGN_READY, explore::kReadyButton, explore_t::kReadyCaption),
    Captioned(UI_CAMPAIGN_FAST_PARTY, explore::kIdlePartyButton, explore_t::kIdlePartyCaption),
    Captioned(UI_CAMPAIGN_HEROES, explore::kHeroesButton, explore_t::kHeroesCaption),
    Captioned(UI_CAMPAIGN_MAP, explore::kMapButton, explore_t::kMapCaption),
    Captioned(UI_CAMPAIGN_AUTO, explore::kIdleButton, explore_t::kIdleCaption),
    {UI_CAMPAIGN_CLOSE, {1029, 70}, {SPR_SHARE, share::kClose}},
};
// Stands apart from kButtons so that DrawMainView() can draw it after the key counter.
constexpr ButtonDef kBuyKeyButton{UI_CAMPAIGN_BUY_KEY, {379, 372}, {SPR_SHARE, share::kBuyKey}};

void DrawSelectedWorld() {
    constexpr float kSceneryScale = 1.4F;
    constexpr Point kNameAsTitle{948, -105};
    // Worlds count from 1, their frames from 0. The clamp keeps the frame index in range: a
    // g_WorldIdx of 0 shows the first world.
    const int world = std::clamp(g_WorldIdx, 1, kWorlds) - 1;
    g_Grp->SpriteBlt3(SPR_EXPLORE, explore::kScenery + world, 569, 258, kSceneryScale, kSceneryScale);
    DrawFrame(SPR_EXPLORE_T, explore_t::kWorldName + world, kNameAsTitle);
    DrawFrame(SPR_EXPLORE_T, explore_t::kDifficultyTag + std::clamp(g_Difficult, 0, kDifficulties - 1));
}

// The drawing order matters: an open stage's frame lies under the number, a closed stage's frame
// over the number and the boss mark. The offset is the distance from the first stage's unscrolled
// place.
void DrawStage(int stage, bool open, int offset) {
    const Point shift{offset, 0};
    if (open) DrawFrame(SPR_EXPLORE, explore::kOpenStage, kCentre + shift);
    DrawNumber(NUM_STAGE, g_WorldIdx, Point{159, 550} + shift, ALIGN_RIGHT);
    DrawFrame(SPR_EXPLORE, explore::kDash, Point{169, 550} + shift);
    DrawNumber(NUM_STAGE, stage, Point{179, 550} + shift, ALIGN_LEFT);
    if (stage == kStagesPerWorld) DrawFrame(SPR_EXPLORE, explore::kBossStage, kCentre + shift);
    if (!open) DrawFrame(SPR_EXPLORE, explore::kClosedStage, kCentre + shift);
    if (stage != g_Stage) return;
    DrawFrame(SPR_EXPLORE, explore::kSelectedStage, kCentre + shift);
    // The wheel turns 10 degrees a tick and comes round after 36 ticks: at g_ProcTimer 40 it
    // stands at 40 degrees.
    g_Grp->rotation = g_ProcTimer % 36 * 10;
    DrawFrame(SPR_EXPLORE, explore::kSelectionWheel, Point{171, 552} + shift);
}

}  // namespace

// A negative entry is an empty position; 0 is a real hero.
bool CBattleWindow::IsEmpty(std::span<const int32_t> party) {
    return std::ranges::all_of(party, [](int hero) { return hero < 0; });
}

void CBattleWindow::ShowEmptyParty() { ShowNotice({SPR_EXPLORE_T, explore_t::kEmptyParty}); }

// Difficulty counts from 0, world and stage from 1. The range checks come first and guard the
// indexing, so a world or stage that does not exist gives false. World 2, stage 1 is read at index
// kStagesPerWorld.
bool CBattleWindow::IsStageOpen(int difficulty, int world, int stage) {
    return HasIndex(g_ClearStage, difficulty) && InRange(world, 1, kWorlds) && InRange(stage, 1, kStagesPerWorld) &&
           g_ClearStage[difficulty][(world - 1) * kStagesPerWorld + stage - 1] == 1;
}

// Counted through all worlds, from 1, as the stage files are.
int CBattleWindow::SelectedStageNumber() { return (g_WorldIdx - 1) * kStagesPerWorld + g_Stage; }

void CBattleWindow::Load() {
    g_Grp->CreateNumber(NUM_STAGE, SPR_EXPLORE, explore::kDigits);
    mode = CV_MAIN;
    stripAttacker = 0;
    stripTimer = 0;
    SetAutoBattle();
}

void CBattleWindow::Create(int /*unused*/) {
    open = true;
    SetAutoBattle();
    for (int position = 0; position < kFastPartySize; ++position) PlaceIdleHero(position);
    PlaceIdleEnemy();

    ui.CreateButtons(kButtons);
    ui.CreateButton(kBuyKeyButton);
    // Collecting restarts the server's count, which would begin an idle battle that has no party.
    ui.SetEnable(UI_CAMPAIGN_COLLECT, g_bAutoPlay);
    ui.CreateScroll(UI_CAMPAIGN_STAGES, kStageStrip, AXIS_X, kStageRange);
    CreateHeroStrip(ui, UI_CAMPAIGN_HERO_STRIP, g_Inventory->heroCount);

    // Needs the scroll of the stages created above, because it also moves that scroll.
    SelectNewestStage();
    // A g_Stage still at 0 means that this world has no open stage, so its first one is marked
    // open to give the player something to tap.
    if (g_Stage == 0 && HasIndex(g_ClearStage, g_Difficult) && InRange(g_WorldIdx, 1, kWorlds)) {
        g_ClearStage[g_Difficult][(g_WorldIdx - 1) * kStagesPerWorld] = 1;
    }
}

void CBattleWindow::Destroy() {
    open = false;
    // Relies on the order of the enum: the ids between these two include the controls of the map,
    // the idle panel and the party views.
    ui.DestroyRange(UI_CAMPAIGN_CLOSE, UI_CAMPAIGN_FAST_PARTY_CLOSE);
}

// The world's highest open stage, brought into view.
void CBattleWindow::SelectNewestStage() {
    // Does not stop at a closed stage, so the highest open one wins. With none open, g_Stage keeps
    // its old value.
    for (int candidate = 1; candidate <= kStagesPerWorld; ++candidate) {
        if (IsStageOpen(g_Difficult, g_WorldIdx, candidate)) g_Stage = candidate;
    }
    // Stages 1 to 5 show at the start of the strip; from stage 6 on it is scrolled to its far end.
    ui.SetSlingPos(UI_CAMPAIGN_STAGES, AXIS_X, g_Stage > kStagesInView ? -kStageRange : 0);
}

void CBattleWindow::Process() {
    ui.Process();
    // Called in every mode, so opening a view does not by itself halt the idle battle.
    ProcessIdleBattle();
}

void CBattleWindow::Draw() {
    DrawMainView();
    switch (mode) {
        case CV_FAST_PARTY: return DrawFastParty();
        case CV_AUTO: return DrawIdlePanel();
        case CV_MAP: return DrawMap();
        case CV_READY: return DrawMainParty();
        default: return;
    }
}

void CBattleWindow::DrawMainView() {
    DimScreen();
    DrawFrames(SPR_EXPLORE, {explore::kBoard, explore::kStageRoad});
    DrawSelectedWorld();
    DrawFrame(SPR_EXPLORE, explore::kEarnings);
    DrawNumber(NUM_UI1, g_GetAutoGold, {679, 144});
    DrawNumber(NUM_UI1, g_GetAutoMagicStone, {839, 144});
    DrawIdleBattle();
    DrawStages();
    ui.DrawButtons(kButtons);
    DrawKeyCounter(share2::kCampaignKey, g_DungeonKey, kMaxKeys);
    ui.Draw(UI_CAMPAIGN_BUY_KEY);
}

void CBattleWindow::DrawStages() {
    const ClipScope clip(kStageStrip);
    const int scroll = ui.ScrollOffset(UI_CAMPAIGN_STAGES);
    for (int number = 1; number <= kStagesPerWorld; ++number) {
        DrawStage(number, IsStageOpen(g_Difficult, g_WorldIdx, number), scroll + kStagePitch * (number - 1));
    }
}

// An open view passes the touch to its own controls by id, so the main view's buttons, which still
// exist beneath it, do not react.
void CBattleWindow::TouchIn(int x, int y) {
    switch (mode) {
        case CV_FAST_PARTY: return TouchFastParty(x, y);
        case CV_AUTO: ui.TouchIn({UI_CAMPAIGN_AUTO_CLOSE, UI_CAMPAIGN_AUTO_START}, x, y); return;
        case CV_MAP: return TouchMap(x, y);
        case CV_READY: return TouchMainParty(x, y);
        default:
            if (y >= kStageTop) touchX = x;
            ui.TouchIn(x, y);
    }
}

void CBattleWindow::TouchOut(int x, int y) {
    ui.TouchOut(x, y);
    if (mode == CV_MAIN && y >= kStageTop && IsTap(touchX, x)) TapStage(x);
    if (mode == CV_MAP && IsTap(touchX, x)) TapWorld(x, y);
    if (stripTouchX >= 0 && IsOnStrip(x, y) && IsTap(stripTouchX, x)) TapHeroStrip(x);
    // Forgets the press once the tests above have used it. At -1 the hero strip ignores a release
    // that no press on it began, and 1 lies well left of the first stage's tap area at 126.
    stripTouchX = -1;
    touchX = 1;
}

void CBattleWindow::TapStage(int x) {
    // While a script awaits a control, taps leave the chosen stage as it is.
    if (ScriptAwaitsControl()) return;
    for (int number = 1; number <= kStagesPerWorld; ++number) {
        const int offset = ui.ScrollOffset(UI_CAMPAIGN_STAGES) + kStagePitch * (number - 1);
        // Taking off the offset moves the tap into the first stage's place: at scroll -200, x 350
        // is 150 for stage 3, which is a hit.
        if (InRange(x - offset, kStageLeft, kStageRight) && IsStageOpen(g_Difficult, g_WorldIdx, number)) {
            g_Stage = number;
        }
    }
}

// Answers whether the id is handled here, which is true even when the action is refused, as with
// an empty party.
bool CBattleWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_CAMPAIGN: lobby.OpenWindow(LW_CAMPAIGN); break;
        // Closing is a request left in lobby.deleteCode. The window's controls are not destroyed
        // while their own click is being handled.
        case UI_CAMPAIGN_CLOSE: lobby.deleteCode = CLOSE_CAMPAIGN; break;
        case UI_CAMPAIGN_HEROES: lobby.deleteCode = CLOSE_CAMPAIGN_FOR_HERO; break;
        case UI_CAMPAIGN_FAST_PARTY: SetTeamSetting(); break;
        case UI_CAMPAIGN_FAST_PARTY_CLOSE: SetTeamExit(); break;
        case UI_CAMPAIGN_MAP: SetMap(); break;
        case UI_CAMPAIGN_MAP_CLOSE: ExitMap(); break;
        case UI_CAMPAIGN_READY: SetReady(); break;
        case UI_CAMPAIGN_READY_CLOSE: ExitReady(); break;
        case UI_CAMPAIGN_START: StartBattle(); break;
        case UI_CAMPAIGN_COLLECT: GetReward(); break;
        case UI_CAMPAIGN_AUTO: SetGetInfo(); break;
        case UI_CAMPAIGN_AUTO_CLOSE: DestroyGetInfo(); break;
        case UI_CAMPAIGN_AUTO_START:
            // Starting needs at least one hero. Without one the notice shows and the panel stays
            // open.
            if (IsEmpty(FastParty())) {
                ShowEmptyParty();
                break;
            }
            StartAuto();
            DestroyGetInfo();
            break;
        case UI_CAMPAIGN_BUY_KEY:
            ShowPopup(PK_BUY_DUNGEON_KEY, {SPR_SHARE2_T, share2_t::kBuyKey}, PT_YESNO, ITEM_DUNGEON_KEY);
            break;
        default: return false;
    }
    return true;
}
