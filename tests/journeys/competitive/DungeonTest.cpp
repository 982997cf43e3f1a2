/*
 * Plays the three dungeons behind one window: the infinity battle, the memory card game and the
 * dice board. Fixing the random source makes every deal and roll known beforehand, so the tests
 * can name the cards and cells they expect. Each entry spends a daily play with cmd4007, and a
 * fresh login shows what the server stored. The memory game's turn rules are also stepped tick by
 * tick on a bare MemoryGame, without window or login.
 */
#include "CompetitiveJourney.h"
#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "core/ItemCodes.h"
#include "core/JniCtrl.h"
#include "server/Balances.h"
#include "social/DungeonWindow.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kCardMiddle{50, 48};
constexpr Point kDoubleRewardButton{569, 508};
constexpr int kDicePrize = 14;  // what every cell holds when the random source gives 5, which also rolls sixes

class Dungeon : public CompetitiveJourney {
protected:
    void Open(const Player& player = Contender()) {
        StartAs(player);
        Press(UI_MENU_DUNGEON);
    }
    static CDungeonWinodw& View() { return *Lobby()->dungeonWindow; }
    static MemoryGame& Memory() { return View().memory; }
    static DiceBoard& Dice() { return View().dice; }

    // With a random source that gives 0, no swap moves a card: the pairs lie side by side.
    void StartMemoryInOrder() {
        random.fixed = 0;
        Press(UI_DUNGEON_MEMORY);
        Press(UI_MEMORY_START);
        // The play phase begins while the start hold is still running, so both conditions have to
        // be met before the first tap.
        ASSERT_TRUE(WaitUntil([] { return Memory().phase == MG_PLAY && Memory().startHold == 0; }));
    }
    void TapCard(int card) { Tap(MemoryGame::CellCorner(card) + kCardMiddle); }
    void FindEveryPair() {
        // Works only on a deal in order, where cards 0 and 1, 2 and 3 and so on are pairs. No wait
        // is needed between pairs, since a third card may open while two are being compared.
        for (int card = 0; card < kMemoryCards; ++card) TapCard(card);
        ASSERT_TRUE(WaitUntil([] { return Memory().phase != MG_PLAY; }));
        Settle();
    }
    void LoseMemoryGame() {
        ASSERT_TRUE(WaitUntil([] { return Memory().phase == MG_PLAY && Memory().startHold == 0; }));
        // Leaves the clock a single tick, so that the game is lost by its own countdown.
        g_MinigameTimer = 1;
        ASSERT_TRUE(WaitUntil([] { return Memory().phase == MG_LOST; }));
        Settle();
    }

    void StartDice() {
        random.fixed = 5;
        Press(UI_DUNGEON_DICE);
    }
    // Rolls and lets the piece walk, taking the prize of the cell where it stops.
    void Roll(Where where = Where()) {
        Press(UI_DICE_ROLL, where);
        // A walk ends idle or, when it reaches the start again, in the lap state, which lasts
        // until its popup is confirmed.
        ASSERT_TRUE(WaitUntil([] { return Dice().state == DICE_IDLE || Dice().state == DICE_LAP; })) << where.line;
        Settle(where);
    }
    bool AskedToEnter(DungeonType dungeon) {
        // This empties the request log, so a second question about the same action would find
        // nothing.
        return std::ranges::any_of(TakeRequests(), [&](const std::string& line) {
            return line.starts_with("cmd4007") && line.ends_with("dungeon_type=" + std::to_string(dungeon));
        });
    }
    void PostAdvertisementEnd(int message) {
        // Delivers the message by itself, whether or not an advertisement was shown.
        g_Proc->SendMess(message, 0, 0, 0);
        Settle();
    }
};

