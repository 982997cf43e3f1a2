/*
 * Runs the arena: it turns touches into requests to the server and the server's messages into the
 * next view or a battle. A duel goes from FindRivals to the choice of candidates, then through
 * Challenge, which asks for the rival's party, and ends in StartBattle once SM_PVP_RIVAL_DECK
 * comes in. The mode carries this progress and decides which controls TouchIn lets through.
 * Rivals, ladder and keys live in globals shared with the network code, so an empty nick has to be
 * checked wherever a candidate is used.
 */
#include "social/PvpWindow.h"

#include <algorithm>

#include "core/ItemCodes.h"
#include "core/Numbers.h"
#include "frames/fight.h"
#include "frames/pvp_t.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "lobby/Lobby.h"
#include "lobby/widgets/RankList.h"
#include "platform/Platform.h"
#include "server/Account.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "server/Pvp.h"
#include "toolkit/Notices.h"

namespace {

constexpr ButtonDef kMainButtons[] = {
    {UI_PVP_CLOSE, {1089, 60}, {SPR_SHARE, share::kClose}},
    {UI_PVP_HISTORY, kCentre, {SPR_FIGHT, fight::kSmallButton}, {SPR_PVP_T, pvp_t::kHistoryCaption}},
    {UI_PVP_ARRANGE, kCentre, {SPR_FIGHT, fight::kPartyButton}, {SPR_PVP_T, pvp_t::kPartyCaption}},
    {UI_PVP_MATCH, kCentre, {SPR_FIGHT, fight::kMatchButton}, {SPR_PVP_T, pvp_t::kMatchCaption}},
    {UI_PVP_BUY_KEY, {379, 372}, {SPR_SHARE, share::kBuyKey}},
    {UI_PVP_REWARDS, {759, -10}, {SPR_FIGHT, fight::kSmallButton}, {SPR_PVP_T, pvp_t::kRewardsCaption}},
};
constexpr ButtonDef kChoiceButtons[] = {
    {UI_PVP_CHOICE_CLOSE, {889, 40}, {SPR_SHARE, share::kClose}},
    {UI_PVP_NEW_CANDIDATES, {569, 230}, {SPR_FIGHT, fight::kRefreshButton}, {SPR_PVP_T, pvp_t::kRefreshCaption}},
};
// Not created in this file but passed to the arrangement in the constructor. Its press still comes
// back through OnControl.
constexpr ButtonDef kArrangeButtons[] = {
    {UI_PVP_ARRANGE_DONE, {569, 377}, {SPR_FIGHT, fight::kDoneButton}, {SPR_PVP_T, pvp_t::kDoneCaption}}};

// These two views have only a picture of a close button.
constexpr Rect kHistoryClose = Rect::Between(835, 893, 94, 148);
// Between takes both x limits, then both y limits: this one spans x 810 to 869 and y 126 to 184,
// around the cross drawn at {839, 160}.
constexpr Rect kRewardsClose = Rect::Between(810, 869, 126, 184);

// Taken from the array's type, so the fight buttons follow if the number of rival slots changes.
constexpr int kCandidates = std::tuple_size_v<decltype(g_PvPRival)>;
constexpr int kArenas = 3;

}  // namespace

// The arrangement works with this window's ui, so its controls share one set of ids with the
// buttons above.
CPvpWindow::CPvpWindow() : arrangement(ui, UI_PVP_PARTY_STRIP, kArrangeButtons) {}

// The sheets loaded here and the list in Destroy have to match, or a sheet stays loaded after the
// window is gone.
void CPvpWindow::Load() {
    intro.Init();
    g_Grp->LoadSprite(SPR_GUILD, "guild/guild");
    g_Grp->LoadSprite(SPR_GUILD_T, "guild/guild_t_k");
    g_Grp->LoadSprite(SPR_FIGHT, "guild/guild", "pvp/fight");
    g_Grp->LoadSprite(SPR_PVP_T, "pvp/pvp_t_k");
    g_Grp->LoadSprite(SPR_PVP_RANK, "pvp/rank");
    g_Grp->LoadSprite(SPR_PVP, "pvp/pvp");
    arrangement.Destroy();
}

void CPvpWindow::Create(int /*mode*/) {
    ui.CreateButtons(kMainButtons);
    // The raid rankings fill the same array, so their rows are wiped before the ladder uses it.
    g_PvPRank = {};
}

void CPvpWindow::Destroy() {
    for (const int sheet : {SPR_GUILD, SPR_GUILD_T, SPR_FIGHT, SPR_PVP_T, SPR_PVP_RANK, SPR_PVP}) {
        g_Grp->UnloadSprite(sheet);
    }
}

void CPvpWindow::Process() {
    ui.Process();
    if (intro.active) intro.Process();
}

void CPvpWindow::FindRivals() {
    // Looking for rivals already takes a key in hand: with 0 keys the notice appears, no request
    // goes out and the mode stays as it was.
    if (g_PvpKey < 1) return ShowNotice({SPR_SHARE2_T, share2_t::kNoKey}, ITEM_PVP_KEY);
    g_HttpCtrl->SendPvpMatch2(g_UserCode);
    SetSelectRival();
}

// Makes a fight button for each slot, filled or not. Drawing and touching check the nick at the
// moment of use, so fresh candidates need no new buttons. Row 2 sits at y = 240 + 81 * 2 = 402.
void CPvpWindow::SetSelectRival() {
    mode = PVP_CHOICE;
    ui.CreateButtons(kChoiceButtons);
    for (int row = 0; row < kCandidates; ++row) {
        ui.CreateButton({UI_PVP_FIGHT + row,
                         {569, 240 + kCandidatePitch * row},
                         {SPR_FIGHT, fight::kFightButton},
                         {SPR_PVP_T, pvp_t::kFightCaption}});
    }
}

