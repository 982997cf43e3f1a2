/*
 * Runs the rules of the memory game, one tick per call of Step. Deal shuffles and resets
 * everything, Start lets the reveal begin, and Reveal hands over to Play once the last card has
 * turned back. Tap merely marks a card as turning; later ticks of Play finish the turn and call
 * Settle to compare the two. A card's timer does double duty, as a delay while it is negative and
 * as the progress of the turn from 0 to 20. The time left lives outside the object, in
 * g_MinigameTimer.
 */
#include "social/MemoryGame.h"

#include <algorithm>
#include <utility>

#include "core/Globals.h"
#include "core/ItemCodes.h"
#include "core/Util.h"
#include "platform/Platform.h"

DEFINE_GLOBAL(g_MinigameTimer, kMemoryClock);

namespace {

constexpr int kShownTicks = FIXFRAME * 3;  // the whole deal stays face up this long once the last card is up
constexpr int kDealStagger = 2;            // ticks between one card's turning and the next's
constexpr int kCurtainStep = 20;
constexpr int64_t kPairGain = FIXFRAME * 3;
constexpr int64_t kMissLoss = FIXFRAME;
constexpr int kMissShown = FIXFRAME;  // a missed pair stays up one game second

constexpr MemoryPrize kPrizes[] = {
    {ITEM_BIG_GOLD_PACK, 5},  {ITEM_BIG_FOOD_PACK, 5}, {ITEM_BIG_LUMBER_PACK, 5},
    {ITEM_BIG_STONE_PACK, 5}, {ITEM_BIG_GEM_PACK, 5},  {ITEM_ALL_BOOST, 2},
};

// A card that turns counts up to the end of its turn; true on the tick it gets there.
bool Turned(MemoryCard& card) {
    // A card at the end of its turn stays there and keeps reporting true. The first card of a turn
    // relies on this while it waits for the second.
    if (card.timer >= kCardTurnTicks) return true;
    return ++card.timer >= kCardTurnTicks;
}

}  // namespace

void MemoryGame::Deal() {
    std::array<int32_t, kMemoryCards> pairs{};
    // Cards 0 and 1 get pair 0, cards 28 and 29 get pair 14. Swapping only moves the values about,
    // so each pair keeps exactly two cards.
    for (int card = 0; card < kMemoryCards; ++card) pairs[card] = card / 2;
    g_Util->GetDate();
    // Between 400 and 499 swaps: at minute 30 and second 20, (260 + 360) % 100 + 400 = 420.
    const int swaps = (g_Util->second * 13 + g_Util->minute * 12) % 100 + 400;
    for (int swap = 0; swap < swaps; ++swap) {
        const int first = platform::Random() % kMemoryCards;
        const int second = platform::Random() % kMemoryCards;
        std::swap(pairs[first], pairs[second]);
    }

    *this = {};
    for (int card = 0; card < kMemoryCards; ++card) {
        // The negative timer delays each card by two ticks more than the one before: card 0 starts
        // at once, card 29 waits 58 ticks and is up after 78.
        cards[card] = {.pair = pairs[card], .state = CARD_SHOWING, .timer = -kDealStagger * card};
    }
    g_MinigameTimer = kMemoryClock;
}

MemoryEnd MemoryGame::Step() {
    for (FloatingNumber& number : floats) number.age = std::max(number.age - 1, 0);
    switch (phase) {
        case MG_READY: g_MinigameTimer = kMemoryClock; return MemoryEnd::None;
        case MG_REVEAL: Reveal(); return MemoryEnd::None;
        case MG_PLAY: return Play();
        default: return MemoryEnd::None;
    }
}

// Every card turns up in deal order, the deal stays up a while, and turns back in the same order.
void MemoryGame::Reveal() {
    curtain = std::min(curtain + kCurtainStep, kFullCurtain);
    g_MinigameTimer = kMemoryClock;
    const int last = kMemoryCards - 1;
    for (int index = 0; index < kMemoryCards; ++index) {
        MemoryCard& card = cards[index];
        if (card.state == CARD_SHOWING && Turned(card)) {
            card.state = CARD_OPEN;
            card.timer = -kShownTicks - kDealStagger * index;
            // The stagger makes the last card the last to finish, so by now all the others are
            // open with their own waits already set. They start to count those down together.
            if (index == last) {
                for (MemoryCard& each : cards) each.state = CARD_HIDING;
            }
        } else if (card.state == CARD_HIDING && Turned(card)) {
            card.state = CARD_CLOSED;
            card.timer = 0;
            if (index == last) {
                for (MemoryCard& each : cards) each = {.pair = each.pair, .turn = each.turn};
                phase = MG_PLAY;
                startHold = 1;
            }
        }
    }
}

