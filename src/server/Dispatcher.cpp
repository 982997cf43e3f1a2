/*
 * Hands each server answer to the method that reads it. httpCallback parses the text, finds the
 * row for the command in m_CurCmd and calls that row's handler on g_HttpCtrl. Handlers receive the
 * parsed answer, and can also read the raw text in recvBuf, so that is stored before they run.
 * Whichever way the callback ends, it makes one OnResult call, with an error of its own, the
 * handler's code or RC_OK. The same table also supplies the list of commands that have a handler.
 */
#include <json/value.h>

#include "core/Numbers.h"
#include "server/HttpCtrl.h"
#include "server/JsonText.h"

// One row of the table: a command's full name, with its "CMD", and the method that reads its
// answer. Two commands may share a handler, as CMD4003 and CMDD003 share RecvResult.
struct CHttpCtrl::Route {
    // A view owns no text, so it must refer to something that outlives the table, as string
    // literals do.
    std::string_view name;
    // The parameter type matters for names such as SendRequestFrind, which is both a sender taking
    // a number and a reader taking an Answer. This pointer type makes the compiler pick the
    // reader.
    int (CHttpCtrl::*handler)(Answer);
    bool alwaysSucceeds = false;  // a refusal never holds up the queue
};

// A command whose answer should be read needs a row here, or the callback ends it with
// RC_NO_HANDLER.
std::span<const CHttpCtrl::Route> CHttpCtrl::Routes() {
    // Gives the flag a readable name in the rows below. Rows that leave it out get the default of
    // false.
    constexpr bool kAlwaysSucceeds = true;
    // The table must be static, because the returned span and the pointers from FindRoute refer to
    // it after this function has ended.
    static constexpr Route kRoutes[] = {
        {"CMD0001", &CHttpCtrl::RecvRegist},
        {"CMD0002", &CHttpCtrl::RecvLogin},
        {"CMD0003", &CHttpCtrl::RecvCheckRegist},
        {"CMD1001", &CHttpCtrl::RecvCheckNick},
        {"CMD1002", &CHttpCtrl::RecvCheckTutorial},
        {"CMD1003", &CHttpCtrl::RecvUpdateTutorial},
        {"CMD1004", &CHttpCtrl::RecvUpdateTeam},
        {"CMD2001", &CHttpCtrl::RecvGetBuildInfo},
        {"CMD2002", &CHttpCtrl::RecvUpdateBuildInfo},
        {"CMD2003", &CHttpCtrl::RecvDestroyBuild},
        {"CMD2004", &CHttpCtrl::RecvGetBuildLevel},
        {"CMD2005", &CHttpCtrl::RecvUpdateBuild},
        {"CMD3001", &CHttpCtrl::RecvGetUserList},
        {"CMD3001A", &CHttpCtrl::RecvGetUserList2},
        {"CMD3002", &CHttpCtrl::RecvInsertHero},
        {"CMD3003", &CHttpCtrl::RecvDeleteHero},
        {"CMD3003A", &CHttpCtrl::RecvDeleteUnitList},
        {"CMD3004", &CHttpCtrl::RecvSummon},
        {"CMD3005", &CHttpCtrl::RecvGetSummonPoint},
        {"CMD3006", &CHttpCtrl::RecvGetSummonReward, kAlwaysSucceeds},
        {"CMD3007", &CHttpCtrl::RecvHeroCombine},
        {"CMD4001", &CHttpCtrl::RecvCheckBattle},
        {"CMD4002", &CHttpCtrl::RecvStartBattle},
        {"CMD4003", &CHttpCtrl::RecvResult},
        {"CMD4004", &CHttpCtrl::RecvGetKeyState},
        {"CMD4005", &CHttpCtrl::RecvBuyKey, kAlwaysSucceeds},
        {"CMD4006", &CHttpCtrl::RecvGetDuengenKey, kAlwaysSucceeds},
        {"CMD4007", &CHttpCtrl::RecvUseDuengenKey, kAlwaysSucceeds},
        {"CMD4008", &CHttpCtrl::RecvGetHeroDuengState},
        {"CMD4009", &CHttpCtrl::RecvUpdateHeroDuengState, kAlwaysSucceeds},
        {"CMD4010", &CHttpCtrl::RecvHeroDuengStart, kAlwaysSucceeds},
        {"CMD4011", &CHttpCtrl::RecvGetKeyInfo, kAlwaysSucceeds},
        {"CMD5001A", &CHttpCtrl::RecvGetItemList},
        {"CMD5002", &CHttpCtrl::RecvInsertItem},
        {"CMD5002A", &CHttpCtrl::RecvInsertItemList},
        {"CMD5003", &CHttpCtrl::RecvDeleteItem},
        {"CMD5004", &CHttpCtrl::RecvDeleteItemList},
        {"CMD6001", &CHttpCtrl::RecvGetResourceInfo},
        {"CMD6002", &CHttpCtrl::RecvUpdateResoruce},
        {"CMD6002A", &CHttpCtrl::RecvResouceAll, kAlwaysSucceeds},
        {"CMD6002B", &CHttpCtrl::RecvResouceAll2, kAlwaysSucceeds},
        {"CMD7001", &CHttpCtrl::RecvGetResarchState},
        {"CMD7002", &CHttpCtrl::RecvUpdateResarchState},
        {"CMD8001", &CHttpCtrl::RecvGetMainInfo},
        {"CMD8002", &CHttpCtrl::RecvUpdateMainInfo},
        {"CMD9001", &CHttpCtrl::RecvGetPowerGameInfo},
        {"CMD9002", &CHttpCtrl::RecvPowerGameIn},
        {"CMD9003", &CHttpCtrl::RecvPowerGameRank},
        {"CMD9004", &CHttpCtrl::RecvPowerGameAreaInfo},
        {"CMD9005", &CHttpCtrl::RecvPowerGameMatch},
        {"CMDA001", &CHttpCtrl::RecvGetPartyList},
        {"CMDA001B", &CHttpCtrl::RecvGetPartyListAll},
        {"CMDA002", &CHttpCtrl::RecvUpdatePartyList},
        {"CMDB002", &CHttpCtrl::RecvGetDetailPartyInfo},
        {"CMDB003", &CHttpCtrl::RecvUpdateUserPartyInfo},
        {"CMDB003B", &CHttpCtrl::RecvUpdateUserPartyInfoALL},
        {"CMDC001", &CHttpCtrl::RecvRecommandGuild},
        {"CMDC002", &CHttpCtrl::RecvGetGuildInfo},
        {"CMDC003", &CHttpCtrl::RecvResearchGuildName},
        {"CMDC004", &CHttpCtrl::RecvCreateGuild},
        {"CMDC005", &CHttpCtrl::RecvSaveGuildInfo},
        {"CMDC006", &CHttpCtrl::RecvGetGuildPersonList},
        {"CMDC007", &CHttpCtrl::RecvGuildPersonControl},
        {"CMDC008", &CHttpCtrl::RecvGetRequestGuilPersonList},
        {"CMDC009", &CHttpCtrl::RecvAccptGuildPerson},
        {"CMDC010", &CHttpCtrl::RecvGuildResouceHelpInfo},
        {"CMDC011", &CHttpCtrl::RecvGuildRequestIn},
        {"CMDC012", &CHttpCtrl::RecvGuildNoti},
        {"CMDD001", &CHttpCtrl::RecvGetRaidList},
        {"CMDD001A", &CHttpCtrl::RecvGetRaidSate},
        {"CMDD002", &CHttpCtrl::RecvGetRaidReward},
        {"CMDD003", &CHttpCtrl::RecvResult},
        {"CMDD003A", &CHttpCtrl::RecvStartRaid},
        {"CMDD003B", &CHttpCtrl::RecvStartGuildRaid},
        {"CMDD003C", &CHttpCtrl::RecvStartAreaRaid},
        {"CMDD004", &CHttpCtrl::RecvResultOrAlt2},
        {"CMDD004A", &CHttpCtrl::RecvRaidResult},
        {"CMDD004B", &CHttpCtrl::RecvGuildRaidResult},
        {"CMDD004C", &CHttpCtrl::RecvAreaRaidResult},
        {"CMDD005", &CHttpCtrl::RecvRaidRank},
        {"CMDD005A", &CHttpCtrl::RecvGetRaidRank},
        {"CMDD005B", &CHttpCtrl::RecvGetGuildRaidRank},
        {"CMDD005C", &CHttpCtrl::RecvGetAreaRaidRank},
        {"CMDD006B", &CHttpCtrl::RecvGetGuildRaidState},
        {"CMDD006C", &CHttpCtrl::RecvGetAreaRaidState},
        {"CMDE002", &CHttpCtrl::RecvGuildBattleList},
        {"CMDE003", &CHttpCtrl::RecvCheckGuildBattle},
        {"CMDE004", &CHttpCtrl::RecvStartGuildBattle},
        {"CMDE005", &CHttpCtrl::RecvEndGuildBattle},
        {"CMDE006", &CHttpCtrl::RecvBattleUserState},
        {"CMDF001", &CHttpCtrl::RecvPvpRank},
        {"CMDF001A", &CHttpCtrl::RecvPvpUserState},
        {"CMDF001B", &CHttpCtrl::RecvPvpState, kAlwaysSucceeds},
        {"CMDF001C", &CHttpCtrl::RecvPVPHistory, kAlwaysSucceeds},
        {"CMDF002", &CHttpCtrl::RecvPvpMatch},
        {"CMDF002B", &CHttpCtrl::RecvPvpMatch2},
        {"CMDF003", &CHttpCtrl::RecvPvpResult},
        {"CMDF003A", &CHttpCtrl::RecvPvpStart},
        {"CMDF003B", &CHttpCtrl::RecvPvpResult2},
        {"CMDF004", &CHttpCtrl::RecvPvpReward},
        {"CMDG001", &CHttpCtrl::RecvGetFriendList},
        {"CMDG002", &CHttpCtrl::RecvFriendRecommand},
        {"CMDG003", &CHttpCtrl::SendRequestFrind},
        {"CMDG003B", &CHttpCtrl::SendRequestFrindName},
        {"CMDG004", &CHttpCtrl::SendRequestFrindList},
        {"CMDG005", &CHttpCtrl::RecvAppectFrind},
        {"CMDG005B", &CHttpCtrl::RecvDenyFrind},
        {"CMDG006", &CHttpCtrl::RecvDeleteFrind},
        {"CMDG007", &CHttpCtrl::RecvFriendHelp},
        {"CMDG007A", &CHttpCtrl::RecvFriendAccHelp},
        {"CMDH001", &CHttpCtrl::RecvGetMailList},
        {"CMDH002", &CHttpCtrl::RecvSendMail},
        {"CMDH003", &CHttpCtrl::RecvMailConfirm},
        {"CMDH004", &CHttpCtrl::RecvDeleteMail},
        {"CMDI001", &CHttpCtrl::RecvGetCampaignList},
        {"CMDI002", &CHttpCtrl::RecvFriendCampaignInfo},
        {"CMDI003", &CHttpCtrl::RecvCampaignInfo},
        {"CMDI004", &CHttpCtrl::RecvCampaignResult},
        {"CMDI005", &CHttpCtrl::RecvGetCampaignReward},
        {"CMDJ001", &CHttpCtrl::RecvCheckVersion},
        {"CMDJ002", &CHttpCtrl::RecvCheckNotice, kAlwaysSucceeds},
        {"CMDJ003", &CHttpCtrl::RecvCheckNotice2, kAlwaysSucceeds},
        {"CMDJ004", &CHttpCtrl::RecvChangeLang},
        {"CMDJ005", &CHttpCtrl::RecvChekcAchieve2, kAlwaysSucceeds},
        {"CMDL001", &CHttpCtrl::RecvCheckDailyReward, kAlwaysSucceeds},
        {"CMDL002", &CHttpCtrl::RecvGetDailyReward, kAlwaysSucceeds},
        {"CMDL003", &CHttpCtrl::RecvUpdateAchieve},
        {"CMDL004", &CHttpCtrl::RecvChekcAchieve, kAlwaysSucceeds},
        {"CMDL005", &CHttpCtrl::RecvGetAchieve, kAlwaysSucceeds},
    };
    return kRoutes;
}

