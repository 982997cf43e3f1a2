/*
 * Lets the player edit a party in place, with a formation above and a strip of heroes below.
 * SetArrange opens the view on the caller's party, and touches then change that party directly, so
 * there is nothing to copy back and no way to undo. ExitArrange closes it if someone is in the
 * party, while Destroy closes it regardless. Drawing and hit testing both go through heroList, so
 * a card and the hero it stands for agree.
 */
#include "social/PartyArrangement.h"

#include <algorithm>
#include <utility>

#include "frames/explore_t.h"
#include "frames/share.h"
#include "lobby/widgets/Formation.h"
#include "lobby/widgets/HeroOrder.h"
#include "lobby/widgets/HeroStrip.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

namespace {

constexpr int kFormationTop = 146;

void DrawBoard() {
    DimScreen();
    DrawPanel(share::kWoodPanel, {569, 305}, {800, 488});
    DrawBar(share::kTitleBar, {569, 305}, {782, 480});
    DrawFrame(SPR_SHARE, share::kTitleOrnamentLeft, {349, 94});
    DrawFrame(SPR_SHARE, share::kTitleOrnamentRight, {789, 94});
    DrawFrame(SPR_EXPLORE_T, explore_t::kPartyTitle, {569, 352});
}

}  // namespace

void UploadPvpPartyOnce() {
    if (g_UpdatePvp != 0) return;
    const Party& heroes = g_PvpPartyList;
    g_HttpCtrl->UpDateDetailParty(DECK_PVP, heroes[0], heroes[1], heroes[2], heroes[3], heroes[4], heroes[5]);
}

void PartyArrangement::SetArrange(Party& edited) {
    arranging = true;
    // This is a span over the caller's own party, which must therefore outlive the view.
    party = edited;
    // -1 means that no touch began on the strip, which also drops one left over from an earlier
    // visit.
    downX = -1;
    CreateHeroStrip(ui, strip, g_Inventory->heroCount);
    ui.CreateButtons(buttons);
    SetSort();
}

void PartyArrangement::SetSort() { OrderForParty(heroList); }

bool PartyArrangement::ExitArrange() {
    if (!arranging) return false;
    // A negative entry is an empty position. Six of them are refused, but a single hero in any
    // position is enough to close.
    if (std::ranges::all_of(party, [](int hero) { return hero < 0; })) {
        ShowNotice({SPR_EXPLORE_T, explore_t::kEmptyParty});
        return false;
    }
    Destroy();
    return true;
}

void PartyArrangement::Destroy() {
    arranging = false;
    ui.Destroy(strip);
    ui.DestroyButtons(buttons);
}

void PartyArrangement::Draw() {
    if (!arranging) return;
    DrawBoard();
    DrawFormation(party, kFormationTop);
    DrawFrame(SPR_EXPLORE_T, explore_t::kPartyNotes, {569, 354});
    ui.DrawButtons(buttons);
    DrawStripBoard();
    ForEachStripCard(ui.ScrollOffset(strip), g_Inventory->heroCount, [this](int place, Point card) {
        DrawHeroCard(heroList[place], card);
        if (std::ranges::find(party, heroList[place]) != party.end()) DrawCheckMark(card);
    });
}

void PartyArrangement::TouchIn(int x, int y) {
    ui.TouchIn(strip, x, y);
    ui.TouchInButtons(buttons, x, y);
    downX = IsOnStrip(x, y) ? x : -1;
    TouchFormation(party, kFormationTop, x, y);
}

void PartyArrangement::TouchOut(int x, int y) {
    ui.TouchOut(strip, x, y);
    for (const ButtonDef& button : buttons) ui.TouchOut(button.id, x, y);
    // The start is cleared as it is read, so one press counts once at most. Both ends must lie on
    // the strip, which keeps drags and touches from the formation from picking a hero.
    if (!IsTap(std::exchange(downX, -1), x) || !IsOnStrip(x, y)) return;
    const int place = StripCardAt(x, ui.ScrollOffset(strip), g_Inventory->heroCount);
    // A tap toggles: a hero already in the party leaves it, and JoinParty is reached only when
    // there was nobody to remove.
    if (place >= 0 && !LeaveParty(party, heroList[place])) JoinParty(party, heroList[place]);
}

void PartyArrangement::TouchMove(int x, int y) {
    ui.TouchMove(strip, x, y);
    for (const ButtonDef& button : buttons) ui.TouchMove(button.id, x, y);
}
