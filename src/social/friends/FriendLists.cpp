// The friend window's lists of people: friends, players to ask, and those who ask.

#include "frames/friend.h"
#include "frames/friend_t.h"
#include "frames/share.h"
#include "lobby/widgets/Counters.h"
#include "server/Battles.h"
#include "server/HttpCtrl.h"
#include "server/Pvp.h"
#include "social/Lettering.h"
#include "social/friends/FriendWindow.h"
#include "toolkit/Notices.h"

namespace {

// Row buttons are made for the whole capacity. The id blocks are 101 apart, so a larger table
// would spill from one block into the next.
constexpr int kMaxFriends = std::tuple_size_v<decltype(g_Friend)>;
constexpr int kAskRows = 3;

constexpr RowList kFriendList{.view = {249, 166, 640, 346}, .pitch = 84, .pageHeight = 336};
// Serves both the requests and the players to ask. It starts lower than the friends' list, leaving
// room for the count or the search box above it.
constexpr RowList kRequestList{.view = {249, 228, 640, 280}, .pitch = 84, .pageHeight = 276};

constexpr ButtonDef kFriendRow[] = {
    {UI_FRIEND_DELETE, kCentre, {SPR_FRIEND, friends::kDeleteButton}, {SPR_FRIEND_T, friend_t::kDelete}},
    {UI_FRIEND_FIGHT, kCentre, {SPR_FRIEND, friends::kFightButton}, {SPR_FRIEND_T, friend_t::kFight}},
    {UI_FRIEND_HELP, kCentre, {SPR_FRIEND, friends::kHelpButton}, {SPR_FRIEND_T, friend_t::kHelp}},
};
constexpr ButtonDef kRequestRow[] = {
    {UI_REQUEST_DENY, {709, 270}, {SPR_SHARE, share::kNo}},
    {UI_REQUEST_ACCEPT, {809, 270}, {SPR_SHARE, share::kYes}},
};
constexpr ButtonDef kAskRow[] = {
    {UI_FRIEND_ASK, {531, 327}, {SPR_FRIEND, friends::kRequestButton}, {SPR_FRIEND_T, friend_t::kRequest}},
};

// Checks against the people in use, not the table's capacity; with none listed the range is 0 to
// -1 and every row fails.
bool IsListed(int row) { return InRange(row, 0, g_FriendCnt - 1); }

// The well, and in it the first `rows` people with their buttons. `firstRowY` is the middle of the first row.
void DrawPeople(DrawnControls& ui, const RowList& list, int rows, int firstRowY, std::span<const ButtonDef> buttons) {
    const Rect& view = list.view;
    DrawPanel(share::kDarkPanel, {kCentre.x, view.y + view.height / 2}, {view.width + 8, view.height + 12});
    ui.Show(UI_FRIEND_LIST);
    list.Draw(rows, ui.ScrollOffset(UI_FRIEND_LIST), [&](int row, Point shift) {
        // Row 2 of the unscrolled friends' list has a shift of 2 * 84 = 168, so its middle is at
        // 209 + 168 = 377. The buttons get the same shift and so scroll with their row.
        const int y = firstRowY + shift.y;
        DrawFrame(SPR_FRIEND, friends::kRow, {kCentre.x, y + 1});
        DrawFace(g_Friend[row].hero, {296, y - 1}, 0.66F);
        DrawFitted(g_Friend[row].nickName, 22, {342, y - 1}, 218, kInk);
        for (const ButtonDef& button : buttons) ui.ShowAt(button.id + row, button.at + shift);
    });
}

}  // namespace

void CFriendWindow::CreateFriends() {
    // Buttons for all possible rows are made in advance, because the number of friends is not
    // known until the answer comes. DrawPeople shows those of the listed rows.
    for (const ButtonDef& button : kFriendRow) ui.CreateRowButtons(button, kMaxFriends, kFriendList.view);
    for (int row = 0; row < kMaxFriends; ++row) ui.SetEnable(UI_FRIEND_HELP + row, 0);
    // The limit starts at 0 and FitList raises it once there are people.
    ui.CreateScroll(UI_FRIEND_LIST, kFriendList.view, AXIS_Y, 0);
    g_HttpCtrl->SendGetFriendList();
}

void CFriendWindow::CreateFind() {
    ui.CreateButton({UI_FRIEND_SEARCH, kCentre, {SPR_FRIEND, friends::kTopButton}, {SPR_FRIEND_T, friend_t::kSearch}});
    CreateAskButtons();
    g_HttpCtrl->SendFriendRecommand();
}

// Anew for every new list, because each is disabled once it has been used.
void CFriendWindow::CreateAskButtons() { ui.CreateRowButtons(kAskRow[0], kAskRows, kRequestList.view); }

void CFriendWindow::CreateRequests() {
    // Denying shares its id block with deleting a friend, so both reach DelSet; accepting has the
    // third block, which leads to SetNeed.
    for (const ButtonDef& button : kRequestRow) ui.CreateRowButtons(button, kMaxFriends, kRequestList.view);
    ui.CreateButton({UI_FRIEND_CLEAR, kCentre, {SPR_FRIEND, friends::kTopButton}, {SPR_FRIEND_T, friend_t::kClear}});
    ui.CreateScroll(UI_FRIEND_LIST, kRequestList.view, AXIS_Y, 0);
    g_HttpCtrl->SendRequestFrindList();
}

// Runs on each Process, so the limit also follows rows that are removed. Five friends scroll by 5
// * 84 - 336 = 84, five requests by 420 - 276 = 144.
void CFriendWindow::FitList() {
    ui.SetSlingMax(UI_FRIEND_LIST, AXIS_Y, (tab == FTAB_FRIENDS ? kFriendList : kRequestList).Range(g_FriendCnt));
}

