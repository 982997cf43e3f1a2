/*
 * Runs the hero dungeon, where pieces of top-grade heroes are won in trials and exchanged for the
 * hero. The selection, g_HeroSelectSlot, is an entry of the grade-6 list and outlives the window,
 * while the buttons belong to places on the page. A trial takes two steps: Challenge checks the
 * price and opens the party arrangement, and StartTrial pays and goes to the battle. While the
 * arrangement is up, it receives all touches.
 */
#include "social/HeroDungeonWindow.h"

#include "battle/Game.h"
#include "core/Inventory.h"
#include "core/ItemCodes.h"
#include "core/Numbers.h"
#include "core/UnitInfo.h"
#include "frames/fight.h"
#include "frames/main_icon.h"
#include "frames/option_t.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "frames/share2_t.h"
#include "frames/share_t.h"
#include "lobby/Lobby.h"
#include "server/Balances.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "toolkit/Graphics.h"
#include "toolkit/Notices.h"

namespace {

constexpr ButtonDef kButtons[] = {
    {UI_HERO_DUNGEON_CHALLENGE,
     {569, 340},
     {SPR_SHARE2, share2::kChallengeButton},
     {SPR_SHARE2_T, share2_t::kChallengeCaption}},
    {UI_HERO_DUNGEON_CLOSE, {989, 120}, {SPR_SHARE, share::kClose}},
};
constexpr ButtonDef kArrangeButtons[] = {
    {UI_HERO_DUNGEON_ARRANGE_DONE, {957, 74}, {SPR_SHARE, share::kClose}},
    {UI_HERO_DUNGEON_START, {569, 377}, {SPR_FIGHT, fight::kStartButton}, {SPR_SHARE2_T, share2_t::kStartCaption}},
};

// The take button's frame lands under the card.
constexpr Point kFirstTakeButton{-46, 100};
constexpr Rect kNextArrow = Rect::Between(1004, 1063, 290, 423);
constexpr Rect kPreviousArrow = Rect::Between(69, 129, 290, 423);

}  // namespace

// ui is declared before arrangement in the class, so it is already built when it is handed over
// here.
CHeroDungeonWindow::CHeroDungeonWindow() : arrangement(ui, UI_HERO_DUNGEON_STRIP, kArrangeButtons) {}

// Counted from 0: 30 heroes give 30 / 12 = 2, a third page of six; 24 also give 2, with nothing on
// it.
int CHeroDungeonWindow::LastPage() { return g_UnitInfo->grade6Count / kHeroCardsPerPage; }

bool CHeroDungeonWindow::HasEntry(int entry) {
    // The count and the list are both checked, so a count greater than the list's length cannot
    // lead outside it.
    return InRange(entry, 0, g_UnitInfo->grade6Count - 1) && HasIndex(g_UnitInfo->grade6, entry);
}

int CHeroDungeonWindow::UnitOf(int entry) { return HasEntry(entry) ? g_UnitInfo->grade6[entry] : 0; }

int CHeroDungeonWindow::Pieces(int entry) {
    // The pieces are a list of their own, in the order of the grade-6 list; an entry beyond its
    // end counts as none.
    return HasEntry(entry) && HasIndex(g_HeroPiece, entry) ? g_HeroPiece[entry] : 0;
}

// Widened before the multiplication, so a large count cannot overflow. After three trials the next
// costs 300.
int64_t CHeroDungeonWindow::TrialCost() { return int64_t{g_HeroRechargeCnt} * kTrialPrice; }

void CHeroDungeonWindow::Load() {
    // An arrangement still standing is put away first, so the window opens on its cards.
    arrangement.Destroy();
    g_Grp->LoadSprite(SPR_INVEN, "lobby/inven");
    g_Grp->LoadSprite(SPR_OPTION_T, "option/option_t_k");
    g_Grp->LoadSprite(SPR_FIGHT, "guild/guild", "pvp/fight");
    // Opens on the page of the picked hero: entry 17 is on page 1, as its sixth card.
    page = g_HeroSelectSlot / kHeroCardsPerPage;
    for (int card = 0; card < kHeroCardsPerPage; ++card) {
        ui.CreateButton({UI_HERO_DUNGEON_TAKE + card,
                         kFirstTakeButton + CardOffset(card),
                         {SPR_MAIN_ICON, main_icon::kTakeButton},
                         {SPR_OPTION_T, option_t::kTake}});
    }
    ui.CreateButtons(kButtons);
    EnableTakeButtons();
}

void CHeroDungeonWindow::Destroy() {
    arrangement.Destroy();
    for (const int sheet : {SPR_INVEN, SPR_OPTION_T, SPR_FIGHT}) g_Grp->UnloadSprite(sheet);
    ui.DestroyRange(UI_HERO_DUNGEON_TAKE, UI_HERO_DUNGEON_TAKE + kHeroCardsPerPage - 1);
    ui.DestroyButtons(kButtons);
}

void CHeroDungeonWindow::EnableTakeButtons() {
    for (int card = 0; card < kHeroCardsPerPage; ++card) {
        // A place without a hero has 0 pieces, so its button is disabled too.
        ui.SetEnable(UI_HERO_DUNGEON_TAKE + card, Pieces(EntryOf(card)) >= kHeroPiecesToTake);
    }
}

