// Prices, chances and orders, against figures worked out by hand.

#include "core/UnitInfo.h"
#include "lobby/hero/HeroRules.h"
#include "lobby/item/ItemBox.h"
#include "lobby/item/ItemRules.h"
#include "lobby/widgets/HeroOrder.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;

// A run of levels costs the sum of its single steps: ten from level 1 are 400 + 600 + ... + 2200 =
// 13000. Each rebirth adds a quarter of the price, so 400 becomes 500, and 30000 at six rebirths
// becomes 75000. From level 100 on the price is 0, which leaves ten levels from 98 at 29600 +
// 30000. A result too large for the type stops at INT32_MAX.
TEST(HeroPrices, LevelsFollowTheTable) {
    const struct {
        int level, levels, rebirth, price;
    } cases[] = {
        {1, 1, 0, 400},     {1, 10, 0, 13000},     {10, 1, 0, 2200},
        {11, 1, 0, 2640},   {12, 1, 0, 2600},      {21, 1, 0, 4400},
        {22, 1, 0, 4640},   {41, 1, 0, 9200},      {42, 1, 0, 9480},
        {61, 1, 0, 14800},  {62, 1, 0, 15200},     {99, 1, 0, 30000},
        {1, 1, 1, 500},     {99, 1, 6, 75000},     {100, 1, 0, 0},
        {98, 10, 0, 59600}, {INT32_MAX, 10, 0, 0}, {99, 1, INT32_MAX, INT32_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelUpPrice(c.level, c.levels, c.rebirth), c.price) << c.levels << " from level " << c.level;
    }
}

TEST(HeroPrices, FundsBuyWholeLevelsUpToTheCap) {
    EXPECT_EQ(AffordableLevels(1, 50, 0, 399), 0);
    // Two levels take 400 + 600, and the 799 left over is one short of the third.
    EXPECT_EQ(AffordableLevels(1, 50, 0, 1799), 2);
    EXPECT_EQ(AffordableLevels(1, 50, 0, 400 + 600 + 800), 3);
    EXPECT_EQ(AffordableLevels(47, 50, 0, INT32_MAX), 3);
}

