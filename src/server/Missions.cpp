/*
 * Runs the daily reward and the daily missions, from queued command to received answer. The daily
 * check, when its day is found, queues the reward request itself, and the answer to that fills the
 * inventory. Missions live in g_Achiev, which two list answers replace and RecvUpdateAchieve
 * patches in place; the stored progress comes from the server's reply.
 */
#include "server/Missions.h"

#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/Process.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Mail.h"
#include "server/Rows.h"
#include "toolkit/Notices.h"

DEFINE_GLOBAL(g_Achiev);
DEFINE_GLOBAL(g_ShowDaily);

namespace {

// Limits instead of wrapping: 40000 becomes 32767, where a bare cast would give -25536.
int16_t Narrow(int32_t value) { return static_cast<int16_t>(std::clamp(value, INT16_MIN, INT16_MAX)); }

_ACHIEVDATA ReadAchievement(const Row& row) {
    return {.code = Narrow(row.Int("achievement_code")),
            .progress = Narrow(row.Int("complete_count")),
            .goal = Narrow(row.Int("complete_goal")),
            .status = Narrow(row.Int("status")),
            .rewardItem = Narrow(row.Int("reward_index")),
            .rewardAmount = Narrow(row.Int("reward_quantity")),
            .comment = row.Text("comment")};
}

// The pointer leads into g_Achiev, so do not keep it across a reload of the table.
_ACHIEVDATA* FindAchievement(int code) {
    const int row = IndexWhere(g_Achiev, [&](const _ACHIEVDATA& achievement) { return achievement.code == code; });
    return row >= 0 ? &g_Achiev[row] : nullptr;
}

}  // namespace

void CHttpCtrl::SendCheckDailyReward() { Queue(UserCommand("CMDL001")); }

int CHttpCtrl::RecvCheckDailyReward(Answer answer) {
    if (Result(answer) != RC_OK) return RC_OK;
    const int day = Convert_JsontoInt(answer, "count", "1");
    // The reward is requested only if the answer lists the current day; a missing count means day
    // 1.
    if (IndexWhere(Rows("data", SCAN_ARRAY), [&](const Row& row) { return row.Int("day_seq") == day; }) >= 0) {
        g_ShowDaily = day;
        SendGetDailyReward();
    }
    return RC_OK;
}

void CHttpCtrl::SendGetDailyReward() { Queue(UserCommand("CMDL002")); }

int CHttpCtrl::RecvGetDailyReward(Answer answer) {
    const int code = Convert_JsontoInt(answer, "reward_index");
    // An item code unknown to the inventory is dropped here, before it can be inserted or shown.
    if (Result(answer) != RC_OK || g_Inventory->FindItemData(code) == nullptr) return RC_OK;
    const int amount = Convert_JsontoInt(answer, "reward_quantity");
    g_Inventory->InsertItem(code, amount);
    ShowReward(code, amount);
    return RC_OK;
}

void CHttpCtrl::SetAchieve(int code, int progress) {
    // Nothing is sent for a code that is not in g_Achiev, so progress made before the list is
    // loaded is not reported.
    if (FindAchievement(code) != nullptr) SendUpdateAchieve(code, progress);
}

void CHttpCtrl::SendUpdateAchieve(int code, int progress) {
    Queue(UserCommand("CMDL003").Add("achievement_code", code).Add("count", progress));
}

int CHttpCtrl::RecvUpdateAchieve(Answer answer) {
    // A missing result counts as 2, and unlike the other handlers here this one returns the result
    // to its caller.
    const int result = Convert_JsontoInt(answer, "result", "2");
    _ACHIEVDATA* achievement = FindAchievement(Convert_JsontoInt(answer, "achievement_code"));
    if (result == RC_OK && achievement != nullptr) {
        achievement->progress = Narrow(Convert_JsontoInt(answer, "complete_count"));
        achievement->status = Narrow(Convert_JsontoInt(answer, "status"));
    }
    return result;
}

void CHttpCtrl::SendCheckAchieve() { Queue(UserCommand("CMDL004")); }

int CHttpCtrl::RecvChekcAchieve(Answer answer) {
    // After a failure the old missions stay.
    if (Result(answer) == RC_OK) ReplaceTable(g_Achiev, Rows("list", SCAN_ARRAY), ReadAchievement);
    return RC_OK;
}

void CHttpCtrl::SendCheckAchieve2() { Queue(UserCommand("CMDJ005")); }

int CHttpCtrl::RecvChekcAchieve2(Answer answer) {
    if (Result(answer) != RC_OK) return RC_OK;
    g_NewMail = Convert_JsontoInt(answer, "new_mail") == 1 ? 1 : 0;
    ReplaceTable(g_Achiev, Rows("achieve", SCAN_ARRAY), ReadAchievement);
    return RC_OK;
}

void CHttpCtrl::SendGetAchieve(int code) { Queue(UserCommand("CMDL005").Add("achievement_code", code)); }

bool CHttpCtrl::IsClaimingAchieve() const {
    // Looks at the entries from current up to count, so claims before current do not matter;
    // current must not exceed count.
    return std::any_of(entries.begin() + current, entries.begin() + count,
                       [](const QueueEntry& entry) { return entry.cmd == "CMDL005"; });
}

int CHttpCtrl::RecvGetAchieve(Answer answer) {
    if (Result(answer) == RC_OK) PostMess(SM_ACHIEVE_PAID);
    return RC_OK;
}
