/*
 * Runs the personal, guild and area raids through one set of helpers, with kRaidTable supplying
 * what differs between them. An accepted start goes through EnterRaid, which switches to the
 * battle; the result answer goes through ScoreRaid, which stores the count and score that the
 * server reports. Rankings pass from Rows through PlaceByRank and a reader function into
 * g_PvPRank, which the player ladder also uses, while guild members go to g_RaidPersonInfo.
 */
#include "server/Raids.h"

#include "core/Globals.h"
#include "core/Process.h"
#include "server/Battles.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"

DEFINE_GLOBAL(g_PersonRaidCount);
DEFINE_GLOBAL(g_GuildRaidCount);
DEFINE_GLOBAL(g_AreaRaidCount);
DEFINE_GLOBAL(g_PersonRaidScore);
DEFINE_GLOBAL(g_GuildRaidScore);
DEFINE_GLOBAL(g_AreaRaidScore);
DEFINE_GLOBAL(g_RaidPersonInfo);
DEFINE_GLOBAL(g_RaidPersonCnt);

namespace {

// count and score point at the globals themselves, so writing through a table entry changes them
// although the table is constexpr.
struct Raid {
    BattleType battle;
    const char* countKey;
    const char* scoreKey;
    int64_t* count;
    int64_t* score;
};

// By RaidKind.
constexpr std::array<Raid, kRaids> kRaidTable{{
    {BS_RAID_PERSONAL, "id_ct", "id_pt", &g_PersonRaidCount, &g_PersonRaidScore},
    {BS_RAID_GUILD, "gd_ct", "gd_pt", &g_GuildRaidCount, &g_GuildRaidScore},
    {BS_RAID_AREA, "fc_ct", "fc_pt", &g_AreaRaidCount, &g_AreaRaidScore},
}};

int EnterRaid(RaidKind raid, CHttpCtrl::Answer answer, int result) {
    // Cleared before the result is looked at, so a refused start ends the wait as well.
    g_EnterWait = 0;
    if (result != RC_OK) return result;
    RaidCount(raid) = CHttpCtrl::Convert_JsontoInt(answer, "raid_count");
    // The battle type is in place before the process changes to PS_BATTLE.
    g_BattleState = kRaidTable[raid].battle;
    SetProcess(PS_BATTLE);
    return RC_OK;
}

int ScoreRaid(RaidKind raid, CHttpCtrl::Answer answer, int result) {
    if (result != RC_OK) return result;
    RaidCount(raid) = CHttpCtrl::Convert_JsontoInt(answer, "raid_count");
    // Read as 64 bits, since Convert_JsontoInt would narrow the score. For RAID_GUILD the key is
    // gd_pt.
    RaidScore(raid) = CHttpCtrl::Convert_JsontoLong(answer, kRaidTable[raid].scoreKey);
    return RC_OK;
}

// Shared by ReadPlayer and the guild's member list; it does not touch level or forcesOrEmblem.
void ReadMember(const Row& row, _RANKDATA& rank) {
    rank.nick = row.Text("nick");
    rank.hero = row.Face("g2", "g1");
}

void ReadPlayer(const Row& row, _RANKDATA& rank) {
    ReadMember(row, rank);
    rank.level = row.Int("lv");
    rank.forcesOrEmblem = row.Int("forces");
}

void ReadGuild(const Row& row, _RANKDATA& rank) {
    rank.nick = row.Text("gd_nm");
    rank.hero = row.Face("g2", "g1");
    rank.level = row.Int("lv");
    // For a guild this field holds an emblem, not a faction, so code that reads g_PvPRank must
    // know which ranking was loaded.
    rank.forcesOrEmblem = ValidEmblem(row.Int("em_id"));
    rank.guildSeq = row.Int("gd_sq");
}

void ReadFaction(const Row& row, _RANKDATA& rank) { rank.forcesOrEmblem = row.Int("forces"); }

// Each row goes to the place of its rank; answers how many rows there are to show.
int32_t PlaceByRank(std::span<_RANKDATA> table, const std::vector<Row>& rows, void read(const Row&, _RANKDATA&)) {
    for (const Row& row : rows) {
        // A row for which Place finds no slot is skipped, yet it still counts in the returned
        // number.
        if (_RANKDATA* rank = row.Place(table, "ranking")) {
            rank->ranking = row.Int("ranking");
            rank->damage = row.Int("dmg");
            read(row, *rank);
        }
    }
    // With a table of 50, 70 rows give 50 and 12 rows give 12.
    return static_cast<int32_t>(std::min(rows.size(), table.size()));
}

void ShowRanking(const std::vector<Row>& rows, void read(const Row&, _RANKDATA&)) {
    g_PvpRankCnt = PlaceByRank(g_PvPRank, rows, read);
    PostMess(SM_RAID_RANKING);
}

}  // namespace

