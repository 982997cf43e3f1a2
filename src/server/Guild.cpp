/*
 * Keeps the player's guild, its members and applicants, and the guilds found by recommendation or
 * search, in globals filled from the server's replies. Some replies start further requests:
 * creating a guild sends its introduction and loads the members, and a saved change to the
 * treasury reloads the guild. Refusals that the player should understand become a notice or a
 * message and are then returned as RC_OK, while other codes are passed on unchanged.
 */
#include "server/Guild.h"

#include "core/Globals.h"
#include "core/Process.h"
#include "frames/login_t.h"
#include "server/Account.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"
#include "toolkit/Notices.h"

DEFINE_GLOBAL(g_GuildSeq);
DEFINE_GLOBAL(g_GuildLv);
// Starts at 1; RecvGetGuildPersonList sets it from the player's own row.
DEFINE_GLOBAL(g_bGuildMaster, 1);
DEFINE_GLOBAL(g_GuildIdx, -1);
DEFINE_GLOBAL(g_strGuildName);
DEFINE_GLOBAL(g_StrNotice);
DEFINE_GLOBAL(g_GuildGold);
DEFINE_GLOBAL(g_GuildFood);
DEFINE_GLOBAL(g_GuildLumber);
DEFINE_GLOBAL(g_GuildStone);
DEFINE_GLOBAL(g_GuildPerson);
DEFINE_GLOBAL(g_GuildPerSonCnt);
DEFINE_GLOBAL(g_GuildWaitPerson);
DEFINE_GLOBAL(g_GuildRegistCnt);
DEFINE_GLOBAL(g_GuildInfo);
DEFINE_GLOBAL(g_GuildInfoCnt);
DEFINE_GLOBAL(g_SearchGuild);
DEFINE_GLOBAL(g_SearchGuildCnt);

namespace {

// Marks the argument of SendGuildPersonControl that is not in use. A 0 there would count as a user
// and be sent.
constexpr int kNobody = -1;

Command GuildCommand(std::string_view name, int guildSeq) { return Command(name).Add("guild_seq", guildSeq); }

// The key of the name is a parameter because recommendations call it "name" and the other replies
// "guild_name".
_GUILDDATA ReadGuild(const Row& row, std::string_view nameKey) {
    return {.name = row.Text(nameKey),
            .members = std::clamp(row.Int("members"), 0, kMaxGuildMembers),
            .level = row.Int("level"),
            .emblemIndex = ValidEmblem(row.Int("emblem_index")),
            .guildSeq = row.Int("guild_seq")};
}

_GUILDPERSONDATA ReadMember(const Row& row) {
    return {.hero = row.Face(),
            .userName = row.Text("user_name"),
            .buildingLevel = row.Int("building_level"),
            .win = row.Int("win"),
            .lastLogin = row.Text("last_login"),
            .userSeq = row.Int("user_seq")};
}

_GUILDWAITDATA ReadApplicant(const Row& row) {
    // These values are matched by position, so their order must follow the fields of
    // _GUILDWAITDATA.
    return {row.Face(), row.Text("user_name"), row.Int("building_level"), row.Int("user_seq")};
}

void ShowGuildFull() {
    ShowTextPopup(PK_NOTICE, "Notice",
                  Localized("Number of guild members reaches its maximum. <R>Please apply other guild",
                            "길드원이 최대치입니다.<R>다른 길드에 요청해주세요"));
}

void ShowMasterMustHandOver() {
    ShowTextPopup(PK_NOTICE, "Notice",
                  Localized("You're a guild master. <R>You need to delegate your guild master postion first.",
                            "길드 마스터십니다.<R>위임 먼저 해주셔야 합니다."));
}

}  // namespace

void CHttpCtrl::SendRecommandGuild() { Queue(Command("CMDC001")); }

