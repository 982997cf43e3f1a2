/*
 * Plays through the hero window by touch and checks the result in the window, the client's globals
 * and the requests sent. A test describes a Player, opens the window on it, often straight on one
 * hero's page, and usually ends with a new login to prove that the server holds the same. Two ways
 * of naming rows meet here: a Player's party and worn items are given as seqs, starting at 1,
 * while the selection, the equipment slots and the PvP party hold indexes, starting at 0. Selling
 * or using up a row shifts the later indexes, and many checks exist to see that everything holding
 * an index follows.
 */
#include "battle/UnitCtrl.h"
#include "core/UnitInfo.h"
#include "frames/share2_t.h"
#include "frames/share_t.h"
#include "frames/unitinfo.h"
#include "frames/unitinfo_t.h"
#include "journeys/collection/Collection.h"
#include "lobby/widgets/HeroOrder.h"
#include "server/Balances.h"
#include "server/Base.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "toolkit/PopupCtrl.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Units
constexpr int kSlime = 1;  // grade 1, like the next
constexpr int kShroom = 3;
constexpr int kBard = 44;   // grade 3
constexpr int kKing = 128;  // grade 6, like the next
constexpr int kSeraph = 130;

// Items
constexpr int kDagger = 1;
constexpr int kCap = 2;
constexpr int kSword = 21;
// A book's item code is its skill's code plus a fixed base, so this one teaches skill 81. The
// equipment test subtracts the base again to find the skill's name.
constexpr int kBook = SKILL_ITEM_BASE + 81;

constexpr FrameRef kNoMaterial{SPR_SHARE_T, share_t::kNoMaterial};
// A party is given by seq, so this is the hero at index 0.
const std::vector kOnlyTheFirst{1};

class Heroes : public Collection {
protected:
    static constexpr Point kOwnTab{1036, 240};
    static constexpr Point kCatalogueTab{1036, 330};
    static constexpr Point kSkillsTab{1000, 200};
    static constexpr Point kEquipmentTab{1000, 295};
    static constexpr Point kBookSkill{887, 434};

    void Open(const Player& player) { Collection::Open(UI_MENU_HERO, player); }
    void Inspect(const Player& player, int cell) {
        Open(player);
        TapCard(cell);
    }
    void TapCard(int cell) { TapCell(CHeroWindow::kGrid, cell); }
    // Places along the strip are 108 pixels apart: place 3 is at x = 69 + 324 = 393. They follow
    // the sorted order of the list, not the order of the inventory.
    void TapStrip(int place) { Tap({69 + 108 * place, 578}); }
    void TapSocket(int slot) { Tap({InvenX[slot], InvenY[slot]}); }
    void Equip(int cell) {
        TapCell(CHeroWindow::kPickGrid, cell);
        Press(UI_HERO_PICK_EQUIP);
    }
    void Sell(int price) {
        Press(UI_HERO_SELL);
        ConfirmSaleFor(price);
    }
    // Holds a finger on the point and says whether the text then shows.
    bool HoldingShows(Point at, std::string_view text) {
        // The text is read while the finger is still down, since it shows only during the hold.
        // The wait after the release lets it disappear again before the next step.
        TouchDown(at);
        Wait();
        const bool shown = ShowsText(text);
        TouchUp(at);
        Wait();
        return shown;
    }
    // A button that is absent counts as disabled, so a false result does not tell the two apart.
    bool IsEnabled(int id) const { return FindButton(id) != nullptr && FindButton(id)->enabled; }

    static CHeroWindow& View() { return *Lobby()->heroWindow; }
    // Valid only for the player's own heroes. In the catalogue the same selection is an index into
    // the table of units.
    static const _INVENHERO& Shown() { return g_Inventory->heroes.at(View().selected); }
    static const _BATTLEUNIT& OnStage() { return g_UnitCtrl->units[CHeroWindow::kShownSlot]; }
    static int Attack() { return g_UnitCtrl->GetTotalAtk(CHeroWindow::kShownSlot); }
    static std::vector<int> Order(int entries) { return {View().sorted.begin(), View().sorted.begin() + entries}; }
    // One button serves for both grading up and awakening, so only the image it wears tells which
    // of the two it offers.
    static bool OffersAwakening() {
        int sheet = 0;
        int frame = 0;
        View().ui.GetImage(UI_HERO_GRADE, &sheet, &frame);
        return frame == unitinfo::kAwakenButton;
    }
};

