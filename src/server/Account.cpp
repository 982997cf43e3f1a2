/*
 * Registers the player, logs in and keeps the account's state in globals. Send methods queue a
 * command, and the matching Recv methods copy the answer into the globals and often queue the next
 * step. A key check leads to a login for a known key and to the nickname page for an unknown one.
 * Registration moves on to the faction page, and an accepted faction to the first hero. A
 * successful login reads the profile, loads the tables and then queues the requests for everything
 * else the player owns.
 */
#include "server/Account.h"

#include "core/FileManager.h"
#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/Settings.h"
#include "core/Title.h"
#include "core/UnitInfo.h"
#include "frames/login_t.h"
#include "frames/share2.h"
#include "platform/Platform.h"
#include "server/Battles.h"
#include "server/Command.h"
#include "server/Guild.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"
#include "toolkit/Graphics.h"
#include "toolkit/Notices.h"

// Stays -1 until an answer brings a number. The value 0 means something else: RecvCheckRegist
// takes it for a key without an account.
DEFINE_GLOBAL(g_UserCode, -1);
DEFINE_GLOBAL(g_UpdateKey);
DEFINE_GLOBAL(g_StartReady);
DEFINE_GLOBAL(g_TutorialPage, TUTORIAL_UNKNOWN);
DEFINE_GLOBAL(g_bUpdateAllow, 1);
DEFINE_GLOBAL(g_GoogleId);
DEFINE_GLOBAL(g_SendLogin2);
DEFINE_GLOBAL(isReLogin);
DEFINE_GLOBAL(g_UserName, "Player");
DEFINE_GLOBAL(g_UserForces, 1);
DEFINE_GLOBAL(g_UserLv, 1);
DEFINE_GLOBAL(g_gameTime);
DEFINE_GLOBAL(bGetTime);
DEFINE_GLOBAL(g_VersionChecked);
DEFINE_GLOBAL(g_ShowNew);
DEFINE_GLOBAL(g_ShowSytem);
DEFINE_GLOBAL(g_bDownloadNotice);

