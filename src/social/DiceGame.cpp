/*
 * Deals the board and moves the piece over it. Roll only starts the die; Step, called once a tick,
 * throws it after kDiceRollTicks and then lets Walk and Arrive carry the piece from cell to cell.
 * Move goes one cell at once, without animation. Both ways of passing the last cell end in
 * CompleteLap, and from DICE_LAP Step does nothing more; Deal sets up a new board.
 */
#include "social/DiceGame.h"

#include <numeric>
#include <utility>

#include "platform/Platform.h"

namespace {

constexpr int kFaces = 6;
constexpr int kShuffles = 1000;
constexpr int kEmptied = 8;  // cells without a prize

struct CodeRange {
    int first;
    int last;
};
constexpr CodeRange kPoolRanges[] = {{1, 4}, {13, 16}, {25, 28}, {37, 40}, {49, 86}, {88, 91}, {133, 136}, {197, 209}};

// The ranges must give exactly 75 codes. One too many makes at() fail during compilation; too few
// give a pool of zeros, which the assertion below rejects.
constexpr auto kPrizePool = [] {
    std::array<int16_t, 75> pool{};
    size_t next = 0;
    for (const auto [first, last] : kPoolRanges) {
        for (int code = first; code <= last; ++code) pool.at(next++) = static_cast<int16_t>(code);
    }
    return next == pool.size() ? pool : decltype(pool){};
}();
static_assert(kPrizePool.back() != 0);

// Up the left column from the start, along the top, down the right column and back along the bottom.
constexpr Point CellCorner(int cell) {
    // The sides meet at the corners: cell 5 is at (152, 100), cell 14 at 152 + 9 * 82 = 890, and
    // cell 19 at 100 + 5 * 82 = 510.
    constexpr int kLeft = 152, kRight = 890, kTop = 100, kBottom = 510, kPitch = 82;
    if (cell <= 5) return {kLeft, kBottom - kPitch * cell};
    if (cell <= 14) return {kLeft + kPitch * (cell - 5), kTop};
    if (cell <= 19) return {kRight, kTop + kPitch * (cell - 14)};
    return {kRight - kPitch * (cell - 19), kBottom};
}

// A step hops up for a few ticks, then comes down on the next cell.
struct Leg {
    int lastCell;  // the leg serves the steps that start on cells up to this one
    int hopTicks;
    Point hop;
    Point land;
};
constexpr Leg kLegs[] = {
    {4, 12, {0, -10}, {0, 5}},
    {13, 10, {5, -4}, {5, 4}},
    {18, 12, {0, -5}, {0, 10}},
    {kDiceCells - 1, 10, {-5, -4}, {-5, 4}},
};

const Leg& LegFrom(int cell) {
    for (const Leg& leg : kLegs) {
        if (cell <= leg.lastCell) return leg;
    }
    return kLegs[0];
}

}  // namespace

void DiceBoard::Deal() {
    *this = {};
    for (int cell = 0; cell < kDiceCells; ++cell) {
        cells[cell].at = CellCorner(cell);
        if (cell > 0) cells[cell].item = kPrizePool[platform::Random() % std::ssize(kPrizePool)];
    }
    std::array<int, kDiceCells> order{};
    std::iota(order.begin(), order.end(), 0);
    for (int shuffle = 0; shuffle < kShuffles; ++shuffle) {
        const int first = platform::Random() % kDiceCells;
        const int second = platform::Random() % kDiceCells;
        if (order[first] != 0) std::swap(order[first], order[second]);
    }
    // Cell 0 can be among the eight and has no prize to lose, so 19 or 20 prizes remain.
    for (int i = 0; i < kEmptied; ++i) cells[order[i]].item = 0;
    piece = cells[0].at;
}

void DiceBoard::Roll() {
    state = DICE_ROLLING;
    rollTicks = 0;
}

DiceStop DiceBoard::Step() {
    if (state == DICE_ROLLING && ++rollTicks >= kDiceRollTicks) {
        face = platform::Random() % kFaces + 1;
        stepsLeft = face;
        stepTicks = 0;
        state = DICE_MOVING;
    } else if (state == DICE_MOVING) {
        Walk();
        // From cell 27 the piece heads for the start.
        const Point next = cells[(current + 1) % kDiceCells].at;
        const Leg& leg = LegFrom(current);
        const int ahead = leg.land.x != 0 ? (next.x - piece.x) * leg.land.x : (next.y - piece.y) * leg.land.y;
        // During the hop the piece may already count as past the next cell, so the hop must be
        // over first. Up the left side it rises 120, then sinks 5 a tick; after 8 of those it is
        // 80 up, below the next corner at 82, and Arrive sets it right.
        if (stepTicks > leg.hopTicks && ahead <= 0) return Arrive();
    }
    return DiceStop::None;
}

void DiceBoard::Walk() {
    const Leg& leg = LegFrom(current);
    piece = piece + (stepTicks < leg.hopTicks ? leg.hop : leg.land);
    ++stepTicks;
}

DiceStop DiceBoard::Arrive() {
    ++current;
    stepTicks = 0;
    --stepsLeft;
    // Tested before the cells are used, because current may now be 28.
    if (current >= kDiceCells) return CompleteLap();
    piece = cells[current].at;
    if (stepsLeft > 0) return DiceStop::None;
    state = DICE_IDLE;
    return DiceStop::Stopped;
}

// The remaining steps are dropped.
DiceStop DiceBoard::CompleteLap() {
    // A 5 rolled on cell 26 uses two steps to get here and loses three.
    current = 0;
    piece = cells[0].at;
    stepsLeft = 0;
    state = DICE_LAP;
    return DiceStop::Lap;
}

DiceStop DiceBoard::Move(int step) {
    const int to = current + step;
    if (to < 0) return DiceStop::None;
    if (to >= kDiceCells) return CompleteLap();
    current = to;
    piece = cells[current].at;
    return DiceStop::Stopped;
}
