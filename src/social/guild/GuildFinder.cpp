// The guild window of a player without a guild: recommended guilds, founding and searching.

#include "core/TextEntry.h"
#include "frames/guild.h"
#include "frames/guild_t.h"
#include "frames/guildmark.h"
#include "frames/share.h"
#include "lobby/widgets/Counters.h"
#include "lobby/widgets/Storage.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Guild.h"
#include "server/HttpCtrl.h"
#include "social/Lettering.h"
#include "social/guild/GuildWindow.h"
#include "social/guild/Treasury.h"
#include "toolkit/Notices.h"

namespace {

constexpr int kTabs = 3;
constexpr int kJoinRows = 3;
// Emblems are the frames from 0 up to the last seal, so the count is where the seals begin plus
// how many there are.
constexpr int kEmblemChoices = guildmark::kSeals + guildmark::kSealsCount;

constexpr Rect kNameBox = Rect::Between(341, 537, 211, 244);
constexpr Rect kNoticeBox = Rect::Between(341, 787, 281, 409);
// Overlaps the name box, which is why TouchEntryBoxes looks at the mode before the position.
constexpr Rect kSearchBox = Rect::Between(341, 537, 196, 244);

// All are made once and exist in each mode; DrawNoGuild shows those that belong to the current
// one.
constexpr ButtonDef kButtons[] = {
    {UI_GUILD_CLOSE, {899, 126}, {SPR_SHARE, share::kClose}},
    {UI_GUILD_REFRESH, kCentre, {SPR_GUILD, guild::kRefreshButton}, {SPR_GUILD_T, guild_t::kRefresh}},
    {UI_GUILD_NEXT_EMBLEM, kCentre, {SPR_GUILD, guild::kEmblemButton}, {SPR_GUILD_T, guild_t::kEmblem}},
    {UI_GUILD_FOUND, kCentre, {SPR_GUILD, guild::kFoundButton}, {SPR_GUILD_T, guild_t::kFound}},
    {UI_GUILD_SEARCH, kCentre, {SPR_GUILD, guild::kSearchButton}, {SPR_GUILD_T, guild_t::kSearch}},
};

constexpr Point RowMiddle(int row) { return {569, 254 + 81 * row}; }
constexpr Point kFoundGuildAt{569, 320};

void DrawGuildRow(const _GUILDDATA& listed, Point middle) {
    DrawFrame(SPR_GUILD, guild::kGuildRow, middle);
    DrawFrame(SPR_GUILD_MARK, listed.emblemIndex, middle + Point{-276, -1});
    DrawFitted(listed.name, 22, middle + Point{-228, -15}, 276, kInk);
    DrawFrame(SPR_GUILD_T, guild_t::kLevel, middle + Point{-216, 15});
    DrawNumber(NUM_UI1, listed.level, middle + Point{-196, 15}, ALIGN_LEFT);
    DrawFraction(listed.members, kMaxGuildMembers, middle + Point{126, 0});
}

void DrawEntry(std::string_view text, std::string_view placeholder, const Rect& box) {
    DrawFitted(text.empty() ? placeholder : text, 18, {box.x + 10, box.y + box.height / 2}, box.width - 18,
               text.empty() ? kPlaceholder : kWhite);
}

void DrawFoundingForm() {
    DrawFrame(SPR_GUILD, guild::kFoundingForm);
    DrawFrame(SPR_GUILD_T, guild_t::kFoundingForm);
    DrawEntry(g_strGuildName, "Insert Guild Name", kNameBox);
    const bool hasNotice = !g_StrNotice.empty();
    // The text is set in by 10 at the sides and 6 above and below, hence 20 less width and 12 less
    // height.
    DrawWrapped(hasNotice ? g_StrNotice.view() : "Insert Guild Notice", 18,
                {kNoticeBox.x + 10, kNoticeBox.y + 6, kNoticeBox.width - 20, kNoticeBox.height - 12},
                hasNotice ? kWhite : kPlaceholder);
    DrawFrame(SPR_GUILD_MARK, g_GuildIdx, {846, 314});
}

// The price comes first, so a player short of diamonds is told so even without a name. With enough
// diamonds an empty name sends nothing. The balance is only compared here, not reduced.
void Found() {
    if (g_Diamond < kFoundingPrice) return ShowShortage(ITEM_DIAMOND);
    if (!g_strGuildName.empty()) g_HttpCtrl->SendCreateGuild(g_strGuildName, g_UserCode, g_GuildIdx, 1);
}

}  // namespace

void CGuildWindow::CreateFinder() {
    ui.CreateButtons(kButtons);
    SetNoGuildTab(GUILD_RECOMMENDED);
}

void CGuildWindow::SetNoGuildTab(int newMode) {
    mode = newMode;
    // A negative index means no emblem yet, but the form draws the chosen one and founding sends
    // it, so it starts at the first.
    if (mode == GUILD_FOUNDING && g_GuildIdx < 0) g_GuildIdx = 0;
    for (int each = 0; each < kTabs; ++each) {
        // The tabs are made anew under the same ids, because the one shown has a different
        // picture. Their frames follow the order of the modes.
        ui.CreateButton({UI_GUILD_MODE_TAB + each,
                         {569, 330},
                         {SPR_GUILD, (each == mode ? guild::kTabsShown : guild::kTabs) + each},
                         {SPR_GUILD_T, guild_t::kTabCaptions + each}});
    }
    // The recommended guilds and the search result share these buttons, so one used in the other
    // mode must be made usable again.
    CreateJoinButtons();
}