MemoryEnd MemoryGame::Play() {
    // The clock is lowered before the cards are settled and tested after, so a pair completed on
    // the very last tick still adds its time and keeps the game going.
    --g_MinigameTimer;
    for (MemoryCard& card : cards) {
        if (card.state == CARD_HIDING && Turned(card)) {
            card.state = CARD_CLOSED;
            // Turned stands before the check so that the first card of a turn goes on turning,
            // although it is not settled until its partner is up.
            card.timer = 0;
        } else if (card.state == CARD_SHOWING && Turned(card) && card.check == 0) {
            Settle(card);
        }
    }
    if (pairsFound >= kMemoryPairs) {
        phase = MG_WON;
        return MemoryEnd::Won;
    }
    // During this hold the clock is put back to full on each tick, so a miss settled in it costs
    // no time.
    if (startHold > 0 && ++startHold > kStartHold) startHold = 0;
    if (startHold > 0) g_MinigameTimer = kMemoryClock;  // the clock starts once play has settled in
    if (g_MinigameTimer > 0) return MemoryEnd::None;
    g_MinigameTimer = 0;
    phase = MG_LOST;
    return MemoryEnd::Lost;
}

// The second card of a turn is up: it and the first either stay open or turn back.
void MemoryGame::Settle(MemoryCard& second) {
    const auto first = std::ranges::find_if(
        cards, [&](const MemoryCard& card) { return &card != &second && card.turn == second.turn; });
    if (first == cards.end()) {
        second.check = 0;
        return;
    }
    first->check = second.check = 0;
    if (first->pair == second.pair) {
        first->state = second.state = CARD_OPEN;
        first->timer = second.timer = 0;
        ++pairsFound;
        g_MinigameTimer += kPairGain;
        Float(FLOAT_PAIR);
        g_MinigameTimer = std::min(g_MinigameTimer, kMemoryClock);
    } else {
        first->state = second.state = CARD_HIDING;
        // A missed card is already CARD_HIDING while it is still shown. Tap accepts closed cards
        // only, so it cannot be picked again until it has turned back.
        first->timer = second.timer = -kMissShown;
        // This can push the clock below 0; Play, which called this, then sets it to 0 and ends the
        // game in the same tick.
        g_MinigameTimer -= kMissLoss;
        Float(FLOAT_MISS);
    }
}

void MemoryGame::Float(FloatKind kind) {
    // An age of 0 marks a free slot. With all 100 in use the number is simply not shown, and the
    // clock is unaffected.
    const auto free = std::ranges::find(floats, 0, &FloatingNumber::age);
    if (free != floats.end()) *free = {.x = ClockBarEnd(g_MinigameTimer), .age = FIXFRAME, .kind = kind};
}

bool MemoryGame::Tap(int x, int y) {
    constexpr Rect kGrid = Rect::Between(266, 863, 71, 564);
    if (phase != MG_PLAY || !kGrid.Contains(x, y)) return false;
    // The grid reaches a few pixels past the origin, but integer division rounds towards zero, so
    // x = 266 still gives column 0, and x = 863 gives 593 / 99 = 5. A touch at (500, 300) gives
    // column 2 and row 2, which is card 14.
    const int column = (x - kOrigin.x) / kPitch;
    const int row = (y - kOrigin.y) / kPitch;
    MemoryCard& card = cards[row * kMemoryColumns + column];
    if (card.state != CARD_CLOSED) return false;
    card.state = CARD_SHOWING;
    card.timer = 0;
    const bool first = turnCounter % 2 == 0;
    // Both cards of a turn carry the even count it began with: counts 4 and 5 both give turn 4,
    // and the next card starts turn 6. Settle finds the partner by this number.
    card.turn = first ? turnCounter : turnCounter - 1;
    card.check = first ? 1 : 0;
    ++turnCounter;
    return true;
}

MemoryPrize MemoryGame::DrawPrize() { return kPrizes[platform::Random() % std::ssize(kPrizes)]; }
