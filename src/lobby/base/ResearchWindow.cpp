/*
 * Shows building upgrades as a scrolling row of cards and the researches as a table, one tab at a
 * time. A change of tab removes the controls of both and creates those of the new one, while the
 * close button stays from Create to Destroy. Levels and timers are read from globals at every
 * drawing, so their changes appear without further calls. The pictures of an upgrade button are
 * the exception: ShowUpgradeButton must run whenever its timer starts or stops.
 */
#include "lobby/base/ResearchWindow.h"

#include <algorithm>

#include "core/Timers.h"
#include "frames/build.h"
#include "frames/build_t.h"
#include "frames/share.h"
#include "frames/share_t.h"
#include "lobby/base/BuildingCards.h"
#include "lobby/base/WorldMap.h"
#include "toolkit/Paint.h"

namespace {
constexpr ButtonDef kCloseButton{UI_RESEARCH_CLOSE, {1069, 100}, {SPR_SHARE, share::kClose}};
constexpr Rect kUpgradesTab = Rect::Between(1071, 1127, 161, 236);
constexpr Rect kResearchTab = Rect::Between(1071, 1127, 245, 319);
constexpr Rect kResearchTable = Rect::Between(125, 1007, 152, 536);

// The keep levels that open the research rows.
constexpr std::array g_AttLvState{5, 10, 20, 30, 40};
constexpr int kRowPitch = 76;
constexpr int kEffectsPerRow = 3;
constexpr int kHighlightFrames = 40;

constexpr Point RowPoint(int row) { return kCentre + Point{0, kRowPitch * row}; }

// Counts the thresholds that the keep has reached: level 4 opens no row, level 9 one and level 10
// two.
int OpenRows() {
    return static_cast<int>(std::ranges::upper_bound(g_AttLvState, g_BuildingLv[BK_KEEP - 1]) - g_AttLvState.begin());
}
}  // namespace

void CResearchWindow::Create() {
    tab = TAB_UPGRADES;
    cardTurned = {};
    highlight = {};
    // Creates the controls of the current tab, so the tab must be set before.
    CreateTabControls();
    uiCtrl.CreateButton(kCloseButton);
}

void CResearchWindow::SetTab(int newTab) {
    // Choosing the open tab again changes nothing, so its list is not created anew.
    if (newTab == tab) return;
    tab = newTab;
    DestroyTabControls();
    CreateTabControls();
}

void CResearchWindow::Destroy() {
    DestroyTabControls();
    uiCtrl.Destroy(UI_RESEARCH_CLOSE);
}

void CResearchWindow::CreateTabControls() {
    if (tab == TAB_RESEARCH) {
        for (int row = 0; row < kRows; ++row) {
            uiCtrl.CreateButton({UI_RESEARCH_FIRST + row, RowPoint(row), {SPR_BUILD, build::kResearchButton}});
            uiCtrl.SetEnable(UI_RESEARCH_FIRST + row, row < OpenRows());
        }
        return;
    }
    CreateCardList(uiCtrl, UI_RESEARCH_LIST);
    for (int slot = 0; slot < kSlots; ++slot) {
        CreateCardButton(uiCtrl, UI_BUILD_CARD_FIRST + slot, slot, build::kTurnButton, build_t::kDetails);
        CreateCardButton(uiCtrl, UI_UPGRADE_FIRST + slot, slot, build::kBuyButton, build_t::kUpgrade);
        // An upgrade may already be running when the tab opens, and its button must then offer the
        // speed-up.
        ShowUpgradeButton(slot);
    }
}

void CResearchWindow::DestroyTabControls() {
    uiCtrl.Destroy(UI_RESEARCH_LIST);
    uiCtrl.DestroyRange(UI_BUILD_CARD_FIRST, UI_BUILD_CARD_FIRST + kSlots - 1);
    // Covers the upgrade buttons, 120 to 137, and the research buttons, 139 to 143. As both tabs
    // are cleared together, SetTab may change the tab before calling this.
    uiCtrl.DestroyRange(UI_UPGRADE_FIRST, UI_RESEARCH_FIRST + kRows - 1);
}

void CResearchWindow::ShowUpgradeButton(int slot) {
    const bool running = IsUpgrading(slot);
    uiCtrl.SetImage(UI_UPGRADE_FIRST + slot, SPR_BUILD, running ? build::kSpeedUpButton : build::kBuyButton);
    uiCtrl.SetSecondImage(UI_UPGRADE_FIRST + slot, SPR_BUILD_T, running ? build_t::kSpeedUp : build_t::kUpgrade);
}

void CResearchWindow::TouchIn(int x, int y) {
    // The tabs are plain areas and not controls, so they are tested before the controls get the
    // touch.
    if (kUpgradesTab.Contains(x, y)) return SetTab(TAB_UPGRADES);
    if (kResearchTab.Contains(x, y)) return SetTab(TAB_RESEARCH);
    if (tab == TAB_RESEARCH) {
        // On this tab the touch is offered to the close button alone, so the research buttons
        // under the veil cannot be pressed.
        uiCtrl.TouchIn(UI_RESEARCH_CLOSE, x, y);
    } else {
        uiCtrl.TouchIn(x, y);
    }
}

void CResearchWindow::Draw() {
    const bool upgrades = tab == TAB_UPGRADES;
    DrawCardWindow();
    if (upgrades) {
        const int offset = uiCtrl.ScrollOffset(UI_RESEARCH_LIST);
        {
            // Clipping ends with the block, so the arrows, the title and the tabs are drawn in
            // full.
            const ClipScope clip(kCardClip);
            for (int slot = 0; slot < kSlots; ++slot) DrawUpgradeCard(slot, CardPoint(slot, offset));
        }
        DrawCardArrows(offset);
    } else {
        DrawResearchTab();
    }
    uiCtrl.Draw(UI_RESEARCH_CLOSE);
    DrawTitlePlate();
    DrawFrame(SPR_BUILD_T, upgrades ? build_t::kUpgradesTitle : build_t::kResearchTitle, {569, 300});
    DrawFrame(SPR_BUILD, upgrades ? build::kFirstTabChosen : build::kSecondTabChosen);
}

