/*
 * Walks through the title screen's ways of signing in, against a server that the test controls,
 * and checks what a player meets before the lobby. Account's helpers press buttons and fill forms
 * from a known screen, so a start has to come first and the form must be open before its rows are
 * filled. Calling Start again acts as a relaunch on the same phone, which keeps the saved sign-in,
 * while StartOnNewPhone begins without it.
 */
#include <fstream>

#include "core/FileManager.h"
#include "core/SavedFile.h"
#include "core/Title.h"
#include "platform/sdl/Image.h"
#include "server/Account.h"
#include "support/Journey.h"
#include "toolkit/PopupCtrl.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The plus sign here, and the ampersand and space in the password, have meanings of their own in a
// query, so they must be encoded to arrive intact.
constexpr char kEmail[] = "mina+game@example.org";
constexpr char kPassword[] = "p&ss w0rd";

class Account : public Journey {
public:
    // Fills a form's rows from the top.
    void Fill(std::initializer_list<const char*> texts) {
        int y = 268;
        for (const char* text : texts) {
            // exchange gives the old y and moves it on, so three rows are tapped at 268, 348 and
            // 428.
            Tap({569, std::exchange(y, y + 80)});
            Type(text);
        }
    }

    void RegisterOwnAccount(const char* email, const char* nickname) {
        Press(UI_TITLE_OWN_ACCOUNT);
        Press(UI_TITLE_OPEN_REGISTER);
        Fill({email, kPassword, nickname});
        EXPECT_FALSE(ShowsText(kPassword));
        Press(UI_TITLE_REGISTER);
    }

    void LogIn(const char* email, const char* password) {
        Fill({email, password});
        Press(UI_TITLE_LOGIN);
    }

    // Not a mere question: a tap that succeeds leaves the title for the lobby.
    bool ATapStartsTheGame() {
        Tap({100, 300});
        return Lobby() != nullptr;
    }
};

TEST_F(Account, AnOwnAccountIsRegisteredAndRememberedByThePhone) {
    Start();
    RegisterOwnAccount(kEmail, "미나");
    const int user = g_UserCode;
    EXPECT_GT(user, 0);
    EXPECT_TRUE(ATapStartsTheGame());

    TakeRequests();
    Start();
    EXPECT_THAT(TakeRequests(), Contains("cmd0002?login_key=" + std::to_string(user) + "&sns_kind=3"));
    EXPECT_EQ(g_UserName.view(), "미나");
    EXPECT_EQ(g_TutorialPage, TUTORIAL_FACTION);
    EXPECT_TRUE(ATapStartsTheGame());
    // This part of the password has no character that encoding changes, so it would be found in a
    // logged request as well.
    for (const std::string& line : log.lines) EXPECT_THAT(line, testing::Not(testing::HasSubstr("w0rd")));
}

TEST_F(Account, AnotherPhoneLogsInByEmailOnlyWithTheRightPassword) {
    Start();
    RegisterOwnAccount(kEmail, "Mina");
    const int user = g_UserCode;

    StartOnNewPhone();
    Press(UI_TITLE_OWN_ACCOUNT);
    Press(UI_TITLE_OPEN_LOGIN);
    // The form stays open after a refusal, so the next attempt types into it without pressing the
    // menu buttons again.
    for (const auto& [email, password] : {std::pair{"nobody@example.org", kPassword}, {kEmail, "wrong"}}) {
        LogIn(email, password);
        EXPECT_THAT(Popups(), ElementsAre(PK_NOTICE));
        Confirm();
        EXPECT_FALSE(ATapStartsTheGame());
    }
    LogIn(kEmail, kPassword);
    EXPECT_EQ(g_UserCode, user);

    Start();
    EXPECT_EQ(g_UserCode, user);
    EXPECT_TRUE(ATapStartsTheGame());
}

