/*
 * Sends and reads the requests about friends, help with resources, and campaigns. Friends,
 * recommendations and incoming requests all go through ReadFriends into the one table g_Friend, so
 * loading one list replaces another along with its count. Campaigns have two tables, one for the
 * player and one for the friend being looked at, which are cleared when new data is requested.
 * Some refusals are turned into RC_OK here, so that they are not reported as failed requests.
 */
#include "server/Friends.h"

#include "core/Globals.h"
#include "core/Process.h"
#include "server/Balances.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"
#include "toolkit/Notices.h"

DEFINE_GLOBAL(g_Friend);
DEFINE_GLOBAL(g_FriendCnt);
DEFINE_GLOBAL(g_FriendCampaignTotal);
DEFINE_GLOBAL(g_FriendMyCampgin);
DEFINE_GLOBAL(g_FriendCampgin);

namespace {

Command FriendCommand(std::string_view name, int friendSeq) { return UserCommand(name).Add("friend_seq", friendSeq); }

Command HelpCommand(std::string_view name, int friendSeq, int resource, int amount) {
    // AddRaw does not encode, so the word for the resource must already be fit for an address.
    return FriendCommand(name, friendSeq).AddRaw("resource", ResourceWord(resource)).Add("amount", amount);
}

void ReadFriends(const std::vector<Row>& rows) {
    g_FriendCnt = ReplaceTable(g_Friend, rows, [](const Row& row) {
        return _FRIENDDATA{.buildingLevel = row.Int("building_level"),
                           .hero = row.Face(),
                           .nickName = row.Text("nick_name"),
                           .lastLogin = row.Text("last_login"),
                           .userSeq = row.Int("user_seq")};
    });
}

_CAMPAIGNDATA ReadCampaign(const Row& row) {
    return {.bossIndex = ValidFace(row.Int("boss_index")),
            .goal = row.Int("campaign_goal"),
            .achievement = row.Int("campaign_achievement"),
            .due = row.Text("campaign_due"),
            .rewardIndex = row.Int("reward_index"),
            .rewardAmount = row.Int("reward_amount"),
            .campaignSeq = row.Int("campaign_seq")};
}

// Only the player's own campaigns have their reward status read; a friend's keep the initial 0.
_CAMPAIGNDATA ReadOwnCampaign(const Row& row) {
    _CAMPAIGNDATA campaign = ReadCampaign(row);
    campaign.rewardStatus = row.Int("reward_status");
    return campaign;
}

}  // namespace

void CHttpCtrl::SendGetFriendList() { Queue(UserCommand("CMDG001")); }

int CHttpCtrl::RecvGetFriendList(Answer answer) {
    if (Result(answer) == RC_OK) {
        ReadFriends(Rows("friends", SCAN_ARRAY));
        // One page is the player's own, so 7 friends give 8 pages. It is set only here because the
        // other lists change g_FriendCnt too, without being friends.
        g_FriendCampaignTotal = g_FriendCnt + 1;
    }
    // Posted after a refusal as well, in which case the table still holds what was loaded before.
    PostMess(SM_FRIEND_LIST);
    return Result(answer);
}

void CHttpCtrl::SendFriendRecommand() { Queue(UserCommand("CMDG002")); }

int CHttpCtrl::RecvFriendRecommand(Answer answer) {
    const int result = RecvResultOrAlt2(answer);
    if (result == RC_OK) ReadFriends(Rows("recommends", SCAN_ARRAY));
    return result;
}

void CHttpCtrl::SendRequestFrind(int friendSeq) { Queue(FriendCommand("CMDG003", friendSeq)); }

// Reads the reply to the sender of the same name; the two differ only in their parameter.
int CHttpCtrl::SendRequestFrind(Answer answer) {
    const int result = Result(answer);
    if (result == RC_ALT4) {
        ShowTextPopup(PK_NOTICE, "Notice",
                      Localized("Number of friends reaches its maximum. .<R>You can not add more friends",
                                "친구수가 이미 초과입니다.<R>더이상 추가할 수 없습니다."));
    }
    // Every code from RC_OK to RC_ALT4 counts as an answered request. Of these, only RC_ALT4, a
    // full friend list, is shown to the player here.
    return InRange(result, RC_OK, RC_ALT4) ? RC_OK : result;
}

