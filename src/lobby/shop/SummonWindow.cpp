/*
 * Sells random heroes and shows them one after another. Buy checks the balance and the hero room,
 * pays and calls Summon, which rolls a grade for each hero, draws the heroes, stores them and
 * starts the reveal. While summonedCount is above 0 the reveal is running: Process and Draw also
 * handle the unit in kRevealSlot, and touches step through the heroes instead of reaching the
 * buttons. The points bar and its reward button work beside this, and SM_SUMMON_POINTS switches
 * that button on or off.
 */
#include "lobby/shop/SummonWindow.h"

#include <algorithm>

#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "core/Sound.h"
#include "core/UnitInfo.h"
#include "frames/number.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "frames/share2_t.h"
#include "frames/shop.h"
#include "frames/shop_t.h"
#include "frames/unitinfo.h"
#include "lobby/Lobby.h"
#include "lobby/widgets/Counters.h"
#include "lobby/widgets/HeroCard.h"
#include "lobby/widgets/ItemSlot.h"
#include "platform/Platform.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Collection.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

namespace {

// The price is for the whole offer: eleven heroes at once cost 25000 gold, against 33000 for
// eleven single summons.
struct Offer {
    ResourceKind currency;
    int price;
    int heroes;
};

// By SummonMode
constexpr Offer kOffers[] = {{RES_GOLD, 3000, 1},
                             {RES_GOLD, 25000, CSummonWindow::kBatch},
                             {RES_DIAMOND, 30, 1},
                             {RES_DIAMOND, 250, CSummonWindow::kBatch}};

// The chance of each grade in percent.
using Odds = std::array<int, kMaxGrade>;
// Entry 0 belongs to grade 1. Each row has to add up to 100, because RollGrade has no other stop:
// with less, a high roll would run past the end of the array.
constexpr Odds kGoldOdds{40, 30, 20, 9, 1, 0};
constexpr Odds kDiamondOdds{0, 0, 50, 40, 9, 1};
// Grade 6 is closed here, and its one percent goes to grade 5.
constexpr Odds kTutorialOdds{0, 0, 50, 40, 10, 0};

// What full summon points are exchanged for.
constexpr int kRewardItem = ITEM_HERO_PIECE_6;
constexpr int kRewardAmount = 100;

constexpr int kSummonImages = 5;
constexpr int kFramesPerImage = 3;
constexpr int kRevealSlot = 0;
constexpr int kPointBarWidth = 616;

// Builds an offer's button from its index, so the ids, images and captions must be numbered in a
// row, in the order of kOffers.
constexpr ButtonDef OfferButton(int index) {
    return {UI_SUMMON_GOLD + index,
            kCentre,
            {SPR_SHOP, shop::kSummonButton + index},
            {SPR_SHOP_T, shop_t::kSummonCaption + index}};
}

constexpr ButtonDef kButtons[] = {OfferButton(0),
                                  OfferButton(1),
                                  OfferButton(2),
                                  OfferButton(3),
                                  {UI_SUMMON_CLOSE, {959, 133}, {SPR_SHARE, share::kClose}}};
constexpr ButtonDef kRewardButton{
    UI_SUMMON_REWARD, {569, 50}, {SPR_SHARE2, share2::kPointsButton}, {SPR_SHARE2_T, share2_t::kPointsCaption}};

// Modes start at 1 and the table at 0; a value outside SummonMode is not caught.
const Offer& OfferOf(int mode) { return kOffers[mode - SUMMON_GOLD]; }

// Takes the chance of one grade after another off the roll until it turns negative. With the gold
// odds a roll of 75 leaves 35, then 5, then -15, which gives grade 3, as do all rolls from 70 to
// 89.
int RollGrade(const Odds& odds) {
    int roll = platform::Random() % 100;
    int grade = 1;
    while ((roll -= odds[grade - 1]) >= 0) ++grade;
    return grade;
}

// The points are spent before the reward is known, so it must be certain to fit.
void ClaimReward() {
    if (g_Inventory->CheckInsertInven(kRewardItem, kRewardAmount) == 0) return ShowStorageFull();
    g_HttpCtrl->SendGetSummonReward();
}

}  // namespace

