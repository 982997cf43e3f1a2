/*
 * Covers ladders, raids, the territory war, guilds, friends, campaigns and chat from both sides of
 * the connection. The request tests compare what Send methods queue with the expected command
 * lines. The answer tests pass JSON to Receive, then read the global tables, the popups, the
 * screen messages and any follow-up requests it leaves behind. Receive starts with an empty
 * message list, so a check sees only what the last answer posted, whereas the tables keep their
 * contents from one answer to the next. Chat lines take their own way in through RecvChatting,
 * where messages add up.
 */
#include "core/SavedFile.h"
#include "frames/share_t.h"
#include "server/Balances.h"
#include "server/Battles.h"
#include "server/Chat.h"
#include "server/ClientFixture.h"
#include "server/Friends.h"
#include "server/GuildContests.h"
#include "server/Raids.h"
#include "server/Territory.h"

namespace {

using OthersCommands = ClientTest;
using ChatLines = ClientTest;

// Flattens a row so that one comparison covers it and a failure prints all its columns. The fifth
// column holds forces, grade or emblem, depending on the command that filled the row.
Numbers Fields(const _RANKDATA& r) {
    return Figures(r.ranking, r.hero, r.damage, r.level, r.forcesOrEmblem, r.guildSeq);
}
// The last column is shared too: CMDF002B and CMD9005 store forces there, CMDF002 stores the
// grade.
Numbers Fields(const _RIVALDATA& r) { return Figures(r.userSeq, r.hero, r.score, r.buildingLevel, r.forcesOrGrade); }
Numbers Fields(const _GUILDDATA& g) { return Figures(g.guildSeq, g.members, g.level, g.emblemIndex); }

// Counts in copies of the text, not in bytes, which matters for Hangul at three bytes a character.
std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

// Message and nick are pasted into the JSON as they are, so a caller must pass them already
// escaped. Returns what RecvChatting returns.
int Hear(const std::string& message, const std::string& nick = "Bob") {
    return g_HttpCtrl->RecvChatting(102, R"({"result":"1","message":")" + message + R"(","nick_name":")" + nick +
                                             R"(","face_code":"17","time":"12:00"})");
}

TEST_F(OthersCommands, ContestRequests) {
    // Some requests take values from globals instead of arguments: battle_seq=31 in cmdF003B comes
    // from here, and forces=2 in cmd9002 from the next line.
    g_pvpCode = 31;
    g_UserForces = 2;
    ExpectRequests({
        {[](Client c) { c.SendPvpState(), c.SendPVPHistory(); }, "cmdF001B?user_seq=5 cmdF001C?user_seq=5"},
        {[](Client c) { c.SendPvpMatch2(6); }, "cmdF002B?user_seq=6"},
        {[](Client c) { c.SendPvpStart(9); }, "cmdF003A?user_seq=5&op_seq=9"},
        {[](Client c) { c.SendPvpResult2(2); }, "cmdF003B?user_seq=5&win=2&battle_seq=31"},
        {[](Client c) { c.SendPvpRank(), c.SendPvpMatch(6), c.SendPvpResult(1); },
         "cmdF001 cmdF002?user_seq=6 cmdF003?user_seq=5&win=1"},
        {[](Client c) { c.SendPvpReward(), c.SendPvpUserState(); }, "cmdF004?user_seq=5 cmdF001A?user_seq=5"},
        {[](Client c) { c.SendGetRaidState(); }, "cmdD001A?user_seq=5"},
        {[](Client c) { c.SendStartRaid(), c.SendStartGuildRaid(), c.SendStartAreaRaid(); },
         "cmdD003A?user_seq=5 cmdD003B?user_seq=5 cmdD003C?user_seq=5"},
        {[](Client c) { c.SendRaidResult(1), c.SendGuildRaidResult(2), c.SendAreaRaidResult(3); },
         "cmdD004A?user_seq=5&damage=1 cmdD004B?user_seq=5&damage=2 cmdD004C?user_seq=5&damage=3"},
        {[](Client c) { c.SendGetRaidRank(), c.SendGetGuildRaidRank(), c.SendGetAreaRaidRank(); },
         "cmdD005A?user_seq=5 cmdD005B?user_seq=5 cmdD005C?user_seq=5"},
        {[](Client c) { c.SendGetGuildRaidState(8); }, "cmdD006B?user_seq=5&guild_seq=8"},
        {[](Client c) { c.SendGetAreaRaidState(3); }, "cmdD006C?user_seq=5&forces=3"},
        {[](Client c) { c.SendGetPowerGameInfo(); }, "cmd9001?user_seq=5"},
        {[](Client c) { c.SendPowerGameWin(6, 18); }, "cmd9002?user_seq=5&battle_type=6&forces=2&city=18"},
        {[](Client c) { c.SendPowerGameRank(3), c.SendPowerGameAreaInfo(4); }, "cmd9003?forces=3 cmd9004?city=4"},
        {[](Client c) { c.SendPowerGameMatch(4); }, "cmd9005?user_seq=5&city=4"},
    });
}

