#pragma once

// The rules of the memory game: fifteen pairs of hero portraits dealt face down, shown once, then found two cards a
// turn against a clock of 120 game seconds. Nothing here draws.

#include <array>
#include <cstdint>

#include "core/Geometry.h"
#include "core/Process.h"

enum MemoryPhase { MG_READY = 0, MG_REVEAL = 1, MG_PLAY = 2, MG_WON = 3, MG_LOST = 4 };
enum CardState { CARD_HIDING = 1, CARD_SHOWING = 2, CARD_OPEN = 3, CARD_CLOSED = 4 };
enum FloatKind : int8_t { FLOAT_MISS = 0, FLOAT_PAIR = 1 };

inline constexpr int kMemoryColumns = 6;
inline constexpr int kMemoryRows = 5;
inline constexpr int kMemoryCards = kMemoryColumns * kMemoryRows;
inline constexpr int kMemoryPairs = kMemoryCards / 2;
inline constexpr int64_t kMemoryClock = FIXFRAME * 120;  // ticks
inline constexpr int kCardTurnTicks = 20;                // a card turns over in this many ticks
inline constexpr int kClockBarWidth = 268;

extern int64_t g_MinigameTimer;  // the memory game's time left, in ticks

struct MemoryCard {
    int32_t pair = 0;   // 0 to 14; the portrait is that unit code + 1
    int32_t turn = -1;  // the turn that turned it up; -1 none
    uint8_t check = 0;  // 1 for the first card of its turn, which waits for the second
    int32_t state = CARD_CLOSED;
    int32_t timer = 0;  // a card that turns waits while this is below 0
};

// A "+3" or "-1" that rises from the end of the clock bar.
struct FloatingNumber {
    int32_t x = 0;
    int32_t age = 0;  // ticks left; 0 is free
    int8_t kind = FLOAT_MISS;
};

struct MemoryPrize {
    int32_t code = 0;
    int32_t count = 0;
};

enum class MemoryEnd { None, Won, Lost };

class MemoryGame {
public:
    static constexpr Point kOrigin{270, 72};
    static constexpr int kPitch = 99;
    static constexpr int kFullCurtain = 1138;
    static constexpr int kStartHold = 60;  // ticks of play before the clock runs

    // Shuffles a new deal from the random source; the clock time says how long.
    void Deal();
    void Start() { phase = MG_REVEAL; }
    // One tick, which may end the game.
    MemoryEnd Step();
    // Turns up the closed card under a point of the grid in MG_PLAY. A third card opens the next turn at once.
    bool Tap(int x, int y);

    static MemoryPrize DrawPrize();
    // Where the clock bar ends, for a clock of that many ticks.
    static int ClockBarEnd(int64_t clock) { return 112 + static_cast<int>(kClockBarWidth * clock / kMemoryClock); }
    static Point CellCorner(int card) {
        return {kOrigin.x + kPitch * (card % kMemoryColumns), kOrigin.y + kPitch * (card / kMemoryColumns)};
    }

    std::array<MemoryCard, kMemoryCards> cards{};  // row after row
    std::array<FloatingNumber, 100> floats{};
    int32_t phase = MG_READY;
    int32_t curtain = 0;  // how far the curtain has opened, 0 to 1138
    int32_t turnCounter = 0;
    int32_t pairsFound = 0;
    int32_t startHold = 0;  // 0 off, else 1 to 60
    int32_t blink = 0;      // the "remember them" picture's counter, which the drawing runs

private:
    void Reveal();
    MemoryEnd Play();
    void Settle(MemoryCard& second);
    void Float(FloatKind kind);
};
