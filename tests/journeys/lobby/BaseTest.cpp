// Building, staffing and upgrading the base, and what lies over it.

#include "core/Inventory.h"
#include "core/Timers.h"
#include "lobby/Lobby.h"
#include "lobby/base/ResearchWindow.h"
#include "lobby/base/WorldMap.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Missions.h"
#include "support/Journey.h"
#include "toolkit/PopupCtrl.h"

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr Point kWorkerBox{724, 320};
constexpr Point kResearchTab{1100, 280};

using Standing = std::array<int, 4>;  // kind, column, row, worker

class Base : public Journey {
protected:
    static CWorldMap& Map() { return *Lobby()->worldMap; }

    // Gives the middle of a tile in screen coordinates. Odd rows stand half a tile further right,
    // so with no scroll tile (12, 31) lies at (1272 + 53 + 53, 837 + 27) = (1378, 864). The result
    // holds only until the map is scrolled, so it is worked out anew before each touch.
    static Point OnScreen(int column, int row) {
        return Map().scroll + Point{column * 106 + row % 2 * 53 + 53, row * 27 + 27};
    }

    // Leaves out the keep and the kinds below it, so the tests list only what was built. The
    // worker is counted from zero in the hero list, and -1 stands for nobody.
    static std::vector<Standing> Buildings() {
        std::vector<Standing> buildings;
        for (const _BUILDINFO& b : std::span(g_BuildInfo).first(g_BuildInfoCnt)) {
            if (b.kind > BK_KEEP) buildings.push_back({b.kind, b.x, b.y, b.worker});
        }
        return buildings;
    }

    // Drags a list of cards until the button is well in view, and presses it.
    void PressCard(int id) {
        // A card at the edge may have a button that is cut off, hence the test of its width as
        // well as its presence. After 20 drags the loop gives up and the press is tried anyway.
        for (int drags = 0; drags < 20 && (FindButton(id) == nullptr || FindButton(id)->area.width < 190); ++drags) {
            Drag({800, 280}, {500, 280});
            Wait(40);
        }
        Press(id);
    }

    void Buy(int kind) {
        if (Window() != LW_BUILD_SHOP) Press(UI_MENU_BUILD);
        // The buy buttons are numbered in the order of the building kinds, with the farm's as the
        // first.
        PressCard(UI_BUILD_BUY_FIRST + kind - BK_FARM);
    }

    // Scrolls the map until the tile lies at (569, 320), where the building being placed is put
    // down. A tile seen at (700, 400) needs a drag by (-131, -80).
    void PlaceAt(int column, int row) {
        const Point tile = OnScreen(column, row);
        Drag({800, 300}, Point{800, 300} + Point{569 - tile.x, 320 - tile.y});
        Press(UI_BUILD_CONFIRM);
    }

    void ExpectShortageOf(int item) {
        // A failed assertion leaves only this helper, but it does so before Top() is asked for a
        // popup that may not be there.
        ASSERT_THAT(Popups(), ElementsAre(PK_NOTICE));
        EXPECT_EQ(g_PopupCtrl->Top()->item, item);
        Confirm();
    }
};