// Sends nothing: it starts the intro and leaves the rival and the kind of battle in globals. While
// the intro is active, TouchIn ignores touches.
void CFriendWindow::SetBattle(int row) {
    if (tab != FTAB_FRIENDS || !IsListed(row)) return;
    const _FRIENDDATA& rival = g_Friend[row];
    intro.StartAgainst(rival.hero, rival.nickName, rival.buildingLevel);
    g_PvPRival[0].userSeq = rival.userSeq;
    g_BattleState = BS_FRIEND;
}

void CFriendWindow::SetNeed(int row) {
    if (tab != FTAB_REQUESTS || !IsListed(row)) return;
    selectedRow = row;
    // Sent before the row is removed, because RemoveRow overwrites the entry that holds the user's
    // number.
    g_HttpCtrl->SendAppectFrind(g_Friend[row].userSeq);
    RemoveRow(g_Friend, g_FriendCnt, row);
}

// Only asks. The row waits in selectedRow until OnPopupAnswer calls DeleteFriend. The same
// question serves friends and requests.
void CFriendWindow::DelSet(int row) {
    if ((tab != FTAB_FRIENDS && tab != FTAB_REQUESTS) || !IsListed(row)) return;
    selectedRow = row;
    ShowPopup(PK_DELETE_FRIEND, {SPR_FRIEND_T, friend_t::kAskDelete}, PT_YESNO, UNIT_ITEM_BASE + g_Friend[row].hero);
}

void CFriendWindow::DeleteFriend() {
    // Checked again, since the list may have become shorter while the question was open.
    if (!IsListed(selectedRow)) return;
    const int other = g_Friend[selectedRow].userSeq;
    // The popup kind is the same for both tabs, so the tab decides between ending a friendship and
    // denying a request.
    tab == FTAB_FRIENDS ? g_HttpCtrl->SendDeleteFrind(other) : g_HttpCtrl->SendDenyFrind(other);
    RemoveRow(g_Friend, g_FriendCnt, selectedRow);
}

void CFriendWindow::Search() {
    // searchName was stored by OnTextEntered and is not cleared here, so the box goes on showing
    // what was searched for.
    g_HttpCtrl->SendRequestFrindName(searchName);
    CreateAskButtons();
}

// Only the list is emptied: the requests still wait on the server.
void CFriendWindow::DelAll() {
    g_Friend = {};
    g_FriendCnt = 0;
}

void CFriendWindow::AskFriendship(int row) {
    // Three buttons exist even when fewer people are listed.
    if (!IsListed(row)) return;
    g_HttpCtrl->SendRequestFrind(g_Friend[row].userSeq);
    // Prevents a second request to the same player; CreateAskButtons makes the button usable
    // again.
    ui.SetEnable(UI_FRIEND_ASK + row, 0);
}

void CFriendWindow::DrawFriends() {
    DrawPeople(ui, kFriendList, g_FriendCnt, 209, kFriendRow);
    // The captions for an empty list are frames in the order of FriendTab, so the two must be
    // changed together.
    if (g_FriendCnt == 0) DrawFrame(SPR_FRIEND_T, friend_t::kNobody + tab);
    DrawFrame(SPR_FRIEND, friends::kCountPlate, {318, 545});
    DrawFraction(g_FriendCnt, kMaxFriends, {334, 545});
}

void CFriendWindow::DrawFind() {
    // g_Friend may hold more people than there are ask buttons, so the rest are not drawn.
    DrawPeople(ui, kRequestList, std::min(g_FriendCnt, kAskRows), 277, kAskRow);
    if (g_FriendCnt == 0) DrawFrame(SPR_FRIEND_T, friend_t::kNobody + tab);
    DrawFrame(SPR_FRIEND, friends::kSearchBox);
    const bool typed = !searchName.empty();
    DrawFitted(typed ? searchName.view() : "Insert ID", 20, {316, 197}, 358, typed ? kWhite : kPlaceholder);
    ui.Show(UI_FRIEND_SEARCH);
}

void CFriendWindow::DrawRequests() {
    DrawPeople(ui, kRequestList, g_FriendCnt, 270, kRequestRow);
    if (g_FriendCnt == 0) DrawFrame(SPR_FRIEND_T, friend_t::kNobody + tab);
    DrawFrame(SPR_FRIEND, friends::kCountPlate, {318, 192});
    DrawNumber(NUM_UI0, g_FriendCnt, {334, 192});
    ui.Show(UI_FRIEND_CLEAR);
}

// Returns false for ids outside the lists, and OnControl then offers them to the campaigns.
bool CFriendWindow::OnListControl(int id) {
    if (id == UI_FRIEND_SEARCH) {
        Search();
    } else if (id == UI_FRIEND_CLEAR) {
        DelAll();
    } else if (InRange(id - UI_FRIEND_ASK, 0, kAskRows - 1)) {
        AskFriendship(id - UI_FRIEND_ASK);
    } else if (InRange(id, UI_ROW_FIRST, UI_ROW_FOURTH - 1)) {
        // All three are called, and at most one acts: RowOf gives -1 outside its own block, which
        // each of them rejects. Id 316 is row 1 of the second block and -1 for the others, so
        // SetBattle(1) runs, provided the friends' tab is open.
        DelSet(RowOf(id, UI_ROW_FIRST));
        SetBattle(RowOf(id, UI_ROW_SECOND));
        SetNeed(RowOf(id, UI_ROW_THIRD));
    } else {
        return false;
    }
    return true;
}
