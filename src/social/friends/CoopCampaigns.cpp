// The friend window's campaign tab. A claimed reward comes by mail.

#include "core/UnitInfo.h"
#include "core/Util.h"
#include "frames/friend.h"
#include "frames/friend_t.h"
#include "frames/share.h"
#include "lobby/widgets/Counters.h"
#include "lobby/widgets/Storage.h"
#include "server/Account.h"
#include "server/HttpCtrl.h"
#include "social/Lettering.h"
#include "social/Rewards.h"
#include "social/friends/FriendWindow.h"

namespace {

// The reward buttons take the ids from UI_COOP_REWARD (623) upwards and UI_COOP_TAKE is 626, so
// more than three rows would run into it.
constexpr int kCampaignRows = std::tuple_size_v<decltype(g_FriendMyCampgin)>;
constexpr int kRowPitch = 120;
constexpr int kOwnerBarHeight = 50;
constexpr Size kProgressBar{304, 22};

constexpr Rect kPreviousPage = Rect::Between(266, 324, 306, 440);
constexpr Rect kNextPage = Rect::Between(813, 867, 306, 440);

constexpr ButtonDef kButtons[] = {
    {UI_COOP_REFRESH, kCentre, {SPR_FRIEND, friends::kRefreshButton}},
    {UI_COOP_SWITCH, kCentre, {SPR_FRIEND, friends::kSwitchButton}, {SPR_FRIEND_T, friend_t::kShowFriends}},
};
constexpr ButtonDef kRewardButtons[] = {
    {UI_COOP_TAKE, kCentre, {SPR_FRIEND, friends::kTakeButton}},
    {UI_COOP_REWARD_CLOSE, {799, 200}, {SPR_SHARE, share::kClose}},
};

// A status of 0 means not yet claimed: TakeReward sets it to 1 once it has sent the claim.
bool CanBeClaimed(const _CAMPAIGNDATA& campaign) {
    return campaign.achievement >= campaign.goal && campaign.rewardStatus == 0;
}

void DrawCampaign(const _CAMPAIGNDATA& campaign, Point middle) {
    DrawFrame(SPR_FRIEND, friends::kCampaignRow, middle);
    DrawFace(campaign.bossIndex, middle + Point{-196, -1}, 0.76F);
    DrawFitted(g_UnitInfo->Unit(campaign.bossIndex).name, 21, middle + Point{-148, -30}, 300, kInk);

    // Widened to 64 bits before multiplying, so that a large achievement cannot overflow. 50 of
    // 200 gives 50 * 304 / 200 = 76 pixels; 300 of 200 gives 456, which is cut to 304 below. The
    // goal must not be 0, and DrawCampaigns skips such rows.
    const int64_t filled = int64_t{campaign.achievement} * kProgressBar.width / campaign.goal;
    if (filled > 0) {
        g_Grp->SpriteBlt4(SPR_FRIEND, friends::kCampaignFill, middle.x, middle.y, 0, 0,
                          static_cast<int>(std::min<int64_t>(filled, kProgressBar.width)), kProgressBar.height);
    }
    DrawFraction(campaign.achievement, campaign.goal, middle + Point{3, 4});
    DrawFrame(SPR_FRIEND_T, friend_t::kDue, middle);
    DrawFitted(campaign.due, 15, middle + Point{-104, 36}, 250, kInk);
}

}  // namespace

void CFriendWindow::CreateCampaigns() {
    ui.CreateButtons(kButtons);
    ui.CreateRowButtons({UI_COOP_REWARD, {}, {SPR_FRIEND, friends::kRewardButton}, {SPR_FRIEND_T, friend_t::kReward}},
                        kCampaignRows, kWholeScreen);
    // Empties what an earlier visit left, so that old campaigns of a friend do not show before an
    // answer arrives. Create has already reset friendsView, so the request below is for the
    // player's own list.
    g_FriendCampgin = {};
    LoadCampaigns();
}

const _CAMPAIGNDATA& CFriendWindow::ShownCampaign(int row) const {
    return friendsView ? g_FriendCampgin[row] : g_FriendMyCampgin[row];
}

// Page 1 belongs to g_Friend[0]. Page 0 gives index -1, which fails the check and yields null;
// callers then use the player's own code or name.
const _FRIENDDATA* CFriendWindow::PageOwner() const {
    return HasIndex(g_Friend, campaignPage - 1) ? &g_Friend[campaignPage - 1] : nullptr;
}

void CFriendWindow::LoadCampaigns() const {
    if (!friendsView) return g_HttpCtrl->SendGetCampaignList();
    g_HttpCtrl->SendFriendCampaignInfo(PageOwner() != nullptr ? PageOwner()->userSeq : g_UserCode);
}

// The page is reset before loading, because LoadCampaigns picks the user to ask for by the page.
// The button's caption names the view it leads to, not the one shown.
void CFriendWindow::SetStateToggle() {
    friendsView = !friendsView;
    campaignPage = 0;
    ui.SetSecondImage(UI_COOP_SWITCH, SPR_FRIEND_T, friendsView ? friend_t::kShowOwn : friend_t::kShowFriends);
    LoadCampaigns();
}