// raid is used as an index without a range check, so it must be below kRaids. The reference lets
// callers assign to the global.
int64_t& RaidCount(RaidKind raid) { return *kRaidTable[raid].count; }

int64_t& RaidScore(RaidKind raid) { return *kRaidTable[raid].score; }

void CHttpCtrl::SendGetRaidState() { Queue(UserCommand("CMDD001A")); }

int CHttpCtrl::RecvGetRaidSate(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    for (const Raid& raid : kRaidTable) {
        *raid.count = Convert_JsontoInt(answer, raid.countKey);
        *raid.score = Convert_JsontoLong(answer, raid.scoreKey);
    }
    return RC_OK;
}

// Takes its values from recvBuf, not from a parsed answer, and tests no result: without a raid
// object the loop does not run and the counters stay.
void CHttpCtrl::RecvGetRaidSate2() {
    for (const Row& row : Rows("raid", SCAN_FIRST_OBJECT)) {
        for (const Raid& raid : kRaidTable) {
            *raid.count = row.Int(raid.countKey);
            *raid.score = row.Long(raid.scoreKey);
        }
    }
}

void CHttpCtrl::SendStartRaid() { Queue(UserCommand("CMDD003A")); }
void CHttpCtrl::SendStartGuildRaid() { Queue(UserCommand("CMDD003B")); }
void CHttpCtrl::SendStartAreaRaid() { Queue(UserCommand("CMDD003C")); }

int CHttpCtrl::RecvStartRaid(Answer answer) { return EnterRaid(RAID_PERSONAL, answer, Result(answer)); }
int CHttpCtrl::RecvStartGuildRaid(Answer answer) { return EnterRaid(RAID_GUILD, answer, Result(answer)); }
int CHttpCtrl::RecvStartAreaRaid(Answer answer) { return EnterRaid(RAID_AREA, answer, Result(answer)); }

// The damage only travels to the server; the stored score changes when the answer arrives.
void CHttpCtrl::SendRaidResult(int damage) { Queue(UserCommand("CMDD004A").Add("damage", damage)); }
void CHttpCtrl::SendGuildRaidResult(int damage) { Queue(UserCommand("CMDD004B").Add("damage", damage)); }
void CHttpCtrl::SendAreaRaidResult(int damage) { Queue(UserCommand("CMDD004C").Add("damage", damage)); }

int CHttpCtrl::RecvRaidResult(Answer answer) { return ScoreRaid(RAID_PERSONAL, answer, Result(answer)); }
int CHttpCtrl::RecvGuildRaidResult(Answer answer) { return ScoreRaid(RAID_GUILD, answer, Result(answer)); }
int CHttpCtrl::RecvAreaRaidResult(Answer answer) { return ScoreRaid(RAID_AREA, answer, Result(answer)); }

void CHttpCtrl::SendGetRaidRank() { Queue(UserCommand("CMDD005A")); }
void CHttpCtrl::SendGetGuildRaidRank() { Queue(UserCommand("CMDD005B")); }
void CHttpCtrl::SendGetAreaRaidRank() { Queue(UserCommand("CMDD005C")); }

int CHttpCtrl::RecvGetRaidRank(Answer answer) {
    if (Result(answer) == RC_OK) ShowRanking(Rows("ranking", SCAN_ARRAY), ReadPlayer);
    return Result(answer);
}

int CHttpCtrl::RecvGetGuildRaidRank(Answer answer) {
    if (Result(answer) == RC_OK) ShowRanking(Rows("ranking", SCAN_ARRAY), ReadGuild);
    return Result(answer);
}

int CHttpCtrl::RecvGetAreaRaidRank(Answer answer) {
    if (Result(answer) == RC_OK) ShowRanking(Rows("ranking", SCAN_ARRAY), ReadFaction);
    return Result(answer);
}

void CHttpCtrl::SendGetGuildRaidState(int guildSeq) { Queue(UserCommand("CMDD006B").Add("guild_seq", guildSeq)); }
void CHttpCtrl::SendGetAreaRaidState(int faction) { Queue(UserCommand("CMDD006C").Add("forces", faction)); }

int CHttpCtrl::RecvGetGuildRaidState(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    // Members are placed by rank too, but in their own table, so a ranking in g_PvPRank stays.
    g_RaidPersonCnt = PlaceByRank(g_RaidPersonInfo, Rows("list", SCAN_ARRAY), ReadMember);
    PostMess(SM_RAID_MEMBERS);
    return RC_OK;
}
