// The guild's own screen: its overview, the list of members or applicants, and the donation panel.

#include "core/Util.h"
#include "frames/guild.h"
#include "frames/guild_t.h"
#include "frames/share.h"
#include "lobby/Hud.h"
#include "lobby/widgets/Counters.h"
#include "lobby/widgets/Storage.h"
#include "server/Account.h"
#include "server/Guild.h"
#include "social/Lettering.h"
#include "social/guild/GuildWindow.h"
#include "social/guild/Treasury.h"

namespace {

// Five rows of 81 make up the page height of 405.
constexpr RowList kList{.view = {469, 115, 605, 416}, .pitch = 81, .pageHeight = 405};
// The button definitions and DrawList both start from this point. DrawList adds the row's shift to
// it, so that the buttons travel with their row.
constexpr Point kRowButtonsAt{569, 333};

constexpr Rgb kBonusColor{150, 232, 110};
constexpr Rgb kLackingColor{255, 132, 112};

// CreateHall makes these once and DrawGuildMain shows them on each draw, so a button added here
// needs no further code to appear. The members tab has no picture of its own because SetTab
// supplies it.
constexpr ButtonDef kMemberButtons[] = {
    {UI_GUILD_RAID, {585, 312}, {SPR_GUILD, guild::kRaidButton}, {SPR_GUILD_T, guild_t::kRaid}},
    {UI_GUILD_BATTLE, {585, 312}, {SPR_GUILD, guild::kBattleButton}, {SPR_GUILD_T, guild_t::kBattle}},
    {UI_GUILD_DONATE, {585, 312}, {SPR_GUILD, guild::kDonateButton}, {SPR_GUILD_T, guild_t::kDonate}},
    {UI_GUILD_LEAVE, {551, 312}, {SPR_GUILD, guild::kLeaveButton}, {SPR_GUILD_T, guild_t::kLeave}},
    {UI_GUILD_MEMBERS, {519, 86}, {}, {SPR_GUILD_T, guild_t::kMembersTab}},
    {UI_GUILD_HALL_CLOSE, {1099, 36}, {SPR_SHARE, share::kClose}},
};

// Shown, and so within reach, only as long as the player is the master.
constexpr ButtonDef kMasterButtons[] = {
    {UI_GUILD_LEVEL_UP, kCentre, {SPR_GUILD, guild::kLevelUpButton}, {SPR_GUILD_T, guild_t::kLevelUp}},
    {UI_GUILD_NOTICE, {551, 312}, {SPR_GUILD, guild::kNoticeButton}, {SPR_GUILD_T, guild_t::kEdit}},
    {UI_GUILD_REQUESTS, {625, 86}, {}, {SPR_GUILD_T, guild_t::kRequestsTab}},
};

// These take the first, second and third range of row ids. The applicants' table below reuses the
// first and the third, so the two tables can't be in place together and SetTab has to swap them.
constexpr ButtonDef kMemberRow[] = {
    {UI_MEMBER_HAND_OVER, kRowButtonsAt, {SPR_GUILD, guild::kHandOverButton}, {SPR_GUILD_T, guild_t::kHandOver}},
    {UI_MEMBER_EXPEL, kRowButtonsAt, {SPR_GUILD, guild::kExpelButton}, {SPR_GUILD_T, guild_t::kExpel}},
    {UI_MEMBER_SUPPORT, kRowButtonsAt, {SPR_GUILD, guild::kSupportButton}, {SPR_GUILD_T, guild_t::kSupport}},
};
constexpr ButtonDef kApplicantRow[] = {
    {UI_APPLICANT_DENY, kRowButtonsAt, {SPR_GUILD, guild::kDenyButton}, {SPR_GUILD_T, guild_t::kDeny}},
    {UI_APPLICANT_ACCEPT, kRowButtonsAt, {SPR_GUILD, guild::kSupportButton}, {SPR_GUILD_T, guild_t::kAccept}},
};

void DrawOverview() {
    DrawFrame(SPR_GUILD, guild::kOverview);
    DrawFrame(SPR_GUILD_T, guild_t::kOverview);
    g_Grp->SpriteBlt3(SPR_GUILD_MARK, g_GuildIdx, 100, 88, 1.15F, 1.15F);
    DrawFitted(g_strGuildName, 26, {154, 70}, 280, kWhite);
    DrawFrame(SPR_GUILD_T, guild_t::kLevel, {166, 112});
    DrawNumber(NUM_UI1, g_GuildLv, {186, 112}, ALIGN_LEFT);
    DrawFraction(g_GuildPerSonCnt, kMaxGuildMembers, {340, 112});
    DrawWrapped(g_StrNotice, 16, {60, 150, 276, 140}, kInk);

    // Each level adds one percent to the heroes' HP, ATK, DEF and INT.
    for (const int x : {99, 197, 295, 393}) {
        // The four columns show the same number: a guild of level 7 reads +7% in each.
        DrawFitted(Format("+%d%%", g_GuildLv), 20, {x, 347}, 90, kBonusColor, ALIGN_CENTRE);
    }

    // One price holds for all four resources. At level 3 each line compares its stock with
    // 6,000,000, and a stock equal to the price counts as enough, just as in RaiseGuildLevel.
    const int32_t cost = GuildLevelUpCost();
    int y = 424;
    for (const int32_t stock : TreasuryStock()) {
        DrawFitted(g_Util->MakeCommaNumber(stock, false), 18, {260, y}, 160, stock < cost ? kLackingColor : kBonusColor,
                   ALIGN_RIGHT);
        DrawFitted(g_Util->MakeCommaNumber(cost, false), 18, {430, y}, 160, kWhite, ALIGN_RIGHT);
        y += 30;
    }
}

// A row without buttons lends its name the buttons' room.
void DrawPerson(int face, std::string_view name, Point shift, bool hasButtons = true) {
    DrawFrame(SPR_GUILD, guild::kMemberRow, Point{771, 157} + shift);
    DrawFace(face, Point{514, 155} + shift, 0.64F);
    DrawFitted(name, 21, Point{558, 155} + shift, hasButtons ? 184 : 490, kInk);
}

}  // namespace

