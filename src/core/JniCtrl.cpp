/*
 * Connects the game core to the host application for language, sign-in, short messages and
 * advertisements. GoogleLogin starts a sign-in and CheckGoogleLogin then polls for its result,
 * sharing the request list and the wait counter with Process. CreateOnce must run before anything
 * uses g_JniCtrl.
 */
#include "core/JniCtrl.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Text.h"
#include "platform/Host.h"
#include "platform/Platform.h"
#include "server/Account.h"

DEFINE_GLOBAL(g_JniCtrl);
DEFINE_GLOBAL(g_AdType, AD_DIAMONDS);
DEFINE_GLOBAL(g_GetRewardItem, -1);
DEFINE_GLOBAL(g_AdRewardCnt);
DEFINE_GLOBAL(g_readyCheckNick, AC_NONE);
DEFINE_GLOBAL(bCheckReg);
DEFINE_GLOBAL(g_CheckLogin);
DEFINE_GLOBAL(tryCnt);

namespace {

constexpr std::string_view kKoreanCountries[] = {"KR", "kr", "Ko", "ko", "Kr"};
constexpr int kMaxSignInPolls = 30;
constexpr int kServicesError = 6;  // the a of SM_CONNECT_ERROR

}  // namespace

platform::Host& CJniCtrl::TheHost() { return *platform::Get().host; }

void CJniCtrl::CreateOnce() {
    if (g_JniCtrl) return;
    g_JniCtrl = std::make_unique<CJniCtrl>();
    g_JniCtrl->GetPhoneInfo();
}

void CJniCtrl::GetPhoneInfo() {
    const FixedText<20> country(TheHost().PhoneInfo());
    // Compares the whole text, and leaves g_English alone when nothing matches.
    if (std::ranges::count(kKoreanCountries, country.view()) > 0) g_English = 0;
}

void CJniCtrl::GoogleLogin() {
    if (!TheHost().OffersSignIn()) return;
    requests[current].state = RS_SIGNING_IN;
    TheHost().googleConnect();
}

void CJniCtrl::CheckGoogleLogin() {
    // Polls once in FIXFRAME ticks and stops after 30 polls unless tryCnt is set back.
    if (g_ProcTimer % FIXFRAME != 0 || signedIn || tryCnt >= kMaxSignInPolls) return;
    ++tryCnt;
    if (TheHost().ReadyGoogle() != platform::Host::kSignedIn) return;

    requests[current].state = RS_READY;
    signedIn = true;
    // Starts the countdown in Process; 0 would mean that it isn't running.
    waitCounter = 1;
    g_CheckLogin = 0;
    // The login may have been quicker than this poll, and a known player must not start over.
    if (g_StartReady != START_NOT_READY) return;
    g_StartReady = START_TUTORIAL;
    g_TutorialPage = TUTORIAL_NICKNAME;
}

void CJniCtrl::ShowToast(std::string_view text) { TheHost().ShowToast(CutUtf8(text, kMaxText)); }

void CJniCtrl::OpenSite(std::string_view address) { TheHost().OpenSite(CutUtf8(address, kMaxText)); }

void CJniCtrl::AdCtrl() { TheHost().PlayUnityAd(); }

void CJniCtrl::OnConnectError() {
    // Empties the request list, so requests still waiting are dropped.
    InitGooglePlayGameService();
    ShowToast("Please Check Your Network");
    PostMess(SM_CONNECT_ERROR, kServicesError);
}

void ShowLog(std::string_view text) { g_JniCtrl->ShowToast(text); }
