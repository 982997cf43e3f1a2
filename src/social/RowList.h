#pragma once

// What the lists of people and letters share.

#include <algorithm>
#include <cstdint>

#include "core/Numbers.h"
#include "lobby/widgets/RankList.h"

// The buttons of row r have these ids plus r. The open window, guild or friends, says what they mean.
enum RowControl { UI_ROW_FIRST = 214, UI_ROW_SECOND = 315, UI_ROW_THIRD = 416, UI_ROW_FOURTH = 517 };

// The row to which a control of that block belongs, or -1.
constexpr int RowOf(int id, RowControl block) {
    constexpr int kBlockSize = UI_ROW_SECOND - UI_ROW_FIRST;
    return InRange(id, block, block + kBlockSize - 1) ? id - block : -1;
}

struct RowList {
    // How far so many rows scroll.
    constexpr int Range(int rows) const { return std::max(rows * pitch - pageHeight, 0); }

    // Calls draw(row, shift) for the rows in view, clipped. `shift` is how far the row lies below the first one's
    // place.
    template <typename DrawRow>
    void Draw(int rows, int scroll, DrawRow draw) const {
        ForEachListRow(view, pitch, scroll, rows, [&](int row, int y) { draw(row, Point{0, y}); });
    }

    Rect view;
    int pitch;
    int pageHeight;  // rows of no more than this height in all do not scroll
};

// Takes one of the `count` rows in use out of a table; those after it move up.
template <typename Table>
void RemoveRow(Table& table, int32_t& count, int row) {
    if (!InRange(row, 0, count - 1)) return;
    std::move(table.begin() + row + 1, table.begin() + count, table.begin() + row);
    table[--count] = {};
}
