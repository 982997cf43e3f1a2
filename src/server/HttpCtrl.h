#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "core/Text.h"

namespace Json {
class Value;
}
namespace platform {
struct HttpResponse;
}
class Command;
class Row;

enum QueueState { QS_QUEUED = 0, QS_SENT = 1, QS_DONE = 2 };

// What a refused request does.
enum QueueMode {
    QM_RETRY = 0,   // asks the player to try again
    QM_ALWAYS = 1,  // counts as done
    QM_DROP = 2,    // empties the queue
};

enum ResultCode {
    RC_NO_HANDLER = -1,
    RC_OK = 1,
    RC_ALT2 = 2,  // 2 to 5 mean something else for each command
    RC_ALT3 = 3,
    RC_ALT4 = 4,
    RC_ALT5 = 5,
    RC_DUP_LOGIN = 101,
    RC_BLOCKED = 103,
    RC_NO_EMAIL = 104,
    RC_LOGIN_REFUSED = 105,
    RC_BAD_JSON = 1779,
    RC_NO_RESULT = 9000,
};

// What MakeJsonBuffer cuts out after a member's name.
enum ScanMode { SCAN_ARRAY = 1, SCAN_ALL_OBJECTS = -1, SCAN_FIRST_OBJECT = -2 };

inline constexpr size_t kMaxUrlLength = 1023;
inline constexpr size_t kAnswerBufferSize = 40960;

struct QueueEntry {
    struct Pair {
        FixedText<50> key;
        FixedText<200> value;
    };

    FixedText<20> cmd;
    std::array<Pair, 20> pairs;
    FixedText<kMaxUrlLength + 1> url;
    int32_t nKey = 0;  // pairs in use
    int32_t state = QS_QUEUED;
    int32_t mode = QM_RETRY;
};

// The game server's client. A Send operation appends a request to the queue; requests go out one at a time, in order,
// and each answer's Recv operation writes it into the game's state.
class CHttpCtrl {
public:
    using Answer = const Json::Value&;
    using Callback = void (*)(std::string_view answerText);
    using Texts = std::span<const std::string>;

    static CHttpCtrl* getInstance();
    void releaseInstance() {}

    // The queue (HttpCtrl.cpp). An append that does not fit is refused whole.
    int Process();  // one step
    void Draw() const;
    int GetNetState() const { return count; }  // 0 when idle
    int reSendPacket();
    void InitPacket();
    void SetShow(int newShow) { show = newShow; }
    int Insert(std::string_view name, std::string_view url, int mode);
    int Insert(std::string_view name, Texts keys, Texts values);
    void SendControlMessage(int number);  // comes back as SM_LOCAL, in its turn
    int OnResult(int index, int result);
    // The commands whose answers the dispatcher hands on, in the order of its table.
    static std::vector<std::string_view> AnsweredCommands();

    // The transfer
    void MakeHeader(std::string_view /*unused*/) { headers.clear(); }
    void setRequestHeader(std::string_view name, std::string_view value);
    void MakeHttpPacket(int index);
    void MakeHttpPacket(std::string_view name, Texts keys, Texts values, Callback callback);
    void postHttpConnection(std::string_view url, std::string_view data, Callback callback);
    void onHttpRequestCompleted(const platform::HttpResponse& response, Callback callback);

    // Reading and writing JSON (JsonText.cpp). The server sends every value as a string.
    static int32_t Convert_JsontoInt(Answer answer, const char* key, const char* fallback = "0");
    static int64_t Convert_JsontoLong(Answer answer, const char* key, const char* fallback = "0");
    static FixedText<1000> Convert_JsontoChar(Answer answer, const char* key, const char* fallback = "");
    // Cuts a member's rows out of recvBuf into arrayBuf, and answers how many of `spans` it filled.
    int MakeJsonBuffer(std::string_view name, int length, int mode, std::span<Point> spans);
    // Copies the first value of that key, unterminated, and answers the key's position; 0 when there is none.
    static int ParseFromString(std::span<char> out, std::string_view text, std::string_view key);
    static std::string urlencode(std::string_view text);
    static std::string MakeJson(Texts keys, Texts values);

