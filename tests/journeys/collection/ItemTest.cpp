/*
 * Plays through the item window: using, selling, enhancing, combining and awakening items, and
 * buying slots. A test opens the window on a described Player, picks a tab and a cell, presses a
 * command and checks the notice, the inventory and the balances. Cells count within the open tab,
 * so the same cell number means different items as tabs change and stacks run out. Enhancements
 * draw from queued rolls, which fixes their outcome. Items are checked by seq, because using one
 * up shifts the rows behind it.
 */
#include "core/UnitInfo.h"
#include "frames/inven_t.h"
#include "frames/share_t.h"
#include "journeys/collection/Collection.h"
#include "server/Balances.h"
#include "toolkit/PopupCtrl.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDagger = 1;  // grade 1, like the next
constexpr int kCap = 2;
constexpr int kSword = 21;       // grade 3
constexpr int kGreatsword = 51;  // grade 6, like the next
constexpr int kCrown = 52;
constexpr int kBook = SKILL_ITEM_BASE + 81;

constexpr FrameRef kNoMaterial{SPR_SHARE_T, share_t::kNoMaterial};
constexpr FrameRef kReward{SPR_SHARE_T, share_t::kReward};

class Items : public Collection {
protected:
    static constexpr Point kDiamondOption{560, 400};
    static constexpr Point kBoostOption{560, 452};

    void Open(const Player& player) { Collection::Open(UI_MENU_ITEM, player); }
    void TapTab(ItemTab tab) { Tap({1038, 219 + 100 * tab}); }
    // The grid is asked for at each tap because its measures depend on the open tab.
    void TapItem(int cell) { TapCell(View().ListGrid(), cell); }
    void MarkMaterials(int count) {
        for (int cell = 0; cell < count; ++cell) TapCell(CItemWindow::kMaterialGrid, cell);
    }
    void Enhance(std::deque<int> rolls) {
        Press(UI_ITEM_ENHANCE);
        // Queued only once the panel is open, so that the rolls are there for the enhancement
        // itself. An empty list is for a try whose roll does not matter.
        random.queued = std::move(rolls);
        Press(UI_ITEM_ENHANCE_GO);
    }

    static CItemWindow& View() { return *Lobby()->itemWindow; }
    static int SelectedSeq() { return g_Inventory->ItemSeq(View().SelectedItem()); }
    static int SellPrice(int code) { return g_Inventory->ItemData(code).sell; }
    // The weapon is given by the seq of an item in the same Player, not by its item code.
    static drive::Hero Wearing(int weapon) { return {.unit = Player::kStartingUnit, .worn = {weapon}}; }
};

TEST_F(Items, AreUsedSinglyByTensAndAllAtOnce) {
    Player player{.items = {{ITEM_GOLD_PACK, 4}, {ITEM_HERO_TICKET, 25}, {ITEM_GEAR_BOX, 3}}};
    // Leaves 19 free places: enough for the first ten tickets, but only nine remain for the second
    // ten.
    player.heroes.resize(kStartCapacity - 19, {Player::kStartingUnit});
    Open(player);
    TapTab(ITAB_USE);
    TapItem(0);
    EXPECT_EQ(FindButton(UI_ITEM_USE_10), nullptr);
    Press(UI_ITEM_USE);
    ExpectNotice(kReward, ITEM_GOLD);
    EXPECT_EQ(g_Gold, 1000);
    TapItem(0);
    Press(UI_ITEM_USE_ALL);
    ExpectNotice(kReward, ITEM_GOLD);
    EXPECT_EQ(g_Gold, 4000);

    TapItem(0);
    Press(UI_ITEM_USE_10);
    EXPECT_TRUE(ShowsText(g_UnitInfo->Unit(g_Inventory->HeroUnitCode(g_Inventory->heroCount - 1)).name));
    TapItem(0);
    // With the results on screen a tap is spent on closing them, so it takes a second one to
    // select the stack.
    EXPECT_EQ(SelectedSeq(), 0) << "that touch only put the results away";
    TapItem(0);
    Press(UI_ITEM_USE_10);
    ExpectNotice({SPR_SHARE_T, share_t::kStorageFull});
    EXPECT_EQ(g_Inventory->heroCount, kStartCapacity - 9);
    Press(UI_ITEM_DESELECT);

    TapItem(1);
    // There are only three boxes, so this press opens three, which accounts for the three pieces
    // of equipment counted below.
    Press(UI_ITEM_USE_10);
    TapItem(0);
    TapTab(ITAB_EQUIP);
    EXPECT_EQ(View().itemListCount, 3);
    ExpectAllKept();
}