void CPvpWindow::ExitSelectRival() {
    mode = PVP_MAIN;
    ui.DestroyButtons(kChoiceButtons);
    // The range is given by its first and last id, hence the - 1.
    ui.DestroyRange(UI_PVP_FIGHT, UI_PVP_FIGHT + kCandidates - 1);
}

void CPvpWindow::Challenge(int row) {
    // OnControl checks just that the row exists, so an empty slot has to be turned away here,
    // before anything is sent.
    if (g_PvPRival[row].nick.empty()) return;
    g_HttpCtrl->SetAchieve(ACH_PVP, 1);
    g_HttpCtrl->SendPvpStart(g_PvPRival[row].userSeq);
    SetBattleReady(row);
}

// Remembers the row because the battle starts later, from a message that does not say who the
// rival is. Until then the mode matches no branch in TouchIn, so a second candidate cannot be
// pressed.
void CPvpWindow::SetBattleReady(int row) {
    rivalSlot = row;
    mode = PVP_AWAITING_PARTY;
    g_HttpCtrl->SendGetDetailPartyInfo(DECK_PVP, g_PvPRival[row].userSeq);
}

void CPvpWindow::StartBattle() {
    // Code 0 is an empty place in the party. If all places are empty there is no battle, and going
    // back to PVP_CHOICE is enough, as the buttons of that view were never destroyed.
    if (std::ranges::all_of(g_OppBattleInfo, [](const _UNITINFO& unit) { return unit.code == 0; })) {
        mode = PVP_CHOICE;  // there is nobody to fight
        return;
    }
    const _RIVALDATA& rival = g_PvPRival[rivalSlot];
    intro.StartAgainst(rival.hero, rival.nick, rival.buildingLevel);
    g_BattleState = BS_PVP;
    // Picks one of the battles 1 to 3: a draw of 7 gives 7 % 3 + 1 = 2.
    g_BattleIdx = platform::Random() % kArenas + 1;
    SetProcess(PS_BATTLE);
}

bool CPvpWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_PVP:
            // The player's own party goes up before the arena's state is asked for.
            UploadPvpPartyOnce();
            g_HttpCtrl->SendPvpState();
            lobby.OpenWindow(LW_PVP);
            g_BattleState = BS_PVP;
            return true;
        case UI_PVP_CLOSE: lobby.deleteCode = CLOSE_PVP; return true;
        case UI_PVP_HISTORY:
            g_HttpCtrl->SendPVPHistory();
            mode = PVP_HISTORY;
            return true;
        case UI_PVP_REWARDS: mode = PVP_REWARDS; return true;
        case UI_PVP_ARRANGE: arrangement.SetArrange(g_PvpPartyList); return true;
        case UI_PVP_ARRANGE_DONE:
            // The party is sent only if ExitArrange reports success; otherwise nothing goes to the
            // server.
            if (arrangement.ExitArrange()) g_HttpCtrl->SendUpdatePvpParty();
            return true;
        case UI_PVP_MATCH: FindRivals(); return true;
        case UI_PVP_NEW_CANDIDATES: g_HttpCtrl->SendPvpMatch2(g_UserCode); return true;
        case UI_PVP_CHOICE_CLOSE: ExitSelectRival(); return true;
        case UI_PVP_BUY_KEY:
            ShowPopup(PK_BUY_PVP_KEY, {SPR_SHARE2_T, share2_t::kBuyKey}, PT_YESNO, ITEM_PVP_KEY);
            return true;
    }
    // Ids that the switch did not take may be fight buttons: 719 is row 1. HasIndex turns away ids
    // outside the rival slots, and false tells the caller that the id was not handled.
    if (!HasIndex(g_PvPRival, id - UI_PVP_FIGHT)) return false;
    Challenge(id - UI_PVP_FIGHT);
    return true;
}

bool CPvpWindow::OnMessage(CLobby& /*lobby*/, int type, int /*a*/, int /*b*/) {
    switch (type) {
        // The ladder's list is made here because its length is known only once the ranking has
        // arrived.
        case SM_PVP_RANKING: CreateLongRanking(ui, g_PvpRankCnt); return true;
        case SM_PVP_RIVAL_DECK: StartBattle(); return true;
        default: return false;
    }
}

// Lets a press reach the front view alone. The main buttons still exist beneath the choice, so
// that view names its own buttons instead of offering the touch to the whole ui.
void CPvpWindow::TouchIn(int x, int y) {
    if (mode == PVP_HISTORY || mode == PVP_REWARDS) {
        if ((mode == PVP_HISTORY ? kHistoryClose : kRewardsClose).Contains(x, y)) mode = PVP_MAIN;
    } else if (arrangement.arranging) {
        arrangement.TouchIn(x, y);
    } else if (mode == PVP_CHOICE) {
        ui.TouchInButtons(kChoiceButtons, x, y);
        for (int row = 0; row < kCandidates; ++row) {
            // The button of an empty slot exists but is not drawn, so it must not take a press.
            if (!g_PvPRival[row].nick.empty()) ui.TouchIn(UI_PVP_FIGHT + row, x, y);
        }
    } else if (mode == PVP_MAIN) {
        ui.TouchIn(x, y);
    }
}

void CPvpWindow::TouchOut(int x, int y) {
    // Releases and moves are not sorted by mode as presses are. They go to the arrangement while
    // it is open, and otherwise to all controls.
    if (arrangement.arranging) return arrangement.TouchOut(x, y);
    ui.TouchOut(x, y);
}

void CPvpWindow::TouchMove(int x, int y) {
    if (arrangement.arranging) return arrangement.TouchMove(x, y);
    ui.TouchMove(x, y);
}