    // Start-up and accounts (Account.cpp)
    void SendCheckVersion();
    void SendCheckNotice();
    void SendCheckNotice2();
    void SendRegist(std::string_view nickname);
    void SendRegist2(std::string_view nickname, std::string_view email, std::string_view password);
    void SendLogin(bool ownAccount);
    void SendLogin2(std::string_view email, std::string_view password);
    void SendCheckRegist(std::string_view loginKey);
    void SendCheckNick(std::string_view nickname);
    void SendCheckTutorial();
    void SendUpdateTutorial(int page);
    void SendUpdateTeam(int faction);
    void SendChangeLang();
    void SendGetMainInfo();
    void SendUpdateMainInfo(int level, int faction, int heroCapacity, int itemCapacity);

    // Resources, as signed changes (Balances.cpp)
    void SendGetResourceInfo();
    void SendUpdateResoruce(int resource, int change);
    void SendResouceAll(int gold, int lumber, int food, int gem, int stone);
    void SendResouceAll2(int gold, int lumber, int food, int gem, int stone, int catchUp);

    // Buildings and research (Base.cpp)
    void SendGetBuildInfo();
    void SendUpdateBuildInfo(int seq, int kind, int x, int y, int level, int workerSeq);
    void SendDestroyBuild(int seq);
    void SendGetBuildLevel();
    void SendUpdateBuild(int slot, int level, int started);
    void SendGetResarchState();
    void SendUpdateResarchState(int row, int effect, int level);

    // Heroes and items (Collection.cpp). A `hero` or an `item` is an index into the collection.
    void SendGetUserList();
    void SendGetUserList2();
    void SendInsertHero(int hero);
    void SendInsertHero(int seq, int unitCode, int level, int saleLock, int extraUpgrade, int rebirth, int item1,
                        int item2, int item3, int item4, int item5, int item6);
    void SendDeleteHero(int seq);
    void SendDeleteUnitList(const int* seqs, int seqCount);
    void SendSummon(const int* unitCodes, const int* seqs, int heroCount, int paidWithDiamonds);
    void SendGetSummonPoint();
    void SendGetSummonReward();
    void SendHeroCombine(int stackSeq, int stackLeft, int heroSeq, int newUnitCode, int consumedSeq, int gemChange);
    void SendGetItemList();
    void SendInsertItem(int seq, int code, int level, int combine, int quantity);
    void SendInsertItem(int item);
    void SendInsertItem2(int item);
    void SendInsertItemList(const int* items, int itemCount);
    void SendDeleteItem(int seq);
    void SendDeleteItemList(const int* seqs, int seqCount);

    // Parties and other decks (Decks.cpp)
    void SendGetPartyList(int kind);
    void SendGetPartyListAll();
    void SendUpdatePartyList(int kind, int value1, int value2, int value3, int value4, int value5, int value6);
    void UpdateMainParty();
    void UpdateFastParty();
    void UpdateMainHero();
    void SendUpdatePvpParty();
    void SendUpdateRaidParty(int raid);
    void UpDateDetailParty(int kind, int hero1, int hero2, int hero3, int hero4, int hero5, int hero6);
    void SendUpdateDetailParytyInfo(int kind, int unitCode, int slot, int level, int faction, int skill, int atk,
                                    int def, int critical, int guard, int spd, int resist, int hp, int directAtk,
                                    int intelligence, int avoid);
    void SendGetDetailPartyInfo(int kind, int userSeq);

    // Battles, entry keys and side dungeons (Battles.cpp)
    void SendCheckBattle(int battleType);
    void SendStartBattle(int battleType, int stage, int difficulty);
    void SendEndBattle(int battleSeq, int battleKind);
    void SendGetKeyState();
    void SendBuyKey(int keyType);
    void SendGetDuengenKey();
    void SendUseDuengenKey(int dungeonType);
    void SendGetHeroDuengState();
    void SendUpdateHeroDuengState(int heroNumber, int fragments);
    void SendHeroDuengStart(int entryNumber);
    void SendGetKeyInfo();

    // The ladder (Pvp.cpp)
    void SendPvpState();
    void SendPvpMatch2(int userSeq);
    void SendPvpStart(int opponentSeq);
    void SendPvpResult2(int outcome);
    void SendPVPHistory();
    void SendPvpRank();
    void SendPvpMatch(int userSeq);
    void SendPvpResult(int outcome);
    void SendPvpReward();
    void SendPvpUserState();

    // The personal, guild and area raids (Raids.cpp)
    void SendGetRaidState();
    void SendStartRaid();
    void SendStartGuildRaid();
    void SendStartAreaRaid();
    void SendRaidResult(int damage);
    void SendGuildRaidResult(int damage);
    void SendAreaRaidResult(int damage);
    void SendGetRaidRank();
    void SendGetGuildRaidRank();
    void SendGetAreaRaidRank();
    void SendGetGuildRaidState(int guildSeq);
    void SendGetAreaRaidState(int faction);

