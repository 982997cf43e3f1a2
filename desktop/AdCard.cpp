/*
 * Counts down frames in place of an advertisement and draws the card with its gauge. A request
 * only sets a flag; the next Advance starts the count and tells the core. One showing ends either
 * in Advance with endAD or in Skip with SkippAd, never in both.
 */
#include "desktop/AdCard.h"

#include <utility>

#include "core/HostCalls.h"
#include "core/Text.h"

namespace desktop {
namespace {
constexpr Rect kCard{309, 184, 520, 272};
constexpr Rect kGauge{369, 338, 400, 16};
}  // namespace

void AdCard::Advance() {
    if (std::exchange(requested, false)) {
        framesLeft = kFrames;
        host::startAD();
    } else if (IsShowing() && --framesLeft == 0) {
        host::endAD();
    }
}

void AdCard::Skip() {
    // The count is cleared before the call, so a second Skip does nothing.
    if (std::exchange(framesLeft, 0) > 0) host::SkippAd();
}

void AdCard::OnTouchDown(Point at) {
    if (kSkipButton.Contains(at.x, at.y)) Skip();
}

void AdCard::Draw(Canvas& canvas) const {
    if (!IsShowing()) return;
    canvas.Dim(0.75F);
    canvas.Plate(kCard, kWood);
    canvas.Text(Localized("Advertisement", "광고"), 30, {kCentre.x, 226}, ALIGN_CENTRE, kGold);
    canvas.Text(Localized("On a phone, a short video plays here.", "휴대전화에서는 짧은 영상이 재생됩니다."), 19,
                {kCentre.x, 276});
    canvas.Text(Localized("Wait until the bar is full to get your reward.", "막대가 가득 차면 보상을 받습니다."), 19,
                {kCentre.x, 304});

    canvas.Fill(Grown(kGauge, 3), kWell, 4);
    // With 30 frames left the bar is 400 * 90 / 120 = 300 wide. Dividing first would give 0 until
    // the end.
    canvas.Fill({kGauge.x, kGauge.y, kGauge.width * (kFrames - framesLeft) / kFrames, kGauge.height}, kGold);
    canvas.Button(kSkipButton, Localized("Skip", "건너뛰기"), kWell);
}

}  // namespace desktop
