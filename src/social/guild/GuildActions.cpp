// What the buttons of the guild's own screen do.

#include "core/TextEntry.h"
#include "frames/guild_t.h"
#include "server/Account.h"
#include "server/Guild.h"
#include "server/HttpCtrl.h"
#include "social/guild/GuildWindow.h"
#include "social/guild/Treasury.h"
#include "toolkit/Notices.h"

namespace {

// Fills the argument of SendGuildPersonControl that is not used: the second names the new master,
// the third the member to expel.
constexpr int kNobody = -1;

void Ask(PopupKind kind, int message) { ShowPopup(kind, {SPR_GUILD_T, message}, PT_YESNO); }

void AskLevelUp() {
    // At the highest level a notice takes the place of the question, so no level-up can be
    // confirmed.
    if (g_GuildLv < kMaxGuildLevel) return Ask(PK_GUILD_LEVELUP, guild_t::kAskLevelUp);
    ShowTextPopup(PK_NOTICE, "Notice", Localized("It's maximum guild level", "길드 최대 레벨입니다."), 32);
}

}  // namespace

// The first button of a row denies an applicant on the requests tab and hands over the guild on
// the members' tab, where nobody but the master is asked. The row is kept in selectedRow for the
// method that acts on the answer.
void CGuildWindow::Delegation(int row) {
    if (!InRange(row, 0, RowCount() - 1)) return;
    selectedRow = row;
    if (tab == GTAB_REQUESTS) return Ask(PK_GUILD_DENY, guild_t::kAskDeny);
    if (g_bGuildMaster != 0) Ask(PK_GUILD_HANDOVER, guild_t::kAskHandOver);
}

void CGuildWindow::Expulsion(int row) {
    if (!InRange(row, 0, RowCount() - 1)) return;
    selectedRow = row;
    Ask(PK_GUILD_EXPEL, guild_t::kAskExpel);
}

void CGuildWindow::Support(int row) {
    // The lower bound also admits kWholeGuild, which the donate button passes in place of a row.
    // selectedRow can therefore hold it afterwards, and the methods that act on a person check
    // their index again.
    if (!InRange(row, kWholeGuild, RowCount() - 1)) return;
    selectedRow = row;
    row == kWholeGuild || tab == GTAB_MEMBERS ? OpenDonationPanel() : Ask(PK_GUILD_ACCEPT, guild_t::kAskAccept);
}

void CGuildWindow::ResetDelegation() {
    if (!HasIndex(g_GuildPerson, selectedRow)) return;
    // Given up at once, without waiting for an answer, so Delegation will not offer a second
    // handover.
    g_bGuildMaster = 0;
    g_HttpCtrl->SendGuildPersonControl(g_GuildSeq, g_GuildPerson[selectedRow].userSeq, kNobody);
}

void CGuildWindow::ExpulsionExe() {
    if (!HasIndex(g_GuildPerson, selectedRow)) return;
    // Sent before RemoveRow, which overwrites the entry with the next member.
    g_HttpCtrl->SendGuildPersonControl(g_GuildSeq, kNobody, g_GuildPerson[selectedRow].userSeq);
    RemoveRow(g_GuildPerson, g_GuildPerSonCnt, selectedRow);
}

// The row stays in the list, with its buttons disabled.
void CGuildWindow::Accept() {
    if (!HasIndex(g_GuildWaitPerson, selectedRow)) return;
    g_HttpCtrl->SendAccptGuildPerson(g_GuildSeq, g_GuildWaitPerson[selectedRow].userSeq, APPLICANT_ACCEPTED);
    ui.SetEnable(UI_APPLICANT_ACCEPT + selectedRow, 0);
    ui.SetEnable(UI_APPLICANT_DENY + selectedRow, 0);
}

void CGuildWindow::Deny() {
    if (!HasIndex(g_GuildWaitPerson, selectedRow)) return;
    g_HttpCtrl->SendAccptGuildPerson(g_GuildSeq, g_GuildWaitPerson[selectedRow].userSeq, APPLICANT_DENIED);
    RemoveRow(g_GuildWaitPerson, g_GuildRegistCnt, selectedRow);
    // The disabled buttons of those accepted move up with their rows.
    for (int row = selectedRow; row < kMaxGuildMembers; ++row) {
        const bool undecided = ui.GetEnable(UI_APPLICANT_ACCEPT + row + 1) != 0;
        ui.SetEnable(UI_APPLICANT_ACCEPT + row, undecided);
        ui.SetEnable(UI_APPLICANT_DENY + row, undecided);
    }
}

void CGuildWindow::SuppotPerson(int resource) { AskDonationAmount(kTreasuryItems[resource]); }

void CGuildWindow::SuppotExit() {
    donatePanelOpen = false;
    // Destroys the whole span of ids from the close button to the last resource, so no lasting
    // control may have an id in between.
    ui.DestroyRange(UI_DONATION_CLOSE, UI_DONATION + std::ssize(kTreasuryItems) - 1);
}

bool CGuildWindow::OnHallControl(int id) {
    switch (id) {
        case UI_GUILD_MEMBERS:
            g_HttpCtrl->SendGetGuildPersonList(g_GuildSeq);
            SetTab(GTAB_MEMBERS);
            return true;
        case UI_GUILD_REQUESTS:
            g_HttpCtrl->SendGetRequestGuilPersonList(g_GuildSeq);
            SetTab(GTAB_REQUESTS);
            return true;
        case UI_GUILD_LEVEL_UP: AskLevelUp(); return true;
        case UI_GUILD_DONATE: Support(kWholeGuild); return true;
        case UI_GUILD_NOTICE: SetEditEnable(true, ED_GUILD_NOTICE_SEND, 0); return true;
        case UI_GUILD_LEAVE: Ask(PK_LEAVE_GUILD, guild_t::kAskLeave); return true;
        case UI_DONATION_CLOSE: SuppotExit(); return true;
        default:
            // An id outside the resources is not handled here; one inside is checked by this and
            // can index the table in SuppotPerson directly.
            if (!HasIndex(kTreasuryItems, id - UI_DONATION)) return false;
            SuppotPerson(id - UI_DONATION);
            return true;
    }
}

bool CGuildWindow::OnRowControl(int id) {
    // RowOf gives -1 outside its block and the blocks do not overlap, so the maximum is the row of
    // the one that matches: 318 gives -1, 3 and -1, hence row 3.
    const int row = std::max({RowOf(id, UI_ROW_FIRST), RowOf(id, UI_ROW_SECOND), RowOf(id, UI_ROW_THIRD)});
    if (row < 0) return false;
    // The player's own row does nothing, so no one can expel or support himself. The row is
    // compared with the count before the table is read.
    if (tab == GTAB_MEMBERS && row < RowCount() && g_GuildPerson[row].userSeq == g_UserCode) return true;
    if (id == UI_ROW_FIRST + row) Delegation(row);
    if (id == UI_ROW_SECOND + row && tab == GTAB_MEMBERS) Expulsion(row);
    if (id == UI_ROW_THIRD + row) Support(row);
    return true;
}
