/*
 * Tests the account commands from both ends: the request lines that the builders queue, and what
 * the server's answers do to the globals, the pop-ups, the screen's messages and the queue.
 * Receive gives one answer to a named command on a clean slate. Where one answer leads to the next
 * request, the tests send a real request and follow the chain with Answer and AnswerAll.
 */
#include "core/FileManager.h"
#include "core/Settings.h"
#include "core/Title.h"
#include "frames/login_t.h"
#include "frames/share2.h"
#include "server/Battles.h"
#include "server/ClientFixture.h"
#include "server/Guild.h"

namespace {

using Account = ClientTest;

// Numbers arrive as strings. The nickname carries brackets, braces and escaped quotes, which the
// reader must not take for structure.
constexpr std::string_view kProfile =
    R"({"result":"1","data":{"nick_name":"[KR]{x}\"y\"용사","forces":"3","user_seq":"57","max_unit":"30",)"
    R"("max_inventory":"65","guild_master":"0","guild_seq":"8","lang":"1","update_key":"991","fb_lt":"11",)"
    R"("ab_lt":"12","av_lt":"13","gd_lv":"4","ct":"2016-05-12 13:45:10"}})";

// Loading puts the stored key into g_GoogleId, so a call can change that global; without a stored
// key the result is empty.
std::string SavedKey() { return g_FileManager->LoadID() == 1 ? g_GoogleId.c_str() : ""; }

TEST_F(Account, RequestLines) {
    // Contains a parameter of its own: unless it is escaped, the request would carry a second
    // sns_kind.
    g_GoogleId = "id&sns_kind=3";
    // The builders run in this order and share globals. Setting g_GoogleId to 57 affects that
    // login, and g_English = 0 turns the language to 1 for the last registration as well. Tutorial
    // step 4 is sent as status 2 with its progress, while 1000 is sent as status 1 with progress
    // 0.
    ExpectRequests({
        {[](Client c) { c.SendCheckVersion(); }, "cmdJ001"},
        {[](Client c) { c.SendCheckNotice(); }, "cmdJ002"},
        {[](Client c) { c.SendCheckNotice2(); }, "cmdJ003?lang=0"},
        {[](Client c) { c.SendRegist("a b"); },
         "cmd0001?login_key=id%26sns_kind%3d3&nick_name=a%20b&sns_kind=1&lang=0"},
        {[](Client c) { c.SendLogin(false); }, "cmd0002?login_key=id%26sns_kind%3d3&sns_kind=1"},
        {[](Client c) { g_GoogleId = "57", c.SendLogin(true); }, "cmd0002?login_key=57&sns_kind=3"},
        {[](Client c) { c.SendLogin2("a@b", "p&w"); }, "cmd0002?login_key=p%26w&sns_kind=2&email=a%40b"},
        {[](Client c) { c.SendCheckRegist("k#1"); }, "cmd0003?login_key=k%231&sns_kind=1"},
        {[](Client c) { c.SendCheckNick("용"); }, "cmd1001?nick_name=%ec%9a%a9"},
        {[](Client c) { c.SendUpdateTutorial(4); }, "cmd1003?user_seq=5&tutorial_status=2&tutorial_progress=4"},
        {[](Client c) { c.SendUpdateTutorial(1000); }, "cmd1003?user_seq=5&tutorial_status=1&tutorial_progress=0"},
        {[](Client c) { c.SendGetMainInfo(); }, "cmd8001?user_seq=5"},
        {[](Client c) { c.SendUpdateMainInfo(1, 2, 55, 60); },
         "cmd8002?user_seq=5&level=1&forces=2&max_unit=55&max_inventory=60"},
        {[](Client c) { g_English = 0, c.SendChangeLang(); }, "cmdJ004?user_seq=5&lang=1"},
        {[](Client c) { c.SendRegist2("n", "a@b", "p w"); },
         "cmd0001?login_key=p%20w&nick_name=n&sns_kind=2&lang=1&email=a%40b"},
    });
}

TEST_F(Account, TheVersionCheckMustBeAnswered) {
    // Success without the info member is refused, and so is an info member with result 0. Both
    // leave the version unchecked.
    EXPECT_FALSE(Receive("CMDJ001", kSuccess));
    EXPECT_FALSE(Receive("CMDJ001", R"({"result":"0","info":{"version":"70"}})"));
    EXPECT_EQ(Figures(g_VersionChecked, TopKind()), Figures(0, PK_NETWORK));
    // Version 70 doesn't raise g_ShowNew but 71 does, while system_popup sets g_ShowSytem
    // independently.
    EXPECT_TRUE(Receive("CMDJ001", Success("info", R"({"version":"70","system_popup":"0"})")));
    EXPECT_EQ(Figures(g_VersionChecked, g_ShowNew, g_ShowSytem), Figures(1, 0, 0));
    Receive("CMDJ001", Success("info", R"({"version":"71","system_popup":"1"})"));
    EXPECT_EQ(Figures(g_ShowNew, g_ShowSytem), Figures(1, 1));
}