TEST_F(Base, BuildingsAreBoughtStaffedMovedAndDemolished) {
    // The second hero is the only one that is free.
    StartAs({.balances = {.gold = 5000, .food = 1500}, .heroes = {{44}, {128, 30}}, .party = std::vector{1}});
    Buy(BK_MINE);
    ExpectShortageOf(ITEM_LUMBER);
    Buy(BK_FARM);
    Press(UI_BUILD_CANCEL);
    // Buying only begins the placing. The price is taken on confirmation, so a cancelled farm
    // costs nothing.
    EXPECT_EQ(g_Gold, 5000);

    Buy(BK_LOGCAMP);
    PlaceAt(14, 33);
    // A refused tile keeps the building in hand, which is why the next PlaceAt needs no second
    // purchase. The log camp then takes 1000 gold and 1000 food.
    EXPECT_TRUE(Map().IsPlacing()) << "the keep stands there";
    PlaceAt(12, 32);
    EXPECT_EQ(g_Gold, 4000);
    EXPECT_EQ(g_Food, 500);
    EXPECT_EQ(g_BuildGetWood, 1);

    // Neither the touch that opens the strip, nor one above it, a drag, a busy hero or a gap picks anybody.
    Tap(OnScreen(12, 31));
    Tap(kWorkerBox);
    Tap({60, 300});
    Drag({60, 570}, {90, 570});
    Wait(30);
    Tap({170, 570});
    Tap({400, 570});
    EXPECT_THAT(Buildings(), ElementsAre(Standing{BK_LOGCAMP, 12, 32, -1}));
    Tap({60, 570});
    EXPECT_GT(g_BuildGetWood, 2);

    Press(UI_BUILD_MOVE);
    Press(UI_BUILD_CANCEL);
    Buy(BK_FARM);
    PlaceAt(13, 37);
    Tap(OnScreen(12, 32));
    Press(UI_BUILD_MOVE);
    PlaceAt(12, 29);
    Buy(BK_FARM);
    // The tile that the log camp has just left must be free again.
    PlaceAt(12, 32);
    Tap(OnScreen(13, 37));
    Press(UI_BUILD_DESTROY);

    // The log camp keeps its worker through the move. The same list is expected before and after
    // the login, so what the game shows must also be what was stored.
    const auto twoBuildings = UnorderedElementsAre(Standing{BK_LOGCAMP, 12, 29, 1}, Standing{BK_FARM, 12, 32, -1});
    EXPECT_THAT(Buildings(), twoBuildings);
    Relogin();
    EXPECT_THAT(Buildings(), twoBuildings);
    // The log camp left 4000. The two farms, the move and the demolition took 2000 more between
    // them.
    EXPECT_EQ(g_Gold, 2000);

    Tap(OnScreen(12, 29));
    Press(UI_WORKER_REMOVE);
    // Wood falls back to the 1 that an unstaffed log camp brings.
    EXPECT_EQ(g_BuildGetWood, 1);
    Relogin();
    EXPECT_THAT(Buildings(), Contains(Standing{BK_LOGCAMP, 12, 29, -1}));
}

TEST_F(Base, TheTerritoryGrowsTwiceAndOnlyOneStatueStands) {
    StartAs({.balances = {4'100'000, 0, 4'100'000, 4'100'000, 4'100'000}});
    Press(UI_MENU_BUILD);
    Press(UI_AREA_EXPAND);
    Press(UI_AREA_EXPAND);
    // The area level begins at 1 and ends at 3, so the second press is the last one possible.
    EXPECT_FALSE(FindButton(UI_AREA_EXPAND)->enabled);
    Buy(BK_DEF2);
    PlaceAt(11, 22);
    Relogin();
    EXPECT_EQ(g_AreaLevel, 3);
    EXPECT_THAT(Buildings(), ElementsAre(Standing{BK_DEF2, 11, 22, -1}));
    EXPECT_EQ(g_Stone, 2'000'000);

    Buy(BK_SPD2);
    // The shop stays open because the purchase is refused while the other statue stands. Once that
    // is demolished, the same purchase goes on to the placing.
    EXPECT_EQ(Window(), LW_BUILD_SHOP);
    Press(UI_BUILD_SHOP_CLOSE);
    // Pulls the map down so that the statue's row, high up on the map, comes within reach.
    // OnScreen is called after the drag and so reads the new scroll.
    Drag({800, 200}, {800, 400});
    Tap(OnScreen(11, 22));
    Press(UI_BUILD_DESTROY);
    Buy(BK_SPD2);
    EXPECT_TRUE(Map().IsPlacing());
}

TEST_F(Base, TheMenuUnderTheBuildingShopTakesNoTouches) {
    StartAs();
    // The places are noted before the shop opens, so the taps go to where the menu's buttons were.
    const Point mail = FindButton(UI_MENU_MAIL)->Middle();
    const Point campaign = FindButton(UI_MENU_CAMPAIGN)->Middle();
    Press(UI_MENU_BUILD);
    Tap(mail);
    Tap(campaign + Point{40, 40});
    EXPECT_EQ(Window(), LW_BUILD_SHOP);
}