namespace {

// What a "login_key" is.
enum LoginKind { LOGIN_PLATFORM = 1, LOGIN_PASSWORD = 2, LOGIN_USER_NUMBER = 3 };
// The values of the "lang" field in both directions. g_English runs the other way, 1 for English,
// so the two must be converted and not assigned.
enum Language { LANG_ENGLISH = 0, LANG_KOREAN = 1 };
// The server gives these as the result of a tutorial check, and SendUpdateTutorial sends the first
// two as the status.
enum TutorialStatus { TS_DONE = 1, TS_UNDER_WAY = 2, TS_NOT_BEGUN = 3 };
enum AccountNews { READY_ACCOUNT = 1, READY_FACTION = 2 };

Language CurrentLanguage() { return g_English != 0 ? LANG_ENGLISH : LANG_KOREAN; }

Command Registration(std::string_view loginKey, std::string_view nickname, LoginKind kind) {
    return Command("CMD0001")
        .AddText("login_key", loginKey)
        .AddText("nick_name", nickname)
        .Add("sns_kind", kind)
        .Add("lang", CurrentLanguage());
}

Command KeyCommand(std::string_view name, std::string_view loginKey, LoginKind kind) {
    return Command(name).AddText("login_key", loginKey).Add("sns_kind", kind);
}

void ResumeTutorial(int page) {
    g_StartReady = START_TUTORIAL;
    g_TutorialPage = page;
}

void SaveLoginKey() {
    // The key is built from g_UserCode, so the number must have been stored before: user 42 gets
    // the prefix followed by 42. Otherwise the key is saved as it stands.
    if (g_MakeOvikID != 0) g_GoogleId = FixedText<100>(kOwnAccountPrefix).Append(std::to_string(g_UserCode));
    g_FileManager->SaveID(g_GoogleId);
}

void LoadTables() {
    g_UnitInfo->LoadUnitInfo(true);
    g_UnitInfo->LoadSkillInfo(true);
}

int64_t ReadTimeOfDay(std::string_view text) {
    ServerTime time;
    // A shorter text is not read and leaves the time at its default. The last second of a day
    // gives 86399 * 1000 = 86399000, which fits in 32 bits.
    if (text.size() >= 2) time.Read(text);
    return static_cast<int32_t>(time.SecondOfDay() * 1000);
}

void ReadProfile(const Row& profile) {
    // Whatever the server sends, the faction stays within 1 to 3: 0 becomes 1 and 7 becomes 3. The
    // capacities below are held within their limits in the same way.
    g_UserForces = std::clamp(profile.Int("forces"), 1, kFactions);
    g_UserCode = profile.Int("user_seq");
    g_Inventory->heroCapacity = std::clamp(profile.Int("max_unit"), kStartCapacity, kMaxHeroes);
    g_Inventory->itemCapacity = std::clamp(profile.Int("max_inventory"), kStartCapacity, kMaxItems);
    g_bGuildMaster = profile.Int("guild_master") != 0 ? 1 : 0;
    g_GuildSeq = profile.Int("guild_seq");
    // The account's language replaces the one set on this device, and later commands send it back
    // through CurrentLanguage.
    g_English = profile.Int("lang") == LANG_ENGLISH ? 1 : 0;
    g_UserName = profile.Text("nick_name");
    g_UpdateKey = profile.Int("update_key");
    g_AreaKey = profile.Int("fb_lt");
    g_PvpKey = profile.Int("ab_lt");
    g_DungeonKey = profile.Int("av_lt");
    g_GuildLv = profile.Int("gd_lv");
    g_gameTime = ReadTimeOfDay(profile.Text("ct"));
    bGetTime = 1;
}

// Heroes come first: items and decks name them.
void QueuePlayerState(CHttpCtrl& http) {
    http.SendGetUserList2();
    http.SendGetItemList();
    http.SendGetResourceInfo();
    http.SendCheckTutorial();
    http.SendGetPartyListAll();
    http.SendGetBuildLevel();
    http.SendGetResarchState();
    http.SendGetSummonPoint();
}

void LogIn(CHttpCtrl& http) {
    g_StartReady = START_TUTORIAL;  // until the tutorial check says otherwise
    platform::Log("LOGIN IN !!!!!!!");
    // Comes before SaveLoginKey, which needs the user number from the profile.
    ReadProfile(CutObject(http.recvBuf, "data"));
    LoadTables();
    g_Inventory->ReloadItemData();
    g_Grp->LoadSprite(SPR_LOADING_T, "loading_t_k");
    QueuePlayerState(http);
    // An automatic login ends here. Only one through the form, marked by SendLogin2, still has its
    // key to save.
    if (isReLogin == 0) return;
    SaveLoginKey();
    if (g_MakeOvikID != 0) PostMess(SM_ACCOUNT_READY, READY_ACCOUNT);
}

void ShowBlocked() {
    const std::string text = Localized("You're blocked due to your illegal activity. You can send an email to ",
                                       "불법 행위가 감지되어 차단되셨습니다.이의신청은<R>") +
                             g_Settings.supportAddress +
                             Localized("<R> for an excuse or appeal ", "<R>으로 해주십시요 ");
    ShowTextPopup(PK_FATAL, "", text);
}

}  // namespace

void CHttpCtrl::SendCheckVersion() { Queue(Command("CMDJ001")); }

int CHttpCtrl::RecvCheckVersion(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    const std::vector<Row> rows = Rows("info", SCAN_ALL_OBJECTS);
    // Any row can raise a flag and none lowers it, so one is enough. Version 71 against a client
    // of 70 sets g_ShowNew, while 70 does not.
    for (const Row& info : rows) {
        if (info.Int("version") > kClientVersion) g_ShowNew = 1;
        if (info.Int("system_popup") == 1) g_ShowSytem = 1;
        g_VersionChecked = 1;
    }
    return rows.empty() ? RC_NO_RESULT : RC_OK;  // the logo cannot go on without it
}