TEST_F(Items, ATapSelectsTheCellUnderTheFinger) {
    Player player;
    for (int code = ITEM_HERO_PIECE_1; code <= ITEM_GEAR_PIECE_6; ++code) player.items.push_back({code, 100});
    Open(player);
    TapTab(ITAB_PIECES);
    Tap({980, 220});
    EXPECT_EQ(SelectedSeq(), 0) << "right of the last column";
    // This height still belongs to the first row of pieces, so the first item is selected.
    Tap({200, 285});
    EXPECT_EQ(SelectedSeq(), 1) << "rows of pieces are taller";
    Press(UI_ITEM_USE);
    Confirm();
    EXPECT_EQ(ItemWithSeq(1).quantity, 90);
    ExpectAllKept();
}

TEST_F(Items, AreSoldByTheStackOrSeveralAtOnceButNotWhileWorn) {
    Open({.heroes = {Wearing(5)}, .items = {{ITEM_FOOD_PACK, 5}, {kBook}, {kCap}, {kDagger}, {kSword}, {kCrown}}});
    TapTab(ITAB_USE);
    TapItem(0);
    Press(UI_ITEM_SELL);
    ConfirmSaleFor(5 * SellPrice(ITEM_FOOD_PACK));
    TapTab(ITAB_BOOKS);
    TapItem(0);
    Press(UI_ITEM_SELL);
    ConfirmSaleFor(30000);

    TapTab(ITAB_EQUIP);
    Press(UI_ITEM_MULTI_SALE);
    // Marks the dagger, but the tap on the tab drops the mark. Of the cells tapped next, cell 2 is
    // the worn sword and cannot be marked, so only the cap and the crown are paid for.
    TapItem(1);
    TapTab(ITAB_EQUIP);
    for (const int cell : {0, 2, 3}) TapItem(cell);
    Press(UI_ITEM_MULTI_SELL);
    ConfirmSaleFor(SellPrice(kCap) + SellPrice(kCrown));
    EXPECT_THAT(ItemSeqs(), ElementsAre(4, 5));
    Press(UI_ITEM_MULTI_CANCEL);

    TapItem(1);
    EXPECT_FALSE(FindButton(UI_ITEM_SELL)->enabled || FindButton(UI_ITEM_COMBINE)->enabled);
    Press(UI_ITEM_RELEASE);
    EXPECT_EQ(g_Inventory->heroes[0].equip[0], -1);
    ExpectAllKept();
}

TEST_F(Items, AHugeSaleStopsAtTheLargestAmount) {
    Open({.items = {{ITEM_AWAKEN_MATERIAL, 1'000'000}, {ITEM_GRADE_MATERIAL, 1'000'000}}});
    // One stack already reaches the limit of a 32-bit integer. The sum over both must stay there
    // too, instead of wrapping round to a negative price.
    EXPECT_EQ(ItemSalePrice(0), INT32_MAX);
    TapTab(ITAB_USE);
    Press(UI_ITEM_MULTI_SALE);
    TapItem(0);
    TapItem(1);
    Press(UI_ITEM_MULTI_SELL);
    ASSERT_THAT(Popups(), ElementsAre(PK_SELL_ITEMS));
    EXPECT_EQ(g_PopupCtrl->Top()->amount, INT32_MAX);
}

TEST_F(Items, SlotsCostFiftyDiamonds) {
    Open({.balances = {.diamond = 99}});
    // The first purchase takes 99 diamonds down to 49, one short of the second.
    for (int i = 0; i < 2; ++i) {
        Press(UI_ITEM_SLOTS);
        Confirm();
    }
    ExpectNotice({SPR_SHARE_T, share_t::kNoDiamonds}, ITEM_DIAMOND);
    EXPECT_EQ(std::pair(g_Inventory->itemCapacity, g_Diamond), std::pair(55, 49));
    ExpectAllKept();
}