TEST_F(Heroes, AreSortedInspectedUnlockedAndSold) {
    Open({.heroes = {{kBard}, {kSlime, 50}, {kKing}, {kShroom}}, .party = kOnlyTheFirst});
    Press(SortButton(HS_GRADE));
    // These are inventory indexes, best first: grade 6, grade 3, then the two of grade 1. By
    // attack, the slime at level 50 overtakes the bard, which swaps the middle two.
    EXPECT_THAT(Order(4), ElementsAre(2, 0, 1, 3));
    Press(SortButton(HS_ATK));
    EXPECT_THAT(Order(4), ElementsAre(2, 1, 0, 3));
    TapCard(4);
    EXPECT_EQ(View().mode, CHeroWindow::MODE_LIST) << "no hero there";

    // The list is still sorted by attack, so card 2 is index 0, the bard in the party. Place 3 on
    // the strip is then index 3, the shroom.
    TapCard(2);
    EXPECT_FALSE(IsEnabled(UI_HERO_SELL) || IsEnabled(UI_HERO_LOCK)) << "it is in the party";
    TapStrip(3);
    EXPECT_TRUE(ShowsText(g_UnitInfo->Unit(kShroom).name));
    Press(UI_HERO_STATS);
    EXPECT_TRUE(ShowsText(Format("%d (+0)", g_UnitInfo->Unit(kShroom).HP)));
    TapStrip(0);
    EXPECT_EQ(Shown().unitCode, kShroom) << "that touch only closed the stats";

    // The refusal comes only after the offer is confirmed. One press on the lock then lets the
    // same sale go through.
    Press(UI_HERO_SELL);
    Confirm();
    ExpectNotice({SPR_UNITINFO_T, unitinfo_t::kLocked});
    Press(UI_HERO_LOCK);
    Sell(500);
    EXPECT_THAT(HeroSeqs(), ElementsAre(1, 2, 3));
    EXPECT_EQ(OnStage().unitCode, kBard) << "the new last hero";
    EXPECT_TRUE(g_bSelectMainHero);
    EXPECT_FALSE(IsEnabled(UI_HERO_SELL));

    TapStrip(0);
    Press(UI_HERO_LOCK);
    ExpectAllKept();
    // Place 0 was the king, at index 2. The same single press that released the shroom for sale
    // leaves a 1 here, so 1 stands for a hero that may be sold.
    EXPECT_EQ(g_Inventory->heroes[2].saleLock, 1);
}

TEST_F(Heroes, SeveralAreSoldAtOnceButNoneThatHasADuty) {
    // Each hero tests one case. Seq 4 is in the party, seq 5 is put into another deck by the
    // request below, and seq 7 works on the farm. Seq 3 wears the dagger, which does not protect
    // it.
    Player player{.heroes = {{kBard}, {kSlime}, {kKing, 1, 0, 0, {1}}, {kBard}, {kShroom}, {kSlime}, {kShroom}},
                  .items = {{kDagger}},
                  .party = std::vector{4}};
    const drive::Session session = Register(player);
    session.Ask("cmdA002",
                "battle_type=2&tessarin_01=5&tessarin_02=0&tessarin_03=0&tessarin_04=0&tessarin_05=0&tessarin_06=0");
    Open(player);
    // The worker is an inventory index, so 6 is the hero with seq 7. It is set after the window
    // opens, in the client's memory only.
    g_BuildInfo.back() = {.kind = BK_FARM, .worker = 6};
    Press(UI_HERO_MULTI_SALE);
    Press(UI_HERO_MULTI_SELL);
    EXPECT_THAT(Popups(), IsEmpty()) << "nothing is marked";

    // Cell 5 is tapped twice, which marks seq 6 and unmarks it again. Only seqs 2 and 3 stay
    // marked, so the price is 500 for the slime and 50000 for the king.
    for (const int cell : {0, 1, 2, 3, 4, 5, 6, 5}) TapCard(cell);
    Press(UI_HERO_MULTI_SELL);
    ConfirmSaleFor(500 + 50000);
    EXPECT_THAT(HeroSeqs(), ElementsAre(1, 4, 5, 6, 7));
    // The king is sold without its dagger, which stays in the bag and must no longer point at a
    // hero that is gone.
    EXPECT_EQ(ItemWithSeq(1).wearer, -1);
    Press(UI_HERO_MULTI_CANCEL);
    TapCard(1);
    EXPECT_EQ(Shown().seq, 4);
    ExpectAllKept();
}

