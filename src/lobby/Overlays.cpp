/*
 * Shows at most one overlay at a time and keeps touches from what lies under it. Drawing and touch
 * test the same global flags in the same order, so the overlay that is seen is the one that
 * answers. Closing one clears its flag, which lets the next appear. LoadNotices has to fill
 * g_Image before the packaged notice is drawn.
 */
#include "lobby/Overlays.h"

#include <algorithm>

#include "core/FileManager.h"
#include "core/Globals.h"
#include "core/Util.h"
#include "frames/check.h"
#include "frames/check_t.h"
#include "frames/share.h"
#include "server/Account.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "toolkit/Paint.h"

DEFINE_GLOBAL(g_Notice, 1);

namespace {
constexpr Rect kNoticeClose = Rect::Between(1036, 1102, 16, 79);
constexpr Rect kBoardClose = Rect::Between(981, 1042, 51, 105);
constexpr int kBoardDays = 28;

void DrawNotice(ImageId picture) {
    DimScreen();
    g_Grp->DrawImage(g_Image[picture], kCentre.x, kCentre.y);
    DrawFrame(SPR_SHARE, share::kClose, {1069, 50});
}

void CloseNotice() {
    // The picture is chosen by g_Notice, so it has to be unloaded before the flag is cleared. With
    // both notices pending, the first close sends no request; the second one may ask for the daily
    // reward.
    g_Grp->UnloadImage(g_Image[g_Notice ? IMG_NOTICE : IMG_NOTICE_DL]);
    (g_Notice ? g_Notice : g_bDownloadNotice) = 0;
    if (!g_bDownloadNotice && g_bUpdateAllow && g_UserCode > 0) g_HttpCtrl->SendCheckDailyReward();
}

// Seven stamps to a row, counted from day 1: day 10 lies 2 columns right and 1 row down, at an
// offset of 174, 92.
Point StampOfDay(int day) { return kCentre + Point{87 * ((day - 1) % 7), 92 * ((day - 1) / 7)}; }

void DrawDailyBoard() {
    DrawFrame(SPR_CHECK, check::kBoard);
    DrawFrames(SPR_CHECK_T, {check_t::kTitle, check_t::kGreeting, check_t::kToday, check_t::kLastDay});
    // A count above 28 is shown as 28. Earlier days get a plain stamp, and today's is drawn apart
    // so that it can pulse.
    const int today = std::min(g_ShowDaily, kBoardDays);
    for (int day = 1; day < today; ++day) DrawFrame(SPR_CHECK, check::kStamp, StampOfDay(day));
    // The last day's prize has a place of its own beside the grid.
    const Point at = today == kBoardDays ? Point{1189, 320} : StampOfDay(today);
    g_Grp->SpriteBlt2(SPR_CHECK, check::kStamp, at.x, at.y, kOpaque, CF_BRIGHTEN, 2 * g_Util->GetDelay(25, 1, true));
    DrawFrame(SPR_CHECK, check::kClose);
}
}  // namespace

void LoadNotices() {
    if (!g_Notice) return;
    g_Image[IMG_NOTICE] = g_Grp->LoadImage(Localized("notice_e", "notice"));
    if (g_bDownloadNotice) g_Grp->LoadImage_DownLoads(IMG_NOTICE_DL, kNoticeFile);
}

void DrawOverlay(bool noWindow) {
    if (g_Notice || g_bDownloadNotice) {
        DrawNotice(g_Notice ? IMG_NOTICE : IMG_NOTICE_DL);
    } else if (g_ShowDaily > 0 && noWindow) {
        DrawDailyBoard();
    }
}

bool TouchOverlay(int x, int y, bool noWindow) {
    if (g_Notice || g_bDownloadNotice) {
        if (kNoticeClose.Contains(x, y)) CloseNotice();
        return true;
    }
    if (g_ShowDaily <= 0 || !noWindow) return false;
    if (kBoardClose.Contains(x, y)) g_ShowDaily = 0;
    return true;
}
