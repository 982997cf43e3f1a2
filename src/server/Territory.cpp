/*
 * Sends the requests of the war over the areas and stores their answers in the globals below. Each
 * Send method queues one command, and the Recv method of the same name reads its answer. A result
 * that counts as a failure is handed back before any of these globals changes. A match fills
 * g_PvPRival[0] and announces it with SM_AREA_RIVAL.
 */
#include "server/Territory.h"

#include "core/FileManager.h"
#include "core/Globals.h"
#include "core/Process.h"
#include "server/Battles.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Pvp.h"
#include "server/Rows.h"

DEFINE_GLOBAL(g_PowerGameScore);
DEFINE_GLOBAL(g_PowerGameWinner);
DEFINE_GLOBAL(g_PowerCurPoint);
DEFINE_GLOBAL(g_PowerGameRank);
DEFINE_GLOBAL(g_PowerGameRankCnt);
DEFINE_GLOBAL(g_PowerGameRate);
DEFINE_GLOBAL(g_PowerCityRank);
DEFINE_GLOBAL(g_PowerCityCnt);

namespace {

constexpr size_t kCityRanksShown = 3;

// Keeps the order of the keys. FigureOf does the exchange when a figure is read: for faction 2 it
// takes place 2, which is force_three. Sorting here as well would exchange them twice.
FactionFigures ReadFactions(CHttpCtrl::Answer answer) {
    return {CHttpCtrl::Convert_JsontoInt(answer, "force_one"), CHttpCtrl::Convert_JsontoInt(answer, "force_two"),
            CHttpCtrl::Convert_JsontoInt(answer, "force_three")};
}

int32_t FactionOf(const Row& row) {
    const int32_t faction = row.Int("forces");
    return InRange(faction, 1, kFactions) ? faction : 0;
}

}  // namespace

void CHttpCtrl::SendGetPowerGameInfo() { Queue(UserCommand("CMD9001")); }

int CHttpCtrl::RecvGetPowerGameInfo(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    g_PowerGameScore = ReadFactions(answer);
    g_PowerCurPoint = {};
    for (const Row& row : Rows("status", SCAN_ARRAY, kAreas)) {
        const int area = row.Int("city_index");
        // Areas count from 1, so area 18 lands in place 17. A row without the key reads as 0 and
        // is skipped.
        if (!InRange(area, 1, kAreas)) continue;
        g_PowerGameWinner[area - 1] = FactionOf(row);
        g_PowerCurPoint[area - 1] = {row.Int("f1"), row.Int("f2"), row.Int("f3")};
    }
    return RC_OK;
}

void CHttpCtrl::SendPowerGameWin(int battleType, int area) {
    Queue(UserCommand("CMD9002").Add("battle_type", battleType).Add("forces", g_UserForces).Add("city", area));
}

void CHttpCtrl::SendPowerGameRank(int faction) { Queue(Command("CMD9003").Add("forces", faction)); }

int CHttpCtrl::RecvPowerGameRank(Answer answer) {
    if (Result(answer) == RC_ALT2) {  // nobody has won yet
        // Only the count is reset; the old entries stay in the table, so readers have to go by the
        // count.
        g_PowerGameRankCnt = 0;
        return RC_OK;
    }
    if (Result(answer) != RC_OK) return Result(answer);
    const std::vector<Row> rows = Rows("ranking", SCAN_ARRAY, g_PowerGameRank.size());
    g_PowerGameRankCnt = static_cast<int32_t>(rows.size());
    g_PowerGameRank = {};
    for (const Row& row : rows) {
        // The rank in the row decides the place, not the order of the rows: rank 3 goes to index
        // 2. A rank outside the table is dropped.
        if (auto* rank = row.Place(g_PowerGameRank, "rank"))
            *rank = {row.Face(), row.Int("win"), row.Text("nick_name")};
    }
    return RC_OK;
}

void CHttpCtrl::SendPowerGameAreaInfo(int area) {
    // Cleared on sending, so that the rates of the area chosen before are not shown while the
    // answer is on its way.
    g_PowerGameRate = {};
    Queue(Command("CMD9004").Add("city", area));
}

int CHttpCtrl::RecvPowerGameAreaInfo(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    g_PowerGameRate = ReadFactions(answer);
    const std::vector<Row> rows = Rows("city_ranking", SCAN_ARRAY);
    // The table has ten places and ranks 4 to 10 are stored as well, but the count stops at three.
    g_PowerCityCnt = static_cast<int32_t>(std::min(rows.size(), kCityRanksShown));
    g_PowerCityRank = {};
    for (const Row& row : rows) {
        if (auto* rank = row.Place(g_PowerCityRank, "rank"))
            *rank = {row.Text("nick_name"), row.Int("win"), FactionOf(row)};
    }
    return RC_OK;
}

void CHttpCtrl::SendPowerGameMatch(int area) {
    const Command command = UserCommand("CMD9005").Add("city", area);
    Queue(command);
    g_FileManager->SaveLog(command.Url());
}

int CHttpCtrl::RecvPowerGameMatch(Answer answer) {
    g_FileManager->SaveLog(recvBuf);
    // Counts as success, but no message is posted and the rival keeps its former values.
    if (Result(answer) == RC_ALT3) return RC_OK;  // no opponent
    if (Result(answer) != RC_OK) return Result(answer);
    g_AreaKey = Convert_JsontoInt(answer, "fb_lt");
    _RIVALDATA& rival = g_PvPRival[0];
    for (const Row& row : Rows("opponent", SCAN_ALL_OBJECTS)) {
        rival.userSeq = row.Int("user_seq");
        rival.hero = row.Face();
        // For an area battle this field carries the rival's faction, 0 when it is unknown, and not
        // a score.
        rival.score = FactionOf(row);
        rival.buildingLevel = row.Int("building_level");
        rival.nick = row.Text("nick_name");
    }
    // Posted last, so that whoever handles it finds the rival and g_AreaKey filled in.
    PostMess(SM_AREA_RIVAL);
    return RC_OK;
}