int CHttpCtrl::RecvRecommandGuild(Answer answer) {
    // The row limit is the size of the table itself, so the split yields no more guilds than fit.
    g_GuildInfoCnt = ReplaceTable(g_GuildInfo, SplitRows(recvBuf, "guildlist", g_GuildInfo.size()),
                                  [](const Row& row) { return ReadGuild(row, "name"); });
    return Result(answer);
}

void CHttpCtrl::SendGetGuildInfo(int guildSeq) { Queue(GuildCommand("CMDC002", guildSeq)); }

int CHttpCtrl::RecvGetGuildInfo(Answer answer) {
    // Leaving here on a refusal keeps the guild data already loaded.
    if (Result(answer) != RC_OK) return Result(answer);
    const Row row = CutObject(recvBuf, "guild");
    const _GUILDDATA guild = ReadGuild(row, "guild_name");
    g_GuildIdx = guild.emblemIndex;
    g_GuildLv = guild.level;
    // RecvGetGuildPersonList writes the same count, taken from the rows it stores.
    g_GuildPerSonCnt = guild.members;
    g_strGuildName = guild.name;
    g_GuildGold = row.Int("gold");
    g_GuildFood = row.Int("food");
    g_GuildLumber = row.Int("lumber");
    g_GuildStone = row.Int("stone");
    g_StrNotice = row.Text("intro");
    return RC_OK;
}

void CHttpCtrl::SendResearchGuildName(std::string_view name) { Queue(Command("CMDC003").AddText("guild_name", name)); }

int CHttpCtrl::RecvResearchGuildName(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    g_SearchGuild = ReadGuild(FirstRow("guild"), "guild_name");
    // Level 0 stands for no guild found, so the count is 0 or 1.
    g_SearchGuildCnt = g_SearchGuild.level != 0 ? 1 : 0;
    return RC_OK;
}

void CHttpCtrl::SendCreateGuild(std::string_view name, int master, int emblem, int level) {
    Command command = Command("CMDC004").AddText("guild_name", name);
    Queue(command.Add("guild_master", master).Add("emblem_index", emblem).Add("level", level));
}

int CHttpCtrl::RecvCreateGuild(Answer answer) {
    if (Result(answer) == RC_ALT2) {
        ShowNotice({SPR_LOGIN_T, login_t::kNameTaken});
        // The name being taken has been shown to the player, so it is not reported as a failure.
        return RC_OK;
    }
    if (Result(answer) != RC_OK) return Result(answer);
    PostMess(SM_GUILD_CREATED);
    // Must be set before the two requests below, which name the guild by it.
    g_GuildSeq = Convert_JsontoInt(answer, "guild_seq");
    SendGuildNoti(g_GuildSeq, g_StrNotice);
    SendGetGuildPersonList(g_GuildSeq);
    return RC_OK;
}

// A level-up takes all four resources from the treasury; a donation gives one.
void CHttpCtrl::SendSaveGuildInfo(int guildSeq, int levelUp, int gold, int lumber, int food, int stone) {
    Command command = GuildCommand("CMDC005", guildSeq);
    // levelUp is only a flag: a value of 3 also sends level=1.
    if (levelUp > 0) {
        return Queue(
            command.Add("level", 1).Add("gold", gold).Add("lumber", lumber).Add("food", food).Add("stone", stone));
    }
    // A donation sends only the first positive amount in the order stone, food, lumber, gold. With
    // stone 5 and gold 10, only the stone goes out; with nothing positive, no request is made.
    if (stone > 0) return Queue(command.Add("stone", stone));
    if (food > 0) return Queue(command.Add("food", food));
    if (lumber > 0) return Queue(command.Add("lumber", lumber));
    if (gold > 0) Queue(command.Add("gold", gold));
}

int CHttpCtrl::RecvSaveGuildInfo(Answer answer) {
    // The reply is not used for the new amounts; the guild is loaded again instead.
    if (Result(answer) == RC_OK) SendGetGuildInfo(g_GuildSeq);
    return Result(answer);
}

void CHttpCtrl::SendGetGuildPersonList(int guildSeq) { Queue(GuildCommand("CMDC006", guildSeq)); }

