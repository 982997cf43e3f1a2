/*
 * Runs the raid window: it arranges a party for each raid, enters raids, and opens the rankings
 * with their members and rewards. Presses come in through TouchIn, which passes them to the front
 * layer, and return as ids in OnControl, where OnRaidButton works out the raid from the id. Lists
 * open in two steps: a request empties the old data and sets the view, and OnMessage makes the
 * scrolling list when the count is there. The arena's ranking globals are reused for all three
 * rankings.
 */
#include "social/RaidWindow.h"

#include "core/Numbers.h"
#include "frames/dungeon.h"
#include "frames/fight.h"
#include "frames/pvp_t.h"
#include "frames/raid.h"
#include "frames/raid_t.h"
#include "frames/share.h"
#include "lobby/Lobby.h"
#include "lobby/widgets/RankList.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "server/Guild.h"
#include "server/HttpCtrl.h"

namespace {

constexpr ButtonDef kClose{UI_RAID_CLOSE, {1059, 50}, {SPR_SHARE, share::kClose}};
constexpr ButtonDef kRankingButtons[] = {
    {UI_RAID_RANKING_CLOSE, {879, 50}, {SPR_SHARE, share::kClose}},
    {UI_RAID_REWARDS, {829, 570}, {SPR_RAID, raid::kSmallButton}, {SPR_RAID_T, raid_t::kRewardsCaption}},
};
constexpr ButtonDef kRewardsClose{UI_RAID_REWARDS_CLOSE, {839, 160}, {SPR_SHARE, share::kClose}};
constexpr ButtonDef kMembersClose{UI_RAID_MEMBERS_CLOSE, {789, 100}, {SPR_SHARE, share::kClose}};
constexpr ButtonDef kArrangeButtons[] = {
    {UI_RAID_ARRANGE_DONE, {569, 377}, {SPR_FIGHT, fight::kDoneButton}, {SPR_PVP_T, pvp_t::kDoneCaption}}};

constexpr int kMembersInView = 388;  // points of the members' list that need no scrolling

// The answer starts the battle, and lowers the entries.
void Enter(RaidKind kind) {
    // Stops a second press while a request is under way, a raid with no entries left, and the
    // guild raid for a player without a guild.
    if (g_EnterWait != 0 || RaidCount(kind) < 1 || (kind == RAID_GUILD && g_GuildSeq < 1)) return;
    // Set before sending. The count does not go down until the answer, so without this mark a
    // quick second press would pass the check above and enter twice.
    g_EnterWait = 1;
    switch (kind) {
        case RAID_PERSONAL: return g_HttpCtrl->SendStartRaid();
        case RAID_GUILD: return g_HttpCtrl->SendStartGuildRaid();
        case RAID_AREA: return g_HttpCtrl->SendStartAreaRaid();
    }
}

}  // namespace

CRaidWindow::CRaidWindow() : arrangement(ui, UI_RAID_STRIP, kArrangeButtons) {}