TEST_F(OthersCommands, GuildAndFriendRequests) {
    // Several calls leave parts out. A guild level of 4 is sent as level=1, and a call with
    // nothing to send, such as SendGuildPersonControl with -1 twice, queues no request. With both
    // a successor and a member to expel, only succeed is sent. The exit flag appears only when it
    // is set. Resource 5 becomes food and 8 an empty name in SendFriendHelp, while
    // SendFriendAccHelp turns 97 into gem and 4 into jewel. Names are percent-encoded, so the
    // ampersand in "a&b" cannot start a new parameter.
    ExpectRequests({
        {[](Client c) { c.SendRecommandGuild(), c.SendGetGuildInfo(8); }, "cmdC001 cmdC002?guild_seq=8"},
        {[](Client c) { c.SendResearchGuildName("a&b"); }, "cmdC003?guild_name=a%26b"},
        {[](Client c) { c.SendCreateGuild("a b", 5, 17, 1); },
         "cmdC004?guild_name=a%20b&guild_master=5&emblem_index=17&level=1"},
        {[](Client c) { c.SendSaveGuildInfo(8, 4, -1, -2, -3, -4); },
         "cmdC005?guild_seq=8&level=1&gold=-1&lumber=-2&food=-3&stone=-4"},
        {[](Client c) { c.SendSaveGuildInfo(8, 0, 1, 2, 3, 0); }, "cmdC005?guild_seq=8&food=3"},
        {[](Client c) { c.SendSaveGuildInfo(8, 0, 0, -2, 0, 0), c.SendGuildPersonControl(8, -1, -1); }, ""},
        {[](Client c) { c.SendGuildPersonControl(8, 3, 4), c.SendGuildPersonControl(8, -1, 4); },
         "cmdC007?guild_seq=8&succeed=3 cmdC007?guild_seq=8&expel=4"},
        {[](Client c) { c.SendGetRequestGuilPersonList(8), c.SendGuildResouceHelpInfo(8); },
         "cmdC008?guild_seq=8 cmdC010?guild_seq=8"},
        {[](Client c) { c.SendAccptGuildPerson(8, 3, 2); }, "cmdC009?guild_seq=8&user_seq=3&member_status=2"},
        {[](Client c) { c.SendGuildRequestIn(8, 0), c.SendGuildRequestIn(8, 1); },
         "cmdC011?guild_seq=8&user_seq=5 cmdC011?guild_seq=8&user_seq=5&exit=1"},
        {[](Client c) { c.SendGetRaidList(8), c.SendGetRaidReward(2); },
         "cmdD001?guild_seq=8&user_seq=5 cmdD002?reward_seq=2"},
        {[](Client c) { c.SendStartRaid(8, 2); }, "cmdD003?user_seq=5&guild_seq=8&raid_seq=2"},
        {[](Client c) { c.SendRaidResult(8, 2, 900); }, "cmdD004?user_seq=5&guild_seq=8&raid_seq=2&damage=900"},
        {[](Client c) { c.SendRaidRank(8, 2); }, "cmdD005?guild_seq=8&raid_seq=2"},
        {[](Client c) { c.SendGuildBattleList(8), c.SendCheckGuildBattle(3); },
         "cmdE002?user_seq=5&guild_seq=8 cmdE003?user_seq=3"},
        {[](Client c) { c.SendEndGuildBattle(3, 0), c.SendBattleUserState(1); },
         "cmdE005?user_seq=3&outcome=0 cmdE006?user_seq=5&fightable=1"},
        {[](Client c) { c.SendGetFriendList(), c.SendFriendRecommand(), c.SendRequestFrindList(); },
         "cmdG001?user_seq=5 cmdG002?user_seq=5 cmdG004?user_seq=5"},
        {[](Client c) { c.SendRequestFrind(3), c.SendRequestFrindName("a b"); },
         "cmdG003?user_seq=5&friend_seq=3 cmdG003B?user_seq=5&nick_name=a%20b"},
        {[](Client c) { c.SendAppectFrind(1), c.SendDenyFrind(2), c.SendDeleteFrind(3); },
         "cmdG005?user_seq=5&friend_seq=1 cmdG005B?user_seq=5&friend_seq=2 cmdG006?user_seq=5&friend_seq=3"},
        {[](Client c) { c.SendFriendHelp(3, 5, 9), c.SendFriendHelp(3, 8, 9); },
         "cmdG007?user_seq=5&friend_seq=3&resource=food&amount=9 cmdG007?user_seq=5&friend_seq=3&resource=&amount=9"},
        {[](Client c) { c.SendFriendAccHelp(3, 97, 9), c.SendFriendAccHelp(3, 4, 9); },
         "cmdG007A?user_seq=5&friend_seq=3&resource=gem&amount=9 "
         "cmdG007A?user_seq=5&friend_seq=3&resource=jewel&amount=9"},
        {[](Client c) { c.SendGetCampaignList(), c.SendFriendCampaignInfo(3), c.SendCampaignInfo(7); },
         "cmdI001?user_seq=5 cmdI002?user_seq=3 cmdI003?campaign_seq=7"},
        {[](Client c) { c.SendCampaignResult(7, 2), c.SendGetCampaignReward(7); },
         "cmdI004?user_seq=5&campaign_seq=7&achievement_count=2 cmdI005?user_seq=5&campaign_seq=7"},
    });
}

