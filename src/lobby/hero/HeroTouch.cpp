// Which control of the hero window is offered a touch, and what a tap on a card does.

#include "lobby/hero/HeroWindow.h"
#include "lobby/widgets/HeroOrder.h"
#include "lobby/widgets/HeroStrip.h"

namespace {

// Between takes the two x bounds first and then the two y bounds: here x from 157 to 981 and y
// from 181 to 549.
constexpr Rect kGridTaps = Rect::Between(157, 981, 181, 549);
constexpr Rect kOwnListTab = Rect::Between(1005, 1067, 200, 283);
constexpr Rect kCatalogueTab = Rect::Between(1005, 1067, 292, 373);
constexpr Rect kSkillsTab = Rect::Between(970, 1030, 160, 246);
constexpr Rect kEquipmentTab = Rect::Between(970, 1030, 254, 336);
constexpr int kMergePanelBottom = 524;

constexpr Rect kSkillAreas[CHeroWindow::kBookTip] = {
    Rect::Between(567, 643, 394, 472),
    Rect::Between(661, 737, 394, 472),
    Rect::Between(755, 831, 394, 472),
    Rect::Between(849, 925, 394, 472),
};

}  // namespace

// The views lie over one another, and the first one open, in this order, gets the touch alone. A
// new overlay needs its own branch before TouchDetail, or touches would reach the controls beneath
// it.
void CHeroWindow::TouchIn(int x, int y) {
    if (mode == MODE_LIST) return TouchList(x, y);
    if (IsMerging()) {
        TouchSortButtons(x, y);
        ui.TouchIn({UI_HERO_FUSION_CLOSE, UI_HERO_FUSION_GO, UI_HERO_COMBINE_CLOSE, UI_HERO_COMBINE_GO}, x, y);
        // While a merge panel is open, the strip takes only touches from y 524 down, so that
        // touching the panel above does not drag the strip.
        if (y >= kMergePanelBottom) ui.TouchIn(UI_HERO_STRIP, x, y);
        touchDown = x;
    } else if (statsOpen) {
        // Any touch closes the stats sheet and does nothing else.
        statsOpen = false;
    } else if (pickOpen) {
        TouchPickList(x, y);
    } else {
        TouchDetail(x, y);
    }
}

void CHeroWindow::TouchList(int x, int y) {
    ui.TouchIn({UI_HERO_SLOTS, UI_HERO_CLOSE, UI_HERO_GRID}, x, y);
    if (!codex) kMultiSale.TouchIn(ui, x, y);
    if (kOwnListTab.Contains(x, y)) SwitchList(0);
    if (kCatalogueTab.Contains(x, y)) SwitchList(1);
    // The grid scrolls vertically, so the y is kept for telling a tap from a drag in TouchOut. A
    // press outside the grid leaves touchDown at -1.
    if (kGridTaps.Contains(x, y)) touchDown = y;
    TouchSortButtons(x, y);
}

void CHeroWindow::TouchDetail(int x, int y) {
    // The strip scrolls sideways, so here it is the x that TouchOut compares.
    touchDown = x;
    if (IsOnStrip(x, y)) {
        ui.TouchIn(UI_HERO_STRIP, x, y);
        return;
    }
    if (!codex && kSkillsTab.Contains(x, y)) {
        tab = TAB_SKILLS;
        equipSlot = -1;  // a box left open out of sight would block the strip
        return;
    }
    if (!codex && kEquipmentTab.Contains(x, y)) {
        tab = TAB_EQUIPMENT;
        return;
    }
    ui.TouchIn({UI_HERO_LOCK, UI_HERO_SELL, UI_HERO_MAIN, UI_HERO_BACK}, x, y);
    tab == TAB_EQUIPMENT ? TouchEquipmentPage(x, y) : TouchSkillsPage(x, y);
    TouchSortButtons(x, y);
}

void CHeroWindow::TouchSkillsPage(int x, int y) {
    const bool onLevels = ui.TouchIn({UI_HERO_LEVEL, UI_HERO_LEVEL_1, UI_HERO_LEVEL_10, UI_HERO_LEVEL_MAX}, x, y);
    // A touch anywhere else on the page folds the level buttons away. UI_HERO_LEVEL counts as one
    // of them, so pressing it does not toggle them here as well.
    if (levelButtons && !onLevels) ToggleLv();
    ui.TouchIn({UI_HERO_STATS, UI_HERO_GRADE, UI_HERO_FUSION, UI_HERO_COMBINE}, x, y);
    for (int tip = 1; tip <= kBookTip; ++tip) {
        if (kSkillAreas[tip - 1].Contains(x, y) && SkillCode(tip) != 0) skillTip = tip;
    }
}

void CHeroWindow::TouchSortButtons(int x, int y) {
    for (const int sort : kSorts) ui.TouchIn(SortButton(sort), x, y);
}

// Every control may hear of the release: only one that took the touch-down acts on it.
void CHeroWindow::TouchOut(int x, int y) {
    ui.TouchOut({UI_HERO_GRID, UI_HERO_STRIP, UI_HERO_PICK_LIST}, x, y);
    ui.TouchOut(x, y);
    if (mode == MODE_LIST) {
        // A tap has to end inside the grid and near where it began; otherwise it was a scroll. The
        // scroll offset turns the screen position into a place in the list.
        if (kGridTaps.Contains(x, y) && IsTap(touchDown, y)) {
            TapGrid(kGrid.CellAt(x, y, ui.ScrollOffset(UI_HERO_GRID), ListSize()));
        }
    } else if (pickOpen) {
        ReleasePickList(x, y);
    } else if (IsOnStrip(x, y) && IsTap(touchDown, x)) {
        TapStrip(StripCardAt(x, ui.ScrollOffset(UI_HERO_STRIP), ListSize()));
    }
    // The tooltip lasts only as long as the finger is down.
    skillTip = 0;
    touchDown = -1;
}

// `cell` is a place in the sorted list, and `sorted` turns it into a hero index or a catalogue
// row. A negative cell means that no card was hit.
void CHeroWindow::TapGrid(int cell) {
    if (cell < 0) return;
    const int entry = sorted[cell];
    if (multiSale && !codex) {
        // In sale mode a tap only sets or clears a mark. The leader and busy heroes cannot be
        // marked.
        if (entry != g_Inventory->leaderHero && !IsBusy(entry)) saleMarks[entry] = !saleMarks[entry];
        return;
    }
    selectedPos = cell;
    // The mode must change before the two calls below: ShownHero gives null in the list, and
    // SortCtrl picks the place of the sort buttons by the mode.
    mode = MODE_DETAIL;
    tab = TAB_SKILLS;
    SetSelectUnit(entry);
    SortCtrl(sortType);
}

void CHeroWindow::TapStrip(int place) {
    if (place < 0) return;
    // During a merge the strip chooses the material, and the selected hero stays as it is.
    if (IsMerging()) return ChooseMaterial(sorted[place]);
    if (equipSlot >= 0) return;
    selectedPos = place;
    // The detail controls exist already, so unlike TapGrid this only changes the selection and
    // refreshes what is shown.
    selected = sorted[place];
    RefreshShown();
}
