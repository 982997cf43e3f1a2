/*
 * Runs the guild window: it loads the sprites, builds the controls for the hall or the finder, and
 * routes events. Open picks the view by g_GuildSeq and sends the matching requests. Taps, pop-up
 * answers, typed text and messages come in through the On methods, which return true once they
 * have dealt with the event. The guild's data sits in globals that the drawing code reads anew on
 * each draw.
 */
#include "social/guild/GuildWindow.h"

#include "core/TextEntry.h"
#include "lobby/Lobby.h"
#include "server/Balances.h"
#include "server/Guild.h"
#include "server/HttpCtrl.h"
#include "social/guild/Treasury.h"
#include "toolkit/PopupCtrl.h"

namespace {

// Load and Destroy both walk this table, so a sheet added here is also unloaded.
constexpr struct {
    int slot;
    const char* name;
} kSheets[] = {
    {SPR_GUILD, "guild/guild"},
    {SPR_GUILD_T, "guild/guild_t_k"},
    {SPR_GUILD_MARK, "guild/guildmark"},
    {SPR_LOGIN_T, "login/login_t_k"},  // for the notice that a name is taken
};

void Open(CLobby& lobby) {
    // OnMessage sets g_GuildSeq to -1 when the player leaves, which leads here to the recommended
    // guilds.
    const bool isMember = g_GuildSeq >= 1;
    lobby.OpenWindow(LW_GUILD, isMember ? GUILD_HALL : GUILD_RECOMMENDED);
    if (!isMember) return g_HttpCtrl->SendRecommandGuild();
    g_HttpCtrl->SendGetRequestGuilPersonList(g_GuildSeq);
    g_HttpCtrl->SendGetGuildInfo(g_GuildSeq);
    g_HttpCtrl->SendGetGuildPersonList(g_GuildSeq);
}

}  // namespace

void CGuildWindow::Load() {
    for (const auto& [slot, name] : kSheets) g_Grp->LoadSprite(slot, name);
    // Emptied so that entries from an earlier visit are not drawn before new ones arrive.
    g_GuildPerson = {};
    g_GuildWaitPerson = {};
    g_GuildInfo = {};
    g_GuildPerSonCnt = g_GuildRegistCnt = g_GuildInfoCnt = 0;
}

void CGuildWindow::Create(int newMode) {
    ui.Clear();
    // Clearing the controls also removes the donation buttons, so the panel has to count as
    // closed.
    donatePanelOpen = false;
    tab = GTAB_MEMBERS;
    newMode >= GUILD_HALL ? CreateHall() : CreateFinder();
}

void CGuildWindow::Destroy() {
    ui.Clear();
    for (const auto& sheet : kSheets) g_Grp->UnloadSprite(sheet.slot);
}

void CGuildWindow::Process() {
    // The counts can change between two calls, so the scroll range is fitted before the controls
    // run.
    FitList();
    ui.Process();
}

void CGuildWindow::Draw() {
    ui.BeginLayer();
    DimScreen();
    mode == GUILD_HALL ? DrawGuildMain() : DrawNoGuild();
}

void CGuildWindow::TouchIn(int x, int y) {
    ui.TouchShown(x, y);
    TouchEntryBoxes(x, y);
}

bool CGuildWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_GUILD: Open(lobby); return true;
        case UI_GUILD_CLOSE:
        case UI_GUILD_HALL_CLOSE: lobby.deleteCode = CLOSE_GUILD; return true;
        // The handlers are tried in turn until one accepts the id. Row ids are considered only
        // while the guild window is the open one.
        default: return OnFinderControl(id) || OnHallControl(id) || (lobby.windowState == LW_GUILD && OnRowControl(id));
    }
}

bool CGuildWindow::OnPopupAnswer(CLobby& /*lobby*/, int kind, int /*value*/) {
    // This pop-up must stay open for now, since DonateTypedAmount reads the item and amount from
    // it and closes it itself.
    if (kind == PK_DONATE) {
        DonateTypedAmount();
        return true;
    }
    if (kind != PK_LEAVE_GUILD && !InRange(kind, PK_GUILD_LEVELUP, PK_GUILD_DENY)) return false;
    // Closed before the action runs, so that a pop-up opened by the action is not the one taken
    // down.
    g_PopupCtrl->Destroy();
    switch (kind) {
        case PK_GUILD_LEVELUP: RaiseGuildLevel(); break;
        case PK_GUILD_HANDOVER: ResetDelegation(); break;
        case PK_GUILD_EXPEL: ExpulsionExe(); break;
        case PK_GUILD_ACCEPT: Accept(); break;
        case PK_GUILD_DENY: Deny(); break;
        default: g_HttpCtrl->SendGuildRequestIn(g_GuildSeq, 1);
    }
    return true;
}

bool CGuildWindow::OnTextEntered(CLobby& /*lobby*/, int type) {
    switch (type) {
        case ED_GUILD_NAME: g_strGuildName = g_strEdit; return true;
        case ED_GUILD_NOTICE: g_StrNotice = g_strEdit; return true;
        case ED_GUILD_SEARCH:
            g_SearchGuild.name = g_strEdit;
            g_SearchGuildCnt = 0;  // or the last guild found would go by the new name
            return true;
        case ED_GUILD_NOTICE_SEND:
            g_StrNotice = g_strEdit;
            g_HttpCtrl->SendGuildNoti(g_GuildSeq, g_StrNotice);
            return true;
        default: return false;
    }
}

bool CGuildWindow::OnMessage(CLobby& lobby, int type, int /*a*/, int /*b*/) {
    switch (type) {
        case SM_GUILD_NOTICE_SAVED:
            Create(GUILD_HALL);
            g_HttpCtrl->SendGetGuildInfo(g_GuildSeq);
            return true;
        case SM_GUILD_CREATED:
            g_bGuildMaster = 1;
            // The founding price is deducted on this message, not when founding is requested.
            g_HttpCtrl->SendUpdateResoruce(RES_DIAMOND, -kFoundingPrice);
            Create(GUILD_HALL);
            return true;
        case SM_GUILD_LEFT:
            g_bGuildMaster = 0;
            g_GuildSeq = -1;
            g_GuildLv = 0;  // and with it the heroes' bonus
            if (lobby.windowState == LW_GUILD) lobby.deleteCode = CLOSE_GUILD;
            return true;
        case SM_GUILD_MEMBERS: FitList(); return true;
        default: return false;
    }
}
