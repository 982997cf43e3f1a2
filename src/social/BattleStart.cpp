/*
 * Runs the intro that leads into a battle against another player. Start sets up both sides,
 * Process brings the offset down to 0 and then counts ticks, and Draw places banners, heroes and
 * names by that same offset. The rival's userSeq is read when the wait ends, so g_PvPRival[0] must
 * be filled by then.
 */
#include "social/BattleStart.h"

#include <algorithm>

#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "core/Process.h"
#include "frames/versus.h"
#include "server/Account.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "server/Pvp.h"
#include "toolkit/Paint.h"

namespace {

constexpr int kSlideDistance = 800;
constexpr int kSlideStep = 60;
constexpr int kOwnSlot = 0;
constexpr int kRivalSlot = 1;
constexpr int kNameSize = 24;

}  // namespace

void CBattleStart::Init() {
    active = false;
    ticks = 0;
}

// The assignment leaves out ticks, which thereby returns to 0, so each intro gets its full wait.
void CBattleStart::Start(int ownHero, std::string_view ownName, int ownLevel, int otherHero, std::string_view otherName,
                         int otherLevel) {
    *this = {true, kSlideDistance, ownHero, otherHero, ownName, otherName, ownLevel, otherLevel};
    g_UnitCtrl->InsertBattleUnit(kOwnSlot, hero, kNoHero, 1);
    g_UnitCtrl->InsertBattleUnit(kRivalSlot, rivalHero, kNoHero, 1);
}

void CBattleStart::StartAgainst(int otherHero, std::string_view otherName, int otherLevel) {
    Start(g_Inventory->HeroUnitCode(g_Inventory->leaderHero), g_UserName, g_UserLv, otherHero, otherName, otherLevel);
}

void CBattleStart::Process() {
    if (offset > 0) {
        // From 800 in steps of 60 this takes 14 ticks; the last covers only the remaining 20.
        offset = std::max(0, offset - kSlideStep);
    } else if (++ticks == FIXFRAME) {
        // The count goes on rising after this, so testing for equality sends the request just
        // once.
        g_HttpCtrl->SendGetDetailPartyInfo(g_BattleState == BS_AREA ? DECK_PVP : DECK_MAIN, g_PvPRival[0].userSeq);
    }
    g_UnitCtrl->Process(kOwnSlot);
    g_UnitCtrl->Process(kRivalSlot);
}

void CBattleStart::Draw() const {
    DrawFrame(SPR_VERSUS, versus::kOwnBanner, {kCentre.x - offset, kCentre.y});
    DrawFrame(SPR_VERSUS, versus::kRivalBanner, {kCentre.x + offset, kCentre.y});
    g_UnitCtrl->units[kOwnSlot].MoveTo({119 - offset, 380});
    g_UnitCtrl->units[kRivalSlot].MoveTo({1019 + offset, 380});
    g_UnitCtrl->Draw(kOwnSlot, kOpaque, 0);
    g_UnitCtrl->Draw(kRivalSlot, kOpaque, 1);
    DrawFittedLabel(name, kNameSize, 206, {253 - offset, 328}, ALIGN_LEFT);
    DrawFittedLabel(rivalName, kNameSize, 182, {762 + offset, 333}, ALIGN_LEFT);
}