TEST_F(Heroes, TheMainHeroGainsAFifthOnlyWhileShownAndIsNotForSale) {
    Inspect({.heroes = {{kBard}, {kKing}}, .party = kOnlyTheFirst}, 1);
    const int attack = Attack();
    // Without this the sale below would be refused because of the lock, and the notice about the
    // main hero would never be reached.
    Press(UI_HERO_LOCK);
    Press(UI_HERO_MAIN);
    Confirm();
    // Integer arithmetic drops the fraction: an attack of 333 becomes 39960 / 100 = 399.
    EXPECT_EQ(Attack(), attack * 120 / 100);
    EXPECT_TRUE(ShowsText("(Tester)"));
    Press(UI_HERO_SELL);
    Confirm();
    ExpectNotice({SPR_UNITINFO_T, unitinfo_t::kMainNotForSale});

    Press(UI_HERO_BACK);
    EXPECT_FALSE(g_bSelectMainHero) << "the next battle would see it";
    Press(UI_HERO_CLOSE);
    EXPECT_EQ(Window(), LW_NONE);
    ExpectAllKept();
    EXPECT_EQ(g_Inventory->leaderHero, 1);
}

TEST_F(Heroes, SlotsAreBoughtUpTo200) {
    Open({.balances = {.diamond = 150}, .heroSlots = 192});
    // A purchase adds five slots but stops at 200, so the second adds only three. Both cost 50
    // diamonds, which takes 150 down to 50.
    for (const int capacity : {197, 200}) {
        Press(UI_HERO_SLOTS);
        Confirm();
        EXPECT_EQ(g_Inventory->heroCapacity, capacity);
    }
    // The 50 diamonds left would pay for another purchase, so the refusal can only come from the
    // limit.
    Press(UI_HERO_SLOTS);
    Confirm();
    ExpectNotice({SPR_SHARE_T, share_t::kStorageFull});
    EXPECT_EQ(g_Diamond, 50);
    ExpectAllKept();
}

TEST_F(Heroes, TheCatalogueListsEveryUnitButTheBossesAndOffersNothing) {
    Open({});
    Tap(kCatalogueTab);
    TapCard(0);
    // In the catalogue the selection indexes the table of units, not the inventory, so Shown must
    // not be used here.
    const _UNITINFO& unit = g_UnitInfo->units[View().selected];
    EXPECT_EQ(unit.grade, kMaxGrade);
    EXPECT_EQ(OnStage().unitCode, unit.code);
    EXPECT_TRUE(HoldingShows({605, 434}, g_UnitInfo->Skill(unit.skills[0]).name));
    EXPECT_FALSE(ShowsText(g_UnitInfo->Skill(unit.skills[0]).name));
    EXPECT_EQ(FindButton(UI_HERO_LEVEL), nullptr);
    EXPECT_EQ(FindButton(SortButton(HS_INDEX)), nullptr);
    // These buttons belong to owned heroes. Their messages are posted directly to prove that the
    // commands themselves refuse, not just that the buttons are missing.
    for (const int id : {UI_HERO_LOCK, UI_HERO_SELL, UI_HERO_GRADE, UI_HERO_LEVEL_1, UI_HERO_FUSION})
        PostMess(SM_CONTROL, id);
    Settle();
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(TakeRequests(), IsEmpty());

    Press(UI_HERO_BACK);
    // Each drag moves 350 pixels, and six are enough to reach the end. The wait lets the list come
    // to rest, so that the tap lands on the intended card.
    for (int i = 0; i < 6; ++i) Drag({569, 540}, {569, 190});
    Wait(30);
    Tap({930, 400});
    EXPECT_EQ(View().selectedPos, 151) << "the last card of the last row";
    EXPECT_EQ(g_UnitInfo->units[View().selected].grade, 1);
    Press(UI_HERO_BACK);
    Tap(kOwnTab);
    TapCard(0);
    EXPECT_EQ(OnStage().unitCode, kBard);
    ExpectAllKept();
}

