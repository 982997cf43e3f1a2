/*
 * Queues requests to the platform's game services and passes banner, share and dialog calls to the
 * host. Insert adds a request and, without a sign-in, starts connecting. Process polls the host
 * while a connection phase is active, and otherwise marks the current request as started. A failed
 * connection clears the queue through OnConnectError.
 */
#include "core/FileManager.h"
#include "core/JniCtrl.h"
#include "core/Numbers.h"
#include "core/Util.h"
#include "platform/Host.h"

namespace {

enum RequestKind {
    kUpload = 2,
    kDownload = 3,
    kShowAchievements = 4,
    kUpdateAchievement = 5,
    kShowLeaderBoard = 6,
    kUpdateLeaderBoard = 7,
    kMultiplayer = 8,
    kUserRank = 9,
};

enum BannerCommand { kHideBar = 0, kShowBar = 1, kShowFull = 2, kLoadFull = 4, kLoadFailed = 5 };

constexpr int kWaitFrames = FIXFRAME * 5;
constexpr int kMaxConnectPolls = 20;
constexpr int kHostFrameRate = 24;
constexpr size_t kMaxShareText = 199;

}  // namespace

void CJniCtrl::Insert(int kind, int value, long long value2) {
    // A full queue of 20 drops the request silently.
    if (!HasIndex(requests, requestCount)) return;
    requests[requestCount++] = {value, RS_READY, kind, value2};
    if (signedIn) return;
    TheHost().googleConnect();
    phase = Phase::Connecting;
}

void CJniCtrl::ShowAchieve() { Insert(kShowAchievements, 0, 0); }
void CJniCtrl::UpdateAchieve(int achievement, int progress) { Insert(kUpdateAchievement, achievement, progress); }
void CJniCtrl::ShowLeaderBoard() { Insert(kShowLeaderBoard, 0, 0); }
void CJniCtrl::UpdateLeaderBoard() { Insert(kUpdateLeaderBoard, 0, 0); }
void CJniCtrl::StartMultyPlay() { Insert(kMultiplayer, 0, 0); }
void CJniCtrl::GetUserRank(int board) { Insert(kUserRank, board, 0); }
void CJniCtrl::ReTry() { requests[current].state = RS_READY; }

void CJniCtrl::DownLoadUploadFile() {
    // Makes HasWork false until WriteLocal or a reset clears it.
    busy = true;
    Insert(kDownload, 1, 0);
    Insert(kUpload, 3, 0);
}

void CJniCtrl::WriteLocal() {
    busy = false;
    g_FileManager->DeleteSaveFile();
    Insert(kUpload, 1, 0);
    Insert(kUpload, 4, 0);
}

// One step a call: the list empties only on a failure, so a loop here would never end.
void CJniCtrl::FastProcess() {
    if (requestCount == 0) return;
    Process();
    AdvanceProcTimer();
}

void CJniCtrl::Process() {
    if (requestCount == 0) return;
    // Requests wait while a phase is active. After the sign-in it stays SignedIn until
    // LoadUserInfo or a reset makes it Idle.
    if (phase != Phase::Idle) {
        if (g_ProcTimer % FIXFRAME == 0) PollConnection();
        return;
    }
    // Counts kWaitFrames calls from the 1 set at sign-in, then takes the player as signed in.
    if (waitCounter > 0 && ++waitCounter > kWaitFrames) {
        waitCounter = 0;
        signedIn = true;
    }
    if (requests[current].state == RS_READY) {
        requests[current].state = RS_STARTED;
        requestStart = static_cast<int64_t>(g_Util->_TimeGetTime());
    }
}

void CJniCtrl::PollConnection() {
    const std::optional<int> answer = TheHost().ReadyGoogle();
    // Polls without an answer don't count as tries; the 20th answer that settles nothing ends the
    // attempt like a failure.
    if (!answer || phase != Phase::Connecting) return;
    if (answer == platform::Host::kSignedIn) {
        requests[current].state = RS_READY;
        waitCounter = 1;
        phase = Phase::SignedIn;
        tries = 0;
    } else if (answer == platform::Host::kSignInFailed || ++tries >= kMaxConnectPolls) {
        OnConnectError();
    }
}

// Leaves signedIn alone, so after a sign-in the next Insert doesn't connect again.
void CJniCtrl::InitGooglePlayGameService() {
    requests = {};
    requestCount = 0;
    current = 0;
    requestStart = 0;
    phase = Phase::Idle;
    busy = false;
    waitCounter = 0;
    tries = 0;
}

void CJniCtrl::SetBannerLoaded(bool loaded) {
    bannerLoaded = loaded;
    if (!loaded) SetAdmobBanner(kLoadFailed);
}

void CJniCtrl::CheckLoadFullBanner() {
    // Asks again after another kWaitFrames calls until SetBannerLoaded reports a banner.
    if (bannerLoaded || ++bannerWait < kWaitFrames) return;
    bannerWait = 0;
    SetAdmobBanner(kLoadFull);
}

void CJniCtrl::ShowFullBanner() {
    if (bannerLoaded) SetAdmobBanner(kShowFull);
    // Reset even when no banner was loaded, so CheckBannerTime turns false either way.
    bannerTimer = 0;
    bannerLoaded = false;
}

void CJniCtrl::ShowBarBanner(bool on) { SetAdmobBanner(on ? kShowBar : kHideBar); }
void CJniCtrl::SetAdmobBanner(int command) { TheHost().SetAdMob(command); }
void CJniCtrl::SetFrame(int /*unused*/) { TheHost().sendFrame(kHostFrameRate); }
void CJniCtrl::ExitGame() { TheHost().ExitGame(0); }
void CJniCtrl::SendShare(std::string_view text) { TheHost().ShowShare(CutUtf8(text, kMaxShareText)); }
int CJniCtrl::isInstallApp(int application) { return TheHost().InstallCheck(application); }

void CJniCtrl::Create_Dialog(int kind, std::string_view title, std::string_view text) {
    TheHost().CreateDialog(kind, CutUtf8(title, kMaxText), CutUtf8(text, kMaxText));
}

int CJniCtrl::LoadUserInfo() {
    TheHost().LoadUserInfo();
    // Ends the connection phase, which lets Process go on to the waiting requests.
    phase = Phase::Idle;
    return 1;
}
