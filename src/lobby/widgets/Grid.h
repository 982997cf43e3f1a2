#pragma once

#include <algorithm>

#include "core/Geometry.h"

inline constexpr int kTapSlack = 4;  // a touch that travels further is a drag

// `down` and `up` are the same coordinate of a touch's two ends; -1 stands for no touch-down.
constexpr bool IsTap(int down, int up) { return down >= 0 && up - down <= kTapSlack && down - up <= kTapSlack; }

// Cells in rows that scroll up and down. `scroll` is the scroll area's ScrollOffset.
struct Grid {
    // The cell under a point, or -1.
    constexpr int CellAt(int x, int y, int scroll, int cells) const {
        if (!view.ContainsStrictly(x, y)) return -1;
        const int column = (x - tapOrigin.x) / pitch.width;
        const int cell = column + (y - tapOrigin.y - scroll) / pitch.height * columns;
        return column < columns && cell >= 0 && cell < cells ? cell : -1;
    }

    // Calls draw(cell, topLeft) for each cell of the rows in view.
    template <typename Draw>
    void ForEachCell(int scroll, int cells, Draw draw) const {
        for (int cell = std::max(0, -scroll / pitch.height - 1) * columns; cell < cells; ++cell) {
            const Point at = firstCell + Point{cell % columns * pitch.width, cell / columns * pitch.height + scroll};
            if (at.y >= view.y + view.height) break;
            draw(cell, at);
        }
    }

    Rect view;
    int columns = 1;
    Size pitch;
    Point firstCell;
    Point tapOrigin;  // from where taps count columns and rows
};
