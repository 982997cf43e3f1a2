/*
 * Runs the panel of the building selected on the world map: its level and effect, its worker, and
 * the buttons to move or demolish it. OpenBuildingPanel has to run first, as it creates the
 * buttons and places the hero's figure that the drawing then uses. The keep shows the leader hero,
 * while other kinds show a worker's yield or a percentage. The selection and the worker strip's
 * state live in CWorldMap, and the start of a touch on the strip in CLobby. Clearing the selection
 * ends the panel.
 */
#include "lobby/base/BuildingPanel.h"

#include <algorithm>

#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "core/UnitInfo.h"
#include "frames/build_t.h"
#include "frames/main_build.h"
#include "frames/main_t.h"
#include "frames/number.h"
#include "frames/share.h"
#include "frames/share_t.h"
#include "lobby/Lobby.h"
#include "lobby/base/Production.h"
#include "lobby/base/WorldMap.h"
#include "lobby/widgets/HeroOrder.h"
#include "lobby/widgets/HeroStrip.h"
#include "server/Account.h"
#include "toolkit/Paint.h"

namespace {
constexpr ButtonDef kButtons[] = {
    {UI_WORKER_REMOVE, kCentre, {SPR_MAIN_BUILD2, main_build::kRemoveWorker}, {SPR_MAIN_T, main_t::kRemoveWorker}},
    {UI_BUILD_MOVE, kCentre, {SPR_MAIN_BUILD2, main_build::kMove}, {SPR_MAIN_T, main_t::kMove}},
    {UI_BUILD_DESTROY, kCentre, {SPR_MAIN_BUILD2, main_build::kDemolish}, {SPR_MAIN_T, main_t::kDemolish}},
};
// The keep's panel creates just the first of these, but touches and Destroy are given the whole
// list there too.
constexpr std::initializer_list<int> kAllButtons = {UI_BUILD_PANEL_CLOSE, UI_WORKER_REMOVE, UI_BUILD_MOVE,
                                                    UI_BUILD_DESTROY};

constexpr Rect kWorkerBox = Rect::Between(599, 849, 207, 437);
constexpr Point kWorkerFeet{729, 370};
constexpr Point kLeaderFeet{391, 400};
// The leader and a worker share this one unit slot, since a panel shows a single figure.
constexpr int kShownSlot = 0;
constexpr int kYieldLine = 468;
constexpr int kOffStrip = -1000;  // for stripTouchX: the touch went down elsewhere

enum StatLabel { STAT_HP, STAT_ATK, STAT_DEF, STAT_SPD, STAT_INT };
enum ResourceLabel { LABEL_FOOD, LABEL_LUMBER, LABEL_STONE, LABEL_GEM, LABEL_GOLD };

// By kind, from BK_SPD1 on: what it raises.
constexpr int kBonusLabels[] = {STAT_SPD,    STAT_ATK,   STAT_DEF,     STAT_INT, STAT_HP,  LABEL_GOLD,
                                LABEL_STONE, LABEL_FOOD, LABEL_LUMBER, STAT_DEF, STAT_ATK, STAT_SPD};

// Needs a selection: kNone is no building, so callers check HasSelection first or run while the
// panel is open.
const _BUILDINFO& Selected(const CLobby& lobby) { return g_BuildInfo[lobby.worldMap->selected]; }

bool HasWorker(const _BUILDINFO& building) {
    // The worker field counts only for kinds that take one, and only if that hero is still in the
    // inventory.
    return TakesWorker(building.kind) && g_Inventory->Hero(building.worker) != nullptr;
}

void ShowHero(int hero, Point feet) {
    const _INVENHERO* row = g_Inventory->Hero(hero);
    // An unknown hero leaves the former figure in the slot. DrawShownHero makes the same lookup
    // and then draws nothing, so the old figure does not show.
    if (row == nullptr) return;
    g_UnitCtrl->InsertBattleUnit(kShownSlot, row->unitCode, hero, row->level);
    g_UnitCtrl->units[kShownSlot].MoveTo(feet);
}

// Has to follow each change of worker, because both the figure and the state of the remove button
// are set here and not while drawing.
void ShowWorker(CLobby& lobby) {
    ShowHero(Selected(lobby).worker, kWorkerFeet);
    lobby.uiCtrl->SetEnable(UI_WORKER_REMOVE, HasWorker(Selected(lobby)));
}

// Where a hero's name, level and stars go on a panel. The name is centred on its point as long as
// it fits between the level and rightEdge; firstStar is the frame of the first star, and the
// others follow it.
struct HeroPlate {
    Point name;
    int nameSize;
    int rightEdge;
    Point level;
    int firstStar;
};

void DrawShownHero(int hero, const HeroPlate& plate) {
    const _INVENHERO* row = g_Inventory->Hero(hero);
    if (row == nullptr) return;
    g_UnitCtrl->Process(kShownSlot);
    g_UnitCtrl->Draw(kShownSlot, kOpaque, 0);
    DrawNumber(NUM_UI1, row->level, plate.level);

    // A long name moves aside for the level, and shrinks if that is not enough.
    const std::string_view name = g_UnitInfo->Unit(row->unitCode).name;
    const int left = plate.level.x + 26;
    // At least 1, because the width divides below and an empty name may measure 0.
    const int fullWidth = std::max(LabelWidth(name, plate.nameSize), 1);
    const int width = std::min(fullWidth, plate.rightEdge - left);
    // On the worker's plate the name starts no further left than 689 + 26 = 715, which leaves 131
    // up to 846. A name 200 wide at size 18 shrinks to 18 * 131 / 200 = 11, and its centre moves
    // from 749 to 715 + 65 = 780. One 60 wide keeps its size and stays at 749.
    const int size = plate.nameSize * width / fullWidth;
    const Point at{std::max(plate.name.x, left + width / 2), plate.name.y - (plate.nameSize - size) / 2};
    DrawLabel(name, size, at, ALIGN_CENTRE, kBlack);
    // Each star is a frame of its own, so the cap keeps the loop within the star frames.
    for (int star = 0; star < std::min(TotalGrade(hero), kMaxGrade); ++star) {
        DrawFrame(SPR_MAIN_BUILD2, plate.firstStar + star);
    }
}

void DrawKeepEffect(int level) {
    const auto line = [](std::string_view text, int y) { DrawLabel(text, 20, {729, y}, ALIGN_CENTRE, kBlack); };
    // The text below spells out level 10, so it has to change together with kKeepBonusLevel.
    if (level < kKeepBonusLevel) {
        line(Localized("It takes effect from level 10", "본성 레벨 10부터"), 365);
        line(Localized("of your keep", "효과가 추가됩니다."), 395);
        return;
    }
    int y = 305;
    for (const char* what :
         {Localized("Farm production", "농장 생산량"), Localized("Mine production", "광산 생산량"),
          Localized("Market production", "상점 생산량"), Localized("Dungeon production", "던전 생산량"),
          Localized("Log camp production", "벌목소 생산량")}) {
        // The keep's level is itself the percentage: level 12 gives "Farm production 12 %inc". The
        // last part is passed as an argument, so its percent sign is not read as a format.
        line(Format("%s %d %s", what, level, Localized("%inc", "%증가")), y);
        y += 30;
    }
}

void DrawKeepPanel() {
    const int level = g_BuildingLv[BK_KEEP - 1];
    DrawFrames(SPR_MAIN_BUILD2, {main_build::kKeepPanel, main_build::kKeepStand});
    DrawShownHero(g_Inventory->leaderHero, {{389, 502}, 24, 538, {325, 488}, main_build::kLeaderStars});
    DrawFrame(SPR_MAIN_T, main_t::kKeepLabels);
    DrawNumber(NUM_UI1, level, {489, 136});
    DrawLabel(g_UserName, 24, {529, 150}, ALIGN_LEFT, kBlack);
    DrawKeepEffect(level);
}

void DrawAddend(int style, int plusFrame, int value, Point right) {
    // The number goes first: GetFrontNumberPos then tells where its left end is, and the plus sign
    // is set just before it, however many digits there are.
    DrawNumber(style, value, right, ALIGN_RIGHT);
    DrawFrame(SPR_NUMBER, plusFrame, {g_Grp->GetFrontNumberPos() - (style == NUM_UI1 ? 12 : 6), right.y});
}

void DrawYield(const _BUILDINFO& building, int level) {
    // The yield and bonus frames come in steps of two per kind, so the kind after BK_FARM uses the
    // frames 2 further on.
    const int step = 2 * (building.kind - BK_FARM);
    DrawFrame(SPR_MAIN_BUILD2, main_build::kFoodYield + step);
    DrawAddend(NUM_UI1, number::kMediumPlus, level, {449, kYieldLine});
    if (!HasWorker(building)) return;
    DrawFrame(SPR_MAIN_BUILD2, main_build::kFoodBonus + step);
    DrawAddend(NUM_UI0, number::kFixedPlus, WorkerYield(building.worker), {729, 201});
}

// "Gold 10+3 %" or "Hero ATK 10+3 %"
void DrawBonus(int kind, int level) {
    const bool raisesProduction = InRange(kind, BK_GOLD_RATE, BK_WOOD_RATE);
    // The table starts at BK_SPD1, so an earlier kind must not get here. Both label enums count
    // from 0, and STAT_ATK and LABEL_LUMBER are both 1; raisesProduction decides which of them is
    // meant.
    const int label = kBonusLabels[kind - BK_SPD1];
    const int right = raisesProduction ? 429 : 459;
    FillArea({469, 450, 80, 40}, {248, 248, 232});
    if (raisesProduction) {
        DrawFrame(SPR_BUILD_T, build_t::kResources + label, {699, kYieldLine});
    } else {
        DrawFrame(SPR_SHARE_T, share_t::kHeroLabel, {329, kYieldLine});
        DrawFrame(SPR_SHARE_T, share_t::kStatLabel + label, {379, kYieldLine});
    }
    DrawFrame(SPR_SHARE_T, share_t::kPercent, {right + 30, kYieldLine});
    DrawAddend(NUM_UI0, number::kSmallPlus, level, {right, kYieldLine});
    // The sum is laid out from right to left: percent sign, level, plus, then the base bonus,
    // placed by the left end of the level. It has to follow DrawAddend, which draws that level.
    DrawNumber(NUM_UI0, kBaseBuildingBonus, {g_Grp->GetFrontNumberPos() - 12, kYieldLine}, ALIGN_RIGHT);
}

void DrawOrdinaryPanel(CUICtrl& controls, const _BUILDINFO& building) {
    // Levels are held per kind, not per building, so two buildings of one kind show the same
    // level. Kinds count from 1, hence the - 1.
    const int level = g_BuildingLv[building.kind - 1];
    DrawFrame(SPR_MAIN_BUILD2, main_build::kPanel);
    DrawFrames(SPR_MAIN_T, {main_t::kPanelLabels, main_t::kBuildingNames + building.kind - BK_FARM});
    if (HasWorker(building)) {
        DrawShownHero(building.worker, {{749, 423}, 18, 846, {689, 411}, main_build::kWorkerStars});
    } else {
        // Covers the place where the worker's figure, name and level would stand, before the hint
        // is drawn there.
        FillArea({599, 180, 250, 270}, {238, 250, 255});
        DrawFrame(SPR_MAIN_T, TakesWorker(building.kind) ? main_t::kChooseWorker : main_t::kNoWorker);
    }
    controls.DrawButtons(kButtons);
    DrawFrame(SheetOf(building.kind), 0, {409, 340});
    DrawNumber(NUM_UI2, level, {519, 90});
    if (TakesWorker(building.kind)) {
        DrawYield(building, level);
    } else {
        DrawBonus(building.kind, level);
    }
}

void OnPanelControl(CLobby& lobby, int id) {
    CWorldMap& map = *lobby.worldMap;
    if (id == UI_WORKER_REMOVE) {
        map.SetWorker(kNoHero);
        return ShowWorker(lobby);
    }
    // With the strip open, the close button puts away the strip alone; a second press closes the
    // panel.
    if (id == UI_BUILD_PANEL_CLOSE && map.stripShown) {
        map.stripShown = false;
        return;
    }
    // Both work on the map's selection, so they have to run before it is cleared below. Moving and
    // demolishing close the panel as well.
    if (id == UI_BUILD_MOVE) map.MoveSelected();
    if (id == UI_BUILD_DESTROY) map.DemolishSelected();
    map.selected = CWorldMap::kNone;
    map.stripShown = false;
    lobby.uiCtrl->Destroy(kAllButtons);
}
}  // namespace