TEST_F(OthersCommands, AnyNameSurvivesEveryList) {
    // Ties a command to the list member and key that carry the name, and to a reader for the table
    // where the name must arrive.
    const struct {
        const char* command;
        const char* member;
        const char* key;
        std::string_view (*name)(int row);
    } kLists[] = {
        {"CMDF001B", "ranking", "nick_name", [](int i) { return g_PvPRank[i].nick.view(); }},
        {"CMDF002B", "matchings", "nick_name", [](int i) { return g_PvPRival[i].nick.view(); }},
        {"CMDD005A", "ranking", "nick", [](int i) { return g_PvPRank[i].nick.view(); }},
        {"CMDD005B", "ranking", "gd_nm", [](int i) { return g_PvPRank[i].nick.view(); }},
        {"CMDD006C", "list", "nick", [](int i) { return g_RaidPersonInfo[i].nick.view(); }},
        {"CMD9003", "ranking", "nick_name", [](int i) { return g_PowerGameRank[i].nick.view(); }},
        {"CMD9004", "city_ranking", "nick_name", [](int i) { return g_PowerCityRank[i].nick.view(); }},
        {"CMDC001", "guildlist", "name", [](int i) { return g_GuildInfo[i].name.view(); }},
        {"CMDC006", "members", "user_name", [](int i) { return g_GuildPerson[i].userName.view(); }},
        {"CMDC008", "members", "user_name", [](int i) { return g_GuildWaitPerson[i].userName.view(); }},
        {"CMDD005", "members", "nick_name", [](int i) { return g_GuildWarPerson[i].nick.view(); }},
        {"CMDG001", "friends", "nick_name", [](int i) { return g_Friend[i].nickName.view(); }},
        {"CMDG002", "recommends", "nick_name", [](int i) { return g_Friend[i].nickName.view(); }},
        {"CMDG003B", "recommend", "nick_name", [](int i) { return g_Friend[i].nickName.view(); }},
    };
    for (const auto& list : kLists) {
        // Several commands share these two tables, so they are emptied first; otherwise a name
        // left by the command before could make the check pass.
        g_PvPRank = {};
        g_Friend = {};
        // The name holds what could mislead a scanner: brackets, braces, escaped quotes, a comma
        // and a closing backslash. ListOf puts the row number in place of each #, so the two names
        // differ. The rank fields are there because some tables place a row by its rank and not by
        // its position in the list.
        const auto row = Format(R"({"%s":"[KR]{x}\"y\"용사}],#\\","rank":"#","ranking":"#"})", list.key);
        Receive(list.command, Success(list.member, ListOf(2, row)));
        EXPECT_EQ(list.name(0), R"([KR]{x}"y"용사}],1\)") << list.command;
        EXPECT_EQ(list.name(1), R"([KR]{x}"y"용사}],2\)") << list.command;
        // Two rows were sent, so the third must stay empty.
        EXPECT_EQ(list.name(2), "") << list.command;
    }
    // The name is 61 bytes long. What remains is 1 + 12 * 3 = 37 bytes, because a thirteenth
    // Hangul character would make 40; the cut falls between characters and leaves no broken UTF-8.
    Receive("CMDF002B", Success("matchings", R"([{"nick_name":"a)" + Repeat("용", 20) + "\"}]"));
    EXPECT_EQ(g_PvPRival[0].nick.view(), "a" + Repeat("용", 12));
}

