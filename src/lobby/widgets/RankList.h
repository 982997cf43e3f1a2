#pragma once

// The two kinds of ranking list. `scroll` is the list's ScrollOffset.

#include <cstdint>
#include <string_view>

#include "toolkit/Paint.h"

class CUICtrl;

enum RankListControl { UI_SHORT_RANKING = 197, UI_LONG_RANKING = 203 };

// Calls draw(row, y) for each row in view, clipped to it; y is how far the row lies below an unscrolled first row.
template <typename Draw>
void ForEachListRow(const Rect& view, int pitch, int scroll, int rows, Draw draw) {
    const ClipScope clip(view);
    for (int row = 0; row < rows; ++row) {
        const int y = scroll + row * pitch;
        if (y > -pitch && y < view.height) draw(row, y);
    }
}

// A portrait by its middle. A unit code without one draws nothing.
void DrawFace(int unitCode, Point middle, float scale);

// The long rankings: the arena's ladder and the raids'. They need SPR_FIGHT and SPR_PVP. A row is placed by its middle.
inline constexpr int kLongRowPitch = 88;
void CreateLongRanking(CUICtrl& ui, int rows);
void DrawLongRow(Point row, int rank, std::string_view name, int nameWidth);
// The face and the faction of a row that stands for a player.
void DrawLongRowPlayer(Point row, int hero, int faction);
// The emblem lands 85 points left of the point and 172 above it. Nothing for a number that is no faction.
void DrawFactionMark(int faction, Point at);

// The short rankings, in a narrow window: the best of a faction or a guild. They need SPR_GUILD.
inline constexpr Rect kShortRankingView{359, 184, 420, 410};
inline constexpr int kShortRowPitch = 102;
void DrawShortRankingBoard(int top);
void DrawShortRow(int row, int y, int hero, std::string_view nick, std::string_view score);
