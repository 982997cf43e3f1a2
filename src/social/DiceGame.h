#pragma once

// The rules of the dice board: 28 cells around the screen, most with a prize, walked by rolls of one die and by single
// steps bought with diamonds or an advertisement. Nothing here draws.

#include <array>
#include <cstdint>

#include "core/Geometry.h"

enum DiceState { DICE_IDLE = 0, DICE_ROLLING = 1, DICE_MOVING = 2, DICE_LAP = 3 };

inline constexpr int kDiceCells = 28;
inline constexpr int kDiceStepPrice = 10;  // diamonds
inline constexpr int kDiceRollTicks = 14;

struct DiceCell {
    Point at;          // the top left corner of its socket
    int32_t item = 0;  // 0 none
};

// What a tick or a single step has led to.
enum class DiceStop {
    None,     // still on its way, or nothing happened
    Stopped,  // the piece has come to rest on a cell
    Lap,      // the piece has come round to the start, which ends the board
};

class DiceBoard {
public:
    // Cells 1 to 27 get prizes from the pool, then eight places of a shuffled list lose theirs. The piece stands on
    // the start.
    void Deal();
    void Roll();
    DiceStop Step();
    // One cell on or back. Going back from the start does nothing; going on from the last cell completes the lap.
    DiceStop Move(int cells);

    bool OnStart() const { return current == 0; }
    DiceCell& Current() { return cells[current]; }

    std::array<DiceCell, kDiceCells> cells{};
    int32_t current = 0;
    int32_t state = DICE_IDLE;
    int32_t stepTicks = 0;  // into the present step
    int32_t face = 1;       // 1 to 6
    int32_t rollTicks = 0;
    int32_t stepsLeft = 0;
    Point piece;
    bool adMoveLeft = true;  // the one step that an advertisement pays for on this board

private:
    DiceStop Arrive();
    DiceStop CompleteLap();
    void Walk();
};
