/*
 * Keeps the state behind the hero window's two views: which list is open, how it is sorted and
 * which entry is selected. `codex` decides whether an index means an owned hero or a row of the
 * unit table, and Entries, ShownHero and ShownUnit hide that difference from the rest. SetSort
 * rebuilds `sorted`, through which the touch code turns a place on screen into an index.
 * SetSelectUnit adds the detail controls and has RefreshShown put the unit into battle slot 0, so
 * the mode must already be MODE_DETAIL; DestroySelect undoes this and returns to the list.
 */
#include "lobby/hero/HeroWindow.h"

#include "battle/UnitCtrl.h"
#include "core/UnitInfo.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "frames/share2_t.h"
#include "frames/unitinfo.h"
#include "frames/unitinfo_t.h"
#include "lobby/widgets/HeroOrder.h"
#include "lobby/widgets/HeroStrip.h"
#include "toolkit/Graphics.h"

namespace {

constexpr int kRaidBosses = 3;  // the last rows of the unit table, which the catalogue leaves out
constexpr int kSortPitch = 98;
constexpr Point kListSortRow{199, 585};
constexpr Point kDetailSortRow{59, 500};

constexpr ButtonDef kListButtons[] = {
    {UI_HERO_SLOTS, kSlotsButtonAt, {SPR_SHARE, share::kAddSlots}},
    {UI_HERO_CLOSE, kStorageCloseAt, {SPR_SHARE, share::kClose}},
};

constexpr ButtonDef kBackButton{UI_HERO_BACK, {969, 110}, {SPR_SHARE, share::kClose}};

constexpr ButtonDef OwnButton(int id, Point at, int picture, int caption) {
    return {id, at, {SPR_UNITINFO, picture}, {SPR_UNITINFO_T, caption}};
}

// Made for owned heroes only. DestroySelect removes them through this same table, because the ids
// of fusion and combine lie outside the range it clears.
constexpr ButtonDef kHeroButtons[] = {
    OwnButton(UI_HERO_LOCK, kCentre, unitinfo::kLockedButton, unitinfo_t::kLockedCaption),
    OwnButton(UI_HERO_SELL, kCentre, unitinfo::kSellButton, unitinfo_t::kSellCaption),
    OwnButton(UI_HERO_MAIN, {569, 282}, unitinfo::kMainButton, unitinfo_t::kMainCaption),
    OwnButton(UI_HERO_STATS, kCentre, unitinfo::kStatsButton, unitinfo_t::kStatsCaption),
    OwnButton(UI_HERO_GRADE, kCentre, unitinfo::kGradeButton, unitinfo_t::kGradeCaption),
    OwnButton(UI_HERO_LEVEL, kCentre, unitinfo::kLevelButton, unitinfo_t::kLevelCaption),
    OwnButton(UI_HERO_UNEQUIP_ALL, {647, 320}, unitinfo::kUnequipAllButton, unitinfo_t::kUnequipAll),
    {UI_HERO_FUSION, kCentre, {SPR_SHARE2, share2::kFusionButton}, {SPR_SHARE2_T, share2_t::kFusionCaption}},
    {UI_HERO_COMBINE, kCentre, {SPR_SHARE2, share2::kCombineButton}, {SPR_SHARE2_T, share2_t::kCombineCaption}},
};

// HS_INDEX has no case and gives every hero the key 0, which leaves the order to how OrderByKey
// treats equal keys.
int HeroKey(int type, int hero) {
    switch (type) {
        case HS_GRADE: return TotalGrade(hero);
        case HS_ATK: return g_UnitCtrl->GetTotalATK3(hero);
        case HS_DEF: return g_UnitCtrl->GetTotalDEF3(hero);
        case HS_SPD: return g_UnitCtrl->GetTotalSPD3(hero);
        case HS_INT: return g_UnitCtrl->GetTotalINT3(hero);
        default: return 0;
    }
}

// The catalogue's counterpart of HeroKey. It takes the plain values of the unit table, since no
// hero with levels or items stands behind a row.
int UnitKey(int type, int row) {
    const _UNITINFO& unit = g_UnitInfo->units[row];
    switch (type) {
        case HS_GRADE: return unit.grade;
        case HS_ATK: return unit.ATK;
        case HS_DEF: return unit.DEF;
        case HS_SPD: return unit.SPD;
        case HS_INT: return unit.INT;
        default: return 0;
    }
}

int Entries(int codex) {
    const int entries = codex ? static_cast<int>(g_UnitInfo->units.size()) - kRaidBosses : g_Inventory->heroCount;
    // `sorted` and the keys hold kMaxHeroes entries, so a longer list is cut off here. The lower
    // bound covers a unit table with fewer rows than are left out.
    return std::clamp(entries, 0, kMaxHeroes);
}

// Only full rows count. With 8 columns and a pitch of 104, 40 entries give 5 * 104 - 282 = 238,
// and 20 entries give 2 * 104 - 282 = -74, so a short list yields a negative limit.
int GridLimit(int entries) { return entries / CHeroWindow::kGrid.columns * CHeroWindow::kGrid.pitch.height - 282; }

}  // namespace

