/*
 * Builds territory maps from small layout texts and checks where buildings may stand, what they
 * yield and how a finger selects or scrolls. Make sets the area level and the layout file before
 * it constructs the map, which depends on both; Build then adds buildings wherever there is room.
 * Production goes by the levels in g_BuildingLv, held at index kind - 1, and GetResouceGenInfo
 * leaves its sums in the g_BuildGet globals, so a test sets the levels first and reads the sums
 * after that call.
 */
#include "lobby/base/WorldMap.h"

#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "core/UnitInfo.h"
#include "lobby/base/Production.h"
#include "server/Territory.h"
#include "support/GameFixture.h"

using testing::ElementsAre;

namespace {

class WorldMap : public GameTest {
protected:
    CWorldMap& Make(int level, std::optional<std::string> layout = "") {
        g_AreaLevel = level;
        // An empty text gives a map without buildings, while nullopt writes no file and leaves the
        // packaged layout to be read.
        if (layout) files.Put("build" + std::to_string(level) + ".txt", *layout);
        map = std::make_unique<CWorldMap>();
        return *map;
    }

    // On any free tile
    void Build(int kind, int worker = kNoHero) {
        for (int tile = 0; tile < CWorldMap::kColumns * CWorldMap::kRows; ++tile) {
            if (map->InsertBuild(kind, tile % CWorldMap::kColumns, tile / CWorldMap::kColumns, worker, 1) == PLACE_FREE)
                return;
        }
        FAIL() << "no room";
    }

    int FreeTiles() const {
        int count = 0;
        for (int row = -2; row < 66; ++row) {
            for (int column = -2; column < 30; ++column) count += map->CheckBuild(BK_DEF2, column, row) == PLACE_FREE;
        }
        return count;
    }