void CHttpCtrl::SendRequestFrindName(std::string_view nickname) {
    Queue(UserCommand("CMDG003B").AddText("nick_name", nickname));
}

int CHttpCtrl::SendRequestFrindName(Answer answer) {
    const int result = Result(answer);
    if (result == RC_OK) ReadFriends(Rows("recommend", SCAN_ALL_OBJECTS));
    // The accepted range ends one code earlier than for a request by number, so RC_ALT4 is passed
    // on unchanged.
    return InRange(result, RC_OK, RC_ALT3) ? RC_OK : result;
}

void CHttpCtrl::SendRequestFrindList() { Queue(UserCommand("CMDG004")); }

int CHttpCtrl::SendRequestFrindList(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    ReadFriends(Rows("friends", SCAN_ARRAY));
    // Unlike RecvGetFriendList, this posts its message only when the list was loaded.
    PostMess(SM_FRIEND_REQUESTS);
    return RC_OK;
}

void CHttpCtrl::SendAppectFrind(int friendSeq) { Queue(FriendCommand("CMDG005", friendSeq)); }

void CHttpCtrl::SendDenyFrind(int friendSeq) { Queue(FriendCommand("CMDG005B", friendSeq)); }

void CHttpCtrl::SendDeleteFrind(int friendSeq) { Queue(FriendCommand("CMDG006", friendSeq)); }

void CHttpCtrl::SendFriendHelp(int friendSeq, int resource, int amount) {
    Queue(HelpCommand("CMDG007", friendSeq, resource, amount));
}

// Takes an item code, which has to be turned into a resource code, while SendFriendHelp is given
// the resource code directly.
void CHttpCtrl::SendFriendAccHelp(int friendSeq, int resourceItem, int amount) {
    // Jewels have no item, and go by their resource code.
    const int resource = resourceItem == RES_JEWEL ? RES_JEWEL : ResourceOfItem(resourceItem);
    Queue(HelpCommand("CMDG007A", friendSeq, resource, amount));
}

void CHttpCtrl::SendGetCampaignList() {
    Queue(UserCommand("CMDI001"));
    // The old rows go at once, and the table stays empty if the request is refused, since the
    // reader fills it only on RC_OK.
    g_FriendMyCampgin = {};
}

int CHttpCtrl::RecvGetCampaignList(Answer answer) {
    if (Result(answer) == RC_OK) FillTable(g_FriendMyCampgin, Rows("campaigns", SCAN_ARRAY), ReadOwnCampaign);
    return Result(answer);
}

void CHttpCtrl::SendFriendCampaignInfo(int userSeq) {
    // The number is that of the user whose campaigns are wanted, so this must not start from
    // UserCommand, which would add the player's own.
    Queue(Command("CMDI002").Add("user_seq", userSeq));
    g_FriendCampgin = {};
}

int CHttpCtrl::RecvFriendCampaignInfo(Answer answer) {
    if (Result(answer) == RC_OK) FillTable(g_FriendCampgin, Rows("campaigns", SCAN_ARRAY), ReadCampaign);
    return Result(answer);
}

void CHttpCtrl::SendCampaignInfo(int campaignSeq) { Queue(Command("CMDI003").Add("campaign_seq", campaignSeq)); }

void CHttpCtrl::SendCampaignResult(int campaignSeq, int kills) {
    // The player's number goes along here, whereas SendCampaignInfo names only the campaign.
    Queue(UserCommand("CMDI004").Add("campaign_seq", campaignSeq).Add("achievement_count", kills));
}

void CHttpCtrl::SendGetCampaignReward(int campaignSeq) {
    Queue(UserCommand("CMDI005").Add("campaign_seq", campaignSeq));
}