TEST_F(Heroes, TheLastOf200IsReachedByScrollingAndSold) {
    Player player{.party = kOnlyTheFirst, .heroSlots = kMaxHeroes};
    // All the heroes are alike, so only the seq can prove that the right one was reached and sold.
    player.heroes.resize(kMaxHeroes, {kSlime});
    Open(player);
    for (int i = 0; i < 8; ++i) Drag({569, 540}, {569, 190});
    EXPECT_EQ(View().mode, CHeroWindow::MODE_LIST) << "a drag is no tap";
    Wait(30);
    Tap({930, 400});
    ASSERT_EQ(Shown().seq, 200);
    Press(UI_HERO_LOCK);
    Sell(500);
    // The sold hero was the last, so its index no longer exists and the selection has to step back
    // by one.
    EXPECT_EQ(Shown().seq, 199);
    ExpectAllKept();
}

TEST_F(Heroes, ItemsAndABookAreEquippedReplacedAndTakenOff) {
    Inspect({.heroes = {{kSlime}, {kBard, 1, 0, 0, {1}}}, .items = {{kDagger}, {kDagger}, {kCap}, {kSword}, {kBook}}},
            0);
    const int bare = Attack();
    Tap(kEquipmentTab);
    Press(UI_HERO_UNEQUIP_ALL);
    // With nothing worn there is nothing to take off, and the server must not be asked.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Tap({InvenX[0] - 44, InvenY[0]});
    EXPECT_FALSE(View().pickOpen);

    TapSocket(0);
    // The second dagger and the sword. The first dagger is worn by the bard, and the cap does not
    // fit this socket.
    EXPECT_EQ(View().pickCount, 2) << "the weapons that nobody wears";
    Equip(0);
    EXPECT_EQ(Attack(), bare + g_Inventory->ItemData(kDagger).ATK);
    TapSocket(0);
    TapStrip(1);
    EXPECT_EQ(Shown().seq, 1) << "the open box belongs to this hero";
    Press(UI_HERO_SLOT_CHANGE);
    // The dagger being replaced is worn and therefore not offered, which makes the sword the first
    // cell.
    Equip(0);
    EXPECT_EQ(Attack(), bare + g_Inventory->ItemData(kSword).ATK);
    EXPECT_EQ(ItemWithSeq(2).wearer, -1);
    for (const int slot : {1, kBookSlot}) {
        TapSocket(slot);
        Equip(0);
    }
    Tap(kSkillsTab);
    EXPECT_TRUE(HoldingShows(kBookSkill, g_UnitInfo->Skill(kBook - SKILL_ITEM_BASE).name));
    ExpectAllKept();

    Press(UI_MENU_HERO);
    TapCard(0);
    Tap(kEquipmentTab);
    TapSocket(0);
    Press(UI_HERO_SLOT_RELEASE);
    EXPECT_EQ(Attack(), bare);
    // Slots hold item indexes: 2 is the cap, whose seq is 3, and 4 is the book, in the last slot.
    EXPECT_THAT(Shown().equip, ElementsAre(-1, 2, -1, -1, -1, 4));
    Press(UI_HERO_UNEQUIP_ALL);
    EXPECT_THAT(Shown().equip, testing::Each(-1));

    Tap(kSkillsTab);
    TouchDown(kBookSkill);
    EXPECT_EQ(View().skillTip, 0) << "there is no skill to tell of";
    TouchUp(kBookSkill);
    ExpectAllKept();
}

