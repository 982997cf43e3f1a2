/*
 * Draws hero cards in layers: the face, then a bed with stars, then level and fusion for a hero in
 * the inventory. The versions that take a pulsing flag turn it into an amount of light and pass
 * that on to the versions that take the light itself. All parts are placed relative to the card's
 * top left corner, so a card can be drawn anywhere.
 */
#include "lobby/widgets/HeroCard.h"

#include <algorithm>

#include "core/Inventory.h"
#include "core/UnitInfo.h"
#include "core/Util.h"
#include "frames/explore.h"
#include "frames/number.h"
#include "frames/share2_t.h"
#include "frames/unitinfo.h"
#include "lobby/widgets/HeroOrder.h"
#include "toolkit/Paint.h"

namespace {

constexpr Point kStarRow{50, 88};
constexpr Point kLevelPlate{3, 3};
constexpr Point kLevel{36, 14};
constexpr Point kFusionEnd{95, 14};
constexpr int kPulseFrames = 25;

void DrawStarRow(int count, Point middle, int pitch, float scale) {
    count = std::clamp(count, 0, kMaxGrade);
    // Centres the row on `middle`: four stars with a pitch of 12 around x 50 stand at 32, 44, 56
    // and 68.
    const int left = middle.x - (count - 1) * pitch / 2;
    for (int i = 0; i < count; ++i) {
        g_Grp->SpriteBlt3(SPR_UNITINFO, unitinfo::kStar, left + i * pitch, middle.y, scale, scale);
    }
}

// The pulse of the hero that a list has chosen.
int Pulse(bool pulsing) { return pulsing ? 3 * g_Util->GetDelay(kPulseFrames, 1, true) : 0; }

}  // namespace

void DrawStars(int count, Point middle) { DrawStarRow(count, middle, 12, 0.6F); }

void DrawLargeStars(int count, Point middle) { DrawStarRow(count, middle, 26, 1); }

void DrawPortrait(int unitCode, Point card, bool pulsing) { DrawLitPortrait(unitCode, card, Pulse(pulsing)); }

void DrawLitPortrait(int unitCode, Point card, int light) {
    const Picture& face = FaceImage(unitCode);
    // Without light the face is drawn plainly, with no brightening effect.
    if (light == 0) return g_Grp->DrawImage(face, card.x, card.y, FLIP_NONE, ANCHOR_TOP_LEFT);
    g_Grp->DrawImage2(face, card.x, card.y, kOpaque, CF_BRIGHTEN, light, FLIP_NONE, ANCHOR_TOP_LEFT);
}

void DrawUnitCard(int unitCode, int stars, Point card, bool pulsing) {
    DrawLitUnitCard(unitCode, stars, card, Pulse(pulsing));
}

void DrawLitUnitCard(int unitCode, int stars, Point card, int light) {
    DrawLitPortrait(unitCode, card, light);
    DrawFrame(SPR_UNITINFO, unitinfo::kStarBed, card + kStarRow);
    DrawStars(stars, card + kStarRow);
}

void DrawHeroCard(int hero, Point card, bool pulsing) {
    const _INVENHERO* row = g_Inventory->Hero(hero);
    // An index without a hero draws nothing, so callers need not check it first.
    if (row == nullptr) return;
    DrawUnitCard(row->unitCode, TotalGrade(hero), card, pulsing);
    DrawFrame(SPR_UNITINFO, unitinfo::kLevelPlate, card + kLevelPlate);
    DrawNumber(NUM_UI0, row->level, card + kLevel);
    if (row->fusion <= 0) return;
    const Point end = card + kFusionEnd;
    DrawNumber(NUM_UI0, row->fusion, end, ALIGN_RIGHT);
    // The plus stands left of the number, whose width varies with its digits, so its place is read
    // right after the number is drawn.
    DrawFrame(SPR_NUMBER, number::kSmallPlus, {g_Grp->GetFrontNumberPos() - 4, end.y});
}

bool DrawDutyMark(int hero, Point card) {
    if (!IsBusy(hero)) return false;
    // Later tests override earlier ones: the main party's mark wins over the fast party's, and the
    // working mark remains for a busy hero in neither. The answer tells the caller whether a mark
    // was drawn.
    int mark = share2_t::kWorkingMark;
    if (IsInFastParty(hero)) mark = share2_t::kIdlePartyMark;
    if (IsInMainParty(hero)) mark = share2_t::kMainPartyMark;
    DrawFrame(SPR_SHARE2_T, mark, CardMiddle(card));
    return true;
}

void DrawCheckMark(Point card) { DrawFrame(SPR_EXPLORE, explore::kCheckMark, card); }
