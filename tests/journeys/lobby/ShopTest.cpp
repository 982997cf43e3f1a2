/*
 * Buys goods in the shop and summons heroes, then compares balances, bag and hero list with what
 * the screen promised. Both fixtures have an Open that logs in a player with chosen balances,
 * opens the window and drops the requests made so far, so a later TakeRequests shows only what the
 * test itself caused. Relogin separates what the server kept from what only the running game
 * holds.
 */
#include "core/Inventory.h"
#include "core/UnitInfo.h"
#include "lobby/Lobby.h"
#include "lobby/shop/ShopWindow.h"
#include "lobby/shop/SummonWindow.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Collection.h"
#include "support/Journey.h"
#include "toolkit/PopupCtrl.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class Shop : public Journey {
protected:
    static constexpr Point kPreviousPage{114, 360};
    static constexpr Point kNextPage{1020, 360};

    void Open(const Player& player) {
        StartAs(player);
        Press(UI_MENU_SHOP);
        TakeRequests();
    }

    static int Selected() { return Lobby()->shopWindow->selected; }
    static int Price(int code) { return g_Inventory->ItemData(code).buy; }
    // Cells are numbered along rows of five: cell 8 is column 3 of row 1, at 270 + 450 = 720 and
    // 250 + 180 = 430.
    void TapCell(int cell) { Tap({270 + 150 * (cell % 5), 250 + 180 * (cell / 5)}); }
    void TypeQuantity(std::string_view text) {
        Tap({569, 370});
        Type(text);
    }
};

TEST_F(Shop, GoodsAreBoughtForGoldAndDiamondsAndKept) {
    Open({.balances = {.gold = 5000, .diamond = 100}});
    TapCell(1);
    for (int i = 0; i < 4; ++i) Press(UI_SHOP_MORE);
    // The division rounds down, because a remainder buys no further piece.
    EXPECT_EQ(g_BuyCnt, 5000 / Price(ITEM_GRADE_PIECE)) << "+ stops at what the player can pay";
    Press(UI_SHOP_LESS);
    const int pieces = g_BuyCnt;
    Press(UI_SHOP_BUY);
    EXPECT_THAT(Popups(), ElementsAre(PK_PURCHASED));
    Confirm();

    Tap(kNextPage);
    TapCell(1);
    TypeQuantity("4");
    // Zero, a negative number, too large a number and a word must each leave the 4 in place; the
    // item count after the new login proves it.
    for (const char* ignored : {"0", "-2", "1000000", "many"}) TypeQuantity(ignored);
    Press(UI_SHOP_BUY);
    Confirm();
    Press(UI_SHOP_CLOSE);

    Relogin();
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_GRADE_PIECE), pieces);
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_ENHANCE_BOOST), 4);
    EXPECT_EQ(g_Gold, 5000 - pieces * Price(ITEM_GRADE_PIECE));
    EXPECT_EQ(g_Diamond, 100 - 4 * Price(ITEM_ENHANCE_BOOST));
}