// SetTab has to come last, since it puts pictures on the two tab buttons that the tables have just
// created.
void CGuildWindow::CreateHall() {
    mode = GUILD_HALL;
    ui.CreateButtons(kMemberButtons);
    ui.CreateButtons(kMasterButtons);
    // Raid and battle stay on view with the other member buttons but are switched off.
    ui.SetEnable(UI_GUILD_RAID, 0);
    ui.SetEnable(UI_GUILD_BATTLE, 0);
    SetTab(GTAB_MEMBERS);
}

// Marks the chosen tab and rebuilds the row buttons and the scroll area for its list.
void CGuildWindow::SetTab(int newTab) {
    tab = newTab;
    const bool members = tab == GTAB_MEMBERS;
    ui.SetImage(UI_GUILD_MEMBERS, SPR_GUILD, members ? guild::kListTabShown : guild::kListTab);
    ui.SetImage(UI_GUILD_REQUESTS, SPR_GUILD, members ? guild::kListTab : guild::kListTabShown);

    // Both tabs draw on the same row ids, so the old tab's buttons must go before the new ones are
    // made.
    ui.DestroyRange(UI_ROW_FIRST, UI_ROW_FOURTH - 1);
    // Buttons are made for the largest possible guild, not for the present count. A list that
    // arrives later then only needs a new scroll range, which FitList sets.
    for (const ButtonDef& button : members ? std::span<const ButtonDef>(kMemberRow) : kApplicantRow) {
        ui.CreateRowButtons(button, kMaxGuildMembers, kList.view);
    }
    // The test for the members tab matters: UI_APPLICANT_ACCEPT has the same id as
    // UI_MEMBER_SUPPORT, so without it the accept buttons would be switched off too.
    for (int row = 0; members && row < kMaxGuildMembers; ++row) ui.SetEnable(UI_MEMBER_SUPPORT + row, 0);
    ui.CreateScroll(UI_GUILD_LIST, kList.view, AXIS_Y, kList.Range(RowCount()));
}