// Compares whole names, so CMD3001 and CMD3001A are separate commands with separate handlers. The
// result points into the static table, stays valid for the rest of the run and is null for an
// unknown name.
const CHttpCtrl::Route* CHttpCtrl::FindRoute(std::string_view name) {
    const std::span<const Route> routes = Routes();
    const int row = IndexWhere(routes, [&](const Route& route) { return route.name == name; });
    return row >= 0 ? &routes[row] : nullptr;
}

// Gives the names in table order. The views refer to string literals, so they stay valid however
// long the caller keeps them.
std::vector<std::string_view> CHttpCtrl::AnsweredCommands() {
    std::vector<std::string_view> names;
    for (const Route& route : Routes()) names.push_back(route.name);
    return names;
}

void httpCallback(std::string_view answerText) {
    // Dereferenced without a test, so g_HttpCtrl must exist before the first answer can arrive.
    CHttpCtrl& http = *g_HttpCtrl;
    // Noted before the handler runs, because handlers may queue requests of their own, as
    // RecvCreateGuild does. The result is then reported for the request that this answer belongs
    // to, whatever has happened to the queue since.
    const int head = http.current;
    Json::Value answer;
    // The length is tested first, so an oversized answer is never parsed. The longest text
    // accepted is one character shorter than kAnswerBufferSize. An answer refused here leaves
    // recvBuf with its earlier text.
    if (answerText.size() >= kAnswerBufferSize || !ParseJsonObject(answerText, answer)) {
        http.OnResult(head, RC_BAD_JSON);
        return;
    }
    // Must come before the handler call: handlers such as RecvGetGuildInfo cut their data out of
    // this raw text and would otherwise read the previous answer.
    http.recvBuf = answerText;

    // The handler is chosen by the command in m_CurCmd and not by anything in the answer, so that
    // name must still be the one this answer replies to.
    const CHttpCtrl::Route* route = CHttpCtrl::FindRoute(m_CurCmd);
    // Without this return the handler call below would go through a null pointer.
    if (route == nullptr) {
        http.OnResult(head, RC_NO_HANDLER);
        return;
    }
    // The outer parentheses are required, since a call binds more tightly than the .* operator.
    const int result = (http.*route->handler)(answer);
    // The flag replaces only the reported code; the handler has run and its effects remain. A
    // refused CMD3006 is thus reported as RC_OK, while a refused CMD3005 keeps its code. The two
    // early exits above ignore the flag, so unreadable JSON counts as an error for flagged
    // commands too.
    http.OnResult(head, route->alwaysSucceeds ? RC_OK : result);
}