TEST_F(Items, OpeningFreesAnItemThatItsWearerDoesNotWear) {
    StartAs({.heroes = {Wearing(1)}, .items = {{kSword}, {kDagger}, {kBook}}});
    // Makes both items name hero 0 as their wearer although that hero's slots do not hold them.
    // Opening the window must free these two and leave the sword, which is really worn.
    g_Inventory->items[1].wearer = g_Inventory->items[2].wearer = 0;
    Press(UI_MENU_ITEM);
    EXPECT_THAT((std::array{ItemWithSeq(1).wearer, ItemWithSeq(2).wearer, ItemWithSeq(3).wearer}),
                ElementsAre(0, -1, -1));
}

TEST_F(Items, CommandsWithNothingSelectedDoNothing) {
    Open({.balances = kWealth, .items = {{ITEM_GOLD_PACK}, {kSword}}});
    for (const int id : {UI_ITEM_SELL, UI_ITEM_USE, UI_ITEM_USE_10, UI_ITEM_USE_ALL, UI_ITEM_RELEASE,
                         UI_ITEM_ENHANCE_GO, UI_ITEM_COMBINE, UI_ITEM_COMBINE_GO}) {
        PostMess(SM_CONTROL, id);
    }
    // An answer to an offer that was never made must not sell anything either.
    PostMess(SM_POPUP_ANSWER, PK_SELL_ITEM);
    Settle();
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Items, AnEnhancementWithTheLastBoostKeepsTheSameItemSelected) {
    Open({.balances = kWealth, .heroes = {Wearing(2)}, .items = {{ITEM_ENHANCE_BOOST}, {kSword, 1, 20}, {kCap}}});
    TapItem(0);
    Press(UI_ITEM_ENHANCE);
    Tap(kDiamondOption);
    Tap(kBoostOption);
    random.queued = {19};
    Press(UI_ITEM_ENHANCE_GO);
    ExpectNotice({SPR_INVEN_T, inven_t::kEnhanced});
    // The last boost was row 0, so the sword moves from row 1 to row 0 and the selection has to
    // move with it.
    EXPECT_EQ(std::pair(SelectedSeq(), ItemWithSeq(2).level), std::pair(2, 21));
    EXPECT_THAT((std::array{g_Wood, g_Stone, g_Gold}), testing::Each(kPlenty - 120000));
    EXPECT_EQ(g_Diamond, kWealth.diamond - 10);
    EXPECT_NE(FindButton(UI_ITEM_RELEASE), nullptr);

    // Both options are still switched on, and the missing boost has to stop this try before
    // anything is paid.
    Enhance({});
    ExpectNotice(kNoMaterial, ITEM_ENHANCE_BOOST);
    Tap(kDiamondOption);
    Tap(kBoostOption);
    Press(UI_ITEM_ENHANCE_CLOSE);
    // Without the options even a roll of 0 fails at level 21. The second roll then decides: 50
    // keeps the level, while 49 takes one away.
    Enhance({0, 50});
    ExpectNotice({SPR_INVEN_T, inven_t::kNotEnhanced});
    EXPECT_EQ(g_Wood, kPlenty - 120000 - 126000) << "even a hopeless try is paid for";
    Enhance({0, 49});
    ExpectNotice({SPR_INVEN_T, inven_t::kLevelLost});
    EXPECT_EQ(std::pair(ItemWithSeq(2).level, ItemWithSeq(3).level), std::pair(20, 1));
    ExpectAllKept();
}

TEST_F(Items, WhatCannotBePaidIsNotDone) {
    // Only gold is too low for either command, so both notices must name it.
    Open({.balances = {.gold = 2999, .lumber = 6000, .stone = 6000, .gem = 3000}, .items = {{kSword}, {kSword}}});
    TapItem(0);
    Enhance({});
    ExpectNotice({SPR_SHARE_T, share_t::kNoGold}, ITEM_GOLD);
    Press(UI_ITEM_ENHANCE_CLOSE);
    Press(UI_ITEM_COMBINE);
    // With no material marked this press does nothing, not even complain about the gold.
    Press(UI_ITEM_COMBINE_GO);
    MarkMaterials(1);
    Press(UI_ITEM_COMBINE_GO);
    ExpectNotice({SPR_SHARE_T, share_t::kNoGold}, ITEM_GOLD);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    ExpectAllKept();
}

