/*
 * Handles player battles and their ladder: rankings, rivals, battle start and result, history and
 * rewards. A battle runs from SendPvpStart, whose answer stores g_pvpCode, to SendPvpResult2,
 * which sends that number back. Two sets of commands share g_PvPRank, g_PvpRankCnt and g_PvPRival;
 * they differ in keys and in how rows find their place, so whichever answer came last decides what
 * the shared fields mean.
 */
#include "server/Pvp.h"

#include "core/Globals.h"
#include "core/Process.h"
#include "frames/share_t.h"
#include "server/Battles.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"
#include "toolkit/Notices.h"

DEFINE_GLOBAL(g_PvPRank);
DEFINE_GLOBAL(g_PvpRankCnt);
DEFINE_GLOBAL(g_MyRank);
DEFINE_GLOBAL(g_PvPRival);
DEFINE_GLOBAL(g_pvpCode);
DEFINE_GLOBAL(g_Histroy);
DEFINE_GLOBAL(g_UserPoint);
DEFINE_GLOBAL(g_UserRank);

namespace {

// damage and guildSeq are left at 0; RecvPvpRank fills in the points itself.
_RANKDATA ReadLadderRow(const Row& row) {
    return {.hero = row.Face(),
            .nick = row.Text("nick_name"),
            .level = row.Int("building_level"),
            .forcesOrEmblem = row.Int("forces"),
            .ranking = row.Int("pos")};
}

// The two ladders name the same two fields differently: ranking and forces in the newer one, point
// and grade in the older.
void ReadRivals(const std::vector<Row>& rows, std::string_view scoreKey, std::string_view groupKey) {
    ReplaceTable(g_PvPRival, rows, [&](const Row& row) {
        return _RIVALDATA{.hero = row.Face(),
                          .nick = row.Text("nick_name"),
                          .score = row.Int(scoreKey),
                          .buildingLevel = row.Int("building_level"),
                          .forcesOrGrade = row.Int(groupKey),
                          .userSeq = row.Int("user_seq")};
    });
}

FixedText<120> HistoryLine(const Row& row) {
    const FixedText<100> opponent = row.Text("op_nick_name");
    const FixedText<100> time = row.Text("battle_time");
    // Any value other than PVP_WON reads as a defeat.
    const bool won = row.Int("win") == PVP_WON;
    // The English line does not tell who challenged whom.
    if (g_English != 0) return Format(won ? " defeated %s %s" : " lost to %s %s", opponent.c_str(), time.c_str());
    const bool challenged = row.Int("challenge") == 1;
    // Both Korean patterns take opponent, outcome and time in this order; the first says that the
    // player challenged, the second that the opponent did.
    return Format(challenged ? "%s 님에게 도전하여 %s 하였습니다 %s" : "%s 님의 도전에서 %s 하였습니다 %s",
                  opponent.c_str(), won ? "승리" : "패배", time.c_str());
}

}  // namespace

void CHttpCtrl::SendPvpState() { Queue(UserCommand("CMDF001B")); }

int CHttpCtrl::RecvPvpState(Answer answer) {
    if (Result(answer) != RC_OK) return RC_OK;
    // Cleared first, so that an answer without a profile leaves ranking at 0 rather than at the
    // old place.
    g_MyRank = {};
    g_PvpRankCnt = ReplaceTable(g_PvPRank, Rows("ranking", SCAN_ARRAY), ReadLadderRow);
    PostMess(SM_PVP_RANKING);
    for (const Row& profile : Rows("my_profile", SCAN_ALL_OBJECTS)) g_MyRank.ranking = profile.Int("ranking");
    return RC_OK;
}

void CHttpCtrl::SendPvpMatch2(int userSeq) { Queue(Command("CMDF002B").Add("user_seq", userSeq)); }

int CHttpCtrl::RecvPvpMatch2(Answer answer) {
    if (Result(answer) == RC_OK) ReadRivals(Rows("matchings", SCAN_ARRAY), "ranking", "forces");
    return Result(answer);
}