TEST(HeroPrices, ByGrade) {
    const struct {
        int grade, sale, cap, thirdFusion, combine, combinePieces;
    } cases[] = {
        {1, 500, 50, 30000, 30000, 1},  {2, 1000, 60, 40000, 30000, 1},  {3, 2000, 70, 50000, 30000, 1},
        {4, 5000, 80, 60000, 40000, 3}, {5, 10000, 90, 70000, 50000, 5}, {6, 50000, 100, 80000, 100000, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(HeroSalePrice(c.grade), c.sale);
        EXPECT_EQ(LevelCap(c.grade), c.cap);
        EXPECT_THAT(FusionPrice(c.grade, 2), testing::FieldsAre(c.thirdFusion, ITEM_GRADE_MATERIAL, c.grade));
        EXPECT_THAT(CombinePrice(c.grade), testing::FieldsAre(c.combine, ITEM_AWAKEN_MATERIAL, c.combinePieces));
    }
    // A grade past the table sells for nothing.
    EXPECT_EQ(HeroSalePrice(7), 0);
    EXPECT_THAT(FusionBonus(3, 3), ElementsAre(5400, 900, 900, 900, 900));
}

TEST(HeroOrder, AnExchangeWithAThirdHeroReordersEquals) {
    constexpr std::array kKeys{5, 5, 7};
    // The list goes in as zeros, so OrderByKey has to write the hero indexes as well as sort them.
    std::array<int32_t, 3> list{};
    OrderByKey(list, [&](int hero) { return kKeys[hero]; });
    // A stable sort would give 2, 0, 1. Exchanging hero 0 directly with hero 2 puts it behind hero
    // 1, although their keys are equal.
    EXPECT_THAT(list, ElementsAre(2, 1, 0));
}

// The chance starts at 100 and falls by 5 a level; diamonds add 10 and the boost 5. The sum is
// clamped only at the end: level 22 with both is 100 - 105 + 15 = 10, while level 1 with both
// stays at 100.
TEST(ItemPrices, EnhancingAndFeeding) {
    const struct {
        int level;
        bool diamonds, boost;
        int chance;
    } cases[] = {
        {1, false, false, 100}, {1, true, true, 100},  {2, false, false, 95}, {10, true, false, 65},
        {10, false, true, 60},  {20, false, false, 5}, {20, true, true, 20},  {21, false, false, 0},
        {22, true, true, 10},   {30, true, true, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(EnhanceChance(c.level, c.diamonds, c.boost), c.chance) << c.level;
    EXPECT_EQ(EnhancePrice(1, 3), 6000);
    EXPECT_EQ(EnhancePrice(20, 6), 240000);
    // A first argument of 5 is charged in gold, one of 6 in the grade material.
    EXPECT_THAT(PriceOfFeeding(5, 3), testing::FieldsAre(ITEM_GOLD, 15000, 15000));
    EXPECT_THAT(PriceOfFeeding(6, 3), testing::FieldsAre(ITEM_GRADE_MATERIAL, 30, 600000));
}

using CollectionRules = GameTest;

TEST_F(CollectionRules, HalfOfAllFailuresCostALevelFromTheThirdOn) {
    const struct {
        int level;
        std::deque<int> rolls;
        Enhancement outcome;
    } cases[] = {
        {3, {189}, Enhancement::Raised},
        {3, {90, 49}, Enhancement::LevelLost},
        {3, {90, 50}, Enhancement::Failed},
        {2, {90, 0}, Enhancement::Failed},
    };
    for (const auto& c : cases) {
        random.queued = c.rolls;
        EXPECT_EQ(RollEnhancement(c.level, 90), c.outcome) << testing::PrintToString(c.rolls);
        // An empty queue proves the number of draws: one for a success, two for a failure, even at
        // level 2 where the second cannot cost a level.
        EXPECT_TRUE(random.queued.empty());
    }
}

TEST_F(CollectionRules, TwoCopiesOfATopUnitNeverCombineIntoItself) {
    ASSERT_TRUE(g_UnitInfo->LoadUnitInfo(true));
    const int first = g_UnitInfo->grade6[0];
    const int second = g_UnitInfo->grade6[1];
    EXPECT_EQ(std::ssize(CombineCandidates(first, second)), g_UnitInfo->grade6Count);
    EXPECT_EQ(std::ssize(CombineCandidates(first, first)), g_UnitInfo->grade6Count - 1);
    EXPECT_THAT(CombineCandidates(first, first), testing::Not(testing::Contains(first)));
}

TEST_F(CollectionRules, LevelAndAwakeningScaleOnlyAnItemsMainStats) {
    g_Inventory->itemData = {{.code = 1, .ATK = 100, .Cri = 5, .kind = IK_EQUIP}};
    g_Inventory->itemDataCount = 1;
    g_Inventory->items[0] = {.itemCode = 1, .level = 3, .fsn = 2};
    // Level 3 lifts 100 to 120, and fsn 2 adds 60 percent of that: 120 * 1.6 = 192. The
    // enhancement line leaves the awakening out and shows this level against the next.
    EXPECT_EQ(BonusLine(0).view(), "Attack+ 192 Critical+ 5% ");
    EXPECT_EQ(EnhancementLine(0).view(), "ATK:120/130 ");
    g_English = 0;
    EXPECT_EQ(BonusLine(0).view(), "공격력+ 192 치명타+ 5% ");
}

TEST_F(CollectionRules, PartyOrderIsByLevelThenGradeWithTheFastPartyLast) {
    constexpr int kSlime = 1;
    for (const auto& [level, gradeUps] : {std::pair{9, 0}, {5, 0}, {5, 2}, {7, 0}}) {
        g_Inventory->heroes[g_Inventory->heroCount++] = {.unitCode = kSlime, .level = level, .extraUpgrade = gradeUps};
    }
    g_Inventory->fastParty[0] = 0;
    std::array<int32_t, 5> list{9, 9, 9, 9, 9};
    OrderForParty(list);
    // Hero 0 has the highest level but stands last as a member of the fast party. The final 0 is
    // the unused fifth place, which no longer holds its 9.
    EXPECT_THAT(list, ElementsAre(3, 2, 1, 0, 0));
}

}  // namespace
