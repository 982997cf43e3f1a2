/*
 * Turns presses in the research window, and the message that an upgrade has ended, into new levels
 * and timers and reports them to the server. StartUpgrade takes the payment and starts the timer;
 * the upgrade ends in OnMessage when the time is up, or in FinishUpgradeNow for diamonds.
 */
#include "core/ItemCodes.h"
#include "core/Numbers.h"
#include "core/Timers.h"
#include "frames/build_t.h"
#include "lobby/Lobby.h"
#include "lobby/base/Prices.h"
#include "lobby/base/ResearchWindow.h"
#include "lobby/base/WorldMap.h"
#include "server/Balances.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"

namespace {
enum UpgradeStatus { UPGRADE_FINISHED = 0, UPGRADE_STARTED = 1 };
constexpr int kKeepSlot = BK_KEEP - 1;
}  // namespace

bool CResearchWindow::OnControl(CLobby& lobby, int id) {
    if (id == UI_MENU_RESEARCH) {
        lobby.OpenWindow(LW_RESEARCH);
    } else if (id == UI_RESEARCH_CLOSE) {
        lobby.deleteCode = CLOSE_RESEARCH;
    } else if (const int card = id - UI_BUILD_CARD_FIRST;
               HasIndex(cardTurned, card) && lobby.windowState == LW_RESEARCH) {
        // The building shop uses the same card ids, hence the test of the window state. A card
        // with a running upgrade shows its progress and does not turn.
        if (!IsUpgrading(card)) cardTurned[card] ^= 1;
    } else if (const int slot = id - UI_UPGRADE_FIRST; HasIndex(g_UpgradeTimer, slot)) {
        IsUpgrading(slot) ? FinishUpgradeNow(slot) : StartUpgrade(slot);
    } else if (const int row = id - UI_RESEARCH_FIRST; HasIndex(g_AttrLv, row)) {
        Research(row);
    } else {
        return false;
    }
    return true;
}

// The timer has already raised the level.
bool CResearchWindow::OnMessage(CLobby& /*lobby*/, int type, int a, int b) {
    if (type != SM_UPGRADE_DONE || a != UI_UPGRADE_FIRST || !HasIndex(g_UpgradeTimer, b)) return false;
    ShowUpgradeButton(b);
    g_HttpCtrl->SendUpdateBuild(b, g_BuildingLv[b], UPGRADE_FINISHED);
    return true;
}

bool CResearchWindow::IsUpgrading(int slot) { return g_UpgradeTimer[slot] != kNoUpgrade; }

// A diamond for each whole minute that is left, so the last minute is free.
int CResearchWindow::SpeedUpPrice(int slot) { return Saturate(std::max<int64_t>(g_UpgradeTimer[slot], 0) / 60000); }

void CResearchWindow::StartUpgrade(int slot) {
    const int level = g_BuildingLv[slot];
    if (level >= kMaxBuildingLevel) return;
    // With a keep of level 5, another building can rise from 4 to 5 but no further.
    if (slot != kKeepSlot && level >= g_BuildingLv[kKeepSlot]) return ShowNotice({SPR_BUILD_T, build_t::kKeepTooLow});
    if (!CheckBalances(UpgradePrice(level))) return;

    StartUpgradeTimer(slot, level * kUpgradeMsPerLevel);
    // Reads the timer to choose its pictures, so the timer must be set first.
    ShowUpgradeButton(slot);
    cardTurned[slot] = 0;
    SendPayment(UpgradePrice(level));
    g_HttpCtrl->SendUpdateBuild(slot, 0, UPGRADE_STARTED);
}

void CResearchWindow::FinishUpgradeNow(int slot) {
    // Taken before the timer is cleared, because the price comes from the time left: 125000 ms
    // cost 2 diamonds.
    const int price = SpeedUpPrice(slot);
    if (g_Diamond < price) return ShowShortage(ITEM_DIAMOND);
    g_HttpCtrl->SendUpdateResoruce(RES_DIAMOND, -price);
    g_UpgradeTimer[slot] = kNoUpgrade;
    g_HttpCtrl->SendUpdateBuild(slot, ++g_BuildingLv[slot], UPGRADE_FINISHED);
    ShowUpgradeButton(slot);
}

void CResearchWindow::Research(int row) {
    if (g_AttrLv[row] >= kMaxResearchLevel) return;
    const int price = ResearchPrice(g_AttrLv[row]);
    if (g_Gold < price) return ShowShortage(ITEM_GOLD);
    g_HttpCtrl->SendUpdateResoruce(RES_GOLD, -price);
    // Starts the rising mark, which DrawResearchRow counts on and ends.
    highlight[row] = 1;
    g_HttpCtrl->SendUpdateResarchState(row, 0, ++g_AttrLv[row]);
}
