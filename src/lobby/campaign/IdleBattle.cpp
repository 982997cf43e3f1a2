// The idle battle. MainFrame::CheckTimer counts what it earns; the fight that the campaign window shows is only a show.

#include <algorithm>

#include "battle/EffectCtrl.h"
#include "battle/UnitCtrl.h"
#include "core/Process.h"
#include "core/Timers.h"
#include "core/Util.h"
#include "frames/explore.h"
#include "frames/explore_t.h"
#include "frames/number.h"
#include "frames/share.h"
#include "lobby/campaign/BattleWindow.h"
#include "server/Balances.h"
#include "server/Battles.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

namespace {

// The strip's only enemy stands in the first enemy slot; the heroes use the slots numbered like
// their party positions.
constexpr int kEnemySlot = kFirstEnemySlot;
constexpr Point kEnemyHome{949, 350};
// Becomes the enemy's hp in PlaceIdleEnemy, whatever its unit code, so the strip's fights do not
// depend on the stage's real strength.
constexpr int kStrikesToKill = 5;
constexpr int kStrikeDistance = 145;
// Counted in calls of ProcessIdleBattle, not in clock time.
constexpr int kStrikeInterval = FIXFRAME * 2;
constexpr int kINTPerBonus = 100;

constexpr ButtonDef kPanelButtons[] = {
    {UI_CAMPAIGN_AUTO_CLOSE, {929, 110}, {SPR_SHARE, share::kClose}},
    {UI_CAMPAIGN_AUTO_START,
     {569, 390},
     {SPR_EXPLORE, explore::kStartIdleButton},
     {SPR_EXPLORE_T, explore_t::kStartIdleCaption}},
};

// The server counts the idle battle's time from this moment.
void ReportStart() { g_HttpCtrl->SendStartBattle(RB_AUTO, g_AutoWorldIdx * 100 + g_AutoStage, 1); }

}  // namespace

// Reads the selected stage's file and packs its enemies to the front of stripEnemies, skipping
// slots with no unit. Enemy codes 7, 0, 9 become 7, 9 with a count of 2. A stage number below 1
// falls back to the first file.
void CBattleWindow::SetAutoBattle() {
    stage.LoadBattleData(Format("battle/%d.btl", std::max(1, SelectedStageNumber())));
    // Cleared first because PlaceIdleEnemy reads entry 0 even when the count is 0; a code left
    // from the last stage would appear there.
    stripEnemies = {};
    stripEnemyCount = 0;
    stripEnemyIndex = 0;
    for (const CBattleCtrl::Enemy& enemy : stage.enemies) {
        if (enemy.unitCode > 0) stripEnemies[stripEnemyCount++] = enemy.unitCode;
    }
}

void CBattleWindow::SetGetInfo() {
    mode = CV_AUTO;
    ui.CreateButtons(kPanelButtons);
}

void CBattleWindow::DestroyGetInfo() {
    mode = CV_MAIN;
    ui.DestroyButtons(kPanelButtons);
}

// Starts the counted battle only if none is running. A later call leaves the timer, the counted
// world and stage and the server's start as they are, and merely rebuilds the strip from the
// selected stage.
void CBattleWindow::StartAuto() {
    if (g_bAutoPlay == 0) {
        g_bAutoPlay = 1;
        g_AutoTimer = 0;  // the server's answer starts it
        g_AutoWorldIdx = g_WorldIdx;
        g_AutoStage = g_Stage;
        // ReportStart reads g_AutoWorldIdx and g_AutoStage, so both must be set by now. World 2,
        // stage 5 goes out as 205.
        ReportStart();
        ui.SetEnable(UI_CAMPAIGN_COLLECT, 1);
    }
    SetAutoBattle();
    PlaceIdleEnemy();
}

// Pays out what has been collected and begins a new period at once, without stopping the battle.
void CBattleWindow::GetReward() {
    g_AutoTimer = g_Util->GetCurTimeLong();
    ReportStart();
    // Both amounts are sent before they are zeroed below; the other way round the server would be
    // told to add nothing.
    g_HttpCtrl->SendUpdateResoruce(RES_GOLD, g_GetAutoGold);
    g_HttpCtrl->SendUpdateResoruce(RES_GEM, g_GetAutoMagicStone);
    g_GetAutoGold = 0;
    g_GetAutoMagicStone = 0;
    ShowTextPopup(PK_NOTICE, "Notice",
                  Localized("Resources collected during auto-pilot battle has been <R>received",
                            "자동전투 동안 수집한 자원을 수령하였습니다."),
                  32);
}

// The party position doubles as the unit slot, which lets the other methods here go from FastParty
// to units with one index. If the inventory has no such hero, the slot is left as it was.
void CBattleWindow::PlaceIdleHero(int position) {
    const int hero = FastParty()[position];
    const _INVENHERO* row = g_Inventory->Hero(hero);
    if (row == nullptr) return;
    g_UnitCtrl->InsertBattleUnit(position, row->unitCode, hero, row->level);
    g_UnitCtrl->units[position].MoveTo(StripHome(position));
}

