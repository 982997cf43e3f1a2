// Two ways to spend one hero on another. Fusion strengthens the shown hero with a copy of itself; a combine turns it,
// with any hero of its grade, into a unit of the next.

#include "core/UnitInfo.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "frames/share_t.h"
#include "frames/unitinfo.h"
#include "lobby/hero/HeroRules.h"
#include "lobby/hero/HeroWindow.h"
#include "lobby/widgets/HeroCard.h"
#include "lobby/widgets/HeroOrder.h"
#include "lobby/widgets/ItemSlot.h"
#include "platform/Platform.h"
#include "server/Balances.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

namespace {

constexpr Point kCloseAt{929, 50};
constexpr Point kGoAt{569, 444};
// Only this part is darkened during a merge. The strip below stays bright, for its cards show the
// hero that is kept and the chosen material.
constexpr Rect kAboveStrip{0, 0, kScreenWidth, 522};

constexpr ButtonDef kFusionButtons[] = {
    {UI_HERO_FUSION_CLOSE, kCloseAt, {SPR_SHARE, share::kClose}},
    {UI_HERO_FUSION_GO, kGoAt, {SPR_SHARE2_T, share2_t::kFuseButton}},
};

constexpr ButtonDef kCombineButtons[] = {
    {UI_HERO_COMBINE_CLOSE, kCloseAt, {SPR_SHARE, share::kClose}},
    {UI_HERO_COMBINE_GO, kGoAt, {SPR_SHARE2_T, share2_t::kCombineButton}},
};

}  // namespace

// Opens the window without a material, with the go button off until ChooseMaterial accepts one.
// Nothing opens while either merge is already under way, since the two share the material field.
void CHeroWindow::SetFusion() {
    const _INVENHERO* hero = ShownHero();
    if (hero == nullptr || IsMerging()) return;
    if (hero->fusion >= kMaxFusion) return ShowNotice({SPR_SHARE2_T, share2_t::kFullyFused});
    fusionOpen = true;
    material = -1;
    ui.CreateButtons(kFusionButtons);
    ui.SetEnable(UI_HERO_FUSION_GO, 0);
}

void CHeroWindow::SetCombine() {
    if (ShownHero() == nullptr || IsMerging()) return;
    combineOpen = true;
    material = -1;
    ui.CreateButtons(kCombineButtons);
    ui.SetEnable(UI_HERO_COMBINE_GO, 0);
}

void CHeroWindow::ExitFusion() {
    fusionOpen = false;
    material = -1;
    ui.DestroyButtons(kFusionButtons);
}

void CHeroWindow::ExitCombine() {
    combineOpen = false;
    material = -1;
    ui.DestroyButtons(kCombineButtons);
}

// Takes a hero as material only if it is not the shown one, not the main hero and not busy. A
// refused choice leaves the earlier material in place.
void CHeroWindow::ChooseMaterial(int hero) {
    if (hero == selected || hero == g_Inventory->leaderHero || IsBusy(hero)) return;
    const _UNITINFO& unit = g_UnitInfo->Unit(g_Inventory->HeroUnitCode(hero));
    // Fusion wants the same unit; a combine wants the same unit grade, which is the catalogue's
    // and does not count grade-ups.
    if (fusionOpen ? unit.code != ShownUnit().code : unit.grade != ShownUnit().grade) return;
    material = hero;
    ui.SetEnable(fusionOpen ? UI_HERO_FUSION_GO : UI_HERO_COMBINE_GO, 1);
}

// Says what is missing of the price, if anything is.
bool CHeroWindow::CanMerge(const MergePrice& price) const {
    if (g_Inventory->Hero(material) == nullptr) return false;
    // Magic stone is looked at first, so when both are short the notice names the stone and not
    // the material.
    const bool hasStone = g_MagicStone >= price.magicStone;
    if (hasStone && g_Inventory->GetItemCount(price.material) >= price.pieces) return true;
    ShowShortage(hasStone ? price.material : ITEM_GEM);
    return false;
}

// Answers the removed hero's seq. The shown hero stays the same one.
int CHeroWindow::RemoveMaterial() {
    const int seq = g_Inventory->HeroSeq(material);
    // Heroes behind the removed one move down by one: with hero 7 shown and 3 removed, the shown
    // hero is now 6. Without this the merge would go on with its neighbour.
    if (material < selected) --selected;
    g_Inventory->DeleteUnit(material);
    return seq;
}

// Closes whichever window was open; calling both exits does no harm, as each only resets its own
// flag, buttons and the material. The sort comes first because the removal shifted the indices in
// the list.
void CHeroWindow::FinishMerge() {
    SortCtrl(sortType);
    ExitFusion();
    ExitCombine();
    RefreshShown();
}