TEST_F(OthersCommands, TheLadderAndItsBattles) {
    // 55 rows arrive and 50 are kept. The hero is 17 because tessarin_02 is 0 and tessarin_01 then
    // takes its place; in the next answer tessarin_02 is 9 and is used itself.
    Receive("CMDF001B",
            R"({"result":"1","ranking":)" +
                ListOf(55, R"({"pos":"#","forces":"2","building_level":"6","tessarin_01":"17","tessarin_02":"0"})") +
                R"(,"my_profile":{"ranking":"77"}})");
    EXPECT_EQ(Fields(g_PvPRank[49]), Figures(50, 17, 0, 6, 2, 0));
    EXPECT_EQ(Figures(g_PvpRankCnt, g_MyRank.ranking), Figures(50, 77));
    EXPECT_EQ(screen.messages, Messages{{SM_PVP_RANKING}});
    Receive(
        "CMDF002B",
        Success("matchings",
                ListOf(6, R"({"user_seq":"#","ranking":"4#","building_level":"6","forces":"3","tessarin_02":"9"})")));
    // The fifth row has "4#" filled in as 45, which ends up in the score column.
    EXPECT_EQ(Fields(g_PvPRival[4]), Figures(5, 9, 45, 6, 3));
    // The start of a battle delivers the number that SendPvpResult2 later sends as battle_seq.
    Receive("CMDF003A", Success("battle_seq", R"("31")"));
    Receive("CMDF003B", Success("ab_lt", R"("7")"));
    EXPECT_EQ(Figures(g_pvpCode, g_PvpKey), Figures(31, 7));

    // Row 1 has challenge 1 and win 1 and reads as a victory; row 2 has 2 for both and reads as a
    // defeat in a battle that the other player began. The %s in the name must come out unchanged,
    // so the name may only be an argument of a format and not part of one.
    const std::string history = Success(
        "history", ListOf(2, R"({"challenge":"#","win":"#","op_nick_name":"%s[KR]{x}\"y\"","battle_time":"T"})"));
    Receive("CMDF001C", history);
    EXPECT_EQ((Lines{g_Histroy[0].c_str(), g_Histroy[1].c_str()}),
              (Lines{R"( defeated %s[KR]{x}"y" T)", R"( lost to %s[KR]{x}"y" T)"}));
    // The language is applied when the answer is stored, so the same answer has to be received
    // again to get the Korean lines.
    g_English = 0;
    Receive("CMDF001C", history);
    EXPECT_EQ((Lines{g_Histroy[0].c_str(), g_Histroy[1].c_str()}),
              (Lines{R"(%s[KR]{x}"y" 님에게 도전하여 승리 하였습니다 T)",
                     R"(%s[KR]{x}"y" 님의 도전에서 패배 하였습니다 T)"}));
}

TEST_F(OthersCommands, TheOlderLadder) {
    // One row serves both commands. The ladder puts it at index 1 because its rank is 2, while the
    // list of rivals fills from index 0.
    const std::string rows =
        R"([{"rank":"2","user_seq":"8","point":"900","grade":"4","building_level":"6","tessarin_02":"9"}])";
    Receive("CMDF001", Success("ranking", rows));
    EXPECT_EQ(Fields(g_PvPRank[1]), Figures(2, 9, 900, 6, 4, 0));
    Receive("CMDF002", Success("matchings", rows));
    EXPECT_EQ(Fields(g_PvPRival[0]), Figures(8, 9, 900, 6, 4));
    EXPECT_EQ(screen.messages, (Messages{{SM_CONTROL, 207}}));
    Receive("CMDF001A", Success("info", R"({"point":"900","grade":"4","reward_status":"2"})"));
    // The grade is stored one lower than it was sent: 4 becomes 3.
    EXPECT_EQ(Figures(g_UserPoint, g_UserRank), Figures(900, 3));
    Receive("CMDF004", Success("reward_index", R"("92")"));
    EXPECT_EQ(TopPopup(), Figures(PK_NOTICE, share_t::kPvpReward, 92, 1));
}

TEST_F(OthersCommands, EachRaidHasItsOwnBattleCountAndScore) {
    for (const RaidKind raid : {RAID_PERSONAL, RAID_GUILD, RAID_AREA}) {
        // Relies on the raid kinds counting up from 0, which gives A, B and C as the command
        // suffix and 18, 19 and 20 as the battle state below.
        const char letter = static_cast<char>('A' + raid);
        // Both are preset so that the refused start shows its effect: it must end the waiting but
        // not move to another state.
        NextState = PS_NONE;
        g_EnterWait = 1;
        Receive(Format("CMDD003%c", letter), R"({"result":"2","raid_count":"9"})");
        // The count of 9 in a refused answer is not taken over. From the second round on, the 0
        // also shows that the raid before, which ended with a count of 2, did not write into this
        // one.
        EXPECT_EQ(Figures(g_EnterWait, RaidCount(raid), NextState), Figures(0, 0, PS_NONE));
        Receive(Format("CMDD003%c", letter), Success("raid_count", R"("1")"));
        EXPECT_EQ(Figures(g_BattleState, RaidCount(raid), NextState), Figures(18 + raid, 1, PS_BATTLE));
        Receive(Format("CMDD004%c", letter),
                R"({"result":"1","raid_count":"2","id_pt":"5000000000","gd_pt":"6","fc_pt":"7"})");
    }
    // Each result answer carries all three scores. The personal one is above the 32-bit range and
    // must arrive uncut.
    EXPECT_EQ(Figures(g_PersonRaidScore, g_GuildRaidScore, g_AreaRaidScore), Figures(5000000000, 6, 7));

    // A row goes to the place that its ranking names, so rank 3 fills index 2, and ranks 0 and 51
    // have no place in a table of 50. Damage is an int here, so 5000000000 stops at INT32_MAX.
    // With g2 at 0 the hero comes from g1.
    Receive(
        "CMDD005B",
        Success("ranking", R"([{"ranking":"3","dmg":"5000000000","g2":"0","g1":"17","lv":"4","em_id":"9","gd_sq":"8"},)"
                           R"({"ranking":"0"},{"ranking":"51"}])"));
    EXPECT_EQ(Fields(g_PvPRank[2]), Figures(3, 17, INT32_MAX, 4, 9, 8));
    EXPECT_EQ(Figures(g_PvpRankCnt, g_PvPRank[0].ranking), Figures(3, 0));
    EXPECT_EQ(screen.messages, Messages{{SM_RAID_RANKING}});
    // Of 25 rows 20 are kept, so the last one has rank 20 and damage "200".
    Receive("CMDD006B", Success("list", ListOf(25, R"({"ranking":"#","dmg":"#0","g2":"#"})")));
    EXPECT_EQ(Fields(g_RaidPersonInfo[g_RaidPersonCnt - 1]), Figures(20, 20, 200, 0, 0, 0));
    EXPECT_EQ(screen.messages, Messages{{SM_RAID_MEMBERS}});
}

TEST_F(OthersCommands, TheTerritoryWar) {
    // Left without a closing brace, because each use below appends its own members and ends the
    // object.
    const std::string factions = R"({"result":"1","force_one":"4","force_two":"5","force_three":"6",)";
    // Marks a city that the answer does not mention. Its winner survives the answer, but its
    // points are reset to 0.
    g_PowerGameWinner[5] = g_PowerCurPoint[5][0] = 3;
    Receive(
        "CMD9001",
        factions + R"("status":[{"city_index":"18","forces":"2","f1":"7","f2":"8","f3":"9"},{"city_index":"19"}]})");
    EXPECT_EQ(g_PowerGameScore, (FactionFigures{4, 5, 6}));
    // Cities are numbered from 1 on the wire and from 0 in the table, so city 18 is index 17.
    EXPECT_EQ(g_PowerCurPoint[17], (FactionFigures{7, 8, 9}));
    EXPECT_EQ(Figures(g_PowerGameWinner[17], g_PowerGameWinner[5], g_PowerCurPoint[5][0]), Figures(2, 3, 0));

    const std::string ranks = ListOf(12, R"({"rank":"#","win":"#0","forces":"3","tessarin_02":"#"})");
    // Twelve rows arrive and ten are kept; the tenth has win "100".
    Receive("CMD9003", Success("ranking", ranks));
    EXPECT_EQ(Figures(g_PowerGameRankCnt, g_PowerGameRank[9].hero, g_PowerGameRank[9].win), Figures(10, 10, 100));
    // Result 2 is an accepted answer without a list, and it must empty the ranking instead of
    // leaving the old one on show.
    Receive("CMD9003", R"({"result":"2"})");
    Receive("CMD9004", factions + R"("city_ranking":)" + ranks + "}");
    EXPECT_EQ(Figures(g_PowerGameRankCnt, g_PowerCityCnt, g_PowerCityRank[4].win, g_PowerGameRate[2]),
              Figures(0, 3, 50, 6));

    // Result 3 counts as done but brings no opponent, so no rival is announced; it leaves a saved
    // log.txt instead.
    Receive("CMD9005", R"({"result":"3"})");
    EXPECT_EQ(screen.messages, Messages{});
    EXPECT_TRUE(ReadSavedFile("log.txt"));
    // The opponent is a single object and not a list, and it goes to the first rival. The value of
    // fb_lt is kept as g_AreaKey.
    Receive(
        "CMD9005",
        R"({"result":"1","fb_lt":"99","opponent":{"user_seq":"8","tessarin_02":"9","forces":"3","building_level":"6",)"
        R"("nick_name":"[KR]{x}\"y\"용사"}})");
    EXPECT_EQ(Fields(g_PvPRival[0]), Figures(8, 9, 3, 6, 0));
    EXPECT_EQ(g_PvPRival[0].nick.view(), R"([KR]{x}"y"용사)");
    EXPECT_EQ(g_AreaKey, 99);
    EXPECT_EQ(screen.messages, Messages{{SM_AREA_RIVAL}});
}

TEST_F(OthersCommands, AGuildSearchLeavesTheRecommendationsAlone) {
    // Five guilds are offered and three are counted. The emblem 17 is the highest valid index, as
    // there are 18 of them.
    Receive("CMDC001",
            Success("guildlist", ListOf(5, R"({"guild_seq":"#","members":"4","level":"2","emblem_index":"17"})")));
    Receive("CMDC003",
            Success("guild", R"({"guild_seq":"9","members":"99","level":"3","emblem_index":"18","guild_name":"Oak"})"));
    EXPECT_EQ(Fields(g_GuildInfo[0]), Figures(1, 4, 2, 17));
    // The member count 99 is limited to 30, and the emblem 18 is out of range and becomes -1.
    EXPECT_EQ(Fields(g_SearchGuild), Figures(9, 30, 3, -1));
    EXPECT_EQ(Figures(g_GuildInfoCnt, g_SearchGuildCnt), Figures(3, 1));
    // An answer without a guild clears the previous find, so an old result cannot be shown for a
    // new search.
    Receive("CMDC003", kSuccess);
    EXPECT_EQ(Figures(g_SearchGuild.guildSeq, g_SearchGuildCnt), Figures(0, 0));
}

TEST_F(OthersCommands, TheOwnGuild) {
    Receive("CMDC004", Success("guild_seq", R"("8")"));
    EXPECT_EQ(screen.messages, Messages{{SM_GUILD_CREATED}});
    // Founding a guild queues two requests at once, one that stores a welcome text and one that
    // loads the members. The notice is set locally without waiting for an answer.
    EXPECT_EQ(TakeQueued(), "cmdC012?guild_seq=8&intro=Welcome%21 cmdC006?guild_seq=8");
    EXPECT_EQ(g_StrNotice, "Welcome!");
    Receive("CMDC005", kSuccess);
    // A saved change is followed by a fresh load of the guild, so the figures on show come from
    // the server.
    EXPECT_EQ(TakeQueued(), "cmdC002?guild_seq=8");
    // The name starts with a brace and the intro contains a colon and a brace, which must not be
    // taken for structure.
    Receive("CMDC002",
            Success("guild", R"({"emblem_index":"1","level":"2","members":"3","gold":"4","food":"5","lumber":"6",)"
                             R"("stone":"7","guild_name":"{Oak","intro":":-}"})"));
    EXPECT_EQ(Figures(g_GuildIdx, g_GuildLv, g_GuildPerSonCnt, g_GuildGold, g_GuildFood, g_GuildLumber, g_GuildStone),
              Figures(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ((Lines{g_strGuildName.c_str(), g_StrNotice.c_str()}), (Lines{"{Oak", ":-}"}));

    // 33 members arrive and 30 are kept. The count replaces the 3 that the guild answer gave, and
    // the last row has win "300".
    Receive("CMDC006", Success("members", ListOf(33, R"({"user_seq":"#","guild_master":"0","win":"#0"})")));
    EXPECT_EQ(Figures(g_GuildPerSonCnt, g_GuildPerson[29].win, g_bGuildMaster), Figures(30, 300, 0));
    // Even with result 0 the screen is told to draw the member list.
    Receive("CMDC006", R"({"result":"0"})");
    EXPECT_EQ(screen.messages, Messages{{SM_GUILD_MEMBERS}});
    Receive("CMDC011", R"({"result":"3"})");
    EXPECT_EQ(screen.messages, Messages{{SM_GUILD_LEFT}});
    // These results are accepted by their commands, yet they still owe the player a notice. The
    // first pair spells out its type so that the others can be written as bare braces.
    for (const auto& [name, result] :
         {std::pair{"CMDC004", 2}, {"CMDC009", 3}, {"CMDC011", 4}, {"CMDC011", 5}, {"CMDG003", 4}}) {
        Receive(name, Format(R"({"result":"%d"})", result));
        EXPECT_EQ(TopKind(), PK_NOTICE) << name << " " << result;
    }
}

TEST_F(OthersCommands, GuildBossRaids) {
    // A leftover in the third slot; the answer brings two raids, so this one must be cleared.
    g_GuildWarInfo[2].raidSeq = 9;
    Receive("CMDD001",
            Success("raids", R"([{"boss_index":"901","raid_count":"2","total_hp":"3","boss_hp":"4","reward_seq":"5",)"
                             R"("raid_seq":"6","completed":"7","level":"8"},{"boss_index":"9999","raid_seq":"7"}])"));
    const _GUILDWARDATA& r = g_GuildWarInfo[0];
    EXPECT_EQ(Figures(r.bossIndex, r.raidCount, r.totalHp, r.bossHp, r.rewardSeq, r.raidSeq, r.completed, r.level),
              Figures(901, 2, 3, 4, 5, 6, 7, 8));
    // A boss that the game does not know has no face to show.
    EXPECT_EQ(Figures(g_GuildWarInfo[1].bossIndex, g_GuildWarInfo[1].raidSeq, g_GuildWarInfo[2].raidSeq),
              Figures(0, 7, 0));
    EXPECT_EQ(screen.messages, Messages{{SM_GUILD_RAIDS}});
    // Result 3 has a screen message of its own, different from that for a list of raids.
    Receive("CMDD001", R"({"result":"3"})");
    EXPECT_EQ(screen.messages, Messages{{SM_GUILD_RAIDS_NONE}});
    // 95 members arrive and 90 are kept, so the last damage is 90.
    Receive("CMDD005", Success("members", ListOf(95, R"({"damage":"#"})")));
    EXPECT_EQ(Figures(g_GuildWarStateCnt[0], g_GuildWarPerson[89].damage), Figures(90, 90));
    Receive("CMDD002", Success("reward", R"({"reward_index":"94","quantity":"500"})"));
    EXPECT_EQ(Figures(g_GuildWarReward[0].rewardIndex, g_GuildWarReward[0].quantity), Figures(94, 500));
    // An answer without a reward resets the amount, so the 500 from before cannot be shown again.
    Receive("CMDD002", kSuccess);
    EXPECT_EQ(g_GuildWarReward[0].quantity, 0);
}

TEST_F(OthersCommands, AGuildBattleFromTheBoardToTheFight) {
    // This guild number reappears as guild_seq in the cmdE004 request at the end.
    g_GuildSeq = 8;
    // The opponent's name looks like the start of a list called opponent, so a search inside
    // string values would find the wrong cells. Of the 31 opposing cells 30 are kept, and their
    // user numbers run from 101.
    Receive("CMDE002", R"({"result":"1","opponent_guild":"44","opponent_name":"opponentX:[{","myguild_left":"2",)"
                       R"("myguild_emblem":"18","opponent_emblem":"17","my_guild":)" +
                           ListOf(2, R"({"user_seq":"#"})") + R"(,"opponent":)" +
                           ListOf(31, R"({"user_seq":"10#","status":"0","tessarin_01":"#"})") + "}");
    const _GUILDBATTLEDATA& board = g_GuileBattleInfo;
    EXPECT_EQ(Figures(board.myGuild.count, board.myLeft, board.opponent.count, board.opponent.hero[29]),
              Figures(2, 2, 30, 30));
    EXPECT_EQ(Figures(board.myEmblem, board.opponentEmblem), Figures(-1, 17)) << "there are 18 emblems";
    // The answer is accepted, but without a chosen cell there is nobody to fight and no follow-up
    // request.
    EXPECT_TRUE(Receive("CMDE003", kSuccess));
    EXPECT_EQ(TakeQueued(), "") << "no cell is chosen";

    // Status 2 is stored in the chosen cell and starts no guild battle, so the battle state does
    // not become BS_GUILD.
    g_GuildBattleSelectSlot = 1;
    Receive("CMDE003", Success("status", R"("2")"));
    EXPECT_EQ(Figures(board.opponent.status[1], g_BattleState), Figures(2, BS_CAMPAIGN));
    // Slots count from 0, so slot 2 is the third cell with user number 103. Its status 0 leads on
    // to the fight: first cmdB002 asks about that player, and only its answer queues cmdE004 and
    // moves the game to the battle.
    g_GuildBattleSelectSlot = 2;
    Receive("CMDE003", Success("status", R"("0")"));
    EXPECT_EQ(TakeQueued(), "cmdB002?user_seq=103&battle_type=3");
    Receive("CMDB002", kSuccess);
    EXPECT_EQ(TakeQueued(), "cmdE004?user_seq=5&guild_seq=8&opponent=103&opponent_guild=44");
    EXPECT_EQ(Figures(g_BattleState, g_BattleIdx, NextState), Figures(BS_GUILD, 2, PS_BATTLE));
}

TEST_F(OthersCommands, FriendsAndTheirCampaigns) {
    Receive(
        "CMDG001",
        Success("friends", ListOf(52, R"({"user_seq":"#","building_level":"6","tessarin_02":"9","last_login":"T"})")));
    // A reference into the table, so the checks further down see later changes to the same slot.
    const _FRIENDDATA& last = g_Friend[49];
    // 52 friends arrive and 50 are kept; the campaign total is one more than the friend count.
    EXPECT_EQ(Figures(g_FriendCnt, g_FriendCampaignTotal, last.userSeq, last.buildingLevel, last.hero),
              Figures(50, 51, 50, 6, 9));
    EXPECT_EQ(screen.messages, Messages{{SM_FRIEND_LIST}});
    // Result 2 brings no recommendations and leaves the current list as it is.
    Receive("CMDG003B", R"({"result":"2"})");
    EXPECT_EQ(g_FriendCnt, 50);
    // Friend requests go into the same table as the friends, so an empty list must clear the old
    // rows and not just the count.
    Receive("CMDG004", Success("friends", "[]"));
    EXPECT_EQ(Figures(g_FriendCnt, last.userSeq), Figures(0, 0));
    EXPECT_EQ(screen.messages, Messages{{SM_FRIEND_REQUESTS}});
    // The new balance is taken over even though the result is 0.
    Receive("CMDG007A", R"({"result":"0","resource":"gem","balance":"120"})");
    EXPECT_EQ(g_MagicStone, 120);

    const std::string campaigns =
        Success("campaigns",
                ListOf(16, R"({"campaign_seq":"#","boss_index":"2","campaign_goal":"3","campaign_achievement":"4",)"
                           R"("reward_index":"5","reward_amount":"6","reward_status":"1"})"));
    // The same rows go to both commands, to show that the own campaigns and those of a friend have
    // separate tables. The reward status is kept as 1 for the own list and is 0 for the friend's.
    Receive("CMDI001", campaigns);
    Receive("CMDI002", campaigns);
    const _CAMPAIGNDATA& c = g_FriendMyCampgin[2];
    EXPECT_EQ(Figures(c.campaignSeq, c.bossIndex, c.goal, c.achievement, c.rewardIndex, c.rewardAmount, c.rewardStatus),
              Figures(3, 2, 3, 4, 5, 6, 1));
    EXPECT_EQ(Figures(g_FriendCampgin[14].campaignSeq, g_FriendCampgin[14].rewardStatus), Figures(15, 0));
    // Asking for the list clears the old one at once, before any answer arrives.
    g_HttpCtrl->SendGetCampaignList();
    EXPECT_EQ(c.campaignSeq, 0);
}

TEST_F(ChatLines, BreakOnceBetweenCharacters) {
    // One break is added when the decoded text reaches 70 bytes, at the last character boundary
    // that fits: 70 letters, or 23 Hangul characters at 69 bytes. The rest gets no second break,
    // even at 80 letters. The line with 90 Hangul characters is also cut, after 69 + 2 + 126 = 197
    // bytes, since one more would make 200. The 69 escaped quotes are 138 bytes as sent but 69
    // when decoded, so they stay on one line.
    const std::pair<std::string, std::string> kCases[] = {
        {Repeat("a", 69), Repeat("a", 69)},
        {Repeat("a", 70), Repeat("a", 70) + "\r\n"},
        {Repeat("a", 150), Repeat("a", 70) + "\r\n" + Repeat("a", 80)},
        {Repeat("가", 90), Repeat("가", 23) + "\r\n" + Repeat("가", 42)},
        {Repeat(R"(\")", 69), Repeat("\"", 69)},
        {R"(\\n \u0041)", R"(\n A)"},
    };
    for (const auto& [sent, shown] : kCases) {
        Hear(sent);
        EXPECT_EQ(g_ChattingData[g_CurChattingPt - 1].message.view(), shown);
    }
}

TEST_F(ChatLines, OnlyValidLinesEnterTheLogOfTheLastHundred) {
    // An array at the root and a line marked as not valid are both refused with 0. The third call
    // returns 1, since the line is valid, but its result 2 keeps it out of the log.
    EXPECT_EQ(g_HttpCtrl->RecvChatting(102, R"([{"result":"1"}])"), 0);
    EXPECT_EQ(g_HttpCtrl->RecvChatting(102, R"({"result":"1","is_validate":"false"})"), 0);
    EXPECT_EQ(g_HttpCtrl->RecvChatting(102, R"({"result":"2","is_validate":"true"})"), 1);
    EXPECT_EQ(g_CurChattingPt, 0);

    // A line counts as the player's own when its nick equals this name.
    g_UserName = "Ann";
    for (int line = 1; line <= 100; ++line) Hear(std::to_string(line), "Ann");
    // The 101st line pushes out the oldest, so the log now starts with "2" and the count stays at
    // 100. This line has no nick, so it is not an own line, and its unknown face is stored as 0.
    g_HttpCtrl->RecvChatting(102, R"({"result":"1","face_code":"2147483647"})");
    EXPECT_EQ(g_ChattingData[0].message, "2");
    EXPECT_EQ(Figures(g_CurChattingPt, g_ChattingData[98].own, g_ChattingData[98].face), Figures(100, 1, 17));
    EXPECT_EQ(Figures(g_ChattingData[99].own, g_ChattingData[99].face), Figures(0, 0));
    // One message for each line that entered the log, 100 + 1; the three calls at the top posted
    // none.
    EXPECT_EQ(screen.messages, Messages(101, {SM_CHAT_LINE}));
}

}  // namespace