void CHttpCtrl::SendPvpStart(int opponentSeq) { Queue(UserCommand("CMDF003A").Add("op_seq", opponentSeq)); }

int CHttpCtrl::RecvPvpStart(Answer answer) {
    // SendPvpResult2 needs this number, so the start must be answered before the result is sent.
    if (Result(answer) == RC_OK) g_pvpCode = Convert_JsontoInt(answer, "battle_seq");
    return Result(answer);
}

void CHttpCtrl::SendPvpResult2(int outcome) {
    Queue(UserCommand("CMDF003B").Add("win", outcome).Add("battle_seq", g_pvpCode));
}

int CHttpCtrl::RecvPvpResult2(Answer answer) {
    if (Result(answer) == RC_OK) g_PvpKey = Convert_JsontoInt(answer, "ab_lt");
    return Result(answer);
}

void CHttpCtrl::SendPVPHistory() { Queue(UserCommand("CMDF001C")); }

int CHttpCtrl::RecvPVPHistory(Answer answer) {
    // A failed answer keeps the former lines, and the caller gets RC_OK either way.
    if (Result(answer) == RC_OK) ReplaceTable(g_Histroy, Rows("history", SCAN_ARRAY), HistoryLine);
    return RC_OK;
}

// The older ladder of points and grades, which the server still answers

void CHttpCtrl::SendPvpRank() { Queue(Command("CMDF001")); }

int CHttpCtrl::RecvPvpRank(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    const std::vector<Row> rows = Rows("ranking", SCAN_ARRAY);
    // Counts the rows received, not those placed: 60 rows give 50, the size of the table.
    g_PvpRankCnt = static_cast<int32_t>(std::min(rows.size(), g_PvPRank.size()));
    for (const Row& row : rows) {
        if (_RANKDATA* rank = row.Place(g_PvPRank, "rank")) {
            *rank = ReadLadderRow(row);
            // These must follow the assignment above, which replaces the whole record and puts
            // forces and pos in the fields that here hold grade and rank.
            rank->damage = row.Int("point");
            rank->forcesOrEmblem = row.Int("grade");
            rank->ranking = row.Int("rank");
        }
    }
    PostMess(SM_PVP_RANKING);
    return RC_OK;
}

void CHttpCtrl::SendPvpMatch(int userSeq) { Queue(Command("CMDF002").Add("user_seq", userSeq)); }

int CHttpCtrl::RecvPvpMatch(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    ReadRivals(Rows("matchings", SCAN_ARRAY), "point", "grade");
    PostMess(SM_CONTROL, UI_PVP_RIVAL_FIRST);
    return RC_OK;
}

void CHttpCtrl::SendPvpResult(int outcome) { Queue(UserCommand("CMDF003").Add("win", outcome)); }

void CHttpCtrl::SendPvpReward() { Queue(UserCommand("CMDF004")); }

int CHttpCtrl::RecvPvpReward(Answer answer) {
    if (Result(answer) == RC_ALT4) return RC_OK;  // nothing is due
    if (Result(answer) != RC_OK) return Result(answer);
    // RecvPvpUserState posts the same message with the server's reward_status.
    PostMess(SM_PVP_REWARD, 1);
    ShowNotice({SPR_SHARE_T, share_t::kPvpReward}, Convert_JsontoInt(answer, "reward_index"),
               Convert_JsontoInt(answer, "amount", "1"));
    return RC_OK;
}

void CHttpCtrl::SendPvpUserState() { Queue(UserCommand("CMDF001A")); }

int CHttpCtrl::RecvPvpUserState(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    for (const Row& info : Rows("info", SCAN_ALL_OBJECTS)) {
        g_UserPoint = info.Int("point");
        // The subtraction is done in 64 bits because the lowest int32_t minus 1 would overflow;
        // grade 1 becomes rank 0.
        g_UserRank = Saturate(int64_t{info.Int("grade")} - 1);
        PostMess(SM_PVP_REWARD, info.Int("reward_status"));
    }
    return RC_OK;
}
