/*
 * Paints the arena window from the server's globals and the window's own mode, and changes
 * neither. Draw lays down the profile and the ladder first, then puts the view that the mode asks
 * for on top. The helpers for candidates, rewards and history are free functions, as they need
 * nothing from the window but a row offset at most. Buttons made through ui are drawn by id, while
 * the close crosses of rewards and history are bare pictures.
 */
#include <algorithm>

#include "frames/pvp.h"
#include "frames/pvp_t.h"
#include "frames/rank.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "lobby/widgets/Counters.h"
#include "lobby/widgets/RankList.h"
#include "server/Account.h"
#include "server/Battles.h"
#include "server/Pvp.h"
#include "social/PvpWindow.h"

namespace {

// The upper number handed to the key counter next to g_PvpKey. Nothing here holds the keys to it.
constexpr int kMostKeys = 20;
constexpr Rect kLadderView{449, 110, 640, 422};

// `y` is how far the row lies below the first.
void DrawCandidate(const _RIVALDATA& rival, int y) {
    // The positions are those of the first row with the offset added. With rows 81 apart, row 2
    // has y = 162 and its board lands at 194 + 162 = 356.
    DrawFrame(SPR_PVP_RANK, rank::kCandidateRow, {569, 194 + y});
    DrawFace(rival.hero, {324, 194 + y}, 0.66F);
    DrawFactionMark(rival.forcesOrGrade, {477, 366 + y});
    DrawFittedLabel(rival.nick, 20, 145, {428, 207 + y}, ALIGN_LEFT);
    const Point marks{549, 328 + y};
    DrawFrame(SPR_PVP, pvp::kRankPlate, marks);
    DrawNumber(NUM_UI0, rival.score, {649, 196 + y}, ALIGN_RIGHT);
    // The rival's score is compared with the player's ranking, and a smaller number is the better
    // place. For a player at 50, a rival at 40 gets the "higher" mark, one at 60 the "lower" mark,
    // and one at 50 none.
    if (rival.score == g_MyRank.ranking) return;
    DrawFrame(SPR_PVP, rival.score < g_MyRank.ranking ? pvp::kRanksHigher : pvp::kRanksLower, marks);
}

void DrawRewards() {
    DimScreen();
    DrawFrame(SPR_PVP, pvp::kRewardBoard);
    DrawFrames(SPR_PVP_T, {pvp_t::kRewardRanks, pvp_t::kRewardAmounts, pvp_t::kRewardNotes});
    // Just a picture. TouchIn tests kRewardsClose in PvpWindow.cpp, so the two have to move
    // together.
    DrawFrame(SPR_SHARE, share::kClose, {839, 160});
}

void DrawHistory() {
    DimScreen();
    DrawFrame(SPR_PVP_RANK, rank::kHistoryBoard);
    DrawFrame(SPR_PVP_T, pvp_t::kHistoryTitle);
    // The first line speaks for the whole history: if it is empty, the notice for no history
    // appears.
    if (g_Histroy.front().empty()) DrawFrame(SPR_PVP_T, pvp_t::kNoHistory);
    for (int line = 0; line < std::ssize(g_Histroy); ++line) {
        // Lines lie 24 points apart, so the fourth one is at y = 210 + 72 = 282.
        DrawFittedLabel(g_Histroy[line], 20, 560, {569, 210 + 24 * line}, ALIGN_CENTRE, kBlack);
    }
    DrawFrame(SPR_SHARE, share::kClose, {869, 120});
}

}  // namespace

// Later calls paint over earlier ones, so the order here is the stacking order. The rewards and
// the history dim what is already drawn, and the intro comes last to lie above everything else.
void CPvpWindow::Draw() {
    DimScreen();
    DrawProfile();
    DrawLadder();
    DrawKeyCounter(share2::kArenaKey, g_PvpKey, kMostKeys);
    ui.Draw(UI_PVP_BUY_KEY);
    // PVP_AWAITING_PARTY has no view of its own: after a challenge the candidates vanish and the
    // main view shows until the rival's party arrives.
    if (mode == PVP_CHOICE) DrawChoice();
    arrangement.Draw();
    if (mode == PVP_REWARDS) DrawRewards();
    if (mode == PVP_HISTORY) DrawHistory();
    if (intro.active) intro.Draw();
}

void CPvpWindow::DrawProfile() {
    DrawFrame(SPR_PVP_RANK, rank::kProfileBoard);
    DrawFrame(SPR_PVP, pvp::kPortraitGlow);
    DrawFace(g_Inventory->HeroUnitCode(g_Inventory->leaderHero), {215, 298}, 0.8F);
    DrawFrame(SPR_PVP_T, pvp_t::kProfileNotes, {569, 340});
    DrawFittedLabel(g_UserName, 22, 290, {215, 400}, ALIGN_CENTRE, kBlack);
    DrawNumber(NUM_UI1, g_UserLv, {215, 420});
    DrawNumber(NUM_UI0, g_MyRank.ranking, {199, 182}, ALIGN_RIGHT);
    ui.Draw({UI_PVP_HISTORY, UI_PVP_ARRANGE, UI_PVP_REWARDS});
}

void CPvpWindow::DrawLadder() {
    DrawFrame(SPR_PVP_RANK, rank::kLadderBoard);
    DrawFrame(SPR_PVP_T, pvp_t::kLadderTitle, {569, 328});
    ForEachListRow(kLadderView, kLongRowPitch, ui.ScrollOffset(UI_LONG_RANKING), g_PvpRankCnt, [](int row, int y) {
        // The row number indexes g_PvPRank directly, so g_PvpRankCnt must not exceed the size of
        // that array.
        const _RANKDATA& player = g_PvPRank[row];
        const Point middle{769, y + 152};
        DrawLongRow(middle, player.ranking, player.nick, 350);
        DrawLongRowPlayer(middle, player.hero, player.forcesOrEmblem);
    });
    DrawFrame(SPR_PVP_T, pvp_t::kLadderNote);
    ui.Draw({UI_PVP_MATCH, UI_PVP_CLOSE});
}

void CPvpWindow::DrawChoice() {
    DimScreen();
    DrawFrame(SPR_PVP_RANK, rank::kChoiceBoard);
    for (int row = 0; row < std::ssize(g_PvPRival); ++row) {
        // An empty nick marks an unused slot. Its place stays blank and the rows below do not move
        // up, so that a row keeps matching its button id and its index in g_PvPRival.
        if (g_PvPRival[row].nick.empty()) continue;
        DrawCandidate(g_PvPRival[row], row * kCandidatePitch);
        ui.Draw(UI_PVP_FIGHT + row);
    }
    ui.Draw({UI_PVP_NEW_CANDIDATES, UI_PVP_CHOICE_CLOSE});
    DrawFrame(SPR_PVP_T, pvp_t::kChoiceTitle, {569, 230});
}