void OpenBuildingPanel(CLobby& lobby) {
    if (!lobby.worldMap->HasSelection()) return;
    const bool keep = Selected(lobby).kind == BK_KEEP;
    lobby.uiCtrl->CreateButton(
        {UI_BUILD_PANEL_CLOSE, keep ? Point{909, 120} : Point{869, 84}, {SPR_SHARE, share::kClose}});
    // The keep has no worker and can be neither moved nor demolished from here, so it gets no
    // further buttons.
    if (keep) return ShowHero(g_Inventory->leaderHero, kLeaderFeet);
    lobby.uiCtrl->CreateButtons(kButtons);
    ShowWorker(lobby);
}

void DrawBuildingPanel(CLobby& lobby) {
    if (Selected(lobby).kind == BK_KEEP) {
        DrawKeepPanel();
    } else {
        DrawOrdinaryPanel(*lobby.uiCtrl, Selected(lobby));
    }
    // The strip is drawn over the panel, and the close button last, because it also closes the
    // strip and must stay visible.
    lobby.worldMap->DrawHeroSet();
    lobby.uiCtrl->Draw(UI_BUILD_PANEL_CLOSE);
}

void BuildingPanelTouchIn(CLobby& lobby, int x, int y) {
    CWorldMap& map = *lobby.worldMap;
    // Noted before OpenStrip can run below. The touch that opens the strip thus leaves kOffStrip,
    // and its release is not taken for a tap on a hero who has just appeared under the finger.
    lobby.stripTouchX = map.stripShown && IsOnStrip(x, y) ? x : kOffStrip;
    lobby.uiCtrl->TouchIn(UI_BUILD_PANEL_CLOSE, x, y);
    // An open strip keeps new touches from the panel's other buttons and from the worker box.
    if (map.stripShown) {
        map.uiCtrl.TouchIn(UI_WORKER_STRIP, x, y);
        return;
    }
    lobby.uiCtrl->TouchInButtons(kButtons, x, y);
    const _BUILDINFO& building = Selected(lobby);
    // The box opens the strip only while the place is free; to change a worker, the present one is
    // removed first.
    if (kWorkerBox.Contains(x, y) && TakesWorker(building.kind) && !HasWorker(building)) map.OpenStrip();
}