// Each of these buttons is disabled or absent until something is chosen, so only a stray message reaches them.
TEST_F(Heroes, CommandsWithNothingChosenDoNothing) {
    Inspect({.balances = kWealth,
             .heroes = {{kSlime}, {kSlime, 1, 0, 0, {1}}},
             .items = {{kDagger}, {ITEM_GRADE_MATERIAL}, {ITEM_AWAKEN_MATERIAL}},
             .party = kOnlyTheFirst},
            1);
    for (const auto& [open, go, close] : {std::tuple{UI_HERO_FUSION, UI_HERO_FUSION_GO, UI_HERO_FUSION_CLOSE},
                                          std::tuple{UI_HERO_COMBINE, UI_HERO_COMBINE_GO, UI_HERO_COMBINE_CLOSE}}) {
        Press(open);
        // No material has been tapped yet, so the command must return without a pop-up or a
        // request.
        PostMess(SM_CONTROL, go);
        Settle();
        Press(close);
    }
    Tap(kEquipmentTab);
    for (const int id : {UI_HERO_PICK_EQUIP, UI_HERO_SLOT_RELEASE, UI_HERO_SLOT_CHANGE}) PostMess(SM_CONTROL, id);
    Settle();
    EXPECT_FALSE(View().pickOpen);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_EQ(std::tuple(Shown().seq, Shown().fusion, Shown().unitCode), std::tuple(2, 0, kSlime));
    ExpectAllKept();
}

TEST_F(Heroes, LeavingTheEquipmentPageClosesItsBox) {
    Inspect({.heroes = {{kSlime, 1, 0, 0, {1}}, {kBard}}, .items = {{kDagger}}}, 0);
    Tap(kEquipmentTab);
    TapSocket(0);
    Tap(kSkillsTab);
    TapStrip(1);
    // An open box keeps the strip from changing the hero, as the test of equipping shows. Reaching
    // seq 2 therefore proves that the change of page closed it.
    EXPECT_EQ(Shown().seq, 2);
}

TEST_F(Heroes, AreLevelledToTheCapAndGradedUp) {
    Inspect({.balances = kWealth, .heroes = {{kSlime, 1, 0, 0, {2}}}, .items = {{ITEM_GRADE_MATERIAL}, {kSword}}}, 0);
    Press(UI_HERO_GRADE);
    ExpectNotice({SPR_UNITINFO_T, unitinfo_t::kBelowCap});
    Press(UI_HERO_LEVEL);
    Press(UI_HERO_LEVEL_10);
    Press(UI_HERO_LEVEL_1);
    EXPECT_EQ(OnStage().level, 12);
    EXPECT_GT(OnStage().glow, 0);
    // The first number pays for the ten levels from 1 to 11, the second for the step to 12. Gold,
    // food and magic stone are charged the same amount.
    EXPECT_THAT((std::array{g_Gold, g_Food, g_MagicStone}), testing::Each(kPlenty - 13000 - 2640));
    // Three presses lead from 12 to 42. The fourth would pass the cap of 50 and is refused whole,
    // while the button for the maximum takes the last eight.
    for (int i = 0; i < 4; ++i) Press(UI_HERO_LEVEL_10);
    EXPECT_EQ(Shown().level, 42) << "fewer than ten levels were left";
    Press(UI_HERO_LEVEL_MAX);
    EXPECT_EQ(Shown().level, 50);
    // Drops the requests of the levels gained so far, so that the next check sees only what a
    // press at the cap would send.
    TakeRequests();
    Press(UI_HERO_LEVEL_1);
    EXPECT_THAT(TakeRequests(), IsEmpty());

    const int attack = Attack();
    Press(UI_HERO_GRADE);
    EXPECT_EQ(FindButton(UI_HERO_LEVEL_1), nullptr) << "a touch elsewhere folds the level buttons away";
    Confirm();
    ExpectNotice({SPR_UNITINFO_T, unitinfo_t::kGradedUp});
    // The material was row 0 and the sword row 1. Once the material is gone the sword is row 0,
    // and a slot still holding 1 would lose its attack.
    EXPECT_EQ(Attack(), attack) << "the sword moved down a row when the material ran out";
    Press(UI_HERO_LEVEL);
    Press(UI_HERO_LEVEL_MAX);
    EXPECT_EQ(Shown().level, 60);
    Press(UI_HERO_GRADE);
    ExpectNotice(kNoMaterial, ITEM_GRADE_MATERIAL);
    ExpectAllKept();
}

