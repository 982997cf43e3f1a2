/*
 * Turns the host's calls into messages, pauses and rewards for the running game. Most calls first
 * check that the object they need exists, which covers the time before launch and after the end.
 * An advertisement pauses the game through startAD; endAD pays by g_AdType and resumes, while
 * SkippAd resumes without paying.
 */
#include "core/HostCalls.h"

#include "core/Inventory.h"
#include "core/ItemCodes.h"
#include "core/JniCtrl.h"
#include "core/Timers.h"
#include "core/Util.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"

namespace {

constexpr int kAdDiamonds = 3;

bool IsRunning() { return g_Util != nullptr; }

void PayAdDiamonds() {
    g_HttpCtrl->SendUpdateResoruce(RES_DIAMOND, kAdDiamonds);
    g_AdWaitTime = g_Util->GetCurTimeLong();
    // Minute and second travel as one number: 12 minutes 5 seconds is 12 * 60 + 5 = 725.
    g_HttpCtrl->SendUpdatePartyList(DECK_AD_TIME, 1, g_Util->year, g_Util->month, g_Util->day, g_Util->hour,
                                    g_Util->minute * 60 + g_Util->second);
    ShowReward(ITEM_DIAMOND, kAdDiamonds);
}

void PayRewardAgain() {
    if (g_GetRewardItem >= 1) g_Inventory->InsertItem(g_GetRewardItem, g_AdRewardCnt);
    // Marks the reward as paid, so a second call adds nothing until another item is set.
    g_GetRewardItem = -1;
}

}  // namespace

namespace host {

// Answers 1 when there is no process to ask.
int BackKey() { return g_Proc ? g_Proc->BackKey() : 1; }

int GetProcState() { return g_ProcState; }

void SendGooglInfo(std::string_view accountId, std::string_view /*displayName*/) {
    if (!IsRunning()) return;
    g_GoogleId = accountId;
    // The account and this state are set before the message is posted, so its receiver finds both
    // in place.
    g_readyCheckNick = AC_DELIVERED;
    PostMess(SM_GOOGLE_ACCOUNT);
}

void SendConnectError() {
    if (g_JniCtrl) g_JniCtrl->OnConnectError();
}

void nativeNotifyFinish() {
    if (IsRunning()) platform::EndApplication();
}

void setpause() {
    if (IsRunning()) g_Util->SetPause();
}

void startAD() { setpause(); }

void endAD() {
    if (!IsRunning()) return;
    switch (g_AdType) {
        case AD_DIAMONDS: PayAdDiamonds(); break;
        case AD_DICE_BACK: PostMess(SM_AD_DICE_BACK); break;
        case AD_DICE_FORWARD: PostMess(SM_AD_DICE_FORWARD); break;
        case AD_DOUBLE_REWARD: PayRewardAgain(); break;
        default: break;
    }
    // Runs for unknown advertisement types too, so the pause is lifted even when nothing is paid.
    g_Util->SetResume();
}

void SkippAd() {
    if (IsRunning()) g_Util->SetResume();
}

void DialogMess(int /*answer*/) {}

void SetLoadBanner(int loaded) {
    if (g_JniCtrl) g_JniCtrl->SetBannerLoaded(loaded != 0);
}

void FinishGame() {}

void SendEnterUserNick(std::string_view /*nickname*/) {
    if (platform::Get().host != nullptr) CJniCtrl::CreateOnce();
}

}  // namespace host
