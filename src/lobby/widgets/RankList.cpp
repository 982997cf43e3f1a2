/*
 * Draws the rows of two ranking lists from positions that the caller supplies. Long rows are laid
 * out around their middle, while short rows use fixed screen places shifted by y. In both, the
 * best ranks get a medal and the others a plate with digits.
 */
#include "lobby/widgets/RankList.h"

#include "core/Numbers.h"
#include "frames/fight.h"
#include "frames/guild.h"
#include "frames/pvp.h"
#include "frames/share.h"
#include "lobby/widgets/Storage.h"
#include "server/Account.h"
#include "toolkit/UICtrl.h"

namespace {

constexpr Rect kLongRankingArea{449, 110, 640, 422};

void DrawLongRank(int rank, Point at) {
    if (rank < 1) return;
    // Ranks count from 1 and frames from 0, so rank 1 takes the first medal.
    if (rank <= fight::kMedalsCount) return DrawFrame(SPR_FIGHT, fight::kMedals + rank - 1, at);
    DrawFrame(SPR_FIGHT, fight::kRankPlate, at);
    g_Grp->CreateNumber(NUM_FIGHT, SPR_FIGHT, fight::kDigits);
    DrawNumber(NUM_FIGHT, rank, at);
}

void DrawShortRank(int row, int y) {
    if (row < guild::kMedalsCount) {
        // Takes the row's share out of y again, because medals step down by 10 per row and not by
        // 102. Unscrolled, row 2 has y = 204, which gives scroll 0 and a medal at 380.
        const int scroll = y - row * kShortRowPitch;
        return DrawFrame(SPR_GUILD, guild::kMedals + row, {589, scroll + 360 + 10 * row});
    }
    DrawFrame(SPR_GUILD, guild::kRankPlate, {589, y + 74});
    const int rank = row + 1;
    if (rank >= 10) DrawFrame(SPR_GUILD, guild::kRankDigits + rank / 10, {392, y + 236});
    // A single digit stands at 402, midway between the places 392 and 412 of a pair.
    DrawFrame(SPR_GUILD, guild::kRankDigits + rank % 10, {rank >= 10 ? 412 : 402, y + 236});
}

}  // namespace

void DrawFace(int unitCode, Point middle, float scale) {
    g_Grp->DrawImage3(FaceImage(unitCode), middle.x, middle.y, scale, scale);
}

void CreateLongRanking(CUICtrl& ui, int rows) {
    // The limit is what overhangs the view: ten rows give 880 - 422 = 458.
    ui.CreateScroll(UI_LONG_RANKING, kLongRankingArea, AXIS_Y, rows * kLongRowPitch - kLongRankingArea.height);
}

void DrawLongRow(Point row, int rank, std::string_view name, int nameWidth) {
    DrawFrame(SPR_PVP, pvp::kRankingRow, row);
    DrawLongRank(rank, row + Point{-195, 0});
    DrawFittedLabel(name, 22, nameWidth, row + Point{-50, 13}, ALIGN_LEFT, kBlack);
}

void DrawLongRowPlayer(Point row, int hero, int faction) {
    DrawFace(hero, row + Point{-104, 0}, 0.72F);
    // The 172 cancels the emblem's rise, so it lands level with the row's middle, 275 left of it.
    DrawFactionMark(faction, row + Point{-190, 172});
}

void DrawFactionMark(int faction, Point at) {
    if (InRange(faction, 1, kFactions)) DrawFrame(SPR_PVP, pvp::kFactions + faction - 1, at);
}

void DrawShortRankingBoard(int top) {
    DimScreen();
    DrawTitledBoard(480, top, 620);
    DrawPanel(share::kDarkPanel, {569, 389}, {432, 420});
}

void DrawShortRow(int row, int y, int hero, std::string_view nick, std::string_view score) {
    DrawPanel(share::kPaperPanel, {615, y + 236}, {320, 100});
    DrawShortRank(row, y);
    DrawFace(hero, {506, y + 236}, 0.85F);
    DrawFittedLabel(nick, 22, 204, {559, y + 230}, ALIGN_LEFT, kBlack);
    DrawLabel(score, 20, {559, y + 264}, ALIGN_LEFT, kBlack);
}