TEST_F(Heroes, LevelsStopWhereTheScarcestResourceDoes) {
    // The three resources are charged alike, so the smallest, gold, sets the limit: 1800 reaches
    // level 4.
    Inspect({.balances = {.gold = 1800, .food = 9000, .gem = 2800}}, 0);
    Press(UI_HERO_LEVEL);
    Press(UI_HERO_LEVEL_10);
    // Ten levels are bought together or not at all. The notice names food although gold is
    // scarcer, so food is checked before gold.
    ExpectNotice(kNoMaterial, ITEM_FOOD);
    Press(UI_HERO_LEVEL_MAX);
    EXPECT_EQ(Shown().level, 4);
    Press(UI_HERO_LEVEL_MAX);
    ExpectNotice(kNoMaterial, ITEM_GOLD);
    ExpectAllKept();
}

TEST_F(Heroes, LevellingWaitsForALongQueue) {
    Inspect({.balances = kWealth}, 0);
    // Called directly, one after another, so that the queue has no time to empty. Five calls queue
    // ten requests and raise the hero from 1 to 6; the last three are turned away.
    for (int i = 0; i < 8; ++i) View().LevelUP(1);
    EXPECT_EQ(Shown().level, 6) << "each level queues two requests";
}

TEST_F(Heroes, ATopHeroAwakensAtLevel100) {
    Inspect({.balances = kWealth, .heroes = {{kKing, 99}}, .items = {{ITEM_AWAKEN_MATERIAL}}}, 0);
    EXPECT_FALSE(OffersAwakening());
    Press(UI_HERO_LEVEL);
    // Only the second press has an effect: ten levels would pass 100, and at 100 nothing more can
    // be bought. The gold proves that one level was paid for.
    for (const int id : {UI_HERO_LEVEL_10, UI_HERO_LEVEL_1, UI_HERO_LEVEL_1, UI_HERO_LEVEL_10}) Press(id);
    EXPECT_EQ(Shown().level, 100);
    EXPECT_EQ(g_Gold, kPlenty - 30000);
    EXPECT_TRUE(OffersAwakening());

    Press(UI_HERO_GRADE);
    EXPECT_THAT(Popups(), ElementsAre(PK_AWAKEN));
    Confirm();
    EXPECT_EQ(std::pair(OnStage().level, OnStage().rebirth), std::pair(1, 1));
    EXPECT_GT(OnStage().glow, 0);
    EXPECT_FALSE(OffersAwakening());
    EXPECT_THAT(ItemSeqs(), IsEmpty());
    ExpectAllKept();
}

TEST_F(Heroes, TheGradeButtonFollowsASaleAndACombine) {
    Inspect({.balances = kWealth,
             .heroes = {{kBard}, {kSlime}, {kKing, 100}, {kSeraph}},
             .items = {{ITEM_AWAKEN_MATERIAL, 6}},
             .party = kOnlyTheFirst},
            1);
    Press(UI_HERO_LOCK);
    // The king at level 100 moves from index 2 to 1, the place of the slime just sold. The page
    // now shows it without a tap, so the button has to change too.
    Sell(500);
    EXPECT_TRUE(OffersAwakening());
    Press(UI_HERO_COMBINE);
    TapStrip(2);
    Press(UI_HERO_COMBINE_GO);
    EXPECT_FALSE(OffersAwakening());
}

TEST_F(Heroes, ASaleAfterAFusionShowsTheLastHeroLeft) {
    Inspect({.balances = kWealth,
             .heroes = {{kBard}, {kKing}, {kSlime}, {kSlime}},
             .items = {{ITEM_GRADE_MATERIAL}},
             .party = kOnlyTheFirst},
            3);
    // The fusion uses up the slime at index 2, so the hero shown moves from 3 to 2. Selling it
    // leaves the bard and the king, and the king is last.
    Press(UI_HERO_FUSION);
    TapStrip(2);
    Press(UI_HERO_FUSION_GO);
    Press(UI_HERO_LOCK);
    Sell(500);
    EXPECT_EQ(OnStage().unitCode, kKing);
}