    std::unique_ptr<CWorldMap> map;
};

TEST_F(WorldMap, EachLevelHasItsTerritoryAndKindsTheirFootprints) {
    for (const auto& [level, tiles] : {std::pair{1, 121}, {2, 225}, {3, 361}, {7, 361}}) {
        Make(level);
        EXPECT_EQ(FreeTiles(), tiles);
    }
    for (const auto& [kind, tiles] : {std::pair{BK_KEEP, 9}, {BK_FARM, 4}, {BK_ATK2, 4}, {BK_SPD2, 1}, {BK_DECOR, 1}}) {
        // An even and an odd row, each on a fresh level 1 map of 121 tiles; a keep leaves 112.
        for (const int row : {32, 33}) {
            Make(1).InsertBuild(kind, 14, row, kNoHero, 1);
            EXPECT_EQ(FreeTiles(), 121 - tiles) << kind;
        }
    }
}

TEST_F(WorldMap, RefusesWhatDoesNotFit) {
    EXPECT_EQ(Make(2).CheckBuild(BK_FARM, 13, 23), PLACE_FREE);
    Make(1);
    EXPECT_EQ(map->CheckBuild(BK_FARM, 13, 23), PLACE_BLOCKED);
    EXPECT_EQ(map->CheckBuild(BK_KEEP, 3, 5), PLACE_FREE) << "the keep needs no territory";
    EXPECT_EQ(map->CheckBuild(BK_KEEP, 3, 3), PLACE_OUTSIDE);
    EXPECT_EQ(map->CheckBuild(BK_FARM, INT32_MIN, -1), PLACE_OUTSIDE);
    EXPECT_EQ(map->CheckBuild(BK_DECOR, 28, 32), PLACE_BLOCKED);
    for (const int kind : {-1, 0, 25, 99}) EXPECT_EQ(map->InsertBuild(kind, 14, 32, kNoHero, 1), PLACE_BLOCKED);
    EXPECT_EQ(g_BuildInfoCnt, 0);

    // With the record table full even a fitting farm is refused, and no tile is marked for it: 121
    // stay free.
    g_BuildInfoCnt = g_BuildInfo.size();
    EXPECT_EQ(map->InsertBuild(BK_FARM, 14, 32, kNoHero, 1), PLACE_BLOCKED);
    EXPECT_EQ(FreeTiles(), 121);
}

TEST_F(WorldMap, ALayoutLosesOnlyItsBadRecords) {
    // Three of the eight records take effect: the keep, whose spaces and line break do no harm,
    // the decoration and the log camp. The others overlap the keep, overflow, have too few or too
    // many fields or use the wrong separator. The decoration shows in the grid but has no
    // g_BuildInfo record, so the count is 2.
    Make(1, " 0, 14,\r\n34;1,14,33;1,99999999999999999999,30;1,12;1,12,30,4;18,16,36;2:12:32;3,16,30");
    ASSERT_EQ(g_BuildInfoCnt, 2);
    EXPECT_EQ(g_BuildInfo[0].kind, BK_KEEP);
    EXPECT_EQ(g_BuildInfo[1].kind, BK_LOGCAMP);
    EXPECT_EQ(g_BuildInfo[1].seq, -1);
    EXPECT_EQ(map->grid[36][16].kind, BK_DECOR);
}

TEST_F(WorldMap, ThePackagedLayoutsLeaveRoomForTheTutorialsFarm) {
    for (int level = 1; level <= kMaxAreaLevel; ++level) {
        Make(level, std::nullopt);
        EXPECT_EQ(map->grid[34][14].kind, BK_KEEP);
        EXPECT_EQ(map->CheckBuild(BK_FARM, 11, 33), PLACE_FREE);
    }
}

TEST_F(WorldMap, ProductionAddsWorkersThenTheKeepTheFactionAndTheRates) {
    Make(3);
    g_UnitInfo->LoadUnitInfo(true);
    const int worker = g_Inventory->InsertUnit(44, false);
    const int workerYield = g_UnitCtrl->GetTotalINT3(worker) / 100 + 1;
    g_BuildingLv.fill(30);
    g_BuildingLv[BK_KEEP - 1] = 9;
    for (const int kind : {BK_FARM, BK_FARM, BK_LOGCAMP, BK_MINE, BK_MINE, BK_MINE, BK_MARKET}) Build(kind);
    Build(BK_GEM, worker);
    const auto yields = [] {
        CWorldMap::GetResouceGenInfo();
        return std::array{g_BuildGetFood, g_BuildGetWood, g_BuildGetStone, g_BuildGetGold};
    };
    EXPECT_THAT(yields(), ElementsAre(60, 30, 90, 30));
    EXPECT_EQ(g_BuildGetMagicStone, 30 + workerYield);

    // Keep level 12 adds 12 percent, rounded down: 60 gives 67 and 90 gives 100. At level 9 it
    // added nothing. Gold then gains ten times the faction's score, faction 2 taking the third
    // score and 3 the second: 33 + 90 = 123.
    g_BuildingLv[BK_KEEP - 1] = 12;
    g_PowerGameScore = {5, 7, 9};
    for (const auto& [faction, gold] : {std::pair{0, 33}, {1, 83}, {3, 103}, {2, 123}}) {
        g_UserForces = faction;
        EXPECT_THAT(yields(), ElementsAre(67, 33, 100, gold));
    }

    for (int kind = BK_GOLD_RATE; kind <= BK_WOOD_RATE; ++kind) {
        // The rates work on the rounded sums and after the faction's share: gold 123 plus 20
        // percent gives 147, food 67 plus 40 percent gives 93.
        g_BuildingLv[kind - 1] = 10 * (kind - BK_HP);
        Build(kind);
    }
    EXPECT_THAT(yields(), ElementsAre(93, 49, 130, 147));
}

// The intellect building raises heroes' intellect, and so what a worker would make by it; production counts the
// worker's intellect without it, however often it is computed.
TEST_F(WorldMap, ProductionStaysTheSameWithAnIntellectBuildingAndAWorker) {
    Make(3);
    g_UnitInfo->LoadUnitInfo(true);
    const int worker = g_Inventory->InsertUnit(44, false);
    g_Inventory->heroes[worker].level = 60;
    g_BuildingLv.fill(5);
    g_BuildingLv[BK_INT - 1] = 30;
    const int withoutBonus = WorkerYield(worker);
    // Sets by hand the bonus the building will give, to prove that it matters for this hero, and
    // clears it again before the real computation.
    g_BuildGetINT = 30 + kBaseBuildingBonus;
    ASSERT_NE(WorkerYield(worker), withoutBonus) << "the bonus must change the worker's yield to show anything";
    g_BuildGetINT = 0;

    Build(BK_INT);
    Build(BK_FARM, worker);
    Build(BK_MINE);
    // The first round leaves the bonus in g_BuildGetINT; a later one would count it if the
    // worker's yield were read with it still in force.
    for (int round = 0; round < 3; ++round) {
        CWorldMap::GetResouceGenInfo();
        EXPECT_THAT((std::array{g_BuildGetFood, g_BuildGetStone, g_BuildGetINT}),
                    ElementsAre(5 + withoutBonus, 5, 30 + kBaseBuildingBonus))
            << "computation " << round + 1;
    }
}

TEST_F(WorldMap, BonusBuildingsAddUpByStat) {
    Make(3);
    for (const int kind : {BK_SPD1, BK_ATK1, BK_DEF1, BK_INT, BK_HP, BK_ATK2}) {
        g_BuildingLv[kind - 1] = kind == BK_HP ? 55 : kind;
        Build(kind);
    }
    EXPECT_THAT((std::array{g_BuildGetSPD, g_BuildGetATK, g_BuildGetDEF, g_BuildGetINT, g_BuildGetHP}),
                ElementsAre(17, 18 + 27, 19, 20, 60));
}

TEST_F(WorldMap, AFingerTapsWithinFourPointsAndFollowsBeyondFive) {
    const Point keep{619, 420};
    // How far the finger went, and what the map did while it moved and at its release
    for (const auto& [travel, selects, scrollsOnMove, scrollsOnRelease] :
         {std::tuple{4, true, 0, 0}, {5, false, 0, 5}, {6, false, 6, 6}}) {
        // At 4 points the touch is a tap, at 5 it neither selects nor scrolls until the release,
        // and at 6 the map follows during the move.
        Make(1, "0,14,34;").Touchin(keep.x, keep.y);
        map->TouchMove(keep.x + travel, keep.y);
        EXPECT_EQ(map->scroll.x, -918 + scrollsOnMove) << travel;
        map->TouchOut(keep.x + travel, keep.y);
        EXPECT_EQ(map->HasSelection(), selects) << travel;
        EXPECT_EQ(map->scroll.x, -918 + scrollsOnRelease) << travel;
    }
    // Drawing brings the scroll back into its range: here x is at most 0 and y at least -1034.
    map->scroll = {500, -5000};
    map->Draw();
    EXPECT_EQ(map->scroll, (Point{0, -1034}));
}

}  // namespace