TEST_F(Dungeon, TwoInfinityFloorsCarryTheWoundsAndTheNextEntryStartsAtTheSavedFloor) {
    Open(Player::Rich());
    TakeRequests();
    Press(UI_DUNGEON_INFINITY);
    const std::vector<std::string> entry = TakeRequests();
    // Gives the place of the first matching request, or the size of the list if there is none.
    // That is why the later of the two is also compared with the size: without that check a
    // missing cmdL003 would pass as coming last.
    const auto sent = [&](std::string_view start) {
        return std::ranges::find_if(entry, [&](const std::string& line) { return line.starts_with(start); }) -
               entry.begin();
    };
    EXPECT_LT(sent("cmd4007?"), sent("cmdL003?")) << "the play is spent before it counts for its mission";
    EXPECT_LT(sent("cmdL003?"), std::ssize(entry));
    EXPECT_THAT(entry, testing::Contains(testing::EndsWith("dungeon_type=0")));
    ASSERT_EQ(g_BattleState, BS_INFINITY);

    std::array<int64_t, 6> hpAtTheEnd{};
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Overwritten at every look while floor 1 lasts, so the values kept are the last ones
            // seen before the floor changes.
            if (g_InfinityFloor == 1) {
                for (int slot = 0; slot < 6; ++slot) hpAtTheEnd[slot] = g_UnitCtrl->units[slot].hp;
            }
            return g_InfinityFloor == 2;
        },
        10 * 60 * drive::kFramesPerSecond));
    std::array<int64_t, 6> hpOnTheNextFloor{};
    // Read at once, before Settle lets the second floor's fight change the hit points.
    for (int slot = 0; slot < 6; ++slot) hpOnTheNextFloor[slot] = g_UnitCtrl->units[slot].hp;
    EXPECT_EQ(hpOnTheNextFloor, hpAtTheEnd);
    // Without a wounded unit the comparison above would prove nothing, as a party healed between
    // floors would pass too.
    EXPECT_TRUE(std::ranges::any_of(std::span(g_UnitCtrl->units).first(6),
                                    [](const _BATTLEUNIT& unit) { return unit.Present() && unit.hp < unit.maxHP; }));

    Settle();
    Press(UI_BATTLE_GIVE_UP);
    Press(UI_BATTLE_DEFEAT);
    ASSERT_EQ(Window(), LW_DUNGEON);
    // Giving up does not return the play, though the floor reached is kept.
    EXPECT_EQ(g_InfinityKey, 1);

    Relogin();
    EXPECT_EQ(g_InfinityFloor, 2);
    EXPECT_EQ(g_InfinityKey, 1);
    Press(UI_MENU_DUNGEON);
    Press(UI_DUNGEON_INFINITY);
    EXPECT_EQ(g_ProcState, PS_BATTLE);
    EXPECT_EQ(g_InfinityFloor, 2);
    EXPECT_EQ(g_InfinityKey, 0);
}

TEST_F(Dungeon, NoInfinityBattleWithoutAPlayOrWhileAnEntryIsAnswered) {
    const drive::Session session = Register(Contender());
    for (int play = 0; play < kDailyInfinityPlays; ++play) session.Ask("cmd4007", "dungeon_type=0");
    Open();
    EXPECT_EQ(g_InfinityKey, 0);
    TakeRequests();
    TapOn(UI_DUNGEON_INFINITY);
    // With a play in hand again, only the pending entry can hold the button back. The one check
    // below covers both taps.
    g_InfinityKey = 1;
    g_EnterWait = 1;
    TapOn(UI_DUNGEON_INFINITY);
    EXPECT_FALSE(WasAsked("cmd4007"));
    EXPECT_EQ(Window(), LW_DUNGEON);
}

TEST_F(Dungeon, AWonMemoryGameIsDoubledByTheAdvertisement) {
    Open();
    TakeRequests();
    StartMemoryInOrder();
    EXPECT_TRUE(AskedToEnter(DUNGEON_MEMORY));
    EXPECT_EQ(g_MemoryKey, kDailyMemoryPlays - 1);
    FindEveryPair();

    ASSERT_EQ(Memory().phase, MG_WON);
    EXPECT_EQ(Memory().pairsFound, kMemoryPairs);
    ASSERT_THAT(Popups(), ElementsAre(PK_NOTICE));
    EXPECT_EQ(g_PopupCtrl->Top()->item, ITEM_BIG_GOLD_PACK);
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_BIG_GOLD_PACK), 5);
    Tap(kDoubleRewardButton);
    EXPECT_EQ(host.advertisements, 1);
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_BIG_GOLD_PACK), 10);
    // -1 means that no prize is waiting to be doubled.
    EXPECT_EQ(g_GetRewardItem, -1);
    EXPECT_THAT(Popups(), IsEmpty());

    // Both the prize and its double must have reached the server to survive a new login.
    Relogin();
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_BIG_GOLD_PACK), 10);
    EXPECT_EQ(g_MemoryKey, kDailyMemoryPlays - 1);
}

