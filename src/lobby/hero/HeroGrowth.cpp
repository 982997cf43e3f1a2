// Levels, grade-ups and awakening.

#include "battle/UnitCtrl.h"
#include "core/UnitInfo.h"
#include "frames/share2.h"
#include "frames/share_t.h"
#include "frames/unitinfo.h"
#include "frames/unitinfo_t.h"
#include "lobby/hero/HeroRules.h"
#include "lobby/hero/HeroWindow.h"
#include "lobby/widgets/HeroOrder.h"
#include "server/Balances.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"

namespace {

// The balances lag behind the queue, so a player who taps faster than the server answers is held back.
constexpr int kMostQueuedRequests = 9;

constexpr ButtonDef kLevelButtons[] = {
    {UI_HERO_LEVEL_1, kCentre, {SPR_SHARE2, share2::kOneLevel}},
    {UI_HERO_LEVEL_10, kCentre, {SPR_SHARE2, share2::kTenLevels}},
    {UI_HERO_LEVEL_MAX, kCentre, {SPR_SHARE2, share2::kAllLevels}},
};

// Says what is missing, if anything is.
bool CanPayForLevels(int price) {
    // Each of the three must cover the full price; it is not shared among them. The search stops
    // at the first that falls short, so only one is named.
    for (const int resource : {ITEM_FOOD, ITEM_GEM, ITEM_GOLD}) {
        if (BalanceOfItem(resource) >= price) continue;
        ShowNotice({SPR_SHARE_T, share_t::kNoMaterial}, resource);
        return false;
    }
    return true;
}

void OfferFor(int material, int popupKind, int message) {
    // Asked before the question appears, so the player is not offered something for which the
    // material is lacking. The count is at least 1 when the popup opens.
    if (g_Inventory->GetItemCount(material) < 1) return ShowShortage(material);
    ShowPopup(popupKind, {SPR_UNITINFO_T, message}, PT_YESNO, material);
}

}  // namespace

// Opens or folds away the three level buttons and changes the main button's picture to match.
void CHeroWindow::ToggleLv() {
    levelButtons = !levelButtons;
    if (levelButtons) {
        ui.SetImage(UI_HERO_LEVEL, SPR_SHARE2, share2::kLevelButtonOpen);
        ui.CreateButtons(kLevelButtons);
    } else {
        ui.SetImage(UI_HERO_LEVEL, SPR_UNITINFO, unitinfo::kLevelButton);
        ui.DestroyButtons(kLevelButtons);
    }
}

void CHeroWindow::LevelUP(int levels) {
    const _INVENHERO* hero = ShownHero();
    // Up to nine waiting requests a purchase still goes through; with ten it is ignored without a
    // notice.
    if (hero == nullptr || g_HttpCtrl->count > kMostQueuedRequests) return;
    if (levels == 1) return UpLevelUP();
    if (levels == 10) return BuyLevels(levels);

    const int cap = LevelCap(TotalGrade(selected));
    if (hero->level >= cap) return;
    // Every resource pays the same price, so the smallest balance decides how many levels can be
    // bought.
    const int funds = std::min({g_Gold, g_Food, g_MagicStone});
    // Asking for one level that cannot be paid tells the player what is missing.
    BuyLevels(std::max(1, AffordableLevels(hero->level, cap, hero->rebirth, funds)));
}

// Buys all the levels asked for or none. Funds are checked before the cap, so the notice about
// missing resources can appear for a hero who could not rise that far anyway.
void CHeroWindow::BuyLevels(int levels) {
    _INVENHERO* hero = ShownHero();
    if (hero == nullptr) return;
    // Must be worked out before the level is raised, as the price depends on the level the hero
    // starts from.
    const int price = LevelUpPrice(hero->level, levels, hero->rebirth);
    // Total grade 3 has a cap of 70: ten levels can be bought from 60, but not from 61.
    if (!CanPayForLevels(price) || hero->level > LevelCap(TotalGrade(selected)) - levels) return;

    hero->level += levels;
    g_HttpCtrl->SendResouceAll(-price, 0, -price, -price, 0);
    g_HttpCtrl->SendInsertHero(selected);
    Celebrate();
}

void CHeroWindow::Celebrate() {
    RefreshShown();
    // Set after the refresh, so the glow lands on the unit as it now stands in the slot.
    g_UnitCtrl->units[kShownSlot].glow = 1;
}

bool CHeroWindow::CanAwaken() const { return TotalGrade(selected) >= kMaxGrade && ShownHero()->level >= kMaxHeroLevel; }

void CHeroWindow::OfferGradeUp() const {
    // Comes first because a hero ready to awaken has no higher grade to gain; without this he
    // would go on to the grade-up offer.
    if (CanAwaken()) return OfferFor(ITEM_AWAKEN_MATERIAL, PK_AWAKEN, unitinfo_t::kConfirmAwaken);
    // A grade-up is offered only at the cap that the present grade allows, and it then raises that
    // cap by 10.
    if (ShownHero()->level < LevelCap(TotalGrade(selected))) return ShowNotice({SPR_UNITINFO_T, unitinfo_t::kBelowCap});
    OfferFor(ITEM_GRADE_MATERIAL, PK_GRADE_UP, unitinfo_t::kConfirmGradeUp);
}

// Does not count the material again: it relies on OfferFor, which found at least one before
// putting the question.
void CHeroWindow::GradeUp() {
    g_PopupCtrl->Destroy();
    ShowNotice({SPR_UNITINFO_T, unitinfo_t::kGradedUp});
    ++ShownHero()->extraUpgrade;
    g_Inventory->UseItem(ITEM_GRADE_MATERIAL);
    g_HttpCtrl->SendInsertHero(selected);
    RefreshShown();  // an emptied stack moves the items that the hero wears
}

// The grade-ups stay, and with them the cap.
void CHeroWindow::Awaken() {
    g_PopupCtrl->Destroy();
    _INVENHERO& hero = *ShownHero();
    hero.level = 1;
    // Each awakening makes levels dearer through LevelUpPrice. The sum is made in 64 bits, so a
    // full counter stays at its limit instead of overflowing.
    hero.rebirth = Saturate(int64_t{hero.rebirth} + 1);
    g_HttpCtrl->SendInsertHero(selected);
    g_Inventory->UseItem(ITEM_AWAKEN_MATERIAL);
    Celebrate();
}
