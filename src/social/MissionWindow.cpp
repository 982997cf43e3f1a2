/*
 * Shows the mission rows held in g_Achiev and pays their rewards in two steps. A touch on a row's
 * button reaches Claim through OnControl, which sends the request and notes the row in
 * g_SelectAchievSlot. The reward enters the inventory when SM_ACHIEVE_PAID arrives and OnMessage
 * passes that row to GetReward. Drawing also matters to input here, because DrawRow decides which
 * claim buttons are shown.
 */
#include "social/MissionWindow.h"

#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/Numbers.h"
#include "frames/main_icon.h"
#include "frames/mission_t.h"
#include "frames/number.h"
#include "frames/option_t.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "lobby/Lobby.h"
#include "lobby/widgets/Storage.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "social/Rewards.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

DEFINE_GLOBAL(g_SelectAchievSlot);

namespace {

constexpr int kRowPitch = 100;

// The marker is the menu's button, whose hot spot is made for the menu's corner of the screen.
constexpr Point kMarkerShift{409, 270};

// Codes start at 1 and the frames at kNames, so code 3 takes the third frame. A code outside the
// known range gets the picture for an unknown mission instead of some unrelated frame.
int NameFrame(int code) {
    return InRange(code, 1, mission_t::kNamesCount) ? mission_t::kNames + code - 1 : mission_t::kUnknownMission;
}

// The answer does not say which claim it confirms, so only one may wait.
void Claim(int row) {
    const _ACHIEVDATA& mission = g_Achiev[row];
    // This test comes before the row is stored. A touch on another row while a claim waits must
    // not change g_SelectAchievSlot, or the answer would pay the wrong reward.
    if (g_HttpCtrl->IsClaimingAchieve()) return;
    // Room is checked before the request goes out, because GetReward adds the reward without
    // testing the storage again.
    if (!RewardFits(mission.rewardItem, mission.rewardAmount)) return ShowStorageFull();
    g_HttpCtrl->SendGetAchieve(mission.code);
    g_SelectAchievSlot = row;
}

void DrawProgress(const _ACHIEVDATA& mission, Point slash) {
    DrawFrame(SPR_MISSION_T, mission_t::kProgressPlate, slash);
    // The slash is drawn from its point on, so the goal starts past its width.
    DrawNumber(NUM_UI1, mission.progress, slash + Point{-2, 0}, ALIGN_RIGHT);
    DrawFrame(SPR_NUMBER, number::kFixedSlash, slash);
    DrawNumber(NUM_UI1, mission.goal, slash + Point{10, 0}, ALIGN_LEFT);
}

}  // namespace

void CMissionWindow::Load() {
    g_Grp->LoadSprite(SPR_OPTION_T, "option/option_t_k");
    g_HttpCtrl->SendCheckAchieve();
    for (int row = 0; row < kMissionRows; ++row) {
        // The rows take the ids 724 to 728. A sixth row would collide with the close button's 729,
        // so raising kMissionRows means moving that id as well.
        ui.CreateButton({UI_MISSION_CLAIM + row,
                         {519, kRowPitch * row - 78},
                         {SPR_MAIN_ICON, main_icon::kTakeButton},
                         {SPR_OPTION_T, option_t::kTake}});
        ui.SetEnable(UI_MISSION_CLAIM + row, g_Achiev[row].status == ACHIEVE_COMPLETE);
    }
    ui.CreateButton({UI_MISSION_CLOSE, {889, 40}, {SPR_SHARE, share::kClose}});
}

void CMissionWindow::Destroy() {
    g_Grp->UnloadSprite(SPR_OPTION_T);
    ui.DestroyRange(UI_MISSION_CLAIM, UI_MISSION_CLOSE);
}

void CMissionWindow::GetReward(int row) {
    // The row comes from a global and not from the message, so it is checked before it is used as
    // an index.
    if (!InRange(row, 0, kMissionRows - 1)) return;
    _ACHIEVDATA& mission = g_Achiev[row];
    g_Inventory->InsertItem(mission.rewardItem, mission.rewardAmount);
    ShowReward(mission.rewardItem, mission.rewardAmount);
    // The button is switched off and the status set to paid together. The status keeps the row
    // grey in DrawRow and the button disabled the next time Load builds it.
    ui.SetEnable(UI_MISSION_CLAIM + row, 0);
    mission.status = ACHIEVE_PAID;
}

void CMissionWindow::Draw() {
    DimScreen();
    DrawTitledBoard(680, 10, 622);
    DrawFrame(SPR_MISSION_T, mission_t::kTitle);
    DrawPanel(share::kDarkPanel, {569, 338}, {640, 516});
    for (int row = 0; row < kMissionRows; ++row) DrawRow(row);
    ui.Draw(UI_MISSION_CLOSE);
}

void CMissionWindow::DrawRow(int row) {
    const _ACHIEVDATA& mission = g_Achiev[row];
    const bool underWay = mission.status == ACHIEVE_UNDER_WAY;
    // A button takes touches while it is shown, so only one that is drawn below may be.
    ui.SetShow(UI_MISSION_CLAIM + row, !underWay && mission.code != 0);
    // An empty row leaves only after its button has been hidden above; returning earlier would
    // keep an undrawn button open to touches.
    if (mission.code == 0) return;

    const int y = 138 + kRowPitch * row;
    const Point marker = Point{308, y - 1} + kMarkerShift;
    DrawPanel(share::kPaperPanel, {569, y}, {624, 98});
    // The marker turns grey as soon as the mission is no longer under way, so complete and paid
    // missions look alike here.
    g_Grp->SpriteBlt3(SPR_SHARE2, share2::kMissionButton, marker.x, marker.y, 0.85F, 0.85F, kOpaque,
                      underWay ? CF_NONE : CF_GREY, 0, FLIP_NONE);
    DrawFrame(SPR_MISSION_T, NameFrame(mission.code), {486, y - 2});
    DrawReward(mission.rewardItem, mission.rewardAmount, {668, y - 2});
    underWay ? DrawProgress(mission, {780, y - 3}) : ui.Draw(UI_MISSION_CLAIM + row);
}

bool CMissionWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_MISSION: lobby.OpenWindow(LW_MISSION); return true;
        case UI_MISSION_CLOSE: lobby.deleteCode = CLOSE_MISSION; return true;
        default:
            // The row is the distance from the first claim id: 726 gives row 2. An id outside the
            // five rows is reported as not handled.
            if (!InRange(id - UI_MISSION_CLAIM, 0, kMissionRows - 1)) return false;
            Claim(id - UI_MISSION_CLAIM);
            return true;
    }
}

bool CMissionWindow::OnMessage(CLobby& /*lobby*/, int type, int /*a*/, int /*b*/) {
    if (type != SM_ACHIEVE_PAID) return false;
    GetReward(g_SelectAchievSlot);
    return true;
}