TEST_F(Dungeon, TheMemoryDealSwapsCardsAsOftenAsTheClockSays) {
    Open();
    for (const auto& [time, swaps] : {std::pair{"2025-05-15 00:10:07", 411}, {"2025-05-15 23:59:59", 475}}) {
        ASSERT_TRUE(clock.SetLocalTime(time));
        // Counted as a difference, because the source may have been drawn from before this deal.
        const int64_t drawn = random.drawn;
        Memory().Deal();
        EXPECT_EQ(random.drawn - drawn, 2 * swaps) << time;  // two places a swap
    }
}

// A retry deals anew, and only its start spends a play. The last round's end offers no retry.
TEST_F(Dungeon, TheLastPlayOfTheDayEndsWithTheExitAloneInTheMiddle) {
    const drive::Session session = Register(Contender());
    // Starts at 2 so that exactly two plays are left: one for the first round and one for the
    // retry.
    for (int play = 2; play < kDailyMemoryPlays; ++play) session.Ask("cmd4007", "dungeon_type=1");
    Open();
    random.fixed = 0;
    Press(UI_DUNGEON_MEMORY);
    Press(UI_MEMORY_START);
    LoseMemoryGame();
    EXPECT_EQ(g_MemoryKey, 1);
    EXPECT_THAT(Popups(), IsEmpty());
    Press(UI_MEMORY_RETRY);
    EXPECT_EQ(Memory().phase, MG_READY);
    EXPECT_EQ(g_MemoryKey, 1);

    Press(UI_MEMORY_START);
    LoseMemoryGame();
    EXPECT_EQ(g_MemoryKey, 0);
    EXPECT_EQ(FindButton(UI_MEMORY_RETRY), nullptr);
    ASSERT_NE(FindButton(UI_MEMORY_EXIT), nullptr);
    EXPECT_EQ(FindButton(UI_MEMORY_EXIT)->Middle().x, kCentre.x);
    Press(UI_MEMORY_EXIT);
    EXPECT_EQ(View().mode, MODE_MENU);

    Press(UI_DUNGEON_MEMORY);
    TakeRequests();
    // The game can still be opened without plays, but its start button does nothing and asks
    // nothing.
    TapOn(UI_MEMORY_START);
    EXPECT_EQ(Memory().phase, MG_READY);
    EXPECT_FALSE(WasAsked("cmd4007"));
}

TEST_F(Dungeon, AFullBagAnnouncesThatTheStorageIsFullAndKeepsTheDiceCellsPrize) {
    Open(Player::Full());
    const int prizesHeld = g_Inventory->GetItemCount(kDicePrize);
    StartMemoryInOrder();
    FindEveryPair();
    ASSERT_EQ(Memory().phase, MG_WON);
    ASSERT_THAT(Popups(), ElementsAre(PK_NOTICE));
    // The notice carries no item, which tells it from the one that hands over a prize.
    EXPECT_EQ(g_PopupCtrl->Top()->item, 0);
    EXPECT_EQ(g_GetRewardItem, -1);
    // Taps where the doubling button would stand. Nothing was received, so no advertisement may
    // start.
    Tap(kDoubleRewardButton);
    EXPECT_EQ(host.advertisements, 0);
    DismissNotice();
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_BIG_GOLD_PACK), 0);
    Press(UI_MEMORY_EXIT);

    StartDice();
    Roll();
    Roll();
    // The first roll stops on cell 6, which this deal leaves empty, so cell 12 is the first to
    // offer a prize.
    ASSERT_EQ(Dice().current, 12);
    DismissNotice();
    EXPECT_EQ(Dice().Current().item, kDicePrize);
    EXPECT_EQ(g_Inventory->GetItemCount(kDicePrize), prizesHeld);
}