void CHeroDungeonWindow::GetUnit(int card) {
    const int entry = EntryOf(card);
    // Checked here as well as by the button's state, since this method is public and takes any
    // card number.
    if (!InRange(card, 0, kHeroCardsPerPage - 1) || Pieces(entry) < kHeroPiecesToTake) return;
    // Room is tested before the pieces are given up, so a full storage costs nothing.
    if (!g_Inventory->HasHeroRoom()) return ShowStorageFull();
    const int unit = UnitOf(entry);
    // The pieces are spent only on a hero that can join.
    if (g_UnitInfo->FindUnit(unit) == nullptr) return;
    // The server counts the heroes from 1, the list from 0.
    g_HttpCtrl->SendUpdateHeroDuengState(entry + 1, 0);
    g_Inventory->InsertUnit(unit, true);
    ShowNotice({SPR_SHARE_T, share_t::kNewHero}, UNIT_ITEM_BASE + unit);
    ui.SetEnable(UI_HERO_DUNGEON_TAKE + card, 0);
    // All the pieces go, 130 as well as 100. The button was disabled by hand above, as only this
    // card has changed.
    g_HeroPiece[entry] = 0;
}

// A trial is free once a day; each further one costs more.
void CHeroDungeonWindow::Challenge() {
    // Only a test: nothing is paid until StartTrial, so the arrangement can be left again without
    // cost.
    if (g_HeroRechargeCnt > 0 && g_Diamond < TrialCost()) return ShowShortage(ITEM_DIAMOND);
    arrangement.SetArrange(g_PvpPartyList);
}

// The battle takes the party as it stands, unsaved and even empty, and the lobby gives way to it.
void CHeroDungeonWindow::StartTrial() {
    const int made = g_HeroRechargeCnt;
    if (made > 0) {
        // Tested again, as the diamonds may have changed while the party was being arranged.
        if (g_Diamond < TrialCost()) return;
        g_HttpCtrl->SendUpdateResoruce(RES_DIAMOND, Saturate(-TrialCost()));
    }
    // The number of this trial within the day: after two made, 200 diamonds are paid and 3 is
    // sent. A negative count is taken as none.
    g_HttpCtrl->SendHeroDuengStart(std::max(made, 0) + 1);
    g_BattleState = BS_HERO_DUNGEON;
    g_HeroFloor = 1;
    // The battle is given the unit itself, not its entry in the list.
    g_HeroSelectIdx = UnitOf(g_HeroSelectSlot);
    SetProcess(PS_BATTLE);
}

bool CHeroDungeonWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_HERO_DUNGEON: lobby.OpenWindow(LW_HERO_DUNGEON); return true;
        case UI_HERO_DUNGEON_CHALLENGE: Challenge(); return true;
        case UI_HERO_DUNGEON_CLOSE: lobby.CloseWindow(); return true;
        case UI_HERO_DUNGEON_ARRANGE_DONE:
            // The party is sent only when ExitArrange returns true.
            if (arrangement.ExitArrange()) g_HttpCtrl->SendUpdatePvpParty();
            return true;
        case UI_HERO_DUNGEON_START: StartTrial(); return true;
        default:
            // The twelve take buttons have the ids 766 to 777; any other id is left for someone
            // else to handle.
            if (!InRange(id - UI_HERO_DUNGEON_TAKE, 0, kHeroCardsPerPage - 1)) return false;
            GetUnit(id - UI_HERO_DUNGEON_TAKE);
            return true;
    }
}

// The state that a trial's end brings back opens the window again, on the hero fought.
bool CHeroDungeonWindow::OnMessage(CLobby& /*lobby*/, int type, int /*a*/, int /*b*/) {
    if (type != SM_HERO_DUNGEON_STATE) return false;
    PostMess(SM_CONTROL, UI_MENU_HERO_DUNGEON);
    return true;
}

void CHeroDungeonWindow::TouchIn(int x, int y) {
    if (arrangement.arranging) return arrangement.TouchIn(x, y);
    // Buttons go before arrows and arrows before cards, so one touch does one thing.
    if (ui.TouchIn(x, y) != 0 || TouchArrows(x, y)) return;
    TouchCards(x, y);
}

// The pages go round.
bool CHeroDungeonWindow::TouchArrows(int x, int y) {
    if (kNextArrow.Contains(x, y)) {
        page = page == LastPage() ? 0 : page + 1;
    } else if (kPreviousArrow.Contains(x, y)) {
        page = page == 0 ? LastPage() : page - 1;
    } else {
        return false;
    }
    // The take buttons stay in their places while the heroes change, so they have to be set for
    // the new page.
    EnableTakeButtons();
    return true;
}

void CHeroDungeonWindow::TouchCards(int x, int y) {
    for (int card = 0; card < kHeroCardsPerPage; ++card) {
        const Point offset = CardOffset(card);
        // The touch is moved back onto the first card: for card 7, at offset 140, 190, a touch at
        // 350, 400 becomes 210, 210, which is inside. An empty place leaves the pick alone.
        if (kFirstCardArea.ContainsStrictly(x - offset.x, y - offset.y) && HasEntry(EntryOf(card))) {
            g_HeroSelectSlot = EntryOf(card);
            return;
        }
    }
}

void CHeroDungeonWindow::TouchOut(int x, int y) {
    if (arrangement.arranging) return arrangement.TouchOut(x, y);
    ui.TouchOut(x, y);
}

void CHeroDungeonWindow::TouchMove(int x, int y) {
    if (arrangement.arranging) return arrangement.TouchMove(x, y);
    ui.TouchMove(x, y);
}