void CRaidWindow::Load() {
    g_Grp->LoadSprite(SPR_DUNGEON, "lobby/dungeon");
    g_Grp->LoadSprite(SPR_RAID, "raid/raid");
    g_Grp->LoadSprite(SPR_RAID_T, "raid/raid_t_k");
    g_Grp->LoadSprite(SPR_FIGHT, "guild/guild", "pvp/fight");
    g_Grp->LoadSprite(SPR_PVP, "pvp/pvp");
    g_Grp->LoadSprite(SPR_PVP_T, "pvp/pvp_t_k");
    g_Grp->LoadSprite(SPR_GUILD_MARK, "guild/guildmark");
    g_Grp->LoadSprite(SPR_GUILD, "guild/guild");

    // Each kind of button has a block of consecutive ids, one per raid. For kind 1 they are 747,
    // 750 and 753, which is what OnRaidButton relies on to find the raid again.
    for (int kind = 0; kind < kRaids; ++kind) {
        const ButtonDef buttons[] = {
            {UI_RAID_ARRANGE + kind,
             kCentre,
             {SPR_RAID, raid::kPartyButtons + kind},
             {SPR_RAID_T, raid_t::kPartyCaptions + kind}},
            {UI_RAID_START + kind,
             BoardPoint(kind),
             {SPR_DUNGEON, dungeon::kEnterButton},
             {SPR_RAID_T, raid_t::kStartCaption}},
            {UI_RAID_RANKING + kind,
             BoardPoint(kind),
             {SPR_DUNGEON, dungeon::kRankingButton},
             {SPR_RAID_T, raid_t::kRankingCaption}},
        };
        ui.CreateButtons(buttons);
    }
    ui.CreateButton(kClose);
    // Enter makes the same check, so this is for the player to see. The braces turn the RaidKind
    // into an int, as adding values of two different enums is deprecated in C++20.
    if (g_GuildSeq < 1) ui.SetEnable(UI_RAID_START + int{RAID_GUILD}, 0);

    // Set by hand, since the initial values in the class apply only when the object is built, not
    // when the window is loaded again.
    raidKind = -1;
    rankView = RANK_NONE;
    memberView = MEMBERS_NONE;
    rewardShown = false;
    arrangement.Destroy();
}

void CRaidWindow::Destroy() {
    // Covers the whole RaidControl enum from its first to its last id, including buttons of layers
    // that were still open.
    ui.DestroyRange(UI_RAID_ARRANGE, UI_RAID_ARRANGE_DONE);
    for (const int sheet :
         {SPR_DUNGEON, SPR_RAID, SPR_RAID_T, SPR_FIGHT, SPR_PVP, SPR_PVP_T, SPR_GUILD_MARK, SPR_GUILD}) {
        g_Grp->UnloadSprite(sheet);
    }
}

// raidKind tells the server which party changed, so it is cleared only after sending. If the
// arrangement does not close, it is kept for the next try.
void CRaidWindow::ExitArrange() {
    if (!arrangement.ExitArrange()) return;
    g_HttpCtrl->SendUpdateRaidParty(raidKind);
    raidKind = -1;
}

void CRaidWindow::ShowRanking(RaidKind raid) {
    // Count and rows are emptied before the request, so that the arena's ladder or another raid's
    // ranking does not show under this title.
    g_PvpRankCnt = 0;
    g_PvPRank = {};
    // Shifted by one to leave 0 for "no ranking": RAID_GUILD, which is 1, becomes RANK_GUILDS,
    // which is 2.
    rankView = raid + 1;
    ui.CreateButtons(kRankingButtons);
    switch (raid) {
        case RAID_PERSONAL: return g_HttpCtrl->SendGetRaidRank();
        case RAID_GUILD: return g_HttpCtrl->SendGetGuildRaidRank();
        case RAID_AREA: return g_HttpCtrl->SendGetAreaRaidRank();
    }
}

// Guilds are asked for by guildSeq and factions by forcesOrEmblem. The latter is the emblem in a
// guild's row and the faction's number in a faction's row, so rankView has to decide which field
// counts.
void CRaidWindow::ShowMembers(const _RANKDATA& side) {
    g_RaidPersonInfo = {};
    g_RaidPersonCnt = 0;
    if (rankView == RANK_GUILDS) {
        memberView = MEMBERS_OF_GUILD;
        g_HttpCtrl->SendGetGuildRaidState(side.guildSeq);
    } else {
        memberView = MEMBERS_OF_FACTION;
        g_HttpCtrl->SendGetAreaRaidState(side.forcesOrEmblem);
    }
    ui.CreateButton(kMembersClose);
}

bool CRaidWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_RAID: lobby.OpenWindow(LW_RAID); return true;
        case UI_RAID_CLOSE: lobby.CloseWindow(); return true;
        case UI_RAID_ARRANGE_DONE: ExitArrange(); return true;
        case UI_RAID_RANKING_CLOSE:
            rankView = RANK_NONE;
            ui.DestroyButtons(kRankingButtons);
            return true;
        case UI_RAID_REWARDS:
            rewardShown = true;
            ui.CreateButton(kRewardsClose);
            return true;
        case UI_RAID_REWARDS_CLOSE:
            rewardShown = false;
            // The id is that of the pressed close button itself, which goes away with its layer.
            ui.Destroy(id);
            return true;
        case UI_RAID_MEMBERS_CLOSE:
            memberView = MEMBERS_NONE;
            ui.Destroy(id);
            return true;
        default: return OnRaidButton(id);
    }
}