TEST_F(Heroes, FusionUsesUpACopyAndItsPiecesForGood) {
    // The fields after the unit are level, rebirth and fusion, so seq 4 is at level 9 with fusion
    // 2, and the king already has fusion 10.
    Inspect({.balances = {.gem = 60000},
             .heroes = {{kBard}, {kBard}, {kSlime}, {kBard, 9, 0, 2}, {kBard}, {kKing, 1, 0, 10}},
             .items = {{ITEM_GRADE_MATERIAL, 5}},
             .party = kOnlyTheFirst},
            3);
    Press(UI_HERO_FUSION);
    EXPECT_TRUE(ShowsText("Health:5400 Attack:900"));
    // Place 0 is in the party, place 2 is another unit, and place 3 is the hero being fused.
    for (const int unfit : {0, 2, 3}) TapStrip(unfit);
    EXPECT_FALSE(IsEnabled(UI_HERO_FUSION_GO));
    TapStrip(1);
    Press(UI_HERO_FUSION_GO);
    EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith("cmd5002"), HasSubstr("gem=-50000"), StartsWith("cmd3003"),
                                            StartsWith("cmd3002")));
    EXPECT_THAT(HeroSeqs(), ElementsAre(1, 3, 4, 5, 6));
    EXPECT_EQ(std::pair(Shown().seq, OnStage().fusion), std::pair(4, 3));

    Press(UI_HERO_FUSION);
    // Seq 2 is gone, so place 3 is now seq 5, a fit copy. Only 10000 of the 60000 gems remain,
    // which is what stops the second fusion.
    TapStrip(3);
    Press(UI_HERO_FUSION_GO);
    ExpectNotice(kNoMaterial, ITEM_GEM);
    Press(UI_HERO_FUSION_CLOSE);
    TapStrip(4);
    Press(UI_HERO_FUSION);
    ExpectNotice({SPR_SHARE2_T, share2_t::kFullyFused});
    ExpectAllKept();
    // The single fusion took three of the five pieces, and the refused one took none.
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_GRADE_MATERIAL), 2);
}

TEST_F(Heroes, ACombineTakesItsMaterialOutOfThePvpParty) {
    Inspect({.balances = {.gem = 50000},
             .heroes = {{kBard}, {kShroom}, {kSlime, 30, 1, 4, {2}}, {kKing}},
             .items = {{ITEM_AWAKEN_MATERIAL}, {kSword}},
             .party = kOnlyTheFirst,
             .pvpParty = {1, 2, 4}},
            2);
    Press(UI_HERO_COMBINE);
    TapStrip(3);
    EXPECT_FALSE(IsEnabled(UI_HERO_COMBINE_GO)) << "of another grade";
    TapStrip(1);
    Press(UI_HERO_COMBINE_GO);
    ExpectNotice({SPR_SHARE_T, share_t::kNewHero}, UNIT_ITEM_BASE + Shown().unitCode);
    EXPECT_EQ(TotalGrade(View().selected), 2);
    EXPECT_EQ(std::tuple(Shown().seq, Shown().level, Shown().rebirth, Shown().fusion), std::tuple(3, 1, 0, 0));
    // The material in row 0 was used up and the sword moved there, so this also checks that the
    // slot followed.
    EXPECT_EQ(g_Inventory->HeldItemCode(OnStage().equip[0]), kSword);
    EXPECT_EQ(g_MagicStone, 20000) << "or it could be spent again";
    // The shroom's place becomes empty rather than closing up, and the king's index drops from 3
    // to 2. The list is checked again after the login because Holdings leaves the PvP party out.
    EXPECT_THAT(g_PvpPartyList, ElementsAre(0, -1, 2, -1, -1, -1));
    ExpectAllKept();
    EXPECT_THAT(g_PvpPartyList, ElementsAre(0, -1, 2, -1, -1, -1));
}

TEST_F(Heroes, ACombineThatCouldYieldNothingCostsNothing) {
    Inspect({.balances = kWealth,
             .heroes = {{kSlime}, {kShroom}},
             .items = {{ITEM_AWAKEN_MATERIAL}},
             .party = kOnlyTheFirst},
            0);
    // Two heroes of grade 1 combine into one of grade 2. With no such unit left in the table there
    // is no possible result, and since everything else is affordable, only that can stop the
    // command.
    for (_UNITINFO& unit : g_UnitInfo->units) {
        if (unit.grade == 2) unit.grade = 3;
    }
    Press(UI_HERO_COMBINE);
    TapStrip(1);
    Press(UI_HERO_COMBINE_GO);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_THAT(HeroSeqs(), ElementsAre(1, 2));
    ExpectAllKept();
}

}  // namespace