TEST_F(Base, UpgradesEndByTimerByDiamondsAndWhileAway) {
    constexpr int kKeep = UI_UPGRADE_FIRST;
    constexpr int kFarm = UI_UPGRADE_FIRST + 1;
    StartAs({.balances = {20000, 7, 20000, 20000, 20000}});
    Press(UI_MENU_RESEARCH);
    Press(kFarm);
    EXPECT_THAT(Popups(), ElementsAre(PK_NOTICE)) << "no building outgrows the keep";
    Confirm();

    Press(kKeep);
    EXPECT_EQ(g_Wood, 19000);
    Press(UI_RESEARCH_CLOSE);
    // The first step of the keep takes 300 seconds, and one more puts the clock past its end.
    Skip(301);
    EXPECT_EQ(g_BuildingLv[0], 2);

    Press(UI_MENU_RESEARCH);
    Press(kKeep);
    // A press on a building whose upgrade is running offers to finish it for diamonds. With the
    // full ten minutes to go, seven diamonds are too few.
    Press(kKeep);
    ExpectShortageOf(ITEM_DIAMOND);
    Skip(150);
    Press(kKeep);
    // Of 600 seconds 150 have passed, which leaves 450, or 7.5 minutes. That costs seven diamonds,
    // so the half minute is not charged.
    EXPECT_EQ(g_Diamond, 0) << "seven and a half minutes were left";
    EXPECT_EQ(g_BuildingLv[0], 3);

    Press(kKeep);
    Press(kFarm);
    Quit();
    Driver::Skip(400);
    Relogin();
    Skip(1);
    EXPECT_EQ(g_BuildingLv[1], 2);
    // The timer counts milliseconds. The keep's third step takes 900 seconds, of which 401 have
    // passed, 400 of them with the game closed, so about 499'000 remain.
    EXPECT_NEAR(g_UpgradeTimer[0], 500'000, 20'000);
    Skip(520);
    Relogin();
    EXPECT_EQ(g_BuildingLv[0], 4);
    EXPECT_EQ(g_BuildingLv[1], 2);
    // The keep's three steps cost 1000, 4000 and 9000 stone and the farm's one step 1000, which
    // leaves 5000.
    EXPECT_EQ(g_Stone, 20000 - 1000 - 4000 - 9000 - 1000);
}

TEST_F(Base, ResearchIsVeiledButItsCommandsWork) {
    StartAs({.balances = {.gold = 230'000}, .buildingLevels = {{BK_KEEP, 10}}});
    Press(UI_MENU_RESEARCH);
    Tap(kResearchTab);
    EXPECT_TRUE(FindButton(UI_RESEARCH_FIRST + 1)->enabled);
    EXPECT_FALSE(FindButton(UI_RESEARCH_FIRST + 2)->enabled);
    // The tap on the enabled row must change nothing. The commands are therefore posted straight
    // to the lobby below.
    Tap(FindButton(UI_RESEARCH_FIRST)->Middle());
    EXPECT_EQ(g_AttrLv[0], 1);

    // Row 1 climbs from level 1 to 10 in nine commands and the tenth raises nothing. Row 0 rises
    // once, and its second command meets the shortage. The 230'000 gold pays for exactly those ten
    // raises.
    for (const int row : {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}) {
        PostMess(SM_CONTROL, UI_RESEARCH_FIRST + row);
        Settle();
    }
    ExpectShortageOf(ITEM_GOLD);
    Press(UI_RESEARCH_CLOSE);
    Press(UI_MENU_RESEARCH);
    // Reopening the window shows the buildings again, not the research tab that was left.
    EXPECT_EQ(FindButton(UI_RESEARCH_FIRST), nullptr);
    Relogin();
    EXPECT_THAT(g_AttrLv, ElementsAre(2, 10, 1, 1, 1));
    EXPECT_EQ(g_Gold, 0);
}

TEST_F(Base, TheNoticeComesBeforeTheDailyRewardAndBothHoldTheMenu) {
    StartAs();
    const Point build = FindButton(UI_MENU_BUILD)->Middle();
    Quit();
    Driver::Skip(24 * 3600);
    Start();
    Tap(kCentre);
    // A bare tap at the noted place, as the menu is expected not to answer. The same tap is
    // repeated after each layer is closed, and only the last one opens the shop.
    Tap(build);
    EXPECT_EQ(g_ShowDaily, 0);
    Tap({1069, 50});
    while (!Popups().empty()) Confirm();
    Tap(build);
    EXPECT_EQ(g_ShowDaily, 2);
    EXPECT_EQ(Window(), LW_NONE);
    Tap({1012, 78});
    Tap(build);
    EXPECT_EQ(Window(), LW_BUILD_SHOP);
}

TEST_F(Base, MidnightBringsTheNextDailyReward) {
    StartAs({.buildings = {{BK_FARM, 11, 33}}});
    Skip(12 * 3600 + 5);
    // The skips come to 12 hours and 16 seconds with no login between them, so the reward has to
    // appear in a game that is already running.
    Skip(11);
    EXPECT_EQ(g_ShowDaily, 2);
}

}  // namespace