void CHttpCtrl::SendCheckNotice() { Queue(Command("CMDJ002")); }

void CHttpCtrl::SendCheckNotice2() { Queue(Command("CMDJ003").Add("lang", CurrentLanguage())); }

int CHttpCtrl::RecvCheckNotice2(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    for (const Row& notice : Rows("notice", SCAN_ALL_OBJECTS)) {
        const auto address = notice.Text("file_url");
        // All notices share one file and one flag, so with several addresses the flag tells how
        // the last download went. A notice without an address leaves it alone.
        if (!address.empty()) g_bDownloadNotice = g_FileManager->DownloadUrl(address, kNoticeFile) == 1 ? 1 : 0;
    }
    return RC_OK;
}

void CHttpCtrl::SendRegist(std::string_view nickname) {
    Queue(Registration(g_GoogleId, nickname, LOGIN_PLATFORM), QM_ALWAYS);
}

// Here the password takes the place of the login key, sns_kind says so, and the email is added to
// name the account.
void CHttpCtrl::SendRegist2(std::string_view nickname, std::string_view email, std::string_view password) {
    Queue(Registration(password, nickname, LOGIN_PASSWORD).AddText("email", email), QM_ALWAYS);
}

int CHttpCtrl::RecvRegist(Answer answer) {
    const int result = Result(answer);
    // The refusal has a notice of its own, but its code still goes back to the caller below.
    if (result == RC_ALT2) ShowNotice({SPR_SHARE2, share2::kRegisterRefused});
    if (result != RC_OK) return result;

    // Has to be read before SaveLoginKey, which may build the key from it.
    g_UserCode = Convert_JsontoInt(answer, "user_seq");
    g_UpdateKey = Convert_JsontoInt(answer, "update_key");
    g_StartReady = START_TUTORIAL;
    SaveLoginKey();
    // The nickname is settled, so this moves g_TutorialPage on to the faction and reports it in
    // one go.
    SendUpdateTutorial(TUTORIAL_FACTION);
    PostMess(SM_ACCOUNT_READY, READY_ACCOUNT);
    // The answer is not read for a name; the one the player typed is taken.
    g_UserName = g_InsertNickName;
    LoadTables();
    return RC_OK;
}

// The key is the same either way, and ownAccount only changes what the server is told it is.
void CHttpCtrl::SendLogin(bool ownAccount) {
    Queue(KeyCommand("CMD0002", g_GoogleId, ownAccount ? LOGIN_USER_NUMBER : LOGIN_PLATFORM));
}

void CHttpCtrl::SendLogin2(std::string_view email, std::string_view password) {
    // Set before the answer arrives, because LogIn reads it to decide whether to save the key.
    isReLogin = 1;
    Queue(KeyCommand("CMD0002", password, LOGIN_PASSWORD).AddText("email", email));
}

// A refusal that the player is told about counts as handled and returns RC_OK. Any other failure
// returns its code for an automatic login only.
int CHttpCtrl::RecvLogin(Answer answer) {
    switch (const int result = Result(answer)) {
        case RC_OK: LogIn(*this); break;
        case RC_ALT2: ResumeTutorial(TUTORIAL_NICKNAME); break;  // no account for this key
        case RC_BLOCKED: ShowBlocked(); break;
        case RC_NO_EMAIL: ShowTextPopup(PK_NOTICE, "LOGIN", "Unable to Find Email"); break;
        case RC_LOGIN_REFUSED: ShowNotice({SPR_SHARE2, share2::kLoginRefused}); break;
        default:
            // The form lets the player try again; an automatic login has only the retry pop-up.
            if (SentNumber("sns_kind") != LOGIN_PASSWORD) return result;
    }
    return RC_OK;
}

void CHttpCtrl::SendCheckRegist(std::string_view loginKey) { Queue(KeyCommand("CMD0003", loginKey, LOGIN_PLATFORM)); }