TEST_F(Dungeon, ALapOfTheDiceBoardDropsTheStepsPastTheStartAndDealsANewBoard) {
    Open(Player::Rich());
    const int prizesBefore = g_Inventory->GetItemCount(kDicePrize);
    StartDice();
    EXPECT_EQ(Dice().cells[7].item, 0);
    TakeRequests();
    Roll();
    EXPECT_TRUE(AskedToEnter(DUNGEON_DICE));
    // A play is spent by the first roll on a board. The rolls that follow on the same board are
    // free, and the key falls to 0 only with the first roll after the new deal.
    EXPECT_EQ(g_DiceKey, 1);
    EXPECT_EQ(Dice().current, 6);  // its prize was taken off by the deal
    EXPECT_THAT(Popups(), IsEmpty());
    for (const int cell : {12, 18, 24}) {
        Roll();
        EXPECT_EQ(Dice().current, cell);
        EXPECT_EQ(Dice().Current().item, 0);
        DismissNotice();
    }
    // Pressed directly instead of through Roll, so that the lap state is seen before things settle
    // and the popup is checked.
    Press(UI_DICE_ROLL);
    ASSERT_TRUE(WaitUntil([] { return Dice().state == DICE_LAP; }));
    EXPECT_EQ(Dice().current, 0);
    EXPECT_EQ(Dice().stepsLeft, 0);
    Settle();
    ASSERT_THAT(Popups(), ElementsAre(PK_DICE_LAP));
    // One prize each from cells 12, 18 and 24; cell 6 had none.
    EXPECT_EQ(g_Inventory->GetItemCount(kDicePrize), prizesBefore + 3);

    TakeRequests();
    Confirm();
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Dice().state, DICE_IDLE);
    EXPECT_TRUE(Dice().adMoveLeft);
    // Cell 12 was emptied during the lap, so a prize there shows that the board was dealt again.
    EXPECT_EQ(Dice().cells[12].item, kDicePrize);
    EXPECT_EQ(FindButton(UI_DICE_FORWARD), nullptr);
    Roll();
    EXPECT_TRUE(AskedToEnter(DUNGEON_DICE));
    EXPECT_EQ(g_DiceKey, 0);
}

TEST_F(Dungeon, AfterTheAdvertisedStepEachStepCostsTenDiamonds) {
    Player player = Contender();
    // Enough for one paid step: the advertisement covers the first move, the diamonds the second,
    // and the third is refused without a request.
    player.balances.diamond = kDiceStepPrice;
    Open(player);
    StartDice();
    Roll();
    ASSERT_EQ(Dice().current, 6);
    Press(UI_DICE_FORWARD);
    EXPECT_EQ(host.advertisements, 1);
    EXPECT_EQ(Dice().current, 7);
    EXPECT_FALSE(Dice().adMoveLeft);
    EXPECT_EQ(g_Diamond, kDiceStepPrice);

    Press(UI_DICE_BACK);
    EXPECT_EQ(host.advertisements, 1);
    EXPECT_EQ(Dice().current, 6);
    EXPECT_EQ(g_Diamond, 0);
    TakeRequests();
    Press(UI_DICE_FORWARD);
    EXPECT_EQ(Dice().current, 6);
    EXPECT_FALSE(WasAsked("cmd6002"));
}

TEST_F(Dungeon, TheAdvertisementIsOfferedOnceABoardAndItsEndIsIgnoredWhileThePieceMoves) {
    Open(Player::Rich());
    StartDice();
    // A step back from the start is impossible, so the message neither moves the piece nor uses up
    // the board's one advertised step.
    PostAdvertisementEnd(SM_AD_DICE_BACK);  // back from the start
    EXPECT_EQ(Dice().current, 0);
    EXPECT_TRUE(Dice().adMoveLeft);

    Roll();
    Press(UI_DICE_FORWARD);
    EXPECT_EQ(host.advertisements, 1);
    EXPECT_EQ(g_AdType, AD_DICE_FORWARD);
    EXPECT_EQ(Dice().current, 7);
    EXPECT_FALSE(Dice().adMoveLeft);

    // Roll would wait for the walk to finish, and here the message has to arrive during it.
    Press(UI_DICE_ROLL);
    ASSERT_NE(Dice().state, DICE_IDLE);
    PostAdvertisementEnd(SM_AD_DICE_BACK);
    ASSERT_TRUE(WaitUntil([] { return Dice().state == DICE_IDLE; }));
    // 7 + 6, with no step back taken.
    EXPECT_EQ(Dice().current, 13);
}