// A stage without enemies leaves the slot empty.
void CBattleWindow::PlaceIdleEnemy() {
    g_UnitCtrl->InsertBattleUnit(kEnemySlot, stripEnemies[stripEnemyIndex], kNoHero, 1);
    g_UnitCtrl->units[kEnemySlot].MoveTo(kEnemyHome);
    // Set after the insert, so that it replaces the hp that the unit came with.
    g_UnitCtrl->units[kEnemySlot].hp = kStrikesToKill;
}

// Adds up the INT of the filled positions, reading it from the unit slots, so PlaceIdleHero must
// have filled those first. The sum is kept in 64 bits and cut to the int range only at the end.
int CBattleWindow::IdlePartyINT() {
    int64_t total = 0;
    for (int position = 0; position < kFastPartySize; ++position) {
        if (FastParty()[position] >= 0) total += g_UnitCtrl->GetTotalINT(position);
    }
    return Saturate(total);
}

// One tick of the strip: first the units carry on with their queued actions, then the next strike
// may be started, then the effects move. Units and effects go on even when no battle is being
// counted; only new strikes need g_bAutoPlay.
void CBattleWindow::ProcessIdleBattle() {
    for (int position = 0; position < kFastPartySize; ++position) {
        // The position is checked first, so an empty one is not processed. A hero who has finished
        // hands the turn to the next position, which may be empty; StartStrike skips over those.
        if (FastParty()[position] >= 0 && g_UnitCtrl->Process2(position) == kStripFinished) {
            stripAttacker = (stripAttacker + 1) % kFastPartySize;
        }
    }
    if (g_UnitCtrl->Process2(kEnemySlot) == kStripFinished) {
        // Goes round the stage's enemies: with three of them the index runs 0, 1, 2, 0. With none
        // it returns to 0, the cleared entry.
        if (++stripEnemyIndex >= stripEnemyCount) stripEnemyIndex = 0;
        PlaceIdleEnemy();
    }

    if (g_bAutoPlay != 0) {
        const _BATTLEUNIT& enemy = g_UnitCtrl->units[kEnemySlot];
        // While there is nobody to hit, or the fast party is being changed, the count is held at
        // zero. The next strike therefore comes a full interval after the pause ends, not at once.
        if (!enemy.Present() || enemy.action == ACT_DEATH || mode == CV_FAST_PARTY) {
            stripTimer = 0;
        } else if (++stripTimer >= kStrikeInterval) {
            stripTimer = 0;
            StartStrike();
        }
    }
    g_EffectCtrl->Process();
}

// Queues one hero's walk and blow; ProcessIdleBattle then plays them and passes the turn on.
void CBattleWindow::StartStrike() {
    // The search below ends only when it meets a filled position, so an empty party would keep it
    // looping forever.
    if (IsEmpty(FastParty())) return;
    while (FastParty()[stripAttacker] < 0) stripAttacker = (stripAttacker + 1) % kFastPartySize;
    const Point enemy = g_UnitCtrl->units[kEnemySlot].Position();
    g_UnitCtrl->units[stripAttacker].targets[0] = kEnemySlot;
    // The hero stops short of the enemy on its left: with the enemy at x 949 he strikes from 804.
    // The move is queued before the attack, so he arrives first.
    g_UnitCtrl->AddAction(stripAttacker, ACT_MOVE, enemy.x - kStrikeDistance, enemy.y);
    g_UnitCtrl->AddAction(stripAttacker, ACT_ATTACK);
}

// Drawn from back to front: heroes, then the enemy, then the effects over them all.
void CBattleWindow::DrawIdleBattle() {
    for (int position = 0; position < kFastPartySize; ++position) {
        if (FastParty()[position] >= 0) g_UnitCtrl->Draw(position, kOpaque, 0);
    }
    g_UnitCtrl->Draw(kEnemySlot, kOpaque, 0);
    g_EffectCtrl->Draw();
}

void CBattleWindow::DrawIdlePanel() {
    DimScreen();
    DrawFrames(SPR_EXPLORE, {explore::kIdlePanel, explore::kGoldRate, explore::kGemRate});
    DrawFrames(SPR_EXPLORE_T, {explore_t::kIdleTitle, explore_t::kIdleRates});
    // World and stage are aligned towards the minus sign between them, so it keeps its place
    // however many digits either number has.
    DrawNumber(NUM_UI2, g_WorldIdx, {609, 107}, ALIGN_RIGHT);
    DrawFrame(SPR_NUMBER, number::kMediumMinus, {619, 107});
    DrawNumber(NUM_UI2, g_Stage, {629, 107}, ALIGN_LEFT);

    // Whole hundreds of INT count: a party with 250 adds 2, one with 99 adds nothing. The same
    // bonus goes on both the gold and the magic stone rate.
    const int bonus = IdlePartyINT() / kINTPerBonus;
    DrawNumber(NUM_UI1, bonus + g_Inventory->GetAutoRewardGold(g_WorldIdx, g_Stage), {509, 244}, ALIGN_RIGHT);
    DrawNumber(NUM_UI1, bonus + g_Inventory->GetAutoRewardMagicStone(g_WorldIdx, g_Stage), {719, 244}, ALIGN_RIGHT);
    ui.DrawButtons(kPanelButtons);
}