int CHttpCtrl::RecvCheckRegist(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    g_UserCode = Convert_JsontoInt(answer, "user_seq");
    // Number 0 means that no account has this key, so the player begins by choosing a nickname.
    if (g_UserCode == 0) {
        ResumeTutorial(TUTORIAL_NICKNAME);
        return RC_OK;
    }
    g_FileManager->SaveID(g_GoogleId);
    // The flag lets a repeated check save the key again without queuing a second login.
    if (g_SendLogin2 == 0) SendLogin(false);
    g_SendLogin2 = 1;
    return RC_OK;
}

void CHttpCtrl::SendCheckNick(std::string_view nickname) {
    Queue(Command("CMD1001").AddText("nick_name", nickname), QM_DROP);
}

int CHttpCtrl::RecvCheckNick(Answer answer) {
    const int result = Result(answer);
    if (result == RC_ALT2) ShowNotice({SPR_LOGIN_T, login_t::kNameTaken});
    if (result != RC_OK) return result;
    // With g_MakeOvikID set, a message only reports that the name is free. Otherwise registration
    // follows at once with the same name.
    if (g_MakeOvikID != 0) {
        PostMess(SM_NICK_FREE);
    } else {
        SendRegist(g_InsertNickName);
    }
    return RC_OK;
}

void CHttpCtrl::SendCheckTutorial() { Queue(UserCommand("CMD1002")); }

// The result is a TutorialStatus here. Only a tutorial under way takes its page from the answer;
// one not begun starts at the nickname.
int CHttpCtrl::RecvCheckTutorial(Answer answer) {
    switch (const int result = Result(answer)) {
        case TS_DONE: g_StartReady = START_READY; break;
        case TS_UNDER_WAY: ResumeTutorial(Convert_JsontoInt(answer, "tutorial_progress")); break;
        case TS_NOT_BEGUN: ResumeTutorial(TUTORIAL_NICKNAME); break;
        default: return result;
    }
    return RC_OK;
}

void CHttpCtrl::SendUpdateTutorial(int page) {
    // TUTORIAL_FINISH is a request and not a page: it is stored and sent as page 0 with TS_DONE.
    // Page 3 goes out as 3 with TS_UNDER_WAY. The global changes at once, without waiting for the
    // answer.
    const bool finished = page == TUTORIAL_FINISH;
    g_TutorialPage = finished ? TUTORIAL_DONE : page;
    Queue(UserCommand("CMD1003")
              .Add("tutorial_status", finished ? TS_DONE : TS_UNDER_WAY)
              .Add("tutorial_progress", g_TutorialPage));
}

int CHttpCtrl::RecvUpdateTutorial(Answer answer) {
    // While the tutorial is under way, the server's page replaces the one set on sending.
    if (Result(answer) == TS_UNDER_WAY) g_TutorialPage = Convert_JsontoInt(answer, "tutorial_progress");
    return Result(answer);
}

void CHttpCtrl::SendUpdateTeam(int faction) { Queue(UserCommand("CMD1004").Add("user_forces", faction)); }

int CHttpCtrl::RecvUpdateTeam(Answer answer) {
    // Any other result may be a tutorial status, so it is read as one.
    if (Result(answer) != RC_OK) return RecvUpdateTutorial(answer);
    // Taken from the command that was sent, so the faction changes only once the server has
    // accepted it.
    g_UserForces = SentNumber("user_forces");
    SendUpdateTutorial(TUTORIAL_FIRST_HERO);
    PostMess(SM_ACCOUNT_READY, READY_FACTION);
    return RC_OK;
}

void CHttpCtrl::SendChangeLang() { Queue(UserCommand("CMDJ004").Add("lang", CurrentLanguage())); }

void CHttpCtrl::SendGetMainInfo() { Queue(UserCommand("CMD8001")); }

void CHttpCtrl::SendUpdateMainInfo(int level, int faction, int heroCapacity, int itemCapacity) {
    Queue(UserCommand("CMD8002")
              .Add("level", level)
              .Add("forces", faction)
              .Add("max_unit", heroCapacity)
              .Add("max_inventory", itemCapacity));
}