void CResearchWindow::DrawUpgradeCard(int slot, Point at) {
    const int kind = slot + 1;
    const int level = g_BuildingLv[slot];
    const int middle = at.x + kCardMiddle;
    const bool running = IsUpgrading(slot);
    DrawFrame(SPR_BUILD, build::kCard, at);
    DrawCardBuilding(kind, at);
    DrawFrame(SPR_BUILD_T, kind == BK_KEEP ? build_t::kKeepTitle : build_t::kCardTitles + slot, at);

    // A running upgrade shows its text whether the card was turned or not.
    if (running || cardTurned[slot] != 0) {
        DrawFrame(SPR_BUILD, build::kCardVeil, at);
        DrawFrame(SPR_BUILD_T, running ? build_t::kUpgrading : build_t::kUpgradeTakes, at);
        // Either the time left or the full time of the next upgrade. With 125000 ms left, the card
        // shows 2 minutes and 5 seconds; the full time is shown in minutes alone.
        const int64_t seconds = (running ? g_UpgradeTimer[slot] : level * kUpgradeMsPerLevel) / 1000;
        DrawNumber(NUM_UI1, seconds / 60, {middle + (running ? -24 : 6), 320}, ALIGN_RIGHT);
        if (running) DrawNumber(NUM_UI1, seconds % 60, {middle + 48, 320}, ALIGN_RIGHT);
    }
    DrawFrame(SPR_BUILD_T, build_t::kLevelPlate, at);
    DrawNumber(NUM_UI1, level, {middle - 48, 217});

    if (level >= kMaxBuildingLevel) {
        // Switched off while drawing, so a card that reaches the top level needs no other call to
        // lock its buttons.
        uiCtrl.SetEnable(UI_BUILD_CARD_FIRST + slot, 0);
        uiCtrl.SetEnable(UI_UPGRADE_FIRST + slot, 0);
        DrawCardMaximum(at);
    } else {
        DrawCardPrice(UpgradePrice(level), at);
    }
    // The button follows the scrolled card even while an upgrade hides it; OnControl ignores its
    // presses during that time.
    uiCtrl.SetPos(UI_BUILD_CARD_FIRST + slot, at.x, at.y);
    if (!running) uiCtrl.Draw(UI_BUILD_CARD_FIRST + slot);
    DrawCardButton(uiCtrl, UI_UPGRADE_FIRST + slot, at + Point{0, 2});
    if (running) DrawNumber(NUM_UI0, SpeedUpPrice(slot), {middle + 58, 535}, ALIGN_RIGHT);
}

void CResearchWindow::DrawResearchTab() {
    for (int row = 0; row < kRows; ++row) DrawResearchRow(row);
    // The dark area starts below the open rows: with two of them, 152 points under the top of the
    // table. With five open rows there is none.
    const int openHeight = kRowPitch * OpenRows();
    if (OpenRows() < kRows) {
        const Rect& table = kResearchTable;
        FillArea({table.x, table.y + openHeight, table.width, table.height - openHeight}, kBlack, 175);
    }
    // This veil covers the open rows as well and lies over everything drawn in the table before
    // it.
    FillArea(kResearchTable, kWhite, 175);
    DrawFrame(SPR_SHARE_T, share_t::kComingSoon);
}

void CResearchWindow::DrawResearchRow(int row) {
    const Point at = RowPoint(row);
    const int line = 192 + kRowPitch * row;
    g_Grp->SpriteBlt2(SPR_BUILD, build::kResearchRow, at.x, at.y, kOpaque, row < OpenRows() ? CF_NONE : CF_GREY);
    DrawNumber(NUM_UI1, g_AttLvState[row], {186, line}, ALIGN_LEFT);
    DrawNumber(NUM_UI1, g_AttrLv[row], {286, line}, ALIGN_LEFT);
    for (int effect = 0; effect < kEffectsPerRow; ++effect) {
        const int shift = 164 * effect;
        DrawFrame(SPR_BUILD, build::kEffectChoice, at + Point{shift, 0});
        // The choice is stored counting from 1, so 0 marks none of the three.
        if (g_AttSelect[row] == effect + 1) DrawFrame(SPR_BUILD, build::kEffectChosen, at + Point{shift, 0});
        // The effect frames run row by row: effect 1 of row 2 is frame 3 * 2 + 1 = 7 of the run.
        DrawFrame(SPR_BUILD_T, build_t::kEffects + kEffectsPerRow * row + effect, at + Point{shift, 0});
        DrawNumber(NUM_UI0, row == 0 ? 20 : 40, {470 + shift, line});
    }

    uiCtrl.Draw(UI_RESEARCH_FIRST + row);
    if (g_AttrLv[row] >= kMaxResearchLevel) {
        g_Grp->SpriteBlt3(SPR_BUILD, build::kMaximum, 1307, line - 177, 0.74F, 0.74F);
    } else {
        DrawNumber(NUM_UI0, ResearchPrice(g_AttrLv[row]), {972, line}, ALIGN_RIGHT);
    }
    if (highlight[row] == 0) return;
    // The mark climbs one point in two frames and has risen 20 points by frame 40, after which the
    // counter returns to idle.
    DrawFrame(SPR_BUILD, build::kResearchRise, at + Point{0, -highlight[row] / 2});
    if (++highlight[row] > kHighlightFrames) highlight[row] = 0;
}