// A touch outside both arrows does nothing. One on an arrow requests the page again even if it
// cannot turn: with a total of 3, going forward from page 2 gives 3, which is refused, and page 2
// is reloaded.
void CFriendWindow::TurnPage(int x, int y) {
    const bool forward = kNextPage.Contains(x, y);
    if (!forward && !kPreviousPage.Contains(x, y)) return;
    const int page = campaignPage + (forward ? 1 : -1);
    if (InRange(page, 0, g_FriendCampaignTotal - 1)) campaignPage = page;
    LoadCampaigns();
}

// The panel also opens for a friend's campaign, to show the reward, but then its take button is
// disabled.
void CFriendWindow::Present(int row) {
    if (tab != FTAB_CAMPAIGNS || !InRange(row, 0, kCampaignRows - 1)) return;
    selectedRow = row;
    rewardPanelOpen = true;
    const bool due = !friendsView && CanBeClaimed(g_FriendMyCampgin[row]);
    ui.CreateButtons(kRewardButtons);
    ui.SetSecondImage(UI_COOP_TAKE, SPR_FRIEND_T, due ? friend_t::kTake : friend_t::kUnavailable);
    // Has to follow CreateButtons, since the button it disables is made there.
    ui.SetEnable(UI_COOP_TAKE, due);
}

void CFriendWindow::TakeReward() {
    if (!rewardPanelOpen) return;
    // Taken from the player's own list without asking which view is open: Present enables the
    // button for own campaigns only.
    _CAMPAIGNDATA& campaign = g_FriendMyCampgin[selectedRow];
    g_HttpCtrl->SendGetCampaignReward(campaign.campaignSeq);
    // Marked at once, so that reopening the panel before a new list arrives does not offer the
    // same reward again.
    campaign.rewardStatus = 1;
    ui.SetEnable(UI_COOP_TAKE, 0);
}

// In the friends' view everything moves down to make room for the owner's bar. The panel grows by
// 50 and its middle drops by 25, so its top edge stays at 149: 335 - 186 without the bar, 360 -
// 211 with it.
void CFriendWindow::DrawCampaigns() {
    const int lowered = friendsView ? kOwnerBarHeight : 0;
    DrawPanel(share::kDarkPanel, {569, 335 + lowered / 2}, {500, 372 + lowered});
    ui.Show(kButtons);
    for (int row = 0; row < kCampaignRows; ++row) {
        // A goal of 0 marks an empty row. In the friends' view the player's own row must be filled
        // too, or the friend's campaign in that row is left out.
        if (g_FriendMyCampgin[row].goal == 0 || ShownCampaign(row).goal == 0) continue;
        const Point shift{0, lowered + kRowPitch * row};
        DrawCampaign(ShownCampaign(row), Point{569, 215} + shift);
        ui.ShowAt(UI_COOP_REWARD + row, kCentre + shift);
    }
    if (friendsView) DrawPageOwner();
}

void CFriendWindow::DrawPageOwner() const {
    const std::string_view name = PageOwner() != nullptr ? PageOwner()->nickName.view() : g_UserName.view();
    DrawFrame(SPR_FRIEND, friends::kOwnerPlate);
    DrawFitted(name.empty() ? "No Friend" : name, 22, {569, 178}, 330, kWhite, ALIGN_CENTRE);

    // One offset moves both arrows, in opposite directions. Each is drawn under the limits that
    // TurnPage keeps, so the first and last pages lack one.
    const int bob = g_Util->GetDelay(10, 2, true);
    if (campaignPage > 0) DrawFrame(SPR_FRIEND, friends::kPreviousPage, kCentre + Point{-bob, 0});
    if (campaignPage < g_FriendCampaignTotal - 1) DrawFrame(SPR_FRIEND, friends::kNextPage, kCentre + Point{bob, 0});
}

void CFriendWindow::DrawRewardPanel() {
    const _CAMPAIGNDATA& campaign = ShownCampaign(selectedRow);
    ui.BeginLayer();
    DimScreen();
    DrawTitledBoard(500, 170, 474);
    DrawFrame(SPR_FRIEND, friends::kRewardGlow);
    DrawFrames(SPR_FRIEND_T, {friend_t::kRewardTitle, friend_t::kRewardHint});
    DrawReward(campaign.rewardIndex, campaign.rewardAmount, {569, 296});
    ui.Show(kRewardButtons);
}

bool CFriendWindow::OnCampaignControl(int id) {
    switch (id) {
        case UI_COOP_REFRESH: LoadCampaigns(); return true;
        case UI_COOP_SWITCH:
            if (g_FriendCampaignTotal < 1) return true;
            // Create leaves for the campaign tab without requesting the friends, yet PageOwner
            // finds the owner of each page in g_Friend, so the list is fetched here.
            g_HttpCtrl->SendGetFriendList();
            SetStateToggle();
            return true;
        case UI_COOP_TAKE: TakeReward(); return true;
        case UI_COOP_REWARD_CLOSE:
            rewardPanelOpen = false;
            ui.DestroyButtons(kRewardButtons);
            return true;
        default:
            // Ids 623 and up are the reward buttons: 624 opens row 1. The fixed ids were handled
            // above, and false leaves an id to others.
            if (!InRange(id - UI_COOP_REWARD, 0, kCampaignRows - 1)) return false;
            Present(id - UI_COOP_REWARD);
            return true;
    }
}