// The rules of a turn, tick by tick, on a deal whose pairs lie side by side.
struct Turns {
    // Puts the game straight into play, without a deal or a start hold. Cards 2n and 2n + 1 share
    // a pair number.
    Turns() {
        game.phase = MG_PLAY;
        for (int card = 0; card < kMemoryCards; ++card) game.cards[card].pair = card / 2;
    }
    void Tap(std::initializer_list<int> cards) {
        for (const int card : cards) {
            const Point middle = MemoryGame::CellCorner(card) + kCardMiddle;
            EXPECT_TRUE(game.Tap(middle.x, middle.y)) << card;
        }
    }
    MemoryEnd StepThroughATurn() {
        MemoryEnd end = MemoryEnd::None;
        // Only the last tick's result is returned, as that is the tick on which the two cards are
        // compared.
        for (int tick = 0; tick < kCardTurnTicks; ++tick) end = game.Step();
        return end;
    }

    MemoryGame game;
};

TEST(MemoryRules, APairGainsThreeSecondsUpTo120AndAMissCostsOne) {
    struct Case {
        std::initializer_list<int> cards;
        int64_t clockOnTheLastTick;
        int64_t clockAfter;
        int32_t state;
        MemoryEnd end;
        int floatX;
    };
    // In the first case 118.5 + 3 = 121.5 seconds is cut to the clock's 120, but the floating text
    // is placed by the uncut value: 112 + 268 * 121.5 / 120 gives 383, not 380. In the last case
    // half a second minus one would be negative, so the clock stops at 0 and the game is lost.
    const Case cases[] = {
        {{0, 1}, FIXFRAME * 1185 / 10, kMemoryClock, CARD_OPEN, MemoryEnd::None, 383},
        {{0, 1}, FIXFRAME * 60, FIXFRAME * 63, CARD_OPEN, MemoryEnd::None, 112 + 268 * 63 / 120},
        {{0, 2}, FIXFRAME * 60, FIXFRAME * 59, CARD_HIDING, MemoryEnd::None, 112 + 268 * 59 / 120},
        {{0, 2}, FIXFRAME / 2, 0, CARD_HIDING, MemoryEnd::Lost, 0},
    };
    for (const Case& each : cases) {
        Turns turns;
        turns.Tap(each.cards);
        // Each step also takes one tick off the clock. Adding the turn's length leaves the wanted
        // time at the moment of comparison.
        g_MinigameTimer = each.clockOnTheLastTick + kCardTurnTicks;
        EXPECT_EQ(turns.StepThroughATurn(), each.end) << each.clockOnTheLastTick;
        EXPECT_EQ(g_MinigameTimer, each.clockAfter) << each.clockOnTheLastTick;
        EXPECT_EQ(turns.game.cards[*each.cards.begin()].state, each.state) << each.clockOnTheLastTick;
        if (each.end == MemoryEnd::None) {
            EXPECT_EQ(turns.game.floats[0].x, each.floatX) << each.clockOnTheLastTick;
        }
    }
}

TEST(MemoryRules, AThirdCardOpensTheNextTurnWhileTheFirstTwoAreComparedWithEachOther) {
    Turns turns;
    MemoryGame& game = turns.game;
    g_MinigameTimer = kMemoryClock;
    // Card 1 would match card 0, but it comes third: 0 and 2 are compared and turned back, and 1
    // waits for a partner.
    turns.Tap({0, 2, 1});
    EXPECT_EQ(game.turnCounter, 3);
    turns.StepThroughATurn();
    EXPECT_EQ(game.cards[0].state, CARD_HIDING);
    EXPECT_EQ(game.cards[2].state, CARD_HIDING);
    EXPECT_EQ(game.cards[1].state, CARD_SHOWING);
    EXPECT_EQ(game.pairsFound, 0);

    // Long enough for both missed cards to close again, while card 1 stays up as the first half of
    // its turn.
    for (int tick = 0; tick < FIXFRAME + kCardTurnTicks; ++tick) game.Step();
    EXPECT_EQ(game.cards[0].state, CARD_CLOSED);
    turns.Tap({0});
    turns.StepThroughATurn();
    EXPECT_EQ(game.pairsFound, 1);
    EXPECT_EQ(game.cards[1].state, CARD_OPEN);
}

}  // namespace