// The three buttons on each raid's board.
bool CRaidWindow::OnRaidButton(int id) {
    if (id < UI_RAID_ARRANGE || id >= UI_RAID_RANKING + kRaids) return false;
    // The three blocks are equally long, so the remainder is the raid. Id 753 gives (753 - 746) %
    // 3 = 1, the guild raid.
    const auto raid = static_cast<RaidKind>((id - UI_RAID_ARRANGE) % kRaids);
    // Tested from the highest block down, so one lower bound per block is enough: 753 is at least
    // 752 and opens the ranking.
    if (id >= UI_RAID_RANKING) {
        ShowRanking(raid);
    } else if (id >= UI_RAID_START) {
        Enter(raid);
    } else {
        // Kept for ExitArrange, because the arrangement's done button is the same for all raids.
        raidKind = raid;
        arrangement.SetArrange(g_RaidPartyList[raid]);
    }
    return true;
}

bool CRaidWindow::OnMessage(CLobby& /*lobby*/, int type, int /*a*/, int /*b*/) {
    switch (type) {
        case SM_RAID_RANKING: CreateLongRanking(ui, g_PvpRankCnt); return true;
        case SM_RAID_MEMBERS:
            ui.CreateScroll(UI_SHORT_RANKING, kShortRankingView, AXIS_Y,
                            g_RaidPersonCnt * kShortRowPitch - kMembersInView);
            return true;
        default: return false;
    }
}

// Asks the layers from front to back, so that a press does not reach a button lying beneath an
// open layer.
void CRaidWindow::TouchIn(int x, int y) {
    if (arrangement.arranging) {
        arrangement.TouchIn(x, y);
    } else if (rankView == RANK_NONE) {
        ui.TouchIn(x, y);
    } else if (rewardShown) {
        ui.TouchIn(UI_RAID_REWARDS_CLOSE, x, y);
    } else if (memberView != MEMBERS_NONE) {
        // The list is named as well, so that it can still be scrolled.
        ui.TouchIn({UI_RAID_MEMBERS_CLOSE, UI_SHORT_RANKING}, x, y);
    } else {
        ui.TouchIn({UI_RAID_RANKING_CLOSE, UI_RAID_REWARDS, UI_LONG_RANKING}, x, y);
        if (rankView != RANK_PLAYERS) TouchRankingRow(x, y);
    }
}

// A guild's or a faction's row begins with a picture of a button. Rows that are scrolled out of view take no touch.
void CRaidWindow::TouchRankingRow(int x, int y) {
    constexpr Rect kMembersButton = Rect::Between(250, 335, 130, 180);
    // Rows outside the view are not shown but would still match below, so touches there are
    // dropped first.
    if (!kRankingView.Contains(x, y)) return;
    const int scroll = ui.ScrollOffset(UI_LONG_RANKING);
    for (int row = 0; row < g_PvpRankCnt; ++row) {
        // Takes off the scrolling and the row's offset, which moves the touch to where it would be
        // on the first row. One rectangle, x 250 to 335 and y 130 to 180, then serves the whole
        // list.
        if (kMembersButton.ContainsStrictly(x, y - scroll - row * kLongRowPitch)) return ShowMembers(g_PvPRank[row]);
    }
}

void CRaidWindow::TouchOut(int x, int y) {
    // While a party is being arranged, the window's other controls get no releases or moves.
    if (arrangement.arranging) return arrangement.TouchOut(x, y);
    ui.TouchOut(x, y);
}

void CRaidWindow::TouchMove(int x, int y) {
    if (arrangement.arranging) return arrangement.TouchMove(x, y);
    ui.TouchMove(x, y);
}