// Charges, removes the material and then strengthens the shown hero. Every check comes before the
// first charge, so a refusal costs nothing.
void CHeroWindow::ExecuteFusion() {
    if (!fusionOpen || ShownHero() == nullptr) return;
    // Taken before the count goes up, so the player pays the price that the window showed.
    const MergePrice price = FusionPrice(ShownUnit().grade, ShownHero()->fusion);
    if (!CanMerge(price)) return;

    g_Inventory->DeleteItemCnt(price.material, price.pieces);
    g_HttpCtrl->SendUpdateResoruce(RES_GEM, -price.magicStone);
    g_HttpCtrl->SendDeleteHero(RemoveMaterial());
    // ShownHero() is asked again here, since the removal may have moved the hero to another index.
    ++ShownHero()->fusion;
    g_HttpCtrl->SendInsertHero(selected);
    FinishMerge();
}

// The shown hero's entry is kept and turned into another unit, so its seq stays while its unit
// code changes.
void CHeroWindow::ExecuteCombine() {
    if (!combineOpen || ShownHero() == nullptr) return;
    const MergePrice price = CombinePrice(ShownUnit().grade);
    if (!CanMerge(price)) return;
    // Needs the material's unit code, so it must run before RemoveMaterial. An empty result stops
    // the combine before anything is spent.
    const std::vector<int> candidates = CombineCandidates(ShownUnit().code, g_Inventory->HeroUnitCode(material));
    if (candidates.empty()) return;

    const StackLeft stack = g_Inventory->UseCountItem(price.material, price.pieces);
    const int consumedSeq = RemoveMaterial();
    // Bound only after the removal; a reference taken earlier could point at a neighbour.
    _INVENHERO& hero = *ShownHero();
    hero.unitCode = candidates[platform::Random() % candidates.size()];
    // The new unit starts afresh: what levels, awakenings, grade-ups and fusions had added is
    // given up.
    hero.level = 1;
    hero.rebirth = hero.extraUpgrade = hero.fusion = 0;
    g_HttpCtrl->SendHeroCombine(stack.seq, stack.quantity, hero.seq, hero.unitCode, consumedSeq, -price.magicStone);
    AddToBalance(RES_GEM, -price.magicStone);  // this command's answer carries no balance
    FinishMerge();
    ShowNotice({SPR_SHARE_T, share_t::kNewHero}, UNIT_ITEM_BASE + hero.unitCode);
}

// The part that both merge windows share. It paints over the whole area above the strip, so the
// callers draw their buttons afterwards.
void CHeroWindow::DrawMergePanel(int title, int hint, const MergePrice& price) const {
    FillArea(kAboveStrip, kBlack, 175);
    DrawTitledBoard(760, 26, 484);
    DrawPanel(share::kDarkPanel, {kCentre.x, 254}, {716, 320});
    DrawFrame(SPR_SHARE2_T, title, {569, 110});
    DrawFrame(SPR_SHARE2_T, hint);
    DrawFrame(SPR_UNITINFO, unitinfo::kMergePlaces);
    DrawHeroCard(selected, {406, 166});
    DrawHeroCard(material, {630, 166});
    DrawItemIcon(ITEM_GEM, {449, 342});
    DrawNumber(NUM_UI1, price.magicStone, {569, 340});
    DrawItemIcon(price.material, {449, 388});
    DrawNumber(NUM_UI1, price.pieces, {569, 385});
}

void CHeroWindow::DrawFusionWindow() {
    const _INVENHERO* hero = ShownHero();
    if (hero == nullptr) return;
    const int grade = ShownUnit().grade;
    DrawMergePanel(share2_t::kFusionTitle, share2_t::kFusionHint, FusionPrice(grade, hero->fusion));
    // Shows the bonus at the count that this fusion would reach: a hero fused twice sees three
    // times the table's value.
    const auto [hp, atk, def, spd, intellect] = FusionBonus(grade, hero->fusion + 1);
    DrawLabel(g_English
                  ? Format("Health:%d Attack:%d Defense:%d Speed:%d Intellect:%d inc", hp, atk, def, spd, intellect)
                  : Format("생명력:%d 공격력:%d 방어력:%d 속도:%d 지력:%d 증가", hp, atk, def, spd, intellect),
              18, {569, 305});
    ui.DrawButtons(kFusionButtons);
    // Drawn a second time because the darkening went over the buttons that DrawDetail had painted.
    DrawSortButtons();
}

void CHeroWindow::DrawCombineWindow() {
    const int grade = ShownUnit().grade;
    DrawMergePanel(share2_t::kCombineTitle, share2_t::kCombineHint, CombinePrice(grade));
    // At the top grade there is no next one, and CombineCandidates stays within it, so another
    // note is shown.
    DrawFrame(SPR_SHARE2_T, grade < kMaxGrade ? share2_t::kCombineNote : share2_t::kCombineTopNote, {569, 295});
    ui.DrawButtons(kCombineButtons);
    DrawSortButtons();
}
