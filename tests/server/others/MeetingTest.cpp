/*
 * Plays whole client sessions against the server that the fixture runs and checks what the answers
 * leave in the game's globals. Requests are queued through g_HttpCtrl, and Flush has to come
 * before the globals are read. The first test lets two accounts take turns in one process, so
 * numbers needed across a log-in are held in locals and the waiting player's chat connection is
 * set aside. The others use a fresh account to check the computer players' tables and the raid
 * scores.
 */
#include <thread>
#include <utility>

#include "core/NetWorkCtrl.h"
#include "server/Battles.h"
#include "server/Chat.h"
#include "server/Decks.h"
#include "server/Friends.h"
#include "server/Guild.h"
#include "server/Raids.h"
#include "server/ServedFixture.h"
#include "server/Territory.h"

namespace {

class Meeting : public ServedTest {
public:
    // One game lives in a process, so a player who waits keeps only the connection.
    std::unique_ptr<CNetWorkCtrl> KeepChatOpen() {
        // The global gets a fresh controller in the same step, so the next log-in has one to work
        // with while the caller owns the connected one. Moving it back into g_NetWorkCtrl destroys
        // the controller used in between.
        return std::exchange(g_NetWorkCtrl, std::make_unique<CNetWorkCtrl>());
    }

    bool HearLines(int count) {
        return WaitUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return g_CurChattingPt >= count;
        });
    }
};

TEST_F(Meeting, TwoPlayersBefriendEachOtherShareAGuildAndChat) {
    // The nickname holds brackets, braces and quotes, which also delimit JSON, so it shows that
    // such text reaches Bob's friend list unchanged.
    const Player ann{.nick = R"([KR]{x}"y")", .account = "ann"};
    const Player bob{.nick = "용사 밥", .account = "bob", .heroes = {{17}}};
    const int annSeq = Register(ann).userSeq;
    const int bobSeq = Register(bob).userSeq;
    const auto friendRow = [](int seq) {
        return IndexWhere(g_Friend, [&](const auto& row) { return row.userSeq == seq; });
    };

    LogIn(ann);
    g_HttpCtrl->SendRequestFrindName(bob.nick), g_HttpCtrl->SendCreateGuild("참나무}]", annSeq, 7, 1);
    Flush();
    ASSERT_EQ(Figures(g_FriendCnt, g_Friend[0].userSeq, g_Friend[0].hero), Figures(1, bobSeq, 17));
    g_HttpCtrl->SendRequestFrind(bobSeq);
    Flush();
    const int guild = g_GuildSeq;

    LogIn(bob);
    g_HttpCtrl->SendRequestFrindList(), g_HttpCtrl->SendResearchGuildName("참나무}]");
    Flush();
    ASSERT_GE(friendRow(annSeq), 0);
    EXPECT_EQ(g_Friend[friendRow(annSeq)].nickName.view(), ann.nick);
    ASSERT_EQ(Figures(g_SearchGuildCnt, g_SearchGuild.guildSeq, g_SearchGuild.emblemIndex), Figures(1, guild, 7));
    g_HttpCtrl->SendAppectFrind(annSeq), g_HttpCtrl->SendGuildRequestIn(guild, 0);
    Flush();

    LogIn(ann);
    // The waiting list is asked for ahead of the acceptance, so Bob is still expected in it after
    // both requests are answered.
    g_HttpCtrl->SendGetFriendList(), g_HttpCtrl->SendGetRequestGuilPersonList(guild);
    g_HttpCtrl->SendAccptGuildPerson(guild, bobSeq, APPLICANT_ACCEPTED);
    Flush();
    EXPECT_GE(friendRow(bobSeq), 0);
    EXPECT_GE(IndexWhere(g_GuildWaitPerson, [&](const auto& row) { return row.userName == bob.nick; }), 0);
    ASSERT_EQ(g_NetWorkCtrl->Connect("127.0.0.1", server->ChatPort()), 0);
    g_HttpCtrl->SendChatting(0, "anyone?");
    // Ann's own line has to come back before her connection is set aside, which shows that it is
    // receiving.
    ASSERT_TRUE(HearLines(1));
    EXPECT_EQ(g_ChattingData[0].own, 1);
    std::unique_ptr<CNetWorkCtrl> annsChat = KeepChatOpen();

    LogIn(bob);
    g_HttpCtrl->SendSaveGuildInfo(g_GuildSeq, 0, 0, 250, 0, 0), g_HttpCtrl->SendGetGuildPersonList(g_GuildSeq);
    Flush();
    EXPECT_EQ(Figures(g_GuildSeq, g_GuildPerSonCnt, g_bGuildMaster, g_GuildLumber), Figures(guild, 2, 0, 250));
    EXPECT_EQ((Lines{g_strGuildName.c_str(), g_StrNotice.c_str()}), (Lines{"참나무}]", "Welcome!"}));
    ASSERT_EQ(g_NetWorkCtrl->Connect("127.0.0.1", server->ChatPort()), 0);
    g_HttpCtrl->SendChatting(0, R"(안녕 "Ann" \o/)");
    ASSERT_TRUE(HearLines(1));

    LogIn(ann);
    g_NetWorkCtrl = std::move(annsChat);
    ASSERT_TRUE(HearLines(1));
    const _CHATDATA& line = g_ChattingData[0];
    EXPECT_EQ((Lines{line.nick.c_str(), line.message.c_str()}), (Lines{bob.nick, R"(안녕 "Ann" \o/)"}));
    EXPECT_EQ(Figures(line.face, line.own), Figures(17, 0));

    // Ann's request with 1 takes her out of the guild, where Bob's with 0 asked to join, so the
    // member list fetched last in the batch holds Bob alone.
    g_HttpCtrl->SendGuildPersonControl(guild, bobSeq, -1), g_HttpCtrl->SendGuildRequestIn(guild, 1);
    g_HttpCtrl->SendDeleteFrind(bobSeq), g_HttpCtrl->SendGetFriendList(), g_HttpCtrl->SendGetGuildPersonList(guild);
    Flush();
    EXPECT_EQ(Figures(friendRow(bobSeq), g_GuildPerSonCnt, g_GuildPerson[0].userSeq), Figures(-1, 1, bobSeq));
}

