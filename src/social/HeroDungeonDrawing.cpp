/*
 * Paints the hero dungeon from back to front: the board, the page's cards, the picked hero's
 * panel, the buttons, and the party arrangement over all of them. Cards are looked up by their
 * entry in the grade-6 list, which EntryOf works out from the page and the card's place.
 */
#include "battle/Game.h"
#include "core/UnitInfo.h"
#include "core/Util.h"
#include "frames/inven.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "frames/stage.h"
#include "lobby/widgets/HeroCard.h"
#include "lobby/widgets/ItemSlot.h"
#include "lobby/widgets/Storage.h"
#include "server/Battles.h"
#include "social/HeroDungeonWindow.h"
#include "toolkit/Paint.h"

namespace {

constexpr Point kFirstCard{168, 156};  // the top left of the first portrait
constexpr Point kFirstBar{219, 272};
constexpr Point kPickedCard{373, 530};
constexpr Point kPickedName{485, 560};  // its left end
constexpr Point kPickedBar{530, 600};
constexpr Point kCost{685, 562};

// The picked hero brightens by up to twice this, and dims again, over twice as many frames.
constexpr int kPulseSteps = 50;

int PickedLight() { return 2 * g_Util->GetDelay(kPulseSteps, 1, true); }

void DrawBoard() {
    DimScreen();
    DrawTitledBoard(1040, 84, 640);
    DrawPanel(share::kDarkPanel, {567, 338}, {836, 392});
}

}  // namespace

void CHeroDungeonWindow::Draw() {
    DrawBoard();
    for (int card = 0; card < kHeroCardsPerPage; ++card) DrawCard(card);
    DrawPickedHero();
    ui.Draw(UI_HERO_DUNGEON_CHALLENGE);
    // Drawn after the challenge button so that the price lies on it; the day's first trial shows
    // 0.
    DrawNumber(NUM_UI0, TrialCost(), kCost);
    DrawFrame(SPR_SHARE2_T, share2_t::kHeroDungeonNotes, {569, 340});
    DrawFrame(SPR_STAGE, stage::kArrowLeft, {639, 320});
    DrawFrame(SPR_STAGE, stage::kArrowRight, {499, 320});
    ui.Draw(UI_HERO_DUNGEON_CLOSE);
    arrangement.Draw();
}

void CHeroDungeonWindow::DrawCard(int card) {
    const int entry = EntryOf(card);
    // A page may be partly filled: with 20 heroes the second page has entries 12 to 19, and its
    // last four places stay bare, without a take button.
    if (!HasEntry(entry)) return;
    const Point offset = CardOffset(card);
    const Point portrait = kFirstCard + offset;
    // The pick is an entry, not a place, so turning the page does not move the highlight to
    // another hero.
    const bool picked = entry == g_HeroSelectSlot;
    if (picked) DrawFrame(SPR_INVEN, inven::kChosenCard, CardMiddle(portrait));
    DrawLitUnitCard(UnitOf(entry), kMaxGrade, portrait, picked ? PickedLight() : 0);
    DrawPieceBar(Pieces(entry), kHeroPiecesToTake, kFirstBar + offset);
    ui.Draw(UI_HERO_DUNGEON_TAKE + card);
}

void CHeroDungeonWindow::DrawPickedHero() {
    DrawPanel(share::kDetailPanel, {569, 580}, {820, 108});
    // The panel stands even without a hero. The pick may lie on a page other than the one shown.
    if (!HasEntry(g_HeroSelectSlot)) return;
    const int unit = UnitOf(g_HeroSelectSlot);
    DrawPortrait(unit, kPickedCard);
    DrawFittedLabel(g_UnitInfo->Unit(unit).name, 20, 156, kPickedName, ALIGN_LEFT);
    DrawPieceBar(Pieces(g_HeroSelectSlot), kHeroPiecesToTake, kPickedBar);
}