TEST_F(Account, ATakenNicknameLeavesTheFormOpen) {
    Register({.nick = "Mina"});
    Start();
    RegisterOwnAccount(kEmail, "Mina");
    EXPECT_THAT(Popups(), ElementsAre(PK_NOTICE));
    Confirm();
    EXPECT_EQ(g_UserCode, -1);

    // Closing steps back one level at a time, from the form to the choice and then to the title's
    // own buttons.
    Press(UI_TITLE_CLOSE_REGISTER);
    Press(UI_TITLE_CLOSE_CHOICE);
    EXPECT_NE(FindButton(UI_TITLE_PLATFORM), nullptr);
}

TEST_F(Account, ThePlatformSignInTellsNewPlayersFromKnownOnes) {
    const int known = Register({.nick = "Mina", .account = "known"}).userSeq;
    Start();
    host.account = "stranger";
    Press(UI_TITLE_PLATFORM);
    EXPECT_EQ(g_StartReady, START_TUTORIAL);
    EXPECT_EQ(g_TutorialPage, TUTORIAL_NICKNAME);
    EXPECT_TRUE(ATapStartsTheGame());

    StartOnNewPhone();
    host.account = "known";
    Press(UI_TITLE_PLATFORM);
    EXPECT_EQ(g_UserCode, known);
    EXPECT_EQ(g_StartReady, START_READY);
}

TEST_F(Account, MaintenanceComesBeforeANewVersionAndBothEndTheGame) {
    // Both conditions hold at once, but a single pop-up comes, the fatal one, and no store link is
    // opened.
    server->Announce({.version = 71, .maintenance = true});
    Start();
    EXPECT_THAT(Popups(), ElementsAre(PK_FATAL));
    Confirm();
    EXPECT_TRUE(HasEnded());
    EXPECT_THAT(host.links, IsEmpty());

    server->Announce({.version = 71});
    options.settings.storePage = "https://store.example/emberkeep";
    Start();
    EXPECT_THAT(Popups(), ElementsAre(PK_NEW_VERSION));
    Confirm();
    EXPECT_TRUE(HasEnded());
    EXPECT_THAT(host.links, ElementsAre("https://store.example/emberkeep"));
}

TEST_F(Account, ABlockedPlayerIsToldWhereToAppeal) {
    options.settings.supportAddress = "help@example.org";
    Start();
    RegisterOwnAccount(kEmail, "Mina");
    ASSERT_TRUE(server->SetBlocked(g_UserCode, true));
    Start();
    EXPECT_THAT(Popups(), ElementsAre(PK_FATAL));
    EXPECT_TRUE(ShowsText("help@example.org"));
    Confirm();
    EXPECT_TRUE(HasEnded());
}

TEST_F(Account, TheLogoFetchesTheNoticeOfThePlayersLanguage) {
    const drive::TempFolder folder;
    const std::string korean = folder.Path() + "/ko.png";
    const platform::Bytes picture = platform::sdl::Image(4, 4, {255, 0, 0, 255}).EncodePng();
    std::ofstream(korean, std::ios::binary).write(reinterpret_cast<const char*>(picture.data()), std::ssize(picture));
    // The picture is given for the second language, so the first start downloads nothing; once the
    // country is KR it is fetched and saved byte for byte.
    server->Announce({.noticeFiles = {"", korean}});
    Start();
    EXPECT_EQ(g_bDownloadNotice, 0);

    host.country = "KR";
    Start();
    EXPECT_EQ(g_bDownloadNotice, 1);
    EXPECT_EQ(ReadSavedFile(kNoticeFile), picture);
}

TEST_F(Account, TheLogoRetriesUntilTheServerIsUp) {
    server->Stop();
    Start();
    // Confirming tries again; with the server still down the network pop-up returns and the game
    // stays at the logo.
    Confirm();
    EXPECT_EQ(g_ProcState, PS_LOGO);
    EXPECT_THAT(Popups(), ElementsAre(PK_NETWORK));

    ASSERT_TRUE(server->Start());
    Confirm();
    EXPECT_EQ(g_ProcState, PS_TITLE);
    EXPECT_THAT(TakeRequests(), ElementsAre("cmdJ001", StartsWith("cmdJ003")));
}

}  // namespace