TEST_F(Meeting, TheComputerPlayersFillEveryTable) {
    Register({});
    LogIn({});
    Client client = *g_HttpCtrl;
    client.SendPvpState(), client.SendPvpMatch2(g_UserCode), client.SendRecommandGuild(), client.SendFriendRecommand();
    client.SendGetPowerGameInfo(), client.SendPowerGameRank(2), client.SendPowerGameAreaInfo(18),
        client.SendGetCampaignList();
    Flush();
    EXPECT_EQ(Figures(g_PvpRankCnt, g_MyRank.ranking, g_GuildInfoCnt), Figures(50, 51, 3));
    for (const int64_t figure :
         Figures(g_PvPRank[49].hero, g_PvPRival[4].userSeq, g_GuildInfo[2].members, g_Friend[2].hero,
                 g_PowerGameWinner[17], g_PowerGameRank[0].hero, g_PowerCityCnt, g_FriendMyCampgin[2].goal)) {
        EXPECT_GT(figure, 0);
    }

    // These are copies because the state and list requests below refill both arrays, and the
    // checks compare the new values with the old rows.
    const _RIVALDATA rival = g_PvPRival[0];
    const _CAMPAIGNDATA campaign = g_FriendMyCampgin[0];
    g_BattleState = BS_PVP;
    client.SendPvpStart(rival.userSeq), client.SendGetDetailPartyInfo(DECK_PVP, rival.userSeq);
    Flush();
    EXPECT_GE(IndexWhere(g_OppBattleInfo, [](const _UNITINFO& unit) { return unit.code > 0 && unit.HP > 0; }), 0);
    client.SendPvpResult2(PVP_WON), client.SendPvpState(), client.SendPVPHistory();
    client.SendPowerGameMatch(1), client.SendPowerGameWin(RB_AREA, 1), client.SendDenyFrind(1);
    client.SendCampaignResult(campaign.campaignSeq, campaign.goal), client.SendGetCampaignReward(campaign.campaignSeq);
    client.SendGetCampaignList(), client.SendFriendCampaignInfo(rival.userSeq),
        client.SendGuildRequestIn(g_GuildInfo[0].guildSeq, 0);
    Flush();
    // The win gives the player the place the rival held, which the rival's row carries in score.
    EXPECT_EQ(Figures(g_MyRank.ranking, g_PvpKey, g_AreaKey), Figures(rival.score, 19, 99));
    EXPECT_THAT(g_Histroy[0].c_str(), testing::HasSubstr(std::string("defeated ") + rival.nick.c_str()));
    EXPECT_NE(g_PvPRival[0].score, g_UserForces);
    EXPECT_EQ(Figures(g_FriendMyCampgin[0].rewardStatus, g_FriendCampgin[0].bossIndex), Figures(1, campaign.bossIndex));
}

TEST_F(Meeting, RaidsAreEnteredScoredAndRanked) {
    Register({}).Ask("cmdC011", "guild_seq=1");
    LogIn({});
    Client client = *g_HttpCtrl;
    // The entries are answered without their battles being fought.
    const auto enter = [&](void (CHttpCtrl::*send)()) {
        (client.*send)();
        WaitUntil([&] { return client.entries[0].state == QS_DONE; });
        // The state is read and cleared in one step, so each of the three entries has to set
        // PS_BATTLE by itself.
        EXPECT_EQ(std::exchange(NextState, PS_NONE), PS_BATTLE);
        Flush();
    };
    enter(&CHttpCtrl::SendStartRaid), enter(&CHttpCtrl::SendStartGuildRaid), enter(&CHttpCtrl::SendStartAreaRaid);
    // Three different scores show which raid each figure below came from.
    client.SendRaidResult(900000000), client.SendGuildRaidResult(800000000), client.SendAreaRaidResult(700000000);
    client.SendGetRaidRank();
    Flush();
    EXPECT_EQ(Figures(g_PersonRaidCount, g_GuildRaidCount, g_AreaRaidCount, g_PersonRaidScore),
              Figures(1, 1, 1, 900000000));
    // The rankings are all answered into g_PvPRank, so this row has to be checked before the guild
    // and area rankings are requested.
    EXPECT_EQ(g_PvPRank[0].nick, "Tester");
    client.SendGetGuildRaidRank(), client.SendGetGuildRaidState(g_GuildSeq);
    Flush();
    EXPECT_EQ(Figures(g_PvPRank[0].guildSeq, g_PvPRank[0].damage, g_RaidPersonInfo[0].damage),
              Figures(1, g_GuildRaidScore, 800000000));
    client.SendGetAreaRaidRank(), client.SendGetAreaRaidState(g_UserForces);
    Flush();
    EXPECT_EQ(Figures(g_PvpRankCnt, g_PvPRank[0].forcesOrEmblem, g_RaidPersonInfo[0].damage),
              Figures(3, g_UserForces, 700000000));
}

}  // namespace