TEST_F(Items, TenCombinePointsMakeAnItemOfTheNextGrade) {
    Player player{.balances = kWealth, .heroes = {Wearing(15)}, .items = {{kBook}, {kSword}}};
    // Resizing to 13 adds eleven caps, seqs 3 to 13. The cap at level 5 is then seq 14 and the
    // worn dagger seq 15. The book is not on this tab, which makes seq 14 cell 12.
    player.items.resize(13, {kCap});
    player.items.insert(player.items.end(), {{kCap, 1, 5}, {kDagger}});
    Open(player);
    TapItem(12);
    Press(UI_ITEM_COMBINE);
    EXPECT_EQ(View().materialCount, 11) << "no book, no other grade, nothing worn, not itself";
    MarkMaterials(7);
    Press(UI_ITEM_COMBINE_GO);
    EXPECT_EQ(std::pair(SelectedSeq(), ItemWithSeq(14).combine), std::pair(14, 7));

    MarkMaterials(4);
    // Seven points are already there, so only three of the four taps count, and the cap with seq
    // 13 is left over.
    EXPECT_EQ(View().pickedCount, 3);
    Press(UI_ITEM_COMBINE_GO);
    const _INVENITEM made = ItemWithSeq(14);
    ExpectNotice(kReward, made.itemCode);
    EXPECT_EQ(std::tuple(g_Inventory->ItemData(made.itemCode).grade, made.level, made.combine), std::tuple(2, 1, 0));
    EXPECT_THAT(ItemSeqs(), ElementsAre(1, 2, 13, 14, 15));
    // Ten rows before the dagger are gone, so its index falls from 14 to 4 and the hero's slot
    // must follow.
    EXPECT_EQ(g_Inventory->ItemSeq(g_Inventory->heroes[0].equip[0]), 15);
    EXPECT_EQ(std::pair(g_Gold, g_MagicStone), std::pair(kPlenty - 10000, kPlenty - 10000));
    EXPECT_FALSE(View().combinePanel);
    ExpectAllKept();
}

TEST_F(Items, ATransformationThatCouldYieldNothingCostsNothing) {
    Open({.balances = kWealth, .items = {{kDagger}, {kCap}}});
    // One point short of ten, so a single material would complete the transformation. With no item
    // of grade 2 left in the table, it has no possible result.
    g_Inventory->items[0].combine = 9;
    for (_ITEMDATA& row : g_Inventory->itemData) {
        if (row.grade == 2) row.grade = 3;
    }
    TapItem(0);
    Press(UI_ITEM_COMBINE);
    MarkMaterials(1);
    Press(UI_ITEM_COMBINE_GO);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_THAT(ItemSeqs(), ElementsAre(1, 2));
}

TEST_F(Items, ATopItemAwakensUpToTenPointsAndKeepsThemWhenEnhanced) {
    Open({.balances = kWealth,
          .items = {{ITEM_GRADE_MATERIAL, 20}, {kCrown}, {kGreatsword, 1, 1, 8}, {kCrown}, {kCrown}}});
    TapItem(1);
    Press(UI_ITEM_COMBINE);
    // Starting from 8, only two crowns fit below the limit of ten, and the third stays as seq 5.
    // Those two points also use up all twenty pieces of the grade material.
    MarkMaterials(3);
    Press(UI_ITEM_COMBINE_GO);
    EXPECT_THAT(ItemSeqs(), ElementsAre(3, 5));
    EXPECT_EQ(std::pair(SelectedSeq(), ItemWithSeq(3).fsn), std::pair(3, 10));
    EXPECT_EQ(g_MagicStone, kPlenty - 400000);
    ExpectAllKept();

    Press(UI_MENU_ITEM);
    TapItem(0);
    // Whether the try succeeds does not matter here; the login afterwards shows whether the points
    // were saved along with it.
    Enhance({});
    ExpectAllKept();
}

TEST_F(Items, ATabClosesThePanels) {
    Open({.items = {{kDagger}, {kCap}}});
    for (const int panel : {UI_ITEM_ENHANCE, UI_ITEM_COMBINE}) {
        TapItem(0);
        Press(panel);
        TapTab(ITAB_EQUIP);
        TapItem(1);
        // The sell button belongs to the box of a selected item, so finding it shows that the tap
        // reached the list and not a panel left open.
        EXPECT_NE(FindButton(UI_ITEM_SELL), nullptr) << "the box, not the panel";
        Press(UI_ITEM_DESELECT);
    }
}

}  // namespace