void CHeroWindow::Load() {
    equipSlot = pickedItem = -1;
    statsOpen = pickOpen = fusionOpen = combineOpen = levelButtons = false;
    codex = skillTip = 0;
    g_Grp->LoadSprite(SPR_FIGHT, "guild/guild", "pvp/fight");
    kMultiSale.Create(ui);
    SetMultiSale(false);
    // Called with explicit arguments because SortCtrl would place the buttons by `mode`, which is
    // not reset here.
    SetSort(HS_INDEX, 0, 0);
}

void CHeroWindow::Create(int newMode) {
    mode = newMode;
    // The detail view's controls depend on the selection and are made in SetSelectUnit instead.
    if (mode != MODE_LIST) return;
    ui.CreateButtons(kListButtons);
    ui.CreateScroll(UI_HERO_GRID, kGrid.view, AXIS_Y, GridLimit(ListSize()));
}

void CHeroWindow::Destroy() {
    g_Grp->UnloadSprite(SPR_FIGHT);
    // This sorts once more and so sets the limit of UI_HERO_GRID, which is why the grid is
    // destroyed only afterwards.
    DestroySelect();
    ui.DestroyRange(UI_HERO_SLOTS, UI_HERO_GRID);
}

void CHeroWindow::Process() {
    ui.Process();
    if (mode == MODE_DETAIL) g_UnitCtrl->Process(kShownSlot);
}

int CHeroWindow::ListSize() const { return Entries(codex); }

_INVENHERO* CHeroWindow::ShownHero() const {
    return mode == MODE_DETAIL && !codex ? g_Inventory->Hero(selected) : nullptr;
}

const _UNITINFO& CHeroWindow::ShownUnit() const {
    // Catalogue rows count from 0 and unit codes from 1, so row 0 is unit 1.
    return g_UnitInfo->Unit(codex ? selected + 1 : g_Inventory->HeroUnitCode(selected));
}

// It follows every change of the list, so the scroll limits are set here too.
void CHeroWindow::SetSort(int type, int forCodex, int compact) {
    sortType = type;
    Point at = compact ? kDetailSortRow : kListSortRow;
    for (const int sort : kSorts) {
        // Both layouts and both lists share the same ids, so the old button has to go before a new
        // one is made.
        ui.Destroy(SortButton(sort));
        // The catalogue has no index button. Skipping it before `at` moves on lets the others
        // close up, so in the list view grade stands at x 199 and not at 297.
        if (forCodex && sort == HS_INDEX) continue;
        const int picture = sort == type ? share2::kSortButtonChosen : share2::kSortButton;
        ui.CreateButton({SortButton(sort), at, {SPR_SHARE2, picture}, {SPR_SHARE2_T, share2_t::kSortCaptions + sort}});
        at.x += kSortPitch;
    }

    const int entries = Entries(forCodex);
    std::array<int32_t, kMaxHeroes> keys{};
    // Each key is worked out once in advance, so that the sort does not add up a hero's totals
    // again at each comparison.
    for (int entry = 0; entry < entries; ++entry) keys[entry] = forCodex ? UnitKey(type, entry) : HeroKey(type, entry);
    // Places past the end hold 0, which is also a valid index. Readers must therefore stay below
    // ListSize.
    sorted.fill(0);
    OrderByKey(std::span(sorted).first(entries), [&](int entry) { return keys[entry]; });

    ui.SetSlingMax(UI_HERO_GRID, AXIS_Y, GridLimit(entries));
    ui.SetSlingMax(UI_HERO_STRIP, AXIS_X, StripLimit(entries));
}