void CSummonWindow::Load() {
    shown = 0;
    summonedCount = 0;
    revealIndex = 0;
    g_Grp->LoadSprite(SPR_SHOP, "lobby/shop");
    g_Grp->LoadSprite(SPR_SHOP_T, "lobby/shop_t_k");
    for (int i = 0; i < kSummonImages; ++i) g_Image[IMG_SUMMON + i] = g_Grp->LoadImage(Format("summon/%d", i + 1));
    g_Sound->Load(SND_SUMMON, "getcha");
}

void CSummonWindow::Create(int /*mode*/) {
    shown = 1;
    ui.CreateButtons(kButtons);
    ui.CreateButton(kRewardButton);
    ui.SetEnable(UI_SUMMON_REWARD, g_SummonPt >= kSummonRewardPoints);
}

void CSummonWindow::Destroy() {
    shown = 0;
    ui.DestroyButtons(kButtons);
    g_Grp->UnloadSprite(SPR_SHOP);
    g_Grp->UnloadSprite(SPR_SHOP_T);
    for (int i = 0; i < kSummonImages; ++i) g_Grp->UnloadImage(g_Image[IMG_SUMMON + i]);
}

void CSummonWindow::Process() {
    ui.Process();
    if (summonedCount > 0) g_UnitCtrl->Process(kRevealSlot);
}

void CSummonWindow::TouchIn(int x, int y) {
    // A batch of 11 takes eleven touches: ten bring up heroes 2 to 11, and the last one ends the
    // reveal and gives the buttons their touches back.
    if (summonedCount == 0) {
        ui.TouchIn(x, y);
    } else if (++revealIndex < summonedCount) {
        Reveal();
    } else {
        g_Sound->Play(SND_SUMMON, false);
        summonedCount = 0;
        revealIndex = 0;
    }
}

void CSummonWindow::Buy(int mode) {
    const Offer& offer = OfferOf(mode);
    // Both tests come before the payment, as nothing further down gives the price back.
    if (BalanceOf(offer.currency) < offer.price) return ShowShortage(ItemOfResource(offer.currency));
    if (!g_Inventory->HasHeroRoom(offer.heroes)) return ShowStorageFull();

    g_HttpCtrl->SetAchieve(ACH_SUMMON, 1);
    // g_bUpdateAllow is set to 0 by MakeTutoPop when the tutorial script starts. A single diamond
    // summon then changes the balance through AddToBalance instead of SendUpdateResoruce.
    if (mode == SUMMON_DIAMOND && g_bUpdateAllow == 0) {
        AddToBalance(offer.currency, -offer.price);
    } else {
        g_HttpCtrl->SendUpdateResoruce(offer.currency, -offer.price);
    }
    g_Sound->Play(SND_SUMMON, false);
    Summon(mode);
}

void CSummonWindow::Summon(int mode) {
    const Offer& offer = OfferOf(mode);
    const bool withDiamonds = offer.currency == RES_DIAMOND;
    const bool inTutorial = withDiamonds && g_bUpdateAllow == 0;
    summonedCount = offer.heroes;
    revealIndex = 0;
    for (int i = 0; i < summonedCount; ++i) {
        int grade = RollGrade(withDiamonds ? kDiamondOdds : kGoldOdds);
        // Replaces the roll above, so that the grade stays between 3 and 5.
        if (inTutorial) grade = RollGrade(kTutorialOdds);
        summoned[i] = g_Inventory->GetHeroCard(grade);
    }

    if (inTutorial) {
        g_Inventory->InsertUnit(summoned[0], true);
    } else {
        g_Inventory->InsertUnit2(summoned.data(), summonedCount, withDiamonds);
    }
    // The heroes are already stored when the first one appears, so the reveal itself gives the
    // player nothing more.
    Reveal();
}