// Anew for every new list, because each is disabled once it has been used.
void CGuildWindow::CreateJoinButtons() {
    ui.CreateRowButtons({UI_GUILD_JOIN, {}, {SPR_GUILD, guild::kJoinButton}, {SPR_GUILD_T, guild_t::kJoin}}, kJoinRows,
                        kWholeScreen);
}

void CGuildWindow::ResetGuild() {
    g_HttpCtrl->SendRecommandGuild();
    CreateJoinButtons();
}

void CGuildWindow::Search() {
    // Cleared before the name is checked, so even an empty search takes the last result off the
    // screen.
    g_SearchGuildCnt = 0;
    if (g_SearchGuild.name.empty()) return;
    g_HttpCtrl->SendResearchGuildName(g_SearchGuild.name);
    // g_SearchGuild holds both the typed name and the guild found, so it is emptied only after the
    // name has been sent. The search box is then empty as well.
    g_SearchGuild = {};
    CreateJoinButtons();
}

void CGuildWindow::Join(int row) {
    const bool searching = mode == GUILD_SEARCH;
    // Buttons exist for three rows however short the list is. OnFinderControl has already ruled
    // out negative rows.
    if (row >= (searching ? g_SearchGuildCnt : g_GuildInfoCnt)) return;
    g_HttpCtrl->SendGuildRequestIn(searching ? g_SearchGuild.guildSeq : g_GuildInfo[row].guildSeq, 0);
    // Stops a second request to the same guild until CreateJoinButtons runs again.
    ui.SetEnable(UI_GUILD_JOIN + row, 0);
}

void CGuildWindow::TouchEntryBoxes(int x, int y) const {
    if (mode == GUILD_FOUNDING && kNameBox.Contains(x, y)) SetEditEnable(true, ED_GUILD_NAME, 0);
    if (mode == GUILD_FOUNDING && kNoticeBox.Contains(x, y)) SetEditEnable(true, ED_GUILD_NOTICE, 0);
    if (mode == GUILD_SEARCH && kSearchBox.Contains(x, y)) SetEditEnable(true, ED_GUILD_SEARCH, 0);
}

void CGuildWindow::DrawNoGuild() {
    DrawTitledBoard(700, 96, 540);
    DrawFrame(SPR_GUILD_T, guild_t::kTitles + mode);
    if (mode == GUILD_RECOMMENDED) {
        // Centred on row 1, the middle one of three: 335 with a height of 256 reaches from 207 to
        // 463, around row middles at 254, 335 and 416.
        DrawPanel(share::kDarkPanel, RowMiddle(1), {656, 256});
        DrawFrame(SPR_GUILD_T, g_GuildInfoCnt > 0 ? guild_t::kJoinHint : guild_t::kNoGuilds);
        // Relies on the count being at most kJoinRows, since no more join buttons are made.
        for (int row = 0; row < g_GuildInfoCnt; ++row) {
            DrawGuildRow(g_GuildInfo[row], RowMiddle(row));
            ui.ShowAt(UI_GUILD_JOIN + row, RowMiddle(row));
        }
        ui.Show(UI_GUILD_REFRESH);
    } else if (mode == GUILD_FOUNDING) {
        DrawFoundingForm();
        ui.Show({UI_GUILD_NEXT_EMBLEM, UI_GUILD_FOUND});
    } else {
        // Any mode other than the two above is drawn as the search.
        DrawPanel(share::kDarkPanel, {569, 392}, {656, 240});
        DrawFrame(SPR_GUILD, guild::kSearchForm);
        DrawFrames(SPR_GUILD_T, {guild_t::kSearchForm, g_SearchGuildCnt > 0 ? guild_t::kJoinHint : guild_t::kNoMatch});
        DrawEntry(g_SearchGuild.name, "", kSearchBox);
        ui.Show(UI_GUILD_SEARCH);
        if (g_SearchGuildCnt > 0) {
            DrawGuildRow(g_SearchGuild, kFoundGuildAt);
            // The search shows a single guild, which borrows the join button of row 0; Join then
            // takes its number from g_SearchGuild.
            ui.ShowAt(UI_GUILD_JOIN, kFoundGuildAt);
        }
    }
    for (int each = 0; each < kTabs; ++each) ui.Show(UI_GUILD_MODE_TAB + each);
    ui.Show(UI_GUILD_CLOSE);
}

bool CGuildWindow::OnFinderControl(int id) {
    switch (id) {
        case UI_GUILD_REFRESH: ResetGuild(); return true;
        // Wraps from the last emblem to frame 0, so the index stays among the choices.
        case UI_GUILD_NEXT_EMBLEM: g_GuildIdx = (g_GuildIdx + 1) % kEmblemChoices; return true;
        case UI_GUILD_FOUND: Found(); return true;
        case UI_GUILD_SEARCH: Search(); return true;
        default: break;
    }
    if (InRange(id - UI_GUILD_MODE_TAB, 0, kTabs - 1)) {
        SetNoGuildTab(id - UI_GUILD_MODE_TAB);
    } else if (InRange(id - UI_GUILD_JOIN, 0, kJoinRows - 1)) {
        Join(id - UI_GUILD_JOIN);
    } else {
        // Not a control of the finder, so the caller can offer the id elsewhere.
        return false;
    }
    return true;
}