TEST_F(Account, ANoticeThatCannotBeFetchedIsNotShown) {
    // An empty address, one on the local machine where no picture is expected, and a scheme other
    // than HTTP. The answer still counts as done, so a notice without a picture doesn't hold up
    // the queue.
    for (const std::string address : {"", "http://127.0.0.1:1/notice.png", "file:///etc/hostname"}) {
        EXPECT_TRUE(Receive("CMDJ003", Success("notice", R"({"file_url":")" + address + "\"}")));
        EXPECT_EQ(g_bDownloadNotice, 0) << address;
    }
}

TEST_F(Account, LoginReadsTheProfileAndAsksForTheRest) {
    // Copies the names before the answer, whose language reloads both tables and changes them.
    const std::string englishUnit = g_UnitInfo->Unit(1).name.c_str();
    const std::string englishItem = g_Inventory->ItemData(1).name;
    EXPECT_TRUE(Receive("CMD0002", kProfile));
    EXPECT_EQ(g_UserName.view(), "[KR]{x}\"y\"용사");
    EXPECT_EQ(Figures(g_UserCode, g_UserForces, g_UpdateKey, g_English, g_StartReady), Figures(57, 3, 991, 0, 2));
    // The profile's max_unit of 30 comes out as 50, while the max_inventory of 65 is taken as it
    // is.
    EXPECT_EQ(Figures(g_Inventory->heroCapacity, g_Inventory->itemCapacity), Figures(50, 65));
    EXPECT_EQ(Figures(g_bGuildMaster, g_GuildSeq, g_GuildLv), Figures(0, 8, 4));
    // The time of day in ct becomes milliseconds: 13:45:10 is 13 * 3600 + 45 * 60 + 10 = 49510
    // seconds, so 49510000. The date plays no part in it.
    EXPECT_EQ(Figures(g_AreaKey, g_PvpKey, g_DungeonKey, g_gameTime, bGetTime), Figures(11, 12, 13, 49510000, 1));
    EXPECT_NE(g_UnitInfo->Unit(1).name.view(), englishUnit);
    EXPECT_NE(g_Inventory->ItemData(1).name, englishItem);
    // The follow-up requests carry user 57 from the answer, not the 5 set by the fixture, so the
    // code must be stored before they are built.
    EXPECT_EQ(TakeQueued(),
              "cmd3001A?user_seq=57 cmd5001A?user_seq=57 cmd6001?user_seq=57 cmd1002?user_seq=57 "
              "cmdA001B?user_seq=57 cmd2004?user_seq=57 cmd7001?user_seq=57 cmd3005?user_seq=57");
    EXPECT_EQ(screen.messages, Messages{});
    EXPECT_EQ(SavedKey(), "");
}

TEST_F(Account, ALoginByFormSavesTheUserNumberAndNotThePassword) {
    g_MakeOvikID = 1;
    g_HttpCtrl->SendLogin2("a@b", "secret");
    Answer(kProfile);
    // The saved key ends in the profile's user_seq, 57, and holds nothing of the form's password.
    EXPECT_EQ(SavedKey(), "tamu5302_57");
    EXPECT_EQ(screen.messages, (Messages{{SM_ACCOUNT_READY, 1}}));
}

TEST_F(Account, RefusedLogins) {
    g_Settings.supportAddress = "help@x";
    // The refusals are accepted as answers, so they don't block the queue. Result 103 ends in a
    // fatal pop-up with the support address, 104 in one titled LOGIN and 105 in a notice; 2 leads
    // to the nickname page instead. None of them queues a request.
    EXPECT_TRUE(Receive("CMD0002", R"({"result":"103"})"));
    Wait(20);
    EXPECT_EQ(TopKind(), PK_FATAL);
    EXPECT_TRUE(ShowsText("help@x"));
    EXPECT_TRUE(Receive("CMD0002", R"({"result":"104"})"));
    EXPECT_EQ(g_PopupCtrl->Top()->title, "LOGIN");
    EXPECT_TRUE(Receive("CMD0002", R"({"result":"105"})"));
    EXPECT_EQ(TopPopup(), Figures(PK_NOTICE, share2::kLoginRefused, 0, 1));
    EXPECT_EQ(g_StartReady, START_NOT_READY);
    EXPECT_TRUE(Receive("CMD0002", R"({"result":"2"})"));
    EXPECT_EQ(Figures(g_StartReady, g_TutorialPage), Figures(START_TUTORIAL, TUTORIAL_NICKNAME));
    EXPECT_EQ(TakeQueued(), "");

    // An unknown result leaves the form as it is, but offers an automatic login again.
    g_HttpCtrl->SendLogin2("a@b", "secret");
    Answer(R"({"result":"7"})");
    EXPECT_EQ(Figures(TopKind(), g_HttpCtrl->GetNetState()), Figures(-1, 0));
    g_HttpCtrl->SendLogin(true);
    Answer(R"({"result":"7"})");
    EXPECT_EQ(TopKind(), PK_NETWORK);
}