// A count above kMaxGuildMembers is cut down to it, because SetTab makes buttons for that many
// rows and no more.
int CGuildWindow::RowCount() const {
    return std::min(tab == GTAB_MEMBERS ? g_GuildPerSonCnt : g_GuildRegistCnt, kMaxGuildMembers);
}

void CGuildWindow::FitList() { ui.SetSlingMax(UI_GUILD_LIST, AXIS_Y, kList.Range(RowCount())); }

// The index into kTreasuryItems picks the control id, the button frame and the caption alike, so
// the frames must keep that order. Lumber, at index 2, gets UI_DONATION + 2.
void CGuildWindow::OpenDonationPanel() {
    donatePanelOpen = true;
    ui.CreateButton({UI_DONATION_CLOSE, {869, 180}, {SPR_SHARE, share::kClose}});
    for (int resource = 0; resource < std::ssize(kTreasuryItems); ++resource) {
        ui.CreateButton({UI_DONATION + resource,
                         kCentre,
                         {SPR_GUILD, guild::kDonationButtons + resource},
                         {SPR_GUILD_T, guild_t::kDonationCaptions + resource}});
    }
}

// Paints from back to front, so the donation panel comes last and covers the hall.
void CGuildWindow::DrawGuildMain() {
    DrawPanel(share::kWoodPanel, kCentre, {1098, 616});
    DrawOverview();
    DrawPanel(share::kDarkPanel, {771, 323}, {613, 428});
    DrawList();
    ui.Show(kMemberButtons);
    // The requests tab is among the master's buttons, so the badge for waiting applicants is tied
    // to the same condition.
    if (g_bGuildMaster != 0) {
        ui.Show(kMasterButtons);
        if (g_GuildRegistCnt > 0) DrawNewBadge(579, 56);
    }
    if (donatePanelOpen) DrawDonationPanel();
}

void CGuildWindow::DrawList() {
    ui.Show(UI_GUILD_LIST);
    if (tab == GTAB_REQUESTS && RowCount() == 0) DrawFrame(SPR_GUILD_T, guild_t::kNoRequests);
    // The function runs once per row, so a return inside it ends that row and not the list.
    kList.Draw(RowCount(), ui.ScrollOffset(UI_GUILD_LIST), [&](int row, Point shift) {
        const auto showButton = [&](int firstId) { ui.ShowAt(firstId + row, kRowButtonsAt + shift); };
        if (tab == GTAB_REQUESTS) {
            DrawPerson(g_GuildWaitPerson[row].hero, g_GuildWaitPerson[row].userName, shift);
            showButton(UI_APPLICANT_DENY);
            showButton(UI_APPLICANT_ACCEPT);
            return;
        }
        const _GUILDPERSONDATA& member = g_GuildPerson[row];
        // An entry with building level 0 draws nothing, though RowCount still counts it.
        if (member.buildingLevel == 0) return;
        const bool own = member.userSeq == g_UserCode;
        DrawPerson(member.hero, member.userName, shift, !own);
        // The player's own row ends here without buttons, which is why DrawPerson was told to give
        // the name the full width.
        if (own) return;
        showButton(UI_MEMBER_SUPPORT);
        // Other members may be supported by anyone, but handing over and expelling are left to the
        // master.
        if (g_bGuildMaster == 0) return;
        showButton(UI_MEMBER_HAND_OVER);
        showButton(UI_MEMBER_EXPEL);
    });
}

// The new layer and the dimming come before the board, so that they fall on the hall and not on
// the panel itself.
void CGuildWindow::DrawDonationPanel() {
    ui.BeginLayer();
    DimScreen();
    DrawTitledBoard(640, 152, 488);
    DrawFrames(SPR_GUILD_T, {guild_t::kDonationTitle, guild_t::kDonationHint});
    for (int resource = 0; resource < std::ssize(kTreasuryItems); ++resource) {
        DrawFrame(SPR_GUILD, guild::kDonationCards + resource);
        ui.Show(UI_DONATION + resource);
    }
    ui.Show(UI_DONATION_CLOSE);
}
