#include "server/GuildContests.h"

#include "core/Globals.h"
#include "core/Process.h"
#include "server/Account.h"
#include "server/Battles.h"
#include "server/Command.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"

DEFINE_GLOBAL(g_GuildWarInfo);
DEFINE_GLOBAL(g_GuildWarReward);
DEFINE_GLOBAL(g_GuildWarPerson);
DEFINE_GLOBAL(g_GuildWarStateCnt);
DEFINE_GLOBAL(g_SelectraidKey);
DEFINE_GLOBAL(g_GuileBattleInfo);
DEFINE_GLOBAL(g_GuildBattleSelectSlot, -1);

namespace {

_GUILDWARDATA ReadBossRaid(const Row& row) {
    return {.bossIndex = g_UnitInfo->Unit(row.Int("boss_index")).code,
            .raidCount = row.Int("raid_count"),
            .totalHp = row.Int("total_hp"),
            .bossHp = row.Int("boss_hp"),
            .rewardSeq = row.Int("reward_seq"),
            .raidSeq = row.Int("raid_seq"),
            .completed = row.Int("completed"),
            .level = row.Int("level")};
}

void ReadBoard(GuildBattleBoard& board, const std::vector<Row>& rows) {
    board.count = FillTable(board.hero, rows, [](const Row& row) { return row.Face(); });
    FillTable(board.status, rows, [](const Row& row) { return row.Int("status"); });
    FillTable(board.userSeq, rows, [](const Row& row) { return row.Int("user_seq"); });
}

}  // namespace

void CHttpCtrl::SendGetRaidList(int guildSeq) {
    Queue(Command("CMDD001").Add("guild_seq", guildSeq).Add("user_seq", g_UserCode));
}

int CHttpCtrl::RecvGetRaidList(Answer answer) {
    if (Result(answer) == RC_ALT3) {
        PostMess(SM_GUILD_RAIDS_NONE);
        return RC_OK;
    }
    if (Result(answer) != RC_OK) return Result(answer);
    ReplaceTable(g_GuildWarInfo, Rows("raids", SCAN_ARRAY), ReadBossRaid);
    PostMess(SM_GUILD_RAIDS);
    return RC_OK;
}

void CHttpCtrl::SendGetRaidReward(int rewardSeq) { Queue(Command("CMDD002").Add("reward_seq", rewardSeq)); }

int CHttpCtrl::RecvGetRaidReward(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    const Row reward = FirstRow("reward");
    g_GuildWarReward[0].rewardIndex = reward.Int("reward_index");
    g_GuildWarReward[0].quantity = reward.Int("quantity");
    return RC_OK;
}

void CHttpCtrl::SendStartRaid(int guildSeq, int raidSeq) {
    Queue(UserCommand("CMDD003").Add("guild_seq", guildSeq).Add("raid_seq", raidSeq));
}

void CHttpCtrl::SendRaidResult(int guildSeq, int raidSeq, int damage) {
    Queue(UserCommand("CMDD004").Add("guild_seq", guildSeq).Add("raid_seq", raidSeq).Add("damage", damage));
}

void CHttpCtrl::SendRaidRank(int guildSeq, int raidSeq) {
    Queue(Command("CMDD005").Add("guild_seq", guildSeq).Add("raid_seq", raidSeq));
}

int CHttpCtrl::RecvRaidRank(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    g_GuildWarStateCnt[0] = FillTable(g_GuildWarPerson, Rows("members", SCAN_ARRAY), [](const Row& row) {
        return _WARPERSONDATA{row.Face(), row.Int("damage"), row.Text("nick_name")};
    });
    PostMess(SM_GUILD_RAID_RANK);
    return RC_OK;
}

void CHttpCtrl::SendGuildBattleList(int guildSeq) { Queue(UserCommand("CMDE002").Add("guild_seq", guildSeq)); }

int CHttpCtrl::RecvGuildBattleList(Answer answer) {
    if (Result(answer) != RC_OK) return RecvResultOrAlt2(answer);
    _GUILDBATTLEDATA& battle = g_GuileBattleInfo;
    battle.myLeft = Convert_JsontoInt(answer, "myguild_left");
    battle.opponentLeft = Convert_JsontoInt(answer, "opponent_left");
    battle.myEmblem = ValidEmblem(Convert_JsontoInt(answer, "myguild_emblem"));
    battle.opponentEmblem = ValidEmblem(Convert_JsontoInt(answer, "opponent_emblem"));
    battle.opponentGuildSeq = Convert_JsontoInt(answer, "opponent_guild");
    battle.myName = Convert_JsontoChar(answer, "myguild_name");
    battle.opponentName = Convert_JsontoChar(answer, "opponent_name");
    ReadBoard(battle.myGuild, Rows("my_guild", SCAN_ARRAY));
    ReadBoard(battle.opponent, Rows("opponent", SCAN_ARRAY));
    return RC_OK;
}

void CHttpCtrl::SendCheckGuildBattle(int userSeq) { Queue(Command("CMDE003").Add("user_seq", userSeq)); }

int CHttpCtrl::RecvCheckGuildBattle(Answer answer) {
    GuildBattleBoard& opponent = g_GuileBattleInfo.opponent;
    const int cell = g_GuildBattleSelectSlot;
    if (Result(answer) != RC_OK || !HasIndex(opponent.status, cell)) return Result(answer);
    if (const int status = Convert_JsontoInt(answer, "status"); status != 0) {
        opponent.status[cell] = status;
        return RC_OK;
    }
    g_BattleState = BS_GUILD;
    g_BattleIdx = cell;
    SendGetDetailPartyInfo(DECK_GUILD_BATTLE, opponent.userSeq[cell]);
    return RC_OK;
}

void CHttpCtrl::SendStartGuildBattle(int opponentGuild, int opponent) {
    Queue(UserCommand("CMDE004")
              .Add("guild_seq", g_GuildSeq)
              .Add("opponent", opponent)
              .Add("opponent_guild", opponentGuild));
}

void CHttpCtrl::SendEndGuildBattle(int userSeq, int outcome) {
    Queue(Command("CMDE005").Add("user_seq", userSeq).Add("outcome", outcome));
}

void CHttpCtrl::SendBattleUserState(int fightable) { Queue(UserCommand("CMDE006").Add("fightable", fightable)); }