    // The territory war (Territory.cpp)
    void SendGetPowerGameInfo();
    void SendPowerGameWin(int battleType, int area);
    void SendPowerGameRank(int faction);
    void SendPowerGameAreaInfo(int area);
    void SendPowerGameMatch(int area);

    // Guilds (Guild.cpp)
    void SendRecommandGuild();
    void SendGetGuildInfo(int guildSeq);
    void SendResearchGuildName(std::string_view name);
    void SendCreateGuild(std::string_view name, int master, int emblem, int level);
    void SendSaveGuildInfo(int guildSeq, int levelUp, int gold, int lumber, int food, int stone);
    void SendGetGuildPersonList(int guildSeq);
    void SendGuildPersonControl(int guildSeq, int successor, int expelled);
    void SendGetRequestGuilPersonList(int guildSeq);
    void SendAccptGuildPerson(int guildSeq, int userSeq, int verdict);
    void SendGuildResouceHelpInfo(int guildSeq);
    void SendGuildRequestIn(int guildSeq, int leave);
    void SendGuildNoti(int guildSeq, FixedText<200>& introduction);  // an empty one becomes a welcome

    // Guild boss raids and guild battles (GuildContests.cpp)
    void SendGetRaidList(int guildSeq);
    void SendGetRaidReward(int rewardSeq);
    void SendStartRaid(int guildSeq, int raidSeq);
    void SendRaidResult(int guildSeq, int raidSeq, int damage);
    void SendRaidRank(int guildSeq, int raidSeq);
    void SendGuildBattleList(int guildSeq);
    void SendCheckGuildBattle(int userSeq);
    void SendStartGuildBattle(int opponentGuild, int opponent);
    void SendEndGuildBattle(int userSeq, int outcome);
    void SendBattleUserState(int fightable);

    // Friends and their campaigns (Friends.cpp)
    void SendGetFriendList();
    void SendFriendRecommand();
    void SendRequestFrind(int friendSeq);
    void SendRequestFrindName(std::string_view nickname);
    void SendRequestFrindList();
    void SendAppectFrind(int friendSeq);
    void SendDenyFrind(int friendSeq);
    void SendDeleteFrind(int friendSeq);
    void SendFriendHelp(int friendSeq, int resource, int amount);
    void SendFriendAccHelp(int friendSeq, int resourceItem, int amount);
    void SendGetCampaignList();
    void SendFriendCampaignInfo(int userSeq);
    void SendCampaignInfo(int campaignSeq);
    void SendCampaignResult(int campaignSeq, int kills);
    void SendGetCampaignReward(int campaignSeq);

    // Mail (Mail.cpp)
    void SendGetMailList();
    void SendSendMail(int recipient, int mailType, std::string_view title, std::string_view contents, int rewardItem,
                      int unused1, int unused2, int amount);
    void SendMailConfirm(int mailSeq);
    void SendDeleteMail(int mailSeq);

    // The daily reward and the missions (Missions.cpp)
    void SendCheckDailyReward();
    void SendGetDailyReward();
    void SetAchieve(int code, int progress);  // only for a mission of the day
    void SendUpdateAchieve(int code, int progress);
    void SendCheckAchieve();
    void SendCheckAchieve2();
    void SendGetAchieve(int code);
    bool IsClaimingAchieve() const;  // such a request waits for its answer

    // Chat, which travels over its own socket (Chat.cpp)
    void SendRegistInfo();
    int RecvRegistInfo(int /*type*/, std::string_view /*text*/) { return 1; }
    void SendChatting(int tab, std::string_view text);
    int RecvChatting(int type, std::string_view text);
    void InsertChatting(std::string_view nick, int face, std::string_view message, std::string_view time);

    int32_t count = 0;    // entries appended since the queue was last empty
    int32_t current = 0;  // the head
    std::array<QueueEntry, 200> entries;
    int32_t show = 1;
    FixedText<kAnswerBufferSize> recvBuf;  // the last answer
    uint8_t silent = 0;                    // only background reports are pending: no overlay, and touches pass
    std::vector<std::string> headers;
    std::string responseText;
    FixedText<16> tag;  // of the last request
    FixedText<kAnswerBufferSize> arrayBuf;
    int64_t sendTime = 0;

private:
    friend void httpCallback(std::string_view answerText);
    struct Route;

