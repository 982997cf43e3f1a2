#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Process.h"
#include "platform/Platform.h"

// What a watched advertisement pays.
enum AdType { AD_DIAMONDS = 0, AD_DICE_BACK = 1, AD_DICE_FORWARD = 2, AD_DOUBLE_REWARD = 4 };

extern int32_t g_AdType;
extern int32_t g_GetRewardItem;  // the memory game's prize that an advertisement grants again; -1 none
extern int32_t g_AdRewardCnt;

// A platform account from the host is checked with the server once.
enum AccountCheck { AC_NONE = 0, AC_DELIVERED = 1, AC_HANDLED = 2 };

extern int32_t g_readyCheckNick;
extern uint8_t bCheckReg;
extern uint8_t g_CheckLogin;  // the platform sign-in is being polled
extern int32_t tryCnt;        // polls made so far

// The core's side of the bridge to the host application. The host's side is HostCalls.h.
class CJniCtrl {
public:
    // Makes g_JniCtrl unless it exists, and asks the host for the language.
    static void CreateOnce();

    void GetPhoneInfo();
    void GoogleLogin();
    void CheckGoogleLogin();
    void ShowToast(std::string_view text);
    void OpenSite(std::string_view address);
    // Asks for a rewarded advertisement of the kind in g_AdType.
    void AdCtrl();
    void OnConnectError();

    // Requests to the platform's game services (JniServices.cpp)
    bool HasWork() const { return !busy && requestCount > 0; }
    void FastProcess();
    void Process();
    void Insert(int kind, int value, long long value2);
    void ReTry();
    void InitGooglePlayGameService();
    void ShowAchieve();
    void UpdateAchieve(int achievement, int progress);
    void ShowLeaderBoard();
    void UpdateLeaderBoard();
    void StartMultyPlay();
    void GetUserRank(int board);
    void DownLoadUploadFile();
    void WriteLocal();

    // Banners and other services of the host (JniServices.cpp)
    void SetBannerLoaded(bool loaded);
    void CheckLoadFullBanner();
    void ShowFullBanner();
    void ShowBarBanner(bool on);
    void SetAdmobBanner(int command);
    bool CheckBannerTime() const { return bannerTimer >= kBannerInterval; }
    void SetFrame(int unused);
    void ExitGame();
    void Create_Dialog(int kind, std::string_view title, std::string_view text);
    void SendShare(std::string_view text);
    int isInstallApp(int application);
    int LoadUserInfo();

private:
    static constexpr int kBannerInterval = FIXFRAME * 180;
    static constexpr size_t kMaxText = 99;

    enum RequestState { RS_FREE = 0, RS_READY = 1, RS_STARTED = 2, RS_SIGNING_IN = 5 };
    enum class Phase { Idle, Connecting, SignedIn };

    struct Request {
        int32_t value = 0;
        int32_t state = RS_FREE;
        int32_t kind = 0;
        int64_t value2 = 0;
    };

    static platform::Host& TheHost();
    void PollConnection();

    bool busy = false;
    int32_t requestCount = 0;
    std::array<Request, 20> requests{};
    int32_t current = 0;
    bool signedIn = false;
    int32_t waitCounter = 0;
    int32_t tries = 0;
    int64_t requestStart = 0;
    Phase phase = Phase::Idle;
    bool bannerLoaded = false;
    int32_t bannerWait = 0;
    int64_t bannerTimer = kBannerInterval;
};

extern std::unique_ptr<CJniCtrl> g_JniCtrl;

void ShowLog(std::string_view text);