TEST_F(Shop, ATotalBeyond32BitsOrAFullBagBuysNothing) {
    Open({.balances = {.gold = 2'000'000'000}, .items = {{ITEM_HERO_TICKET}}});
    TapCell(9);
    // A total near 3,000,000,000 wraps to about -1,294,967,296 in 32 bits, which would pass a
    // plain comparison with the player's gold.
    TypeQuantity(std::to_string(3'000'000'000 / Price(ITEM_HERO_TICKET)));  // negative in 32 bits
    Press(UI_SHOP_BUY);
    EXPECT_THAT(Popups(), ElementsAre(PK_NOTICE));
    Confirm();
    Press(UI_SHOP_CLOSE_DETAIL);

    // The ticket the player owns already fills the single slot, so another kind of item finds no
    // room although the gold would do.
    g_Inventory->itemCapacity = 1;
    TapCell(1);
    Press(UI_SHOP_BUY);
    EXPECT_THAT(Popups(), ElementsAre(PK_NOTICE));
    // Covers both refusals, since nothing has taken the requests since Open.
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Shop, WhatIsNotDrawnTakesNoTouch) {
    Open({.balances = {.gold = 5000, .diamond = 100}});
    TapCell(0);
    Press(UI_SHOP_CLOSE_DETAIL);
    // Going back from the first page leads round to the last one.
    Tap(kPreviousPage);
    const int clicks = audio.Played("click");
    // The last page's empty cell; where buy, + and - were, between the cells; and the refresh button.
    for (const Point at : {Point{870, 430}, {495, 440}, {645, 370}, {493, 370}, {909, 130}}) Tap(at);
    EXPECT_EQ(audio.Played("click"), clicks);
    EXPECT_EQ(Selected(), -1);
    TapCell(8);
    // Cell 8 holds the very last of the goods, which is why cell 9, tapped above, is empty.
    EXPECT_EQ(Selected(), CShopWindow::kGoods - 1);
}

class Summon : public Journey {
protected:
    void Open(const Player& player) {
        StartAs(player);
        Press(UI_MENU_SUMMON);
        TakeRequests();
    }

    // Taps through the reveal, and answers the units that it named.
    std::vector<int> Reveal() {
        std::vector<int> units;
        const CSummonWindow& window = *Lobby()->summonWindow;
        // The window is read afresh on each pass, as every tap moves the reveal on. The size limit
        // ends the loop one unit past a full batch, so a reveal that never finishes fails the test
        // instead of hanging it.
        while (window.summonedCount > 0 && units.size() <= CSummonWindow::kBatch) {
            units.push_back(window.summoned[window.revealIndex]);
            EXPECT_TRUE(ShowsText(g_UnitInfo->Unit(units.back()).name));
            Tap({272, 526});  // over a summon button, which must not fire
        }
        return units;
    }
};

TEST_F(Summon, OneAndElevenHeroesAreRevealedAndKept) {
    Open({.balances = {.gold = 28'000, .diamond = 280}});
    std::vector<int> units{Player::kStartingUnit};
    for (const int button : {UI_SUMMON_GOLD, UI_SUMMON_GOLD_BATCH, UI_SUMMON_DIAMOND, UI_SUMMON_DIAMOND_BATCH}) {
        Press(button);
        for (const int unit : Reveal()) units.push_back(unit);
    }
    // The starting unit and four summons: 1 + 1 + 11 + 1 + 11 = 25. The balances are now used up,
    // so both single summons below must be refused.
    ASSERT_EQ(units.size(), 25U);
    for (const int button : {UI_SUMMON_GOLD, UI_SUMMON_DIAMOND}) {
        Press(button);
        EXPECT_THAT(Popups(), ElementsAre(PK_NOTICE));
        Confirm();
    }

    Relogin();
    std::vector<int> owned;
    for (int hero = 0; hero < g_Inventory->heroCount; ++hero) owned.push_back(g_Inventory->HeroUnitCode(hero));
    EXPECT_THAT(owned, ElementsAreArray(units));
    EXPECT_EQ(g_Gold + g_Diamond, 0);
    // Twelve heroes came from each currency, at one point for gold and five for diamonds: 12 + 60
    // = 72.
    EXPECT_EQ(g_SummonPt, 12 + 12 * 5);
}

TEST_F(Summon, TheRollDecidesTheGrade) {
    Open({.balances = {.gold = 100'000, .diamond = 1000}});
    // The rolls sit at the edges of the grades: with gold, 39 still gives grade 1 and 40 already
    // grade 2.
    const std::tuple<int, int, int> cases[] = {
        {UI_SUMMON_GOLD, 39, 1},    {UI_SUMMON_GOLD, 40, 2},    {UI_SUMMON_GOLD, 70, 3},
        {UI_SUMMON_GOLD, 98, 4},    {UI_SUMMON_GOLD, 99, 5},    {UI_SUMMON_DIAMOND, 0, 3},
        {UI_SUMMON_DIAMOND, 50, 4}, {UI_SUMMON_DIAMOND, 98, 5}, {UI_SUMMON_DIAMOND, 99, 6},
    };
    for (const auto& [button, roll, grade] : cases) {
        random.fixed = roll;
        Press(button);
        EXPECT_EQ(g_UnitInfo->Unit(Reveal().at(0)).grade, grade) << "button " << button << ", roll " << roll;
    }
}

TEST_F(Summon, InTheTutorialItStaysLocalAndBelowGrade6) {
    Open({.balances = {.diamond = 30}});
    g_bUpdateAllow = 0;
    random.fixed = 99;
    Press(UI_SUMMON_DIAMOND);
    // The same roll of 99 gives grade 6 outside the tutorial, as the table in the test above
    // shows.
    EXPECT_EQ(g_UnitInfo->Unit(Reveal().at(0)).grade, 5);
    EXPECT_EQ(g_Diamond, 0);
    Relogin();
    // The server never heard of the summon, so the diamonds are back and the new hero is gone.
    EXPECT_EQ(g_Diamond, 30);
    EXPECT_EQ(g_Inventory->heroCount, 1);
}

TEST_F(Summon, ElevenNeedElevenFreeSlots) {
    Open({.balances = {.gold = 25'000}, .heroes = std::vector<drive::Hero>(40, {1})});
    Press(UI_SUMMON_GOLD_BATCH);
    EXPECT_THAT(Popups(), ElementsAre(PK_NOTICE));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Summon, ThePointsAreKeptUntilTheirRewardFits) {
    Open({.balances = {.diamond = 1000}});
    // A batch brings 11 * 5 = 55 points. Three make 165, which is not enough for the reward; the
    // fourth makes 220, of which the reward takes 200 and leaves 20.
    for (int batch = 0; batch < 4; ++batch) {
        EXPECT_FALSE(FindButton(UI_SUMMON_REWARD)->enabled);
        Press(UI_SUMMON_DIAMOND_BATCH);
        Reveal();
    }
    // With no room in the bag the claim must not reach the server, or the points would be spent
    // for nothing.
    g_Inventory->itemCapacity = 0;
    TakeRequests();
    Press(UI_SUMMON_REWARD);
    Confirm();
    EXPECT_THAT(TakeRequests(), testing::Not(testing::Contains(testing::StartsWith("cmd3006"))));

    g_Inventory->itemCapacity = 1;
    Press(UI_SUMMON_REWARD);
    Confirm();
    EXPECT_FALSE(FindButton(UI_SUMMON_REWARD)->enabled);
    Relogin();
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_HERO_PIECE_6), 100);
    EXPECT_EQ(g_SummonPt, 20);
}

}  // namespace
