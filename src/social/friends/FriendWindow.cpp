/*
 * Runs the friend window as a whole: it rebuilds the controls for each tab and passes touches,
 * control ids, popup answers, typed text and server messages on to the tab's code. Load has to
 * come before Create, because it resets the tab, and Create ignores a request for the tab it
 * already has. Create clears the shared state, then the tab's own function adds its controls and
 * sends its first request. Drawing reads the people and campaigns from globals on each frame.
 */
#include "social/friends/FriendWindow.h"

#include "core/TextEntry.h"
#include "frames/friend.h"
#include "frames/friend_t.h"
#include "frames/share.h"
#include "lobby/Lobby.h"
#include "lobby/widgets/Storage.h"
#include "server/HttpCtrl.h"
#include "toolkit/PopupCtrl.h"

namespace {

constexpr int kTabs = 4;
constexpr Rect kSearchBox = Rect::Between(303, 685, 177, 216);

// The tabs are 83 apart and 76 high, which leaves gaps of 7 that belong to none: tab 1 begins at y
// 255.
constexpr Rect SideTab(int tab) { return {898, 172 + 83 * tab, 61, 76}; }

}  // namespace

void CFriendWindow::Load() {
    g_Grp->LoadSprite(SPR_FRIEND, "guild/guild", "friend/friend");
    g_Grp->LoadSprite(SPR_FRIEND_T, "friend/friend_t_k");
    g_Grp->LoadSprite(SPR_OPTION_T, "option/option_t_k");
    tab = FTAB_NONE;
    intro.Init();
}

void CFriendWindow::Create(int newTab) {
    // Touching the current tab keeps its list and scroll position. Destroy does not reset the tab,
    // so Load must run before the same one can open again.
    if (newTab == tab) return;
    isOpen = 1;
    tab = newTab;
    selectedRow = 0;
    friendsView = false;
    rewardPanelOpen = false;
    campaignPage = 0;

    // The tabs reuse ids, such as 214 for both delete and deny, so the old controls must go first.
    ui.Clear();
    ui.CreateButton({UI_FRIEND_CLOSE, {889, 110}, {SPR_SHARE, share::kClose}});
    if (tab == FTAB_CAMPAIGNS) return CreateCampaigns();
    // Keeps the people of the previous tab from showing under the new one until its own list
    // arrives.
    g_FriendCnt = 0;
    if (tab == FTAB_FIND) return CreateFind();
    g_strEdit.clear();
    searchName.clear();
    tab == FTAB_FRIENDS ? CreateFriends() : CreateRequests();
}

void CFriendWindow::Destroy() {
    isOpen = 0;
    ui.Clear();
    for (const int slot : {SPR_FRIEND, SPR_FRIEND_T, SPR_OPTION_T}) g_Grp->UnloadSprite(slot);
}

void CFriendWindow::Process() {
    // Before the controls are processed, so that scrolling is held to the current number of rows.
    FitList();
    ui.Process();
    if (intro.active) intro.Process();
}

void CFriendWindow::Draw() {
    ui.BeginLayer();
    DimScreen();
    DrawTitledBoard(680, 80, 590);
    DrawFrame(SPR_FRIEND_T, friend_t::kTitles + tab);
    if (!friendsView) DrawFrame(SPR_FRIEND_T, friend_t::kHints + tab);
    switch (tab) {
        case FTAB_FRIENDS: DrawFriends(); break;
        case FTAB_FIND: DrawFind(); break;
        case FTAB_REQUESTS: DrawRequests(); break;
        default: DrawCampaigns();
    }
    for (int each = 0; each < kTabs; ++each) {
        DrawFrame(SPR_FRIEND, (each == tab ? friends::kTabsShown : friends::kTabs) + each);
        DrawFrame(SPR_FRIEND_T, friend_t::kTabCaptions + each);
    }
    ui.Show(UI_FRIEND_CLOSE);
    if (rewardPanelOpen) DrawRewardPanel();
    if (intro.active) intro.Draw();
}

void CFriendWindow::TouchIn(int x, int y) {
    if (intro.active) return;
    ui.TouchShown(x, y);
    for (int each = 0; each < kTabs; ++each) {
        if (SideTab(each).Contains(x, y)) Create(each);
    }
    // Create may just have changed the tab, but the side tabs start at x 898, to the right of the
    // search box and the page arrows, so one touch cannot do both.
    if (tab == FTAB_FIND && kSearchBox.Contains(x, y)) SetEditEnable(true, ED_FRIEND_SEARCH, 0);
    if (friendsView) TurnPage(x, y);
}

bool CFriendWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_FRIEND:
            g_HttpCtrl->SendGetFriendList();
            lobby.OpenWindow(LW_FRIEND, FTAB_FRIENDS);
            return true;
        case UI_FRIEND_CLOSE: lobby.deleteCode = CLOSE_FRIEND; return true;
        // The guild window uses the same row ids, so they count here only while the friend window
        // is open.
        default: return lobby.windowState == LW_FRIEND && (OnListControl(id) || OnCampaignControl(id));
    }
}

bool CFriendWindow::OnPopupAnswer(CLobby& /*lobby*/, int kind, int /*value*/) {
    if (kind != PK_DELETE_FRIEND) return false;
    DeleteFriend();
    g_PopupCtrl->Destroy();
    return true;
}

bool CFriendWindow::OnTextEntered(CLobby& /*lobby*/, int type) {
    if (type != ED_FRIEND_SEARCH && type != ED_FRIEND_SEARCH2) return false;
    searchName = g_strEdit;
    return true;
}

bool CFriendWindow::OnMessage(CLobby& /*lobby*/, int type, int /*a*/, int /*b*/) {
    if (type != SM_FRIEND_LIST && type != SM_FRIEND_REQUESTS) return false;
    FitList();
    // A new list starts at its top, wherever the old one was scrolled to.
    ui.SetSlingPos(UI_FRIEND_LIST, AXIS_Y, 0);
    return true;
}