void CSummonWindow::Reveal() {
    g_UnitCtrl->InsertBattleUnit(kRevealSlot, summoned[revealIndex], kNoHero, 1);
    g_UnitCtrl->units[kRevealSlot].MoveTo({569, 370});
    g_Sound->Play(SND_SUMMON, false);
}

void CSummonWindow::Draw() {
    DimScreen();
    DrawFrames(SPR_SHOP, {shop::kSummonBoard, shop::kSummonCards});
    DrawFrame(SPR_SHOP_T, shop_t::kSummonNotes);
    ui.DrawButtons(kButtons);
    DrawPoints();
    if (summonedCount > 0) DrawReveal();
}

void CSummonWindow::DrawPoints() {
    constexpr Point kBar{569, 50};
    // Keeps the fill within its 616 pixels, while the fraction shows the true count. Below,
    // multiplying before dividing matters: the other way round, whole-number division would give 0
    // until the bar is full.
    const int points = std::clamp(g_SummonPt, 0, kSummonRewardPoints);
    DrawFrame(SPR_SHARE2, share2::kPointsBar, kBar);
    g_Grp->SpriteBlt4(SPR_SHARE2, share2::kPointsFill, kBar.x, kBar.y, 0, 0,
                      points * kPointBarWidth / kSummonRewardPoints,
                      g_Grp->GetSpriteSizeY(SPR_SHARE2, share2::kPointsFill));
    DrawFrame(SPR_SHOP_T, shop_t::kPointsCaption);
    DrawFraction(g_SummonPt, kSummonRewardPoints, {569, 54});
    ui.Draw(UI_SUMMON_REWARD);

    DrawItemSlot(kRewardItem, {169, 50});
    DrawNumber(NUM_UI0, kRewardAmount, {209, 80}, ALIGN_RIGHT);
}

void CSummonWindow::DrawReveal() const {
    const _UNITINFO& unit = g_UnitInfo->Unit(summoned[revealIndex]);
    // An image stays for three ticks and the loop takes 15: a timer of 16 gives 16 / 3 = 5, and 5
    // % 5 is image 0 again.
    const int picture = g_ProcTimer / kFramesPerImage % kSummonImages;
    g_Grp->DrawImage3(ImageAt(IMG_SUMMON + picture), kCentre.x, kCentre.y, 2.85F, 2.7F);
    DrawFrame(SPR_UNITINFO, unitinfo::kSummonCard, {389, 320});
    DrawLabel(unit.name, 24, {569, 120});
    if (InRange(unit.role, 1, unitinfo::kRoleCount))
        DrawFrame(SPR_UNITINFO, unitinfo::kRole + unit.role - 1, {849, 320});
    DrawLargeStars(unit.grade, {569, 150});
    g_UnitCtrl->Draw(kRevealSlot, kOpaque, 0);

    DrawNumber(NUM_UI1, revealIndex + 1, {559, 450}, ALIGN_RIGHT);
    DrawFrame(SPR_NUMBER, number::kFixedSlash, {569, 450});
    DrawNumber(NUM_UI1, summonedCount, {587, 450}, ALIGN_LEFT);
}

bool CSummonWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_SUMMON: lobby.OpenWindow(LW_SUMMON); return true;
        case UI_SUMMON_GOLD:
        case UI_SUMMON_GOLD_BATCH:
        case UI_SUMMON_DIAMOND:
        // Ids and modes run in the same order, so id 104 becomes 1 + 104 - 102 = 3,
        // SUMMON_DIAMOND.
        case UI_SUMMON_DIAMOND_BATCH: Buy(SUMMON_GOLD + id - UI_SUMMON_GOLD); return true;
        case UI_SUMMON_CLOSE: lobby.deleteCode = CLOSE_SUMMON; return true;
        case UI_SUMMON_REWARD: ClaimReward(); return true;
        default: return false;
    }
}

bool CSummonWindow::OnMessage(CLobby& /*lobby*/, int type, int a, int /*b*/) {
    if (type != SM_SUMMON_POINTS) return false;
    ui.SetEnable(UI_SUMMON_REWARD, a == 1);
    return true;
}
