/*
 * Shows the logo and moves on to the title once 60 frames have passed and g_VersionChecked is set.
 * The constructor sends the notice request, and Process loads the title's sheets before the
 * switch, because the loader already draws one of them.
 */
#include "core/Logo.h"

#include "server/Account.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

namespace {
constexpr int kShortestStay = 60;
constexpr int kFadeStep = 10;
constexpr Point kLogoAt{529, 320};
}  // namespace

CLogo::CLogo() {
    g_Image[IMG_LOGO] = g_Grp->LoadImage("logo");
    g_HttpCtrl->SendCheckNotice2();
}

void CLogo::Process() {
    frames = std::min(frames + 1, kShortestStay);
    if (frames < kShortestStay || g_VersionChecked == 0) return;
    g_Grp->LoadSprite(SPR_TITLE, "title/title");
    g_Grp->LoadSprite(SPR_TITLE_T, "title/title_t");
    SetProcess(PS_TITLE);
}

void CLogo::Draw() {
    FillArea(kWholeScreen, kWhite);
    // Opacity grows by 10 a frame up to kOpaque, so frame 5 is drawn at 50.
    g_Grp->DrawImage3(g_Image[IMG_LOGO], kLogoAt.x, kLogoAt.y, 1, 1, std::min(kFadeStep * frames, kOpaque));
}

// The very first request can fail too, and its retry button must work.
int CLogo::SendMess(int type, int a, int /*b*/, int /*c*/) {
    if (type == SM_CONTROL) RoutePopupButton(a);
    if (type == SM_POPUP_ANSWER && a == PK_NETWORK) AnswerCommonPopup(a);
    return 0;
}

void CEnding::Draw() { g_Font->DrawText("END", kCentre.x, kCentre.y, ALIGN_LEFT, 255, 0, 0, kOpaque); }