void BuildingPanelTouchOut(CLobby& lobby, int x, int y) {
    CWorldMap& map = *lobby.worldMap;
    lobby.uiCtrl->TouchOut(kAllButtons, x, y);
    if (!map.stripShown) return;
    map.uiCtrl.TouchOut(UI_WORKER_STRIP, x, y);
    // A drag scrolls the strip, so only a tap picks. The panel is refreshed when PickWorker
    // reports success.
    if (IsTap(lobby.stripTouchX, x) && map.PickWorker(x)) ShowWorker(lobby);
    lobby.stripTouchX = kOffStrip;
}

void BuildingPanelTouchMove(CLobby& lobby, int x, int y) {
    lobby.uiCtrl->TouchMove(kAllButtons, x, y);
    if (lobby.worldMap->stripShown) lobby.worldMap->uiCtrl.TouchMove(UI_WORKER_STRIP, x, y);
}

bool OnBuildingControl(CLobby& lobby, int id) {
    CWorldMap& map = *lobby.worldMap;
    switch (id) {
        case UI_BUILD_CONFIRM: map.SetBuild(); return true;
        case UI_BUILD_CANCEL: map.CancelBuild(); return true;
        case UI_BUILD_PANEL_CLOSE:
        case UI_WORKER_REMOVE:
        case UI_BUILD_MOVE:
        case UI_BUILD_DESTROY:
            // The panel's ids are answered even without a selection, so they go no further, but
            // OnPanelControl is skipped because it needs a selected building.
            if (map.HasSelection()) OnPanelControl(lobby, id);
            return true;
        default: return false;
    }
}