int CHttpCtrl::RecvGetGuildPersonList(Answer answer) {
    if (Result(answer) == RC_OK) {
        const std::vector<Row> rows = Rows("members", SCAN_ARRAY, kMaxGuildMembers);
        g_GuildPerSonCnt = ReplaceTable(g_GuildPerson, rows, ReadMember);
        for (const Row& row : rows) {
            // Only the player's own row decides this. If the list has no such row, the earlier
            // value stays.
            if (row.Int("user_seq") == g_UserCode) g_bGuildMaster = row.Int("guild_master") == 1 ? 1 : 0;
        }
    }
    // Posted after a refusal too, with the member table unchanged.
    PostMess(SM_GUILD_MEMBERS);
    return Result(answer);
}

void CHttpCtrl::SendGuildPersonControl(int guildSeq, int successor, int expelled) {
    // The successor comes first: if both arguments name someone, nobody is expelled. If neither
    // does, nothing is sent.
    if (successor != kNobody) return Queue(GuildCommand("CMDC007", guildSeq).Add("succeed", successor));
    if (expelled != kNobody) Queue(GuildCommand("CMDC007", guildSeq).Add("expel", expelled));
}

void CHttpCtrl::SendGetRequestGuilPersonList(int guildSeq) { Queue(GuildCommand("CMDC008", guildSeq)); }

int CHttpCtrl::RecvGetRequestGuilPersonList(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    g_GuildRegistCnt = ReplaceTable(g_GuildWaitPerson, SplitRows(recvBuf, "members", kMaxGuildMembers), ReadApplicant);
    return RC_OK;
}

void CHttpCtrl::SendAccptGuildPerson(int guildSeq, int userSeq, int verdict) {
    Queue(GuildCommand("CMDC009", guildSeq).Add("user_seq", userSeq).Add("member_status", verdict));
}

int CHttpCtrl::RecvAccptGuildPerson(Answer answer) {
    // RC_ALT3 means here that the guild is full. Any other code goes back as it came.
    if (Result(answer) != RC_ALT3) return Result(answer);
    ShowGuildFull();
    return RC_OK;
}

void CHttpCtrl::SendGuildResouceHelpInfo(int guildSeq) { Queue(GuildCommand("CMDC010", guildSeq)); }

void CHttpCtrl::SendGuildRequestIn(int guildSeq, int leave) {
    Command command = GuildCommand("CMDC011", guildSeq).Add("user_seq", g_UserCode);
    // One command serves both to join and to leave; only the added exit=1 tells them apart.
    Queue(leave != 0 ? command.Add("exit", 1) : command);
}

int CHttpCtrl::RecvGuildRequestIn(Answer answer) {
    // The listed codes are dealt with here and end as RC_OK, while the default returns the rest,
    // RC_OK among them. The meaning of a code depends on the command: RC_ALT3 reports here that
    // the player has left, not that the guild is full.
    switch (const int result = Result(answer)) {
        case RC_ALT2: break;  // already asked
        case RC_ALT3: PostMess(SM_GUILD_LEFT); break;
        case RC_ALT4: ShowMasterMustHandOver(); break;
        case RC_ALT5: ShowGuildFull(); break;
        default: return result;
    }
    return RC_OK;
}

void CHttpCtrl::SendGuildNoti(int guildSeq, FixedText<200>& introduction) {
    // The default is written into the caller's own text, which is why the parameter is not const.
    // After RecvCreateGuild, an empty g_StrNotice therefore holds "Welcome!" as well.
    if (introduction.empty()) introduction = "Welcome!";
    Queue(GuildCommand("CMDC012", guildSeq).AddText("intro", introduction));
}

int CHttpCtrl::RecvGuildNoti(Answer answer) {
    // Posted only on success, unlike the message after the member list.
    if (Result(answer) == RC_OK) PostMess(SM_GUILD_NOTICE_SAVED);
    return Result(answer);
}