TEST_F(Account, APlatformAccountLogsInOnceIfItIsKnown) {
    g_GoogleId = "g1";
    // A user_seq of 0 means that the account is unknown: the nickname page opens, and nothing is
    // saved or sent.
    Receive("CMD0003", Success("user_seq", R"("0")"));
    EXPECT_EQ(TakeQueued() + SavedKey(), "");
    EXPECT_EQ(g_TutorialPage, TUTORIAL_NICKNAME);
    Receive("CMD0003", Success("user_seq", R"("9")"));
    EXPECT_EQ(TakeQueued(), "cmd0002?login_key=g1&sns_kind=1");
    EXPECT_EQ(SavedKey(), "g1");
    // The same answer again must not start a second login.
    Receive("CMD0003", Success("user_seq", R"("9")"));
    EXPECT_EQ(TakeQueued(), "");
}

TEST_F(Account, OnboardingRegistersAndKeepsTheFaction) {
    g_GoogleId = "g1";
    g_InsertNickName = "Ann";
    g_HttpCtrl->SendCheckNick("Ann");
    // Accepting the name makes the client queue the registration, which the next Answer returns as
    // the line it has answered.
    Answer();
    EXPECT_EQ(Answer(R"({"result":"1","user_seq":"57","update_key":"3"})"),
              "cmd0001?login_key=g1&nick_name=Ann&sns_kind=1&lang=0");
    // The tutorial update already uses user 57 from the registration's answer.
    EXPECT_EQ(AnswerAll(), Lines{"cmd1003?user_seq=57&tutorial_status=2&tutorial_progress=2"});
    g_HttpCtrl->SendUpdateTeam(3);
    EXPECT_EQ(AnswerAll(), (Lines{"cmd1004?user_seq=57&user_forces=3",
                                  "cmd1003?user_seq=57&tutorial_status=2&tutorial_progress=3"}));
    // The three figures agree by chance: the faction sent, the update_key in the registration's
    // answer, and the tutorial's progress.
    EXPECT_EQ(Figures(g_UserForces, g_UpdateKey, g_TutorialPage), Figures(3, 3, 3));
    EXPECT_EQ(g_UserName.c_str() + SavedKey(), "Anng1");
    EXPECT_EQ(screen.messages, (Messages{{SM_ACCOUNT_READY, 1}, {SM_ACCOUNT_READY, 2}}));
}

TEST_F(Account, ATakenNameEmptiesTheQueueAndARefusedRegistrationPasses) {
    g_HttpCtrl->SendCheckNick("Ann");
    // Waits behind the name check. The taken name empties the queue, so AnswerAll never sees this
    // request.
    g_HttpCtrl->SendDeleteHero(1);
    EXPECT_EQ(AnswerAll(R"({"result":"2"})"), Lines{"cmd1001?nick_name=Ann"});
    EXPECT_EQ(TopPopup(), Figures(PK_NOTICE, login_t::kNameTaken, 0, 1));
    g_HttpCtrl->SendRegist2("Ann", "a@b", "secret");
    Answer(R"({"result":"2"})");
    EXPECT_EQ(TopPopup(), Figures(PK_NOTICE, share2::kRegisterRefused, 0, 1));
    // A refused registration shows its notice but leaves no network error behind.
    EXPECT_EQ(g_HttpCtrl->GetNetState(), 0);
}

TEST_F(Account, TheTutorialCheckSaysWhereToGoOn) {
    // Result 2 resumes at the page given in tutorial_progress, here 4. Result 3 starts at page 1,
    // and plain success means that the tutorial is over.
    Receive("CMD1002", R"({"result":"2","tutorial_progress":"4"})");
    EXPECT_EQ(Figures(g_StartReady, g_TutorialPage), Figures(2, 4));
    Receive("CMD1002", R"({"result":"3"})");
    EXPECT_EQ(Figures(g_StartReady, g_TutorialPage), Figures(2, 1));
    Receive("CMD1002", kSuccess);
    EXPECT_EQ(g_StartReady, START_READY);
}

}  // namespace