void CHeroWindow::SwitchList(int toCodex) {
    // Must come before SortCtrl, which reads it to choose the list and its size.
    codex = toCodex;
    SortCtrl(codex ? HS_GRADE : HS_INDEX);
    ui.SetSlingPos(UI_HERO_GRID, AXIS_Y, 0);
}

// Takes an entry, not its place in `sorted`. The caller sets MODE_DETAIL first, or RefreshShown
// would find no hero and show an owned one at level 1.
void CHeroWindow::SetSelectUnit(int index) {
    selected = index;
    ui.CreateButton(kBackButton);
    if (!codex) ui.CreateButtons(kHeroButtons);
    CreateHeroStrip(ui, UI_HERO_STRIP, ListSize());
    RefreshShown();
}

void CHeroWindow::RefreshShown(Point feet) {
    const _INVENHERO* hero = ShownHero();
    g_bSelectMainHero = hero != nullptr && selected == g_Inventory->leaderHero;
    // A catalogue unit goes in with kNoHero and at level 1. An owned one passes its index and
    // level, and this is how a changed record reaches the slot.
    g_UnitCtrl->InsertBattleUnit(kShownSlot, ShownUnit().code, hero ? selected : kNoHero, hero ? hero->level : 1);
    g_UnitCtrl->units[kShownSlot].MoveTo(feet);
    if (hero != nullptr) RefreshHeroButtons();
}

// Needs an owned hero in the detail view, as ShownHero is used without a null check. RefreshShown
// makes sure of that.
void CHeroWindow::RefreshHeroButtons() {
    const auto show = [this](int id, int picture, int caption) {
        ui.SetImage(id, SPR_UNITINFO, picture);
        ui.SetSecondImage(id, SPR_UNITINFO_T, caption);
    };
    if (ShownHero()->saleLock >= 1) {
        show(UI_HERO_LOCK, unitinfo::kUnlockedButton, unitinfo_t::kUnlockedCaption);
    } else {
        show(UI_HERO_LOCK, unitinfo::kLockedButton, unitinfo_t::kLockedCaption);
    }
    // Grading up and awakening share one button, so its picture has to follow the state of the
    // hero.
    if (CanAwaken()) {
        show(UI_HERO_GRADE, unitinfo::kAwakenButton, unitinfo_t::kAwakenCaption);
    } else {
        show(UI_HERO_GRADE, unitinfo::kGradeButton, unitinfo_t::kGradeCaption);
    }
    ui.SetEnable(UI_HERO_LOCK, !IsBusy(selected));
    ui.SetEnable(UI_HERO_SELL, !IsBusy(selected));
}

void CHeroWindow::DestroySelect() {
    // Set first so that the sort at the end puts the sort buttons back into the list's row.
    mode = MODE_LIST;
    statsOpen = pickOpen = levelButtons = false;
    equipSlot = pickedItem = -1;
    g_bSelectMainHero = 0;  // it would otherwise favour every unit of the next battle
    ExitFusion();
    ExitCombine();
    // Ids 73 to 88, which include the strip, the controls of the equipment page and the back
    // button.
    ui.DestroyRange(UI_HERO_LOCK, UI_HERO_BACK);
    ui.DestroyRange(UI_HERO_LEVEL_1, UI_HERO_LEVEL_MAX);
    ui.DestroyButtons(kHeroButtons);
    SortCtrl(sortType);
}