    static std::span<const Route> Routes();
    static const Route* FindRoute(std::string_view name);
    QueueEntry* Append(std::string_view name);
    void Queue(const Command& command, QueueMode mode = QM_RETRY);
    void Advance();
    void QueueSeqList(std::string_view name, std::string_view key, const int* seqs, int seqCount);
    // A number in the query of the request being answered.
    int SentNumber(std::string_view key) const;
    // At most `limit` rows of a member of the answer. A row that lacks a key borrows it from a later one.
    std::vector<Row> Rows(std::string_view name, ScanMode mode, size_t limit = kAnswerBufferSize / 2);
    // The text from a member's first object on; an empty row when the answer lacks the member.
    Row FirstRow(std::string_view name);

    // The answer handlers, family by family. Each gives the result that OnResult judges.
    static int Result(Answer answer) { return Convert_JsontoInt(answer, "result", "9000"); }
    int RecvResult(Answer answer) { return Result(answer); }
    int RecvResultOrAlt2(Answer answer) { return Result(answer) == RC_ALT2 ? RC_OK : Result(answer); }

    int RecvCheckVersion(Answer answer);
    int RecvCheckNotice(Answer answer) { return RecvCheckNotice2(answer); }
    int RecvCheckNotice2(Answer answer);
    int RecvRegist(Answer answer);
    int RecvLogin(Answer answer);
    int RecvCheckRegist(Answer answer);
    int RecvCheckNick(Answer answer);
    int RecvCheckTutorial(Answer answer);
    int RecvUpdateTutorial(Answer answer);
    int RecvUpdateTeam(Answer answer);
    int RecvChangeLang(Answer answer) { return Result(answer); }
    int RecvGetMainInfo(Answer answer) { return Result(answer); }
    int RecvUpdateMainInfo(Answer answer) { return Result(answer); }

    int RecvGetResourceInfo(Answer answer);
    int RecvUpdateResoruce(Answer answer);
    int RecvBalance(Answer answer);
    int RecvResouceAll(Answer answer);
    int RecvResouceAll2(Answer answer) { return RecvResouceAll(answer); }

    int RecvGetBuildInfo(Answer answer);
    int RecvUpdateBuildInfo(Answer answer);
    int RecvDestroyBuild(Answer answer) { return Result(answer); }
    int RecvGetBuildLevel(Answer answer);
    int RecvUpdateBuild(Answer answer) { return Result(answer); }
    int RecvGetResarchState(Answer answer);
    int RecvUpdateResarchState(Answer answer) { return Result(answer); }

    int RecvGetUserList(Answer answer);
    int RecvGetUserList2(Answer answer);
    int RecvInsertHero(Answer answer) { return Result(answer); }
    int RecvDeleteHero(Answer answer) { return Result(answer); }
    int RecvDeleteUnitList(Answer answer) { return Result(answer); }
    int RecvSummon(Answer answer);
    int RecvGetSummonPoint(Answer answer);
    int RecvGetSummonReward(Answer answer);
    int RecvHeroCombine(Answer answer) { return Result(answer); }
    int RecvGetItemList(Answer answer);
    int RecvInsertItem(Answer answer) { return Result(answer); }
    int RecvInsertItemList(Answer answer) { return Result(answer); }
    int RecvDeleteItem(Answer answer) { return Result(answer); }
    int RecvDeleteItemList(Answer answer) { return Result(answer); }

    int RecvGetPartyList(Answer answer);
    int RecvGetPartyListAll(Answer answer);
    int RecvUpdatePartyList(Answer answer) { return Result(answer); }
    int RecvUpdateUserPartyInfoALL(Answer answer);
    int RecvUpdateUserPartyInfo(Answer answer) { return RecvUpdateUserPartyInfoALL(answer); }
    int RecvGetDetailPartyInfo(Answer answer);

    int RecvCheckBattle(Answer answer);
    int RecvStartBattle(Answer answer);
    int RecvGetKeyState(Answer answer);
    int RecvBuyKey(Answer answer);
    int RecvGetDuengenKey(Answer answer);
    int RecvUseDuengenKey(Answer answer);
    int RecvGetHeroDuengState(Answer answer);
    int RecvUpdateHeroDuengState(Answer /*answer*/) { return RC_OK; }
    int RecvHeroDuengStart(Answer /*answer*/) { return RC_OK; }
    int RecvGetKeyInfo(Answer answer);
    void RecvCheckBattle2();
    void RecvGetKeyState2();
    void RecvGetDuengenKey2();
    void RecvGetHeroDuengState2();
    void RecvGetRaidSate2();

