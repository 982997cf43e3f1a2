/*
 * Answers the core's requests to its host with desktop means: a made-up account, a card for
 * advertisements, toasts and the system's browser. A sign-in or an advertisement is only noted
 * when the core asks for it, and BetweenFrames calls back into the core later, outside that
 * request.
 */
#include "desktop/DesktopHost.h"

#include <SDL_misc.h>

#include <random>
#include <utility>

#include "core/HostCalls.h"
#include "core/SavedFile.h"
#include "core/Text.h"

namespace desktop {
namespace {

constexpr char kAccountFile[] = "account";
constexpr int kToastFrames = 90;
constexpr int kToastSize = 20;
constexpr Point kToastAt{kCentre.x, 540};
constexpr Size kToastMargin{24, 22};

// The id is all that logs its holder in, so it must not be guessable. Empty if it cannot be kept.
std::string LocalAccount() {
    if (const auto saved = ReadSavedFile(kAccountFile); saved && !saved->empty()) return {saved->begin(), saved->end()};
    std::random_device random;
    const std::string id(Format("desktop-%08x%08x%08x%08x", random(), random(), random(), random()).view());
    // An id that was used but not saved would leave its account out of reach at the next start.
    return ReplaceSavedFile(kAccountFile, id) ? id : std::string();
}

}  // namespace

DesktopHost::DesktopHost(std::string country, std::string account)
    : country(std::move(country)), account(std::move(account)) {}

void DesktopHost::ShowToast(std::string_view text) {
    toast = text;
    toastFrames = kToastFrames;
}

void DesktopHost::OpenSite(std::string_view address) {
    // An empty address fails this test too, so a page that was never set ends in the toast.
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        ShowToast(Localized("No web page has been set for this.", "설정된 웹 페이지가 없습니다."));
    } else if (SDL_OpenURL(std::string(address).c_str()) != 0) {
        ShowToast(address);
    }
}

void DesktopHost::BetweenFrames() {
    // The flag is cleared first, so a request made during SignIn is kept for the next frame.
    if (std::exchange(signingIn, false)) SignIn();
    adCard.Advance();
    if (toastFrames > 0) --toastFrames;
}

void DesktopHost::SignIn() {
    if (account.empty()) account = LocalAccount();
    // Set before the core is called, as ReadyGoogle answers from it. After a failure the account
    // stays empty, and the next attempt tries again.
    signedIn = !account.empty();
    if (!signedIn) return host::SendConnectError();
    host::SendGooglInfo(account, "Player");
}

void DesktopHost::Draw(Canvas& canvas) {
    adCard.Draw(canvas);
    if (toastFrames == 0) return;
    // A text 200 wide gives 100 + 24 = 124, a plate 248 wide centred on kToastAt.
    const int half = canvas.TextWidth(toast, kToastSize) / 2 + kToastMargin.width;
    canvas.Plate({kToastAt.x - half, kToastAt.y - kToastMargin.height, 2 * half, 2 * kToastMargin.height}, kWell);
    canvas.Text(toast, kToastSize, kToastAt);
}

}  // namespace desktop
