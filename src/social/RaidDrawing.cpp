/*
 * Paints the raid window: three boards side by side, and over them the ranking, the members of one
 * side and the rewards, as far as they are open. What is open comes from rankView, memberView and
 * rewardShown, which the input code sets. One long list serves all three rankings, so the drawing
 * of a row depends on the view.
 */
#include "core/Numbers.h"
#include "frames/dungeon.h"
#include "frames/number.h"
#include "frames/pvp_t.h"
#include "frames/raid.h"
#include "frames/raid_t.h"
#include "frames/share.h"
#include "lobby/widgets/RankList.h"
#include "lobby/widgets/Storage.h"
#include "server/Account.h"
#include "social/RaidWindow.h"

namespace {

// The plate, name and damage are common to all views. A player's row then ends with the hero,
// while guilds and factions get their mark and a button for their members.
void DrawRankingRow(int view, const _RANKDATA& side, int y) {
    const Point middle{569, y + 152};
    DrawLongRow(middle, side.ranking, side.nick, 185);
    const Point damage{849, y + 154};
    DrawFrame(SPR_RAID, raid::kRowDamagePlate, damage);
    DrawNumber(NUM_UI1, side.damage, damage, ALIGN_RIGHT);
    if (view == RANK_PLAYERS) return DrawLongRowPlayer(middle, side.hero, side.forcesOrEmblem);

    if (view == RANK_GUILDS) {
        DrawFrame(SPR_GUILD_MARK, side.forcesOrEmblem, {469, middle.y});
    } else if (InRange(side.forcesOrEmblem, 1, kFactions)) {
        // Factions count from 1 and the frames from 0, so faction 2 uses the frame kFactions + 1.
        // Values outside the range draw neither mark nor name.
        DrawFactionMark(side.forcesOrEmblem, {554, y + 325});
        DrawFrame(SPR_RAID_T, raid_t::kFactions + side.forcesOrEmblem - 1, {564, y + 155});
    }
    const Point members{299, y + 153};
    // Just a picture, repeated for each row. TouchRankingRow holds the matching rectangle, which
    // has to move with it.
    DrawFrame(SPR_RAID, raid::kSmallButton, members);
    DrawFrame(SPR_RAID_T, raid_t::kMembersCaption, members);
}

}  // namespace

void CRaidWindow::Draw() {
    DimScreen();
    for (const RaidKind kind : {RAID_PERSONAL, RAID_GUILD, RAID_AREA}) DrawRaid(kind);
    ui.Draw(UI_RAID_CLOSE);
    // The layers can be open together, with members and rewards lying over the ranking, so they
    // are drawn after it.
    if (rankView != RANK_NONE) DrawRanking();
    if (memberView != MEMBERS_NONE) DrawMembers();
    if (rewardShown) DrawRewards();
    arrangement.Draw();
}

void CRaidWindow::DrawRaid(RaidKind kind) {
    const int index = kind;
    // All x positions move by the board's pitch: for the guild raid, index 1, the shift is 352 and
    // the slash stands at 218 + 352 = 570.
    const int shift = kRaidPitch * index;
    DrawFrame(SPR_DUNGEON, dungeon::kRaidBoard, BoardPoint(index));
    DrawFrames(SPR_RAID, {raid::kBosses + index, raid::kDamagePlate + index});
    DrawFrame(SPR_RAID_T, raid_t::kNames + index);
    ui.Draw({UI_RAID_ARRANGE + index, UI_RAID_START + index, UI_RAID_RANKING + index});
    // These are the entries left, as Enter refuses a count below 1. The count ends at the slash
    // and the limit starts after it, so longer numbers grow away from it.
    DrawNumber(NUM_UI1, RaidCount(kind), {208 + shift, 460}, ALIGN_RIGHT);
    DrawFrame(SPR_NUMBER, number::kSmallSlash, {218 + shift, 460});
    DrawNumber(NUM_UI1, kDailyRaidEntries, {238 + shift, 460}, ALIGN_LEFT);
    DrawNumber(NUM_UI2, RaidScore(kind), {286 + shift, 150}, ALIGN_RIGHT);
}

void CRaidWindow::DrawRanking() {
    // RANK_NONE would give -1 here, so Draw calls this only with a ranking open.
    const int index = rankView - 1;
    DimScreen();
    DrawTitledBoard(690, 22, 620);
    DrawPanel(share::kDarkPanel, {569, 320}, {648, 428});
    g_Grp->SpriteBltCenter(SPR_RAID_T, raid_t::kNames + index, 569, 56);
    // The rows and their count are the same globals as the arena's ladder. ShowRanking empties
    // them before it asks for new ones.
    ForEachListRow(kRankingView, kLongRowPitch, ui.ScrollOffset(UI_LONG_RANKING), g_PvpRankCnt,
                   [this](int row, int y) { DrawRankingRow(rankView, g_PvPRank[row], y); });
    DrawFrame(SPR_RAID_T, raid_t::kFooters + index, {569, 570});
    ui.Draw({UI_RAID_RANKING_CLOSE, UI_RAID_REWARDS});
}

void CRaidWindow::DrawMembers() {
    DrawShortRankingBoard(92);
    const int scroll = ui.ScrollOffset(UI_SHORT_RANKING);
    ForEachListRow(kShortRankingView, kShortRowPitch, scroll, g_RaidPersonCnt, [](int row, int y) {
        const _RANKDATA& member = g_RaidPersonInfo[row];
        DrawShortRow(row, y, member.hero, member.nick, Format("%d", member.damage));
    });
    g_Grp->SpriteBltCenter(SPR_RAID_T, raid_t::kMembersTitle, 569, 124);
    ui.Draw(UI_RAID_MEMBERS_CLOSE);
}

void CRaidWindow::DrawRewards() {
    DimScreen();
    // Picks the board by the open ranking, so a ranking must be open too. That holds because the
    // rewards button belongs to the ranking, and while the rewards show, TouchIn offers presses to
    // their close button alone.
    DrawFrame(SPR_RAID, raid::kRewardBoards + rankView - 1, {569, 330});
    DrawFrames(SPR_PVP_T, {pvp_t::kRewardRanks, pvp_t::kRewardAmounts});
    DrawFrame(SPR_RAID_T, raid_t::kRewardsTitle, {569, 140});
    DrawFrame(SPR_RAID_T, raid_t::kRewardsNote, {569, 540});
    ui.Draw(UI_RAID_REWARDS_CLOSE);
}