    int RecvPvpState(Answer answer);
    int RecvPvpMatch2(Answer answer);
    int RecvPvpStart(Answer answer);
    int RecvPvpResult2(Answer answer);
    int RecvPVPHistory(Answer answer);
    int RecvPvpRank(Answer answer);
    int RecvPvpMatch(Answer answer);
    int RecvPvpResult(Answer answer) { return RecvPvpResult2(answer); }
    int RecvPvpReward(Answer answer);
    int RecvPvpUserState(Answer answer);

    int RecvGetRaidSate(Answer answer);
    int RecvStartRaid(Answer answer);
    int RecvStartGuildRaid(Answer answer);
    int RecvStartAreaRaid(Answer answer);
    int RecvRaidResult(Answer answer);
    int RecvGuildRaidResult(Answer answer);
    int RecvAreaRaidResult(Answer answer);
    int RecvGetRaidRank(Answer answer);
    int RecvGetGuildRaidRank(Answer answer);
    int RecvGetAreaRaidRank(Answer answer);
    int RecvGetGuildRaidState(Answer answer);
    int RecvGetAreaRaidState(Answer answer) { return RecvGetGuildRaidState(answer); }

    int RecvGetPowerGameInfo(Answer answer);
    int RecvPowerGameIn(Answer answer) { return Result(answer); }
    int RecvPowerGameRank(Answer answer);
    int RecvPowerGameAreaInfo(Answer answer);
    int RecvPowerGameMatch(Answer answer);

    int RecvRecommandGuild(Answer answer);
    int RecvGetGuildInfo(Answer answer);
    int RecvResearchGuildName(Answer answer);
    int RecvCreateGuild(Answer answer);
    int RecvSaveGuildInfo(Answer answer);
    int RecvGetGuildPersonList(Answer answer);
    int RecvGuildPersonControl(Answer answer) { return Result(answer); }
    int RecvGetRequestGuilPersonList(Answer answer);
    int RecvAccptGuildPerson(Answer answer);
    int RecvGuildResouceHelpInfo(Answer answer) { return Result(answer); }
    int RecvGuildRequestIn(Answer answer);
    int RecvGuildNoti(Answer answer);

    int RecvGetRaidList(Answer answer);
    int RecvGetRaidReward(Answer answer);
    int RecvRaidRank(Answer answer);
    int RecvGuildBattleList(Answer answer);
    int RecvCheckGuildBattle(Answer answer);
    int RecvStartGuildBattle(Answer answer) { return Result(answer); }
    int RecvEndGuildBattle(Answer answer) { return Result(answer); }
    int RecvBattleUserState(Answer answer) { return Result(answer); }

    int RecvGetFriendList(Answer answer);
    int RecvFriendRecommand(Answer answer);
    int SendRequestFrind(Answer answer);
    int SendRequestFrindName(Answer answer);
    int SendRequestFrindList(Answer answer);
    int RecvAppectFrind(Answer answer) { return Result(answer); }
    int RecvDenyFrind(Answer answer) { return Result(answer); }
    int RecvDeleteFrind(Answer answer) { return Result(answer); }
    int RecvFriendHelp(Answer answer) { return RecvBalance(answer); }
    int RecvFriendAccHelp(Answer answer) { return RecvBalance(answer); }
    int RecvGetCampaignList(Answer answer);
    int RecvFriendCampaignInfo(Answer answer);
    int RecvCampaignInfo(Answer answer) { return RecvResultOrAlt2(answer); }
    int RecvCampaignResult(Answer answer) { return RecvResultOrAlt2(answer); }
    int RecvGetCampaignReward(Answer answer) { return Result(answer); }

    int RecvGetMailList(Answer answer);
    int RecvSendMail(Answer answer) { return Result(answer); }
    int RecvMailConfirm(Answer answer) { return Result(answer); }
    int RecvDeleteMail(Answer answer) { return Result(answer); }

    int RecvCheckDailyReward(Answer answer);
    int RecvGetDailyReward(Answer answer);
    int RecvUpdateAchieve(Answer answer);
    int RecvChekcAchieve(Answer answer);
    int RecvChekcAchieve2(Answer answer);
    int RecvGetAchieve(Answer answer);
};

extern std::unique_ptr<CHttpCtrl> g_HttpCtrl;
extern FixedText<20> m_CurCmd;  // the command whose answer is awaited

// Hands an answer to the handler of m_CurCmd (Dispatcher.cpp).
void httpCallback(std::string_view answerText);
