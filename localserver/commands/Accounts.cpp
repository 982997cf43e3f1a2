/*
 * Registers players, logs them in and keeps their tutorial, faction and language. Register and
 * Identify both put the player's number in call.user, and the steps after them, from BeginSession
 * to the profile query, work on that number. BeginSession writes the update_key that the balance
 * commands compare with the one in a request. The tutorial runs from Register, which stores its
 * first page, to the SetTutorial that marks it done and calls Welcome. The helpers at the end are
 * shared with the other topics.
 */
#include <sodium.h>

#include <algorithm>
#include <array>

#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

// What "login_key" carries.
enum LoginKind { kPlatformId = 1, kPassword = 2, kOwnUserNumber = 3 };

// The value 2 has three names because its meaning depends on the command: Register and CheckNick
// answer it for a name they cannot give, LogIn for a missing account, GetTutorial for an
// unfinished tutorial.
enum Result {
    kTaken = 2,
    kNoAccount = 2,
    kTutorialUnderWay = 2,
    kTutorialNotBegun = 3,
    kBlocked = 103,
    kNoEmail = 104,
    kWrongPassword = 105,
};

constexpr Int kTutorialDone = 1;  // "tutorial_status"
constexpr Int kFactionPage = 2;   // The first page of the tutorial after the nickname.

// A platform id logs its holder in, so it too is stored only as a hash.
std::string HashPlatformId(std::string_view id) {
    // No salt goes in: FindPlatformAccount searches by equality, so the same id must give the same
    // hash each time.
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(id.data()), id.size(), nullptr,
                       0);
    std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

// Empty if memory ran out.
std::string HashPassword(std::string_view password, bool cheap) {
    // The string that libsodium writes holds the salt and the limits beside the hash, so verifying
    // needs no other setting, and hashes made with cheap and with normal limits can share the
    // table.
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const int status = crypto_pwhash_str(hash.data(), password.data(), password.size(),
                                         cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                         cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
    return status == 0 ? hash.data() : "";
}

Int FindPlatformAccount(Call& call) {
    return call.db.Number("SELECT seq FROM players WHERE platform_hash = ?", {HashPlatformId(call.Text("login_key"))});
}

bool IsFreeNick(Call& call, std::string_view nick) {
    return IsFilledIn(nick) && !call.db.One("SELECT 1 FROM players WHERE nick = ?", {nick});
}

// A new update key ends the account's session on any other device.
Int BeginSession(Call& call) {
    // The remainder plus one keeps the key between 1 and kLargest, apart from the 0 that a new row
    // starts with. Key 7 and a draw of 5, for example, give 13.
    return call.db.Number(
        "UPDATE players SET update_key = (update_key + ?) % ? + 1, last_login = ? WHERE seq = ? RETURNING update_key",
        {call.Roll(kLargest / 2), kLargest, call.Time(), call.user});
}

Answer Register(Call& call) {
    const Int kind = call.Number("sns_kind", kPlatformId, kPassword);
    const std::string_view key = call.Text("login_key");
    const std::string_view nick = call.Text("nick_name");
    if (!IsFilledIn(key) || !IsFreeNick(call, nick)) return kTaken;

    if (kind == kPassword) {
        const std::string_view email = call.Text("email");
        if (!IsFilledIn(email) || call.db.One("SELECT 1 FROM players WHERE email = ?", {email})) return kTaken;
        // Hashing comes before AddPlayer, so that running out of memory refuses the request while
        // no player row exists yet.
        const std::string hash = HashPassword(key, call.options.cheapHashing);
        if (hash.empty()) return kRefused;
        call.user = AddPlayer(call, kOwnAccount, nick);
        call.db.Run("UPDATE players SET email = ?, password_hash = ? WHERE seq = ?", {email, hash, call.user});
    } else {
        if (FindPlatformAccount(call) != 0) return kTaken;
        call.user = AddPlayer(call, kPlatformAccount, nick);
        call.db.Run("UPDATE players SET platform_hash = ? WHERE seq = ?", {HashPlatformId(key), call.user});
    }
    call.db.Run("UPDATE players SET lang = ?, tutorial_page = ? WHERE seq = ?",
                {call.Number("lang", 0, 1), kFactionPage, call.user});
    return Answer().Add("user_seq", call.user).Add("update_key", BeginSession(call));
}

// Sets the call's user if the login key is good.
int Identify(Call& call) {
    const Int kind = call.Number("sns_kind", kPlatformId, kOwnUserNumber);
    const std::string_view key = call.Text("login_key");
    if (kind == kPassword) {
        // Each password hash has its own salt, so the row is found by email and the password is
        // then checked against that one hash.
        const Row account = call.db.One("SELECT seq, password_hash FROM players WHERE email = ?", {call.Text("email")});
        if (!account) return kNoEmail;
        const std::string hash = account.Text("password_hash");
        if (crypto_pwhash_str_verify(hash.c_str(), key.data(), key.size()) != 0) return kWrongPassword;
        call.user = account["seq"];
    } else if (kind == kOwnUserNumber) {
        call.user = call.db.Number("SELECT seq FROM players WHERE seq = ? AND kind = ?", {key, kOwnAccount});
    } else {
        call.user = FindPlatformAccount(call);
    }
    return call.user != 0 ? kOk : kNoAccount;
}

Answer LogIn(Call& call) {
    if (const int result = Identify(call); result != kOk) return result;
    if (call.db.Number("SELECT blocked FROM players WHERE seq = ?", {call.user})) return kBlocked;

    // Both calls must precede the query, which reads what they change: the new update_key and
    // login time, and the keys refilled for a new day.
    BeginSession(call);
    BeginDay(call);
    // A player without a guild has guild 0, which matches no row, so g.master is NULL. IS turns
    // that into 0 where = would give NULL, and ifnull does the same for the level.
    const Row profile = call.db.One(
        "SELECT p.seq AS user_seq, faction AS forces, max_heroes AS max_unit, max_items AS max_inventory, "
        "  g.master IS p.seq AS guild_master, guild AS guild_seq, ifnull(g.level, 0) AS gd_lv, lang, update_key, "
        "  area_keys AS fb_lt, pvp_keys AS ab_lt, campaign_keys AS av_lt, last_login AS ct, nick AS nick_name "
        "FROM players p LEFT JOIN guilds g ON g.seq = guild WHERE p.seq = ?",
        {call.user});
    return Answer().AddObject("data", profile);
}

Answer CheckRegistered(Call& call) { return Answer().Add("user_seq", FindPlatformAccount(call)); }

Answer CheckNick(Call& call) { return IsFreeNick(call, call.Text("nick_name")) ? kOk : kTaken; }

Answer GetTutorial(Call& call) {
    const Row state = call.db.One("SELECT tutorial_done, tutorial_page FROM players WHERE seq = ?", {call.user});
    if (state["tutorial_done"]) return kOk;
    if (state["tutorial_page"] == 0) return kTutorialNotBegun;
    return Answer(kTutorialUnderWay).Add("tutorial_progress", state["tutorial_page"]);
}

// Nothing is given before the tutorial ends, because the client saves nothing until then.
void Welcome(Call& call) {
    // Restarts the clock that GetBalances measures from, so time spent in the tutorial does not
    // count as time away. If it ends at 1600 and the balances are read at 1630, "lp" is 30,
    // whenever the player registered.
    call.db.Run("UPDATE players SET reported_at = ? WHERE seq = ?", {call.now, call.user});
    SendMail(call, kBuilderLetter, kBuilderGift);
    SendMail(call, kRecruitLetter, kRecruitGift);
    SendMail(call, kWelcomeLetter, kWelcomeGift);
    AttractFriends(call);
}

Answer SetTutorial(Call& call) {
    const bool done = call.Number("tutorial_status", 1, 2) == kTutorialDone;
    // Only the first report of completion changes a row. A repeated one leaves changed at 0, so
    // the gifts are not sent twice, and a late page report cannot reopen a finished tutorial.
    const int changed =
        call.db.Run("UPDATE players SET tutorial_done = ?, tutorial_page = ? WHERE seq = ? AND NOT tutorial_done",
                    {Int{done}, call.Number("tutorial_progress", 0), call.user});
    if (done && changed > 0) Welcome(call);
    return kOk;
}

Answer SetFaction(Call& call) {
    call.db.Run("UPDATE players SET faction = ? WHERE seq = ?", {call.Number("user_forces", 1, kFactions), call.user});
    return kOk;
}

Answer SetLanguage(Call& call) {
    call.db.Run("UPDATE players SET lang = ? WHERE seq = ?", {call.Number("lang", 0, 1), call.user});
    return kOk;
}

Answer GetVersion(Call& call) {
    const Announcement& now = call.options.announcement;
    return Answer().AddObject("info", Row().Add("version", now.version).Add("system_popup", Int{now.maintenance}));
}

Answer GetNotice(Call& call) {
    const Int language = call.Number("lang", 0, 1);
    const bool posted = !call.options.announcement.noticeFiles[language].empty();
    const std::string url = posted ? call.url + "notice" + std::to_string(language) + ".png" : "";
    return Answer().AddObject("notice", Row().Add("file_url", url));
}

// The handlers marked kAnyone either set call.user themselves or do without it. The others take
// the player from call.user, so they need a sender who is known.
constexpr Command kCommands[] = {
    {"cmd0001", Register, Sender::kAnyone},
    {"cmd0002", LogIn, Sender::kAnyone},
    {"cmd0003", CheckRegistered, Sender::kAnyone},
    {"cmd1001", CheckNick, Sender::kAnyone},
    {"cmd1002", GetTutorial},
    {"cmd1003", SetTutorial},
    {"cmd1004", SetFaction},
    {"cmdJ001", GetVersion, Sender::kAnyone},
    {"cmdJ003", GetNotice, Sender::kAnyone},
    {"cmdJ004", SetLanguage},
};

}  // namespace

Commands AccountCommands() { return kCommands; }

bool IsPlayer(Call& call, Int user) { return call.db.Number("SELECT 1 FROM players WHERE seq = ?", {user}) != 0; }

bool IsComputerRun(Call& call, Int user) {
    return call.db.Number("SELECT 1 FROM players WHERE seq = ? AND kind = ?", {user, kComputerRun}) != 0;
}

bool IsFilledIn(std::string_view text) {
    // The byte is taken as unsigned because char may be signed: the UTF-8 byte 0xC3 would then be
    // -61, below a space, and accented names would be refused. The size limit counts bytes too,
    // not letters.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    return text.find_first_not_of(' ') != std::string_view::npos && text.size() <= kMaxTextBytes &&
           std::ranges::none_of(text, isControl);
}

Int AddPlayer(Call& call, AccountKind kind, std::string_view nick) {
    // The count is taken before the new row is in, so the fourth player gets rank 3 + 1 = 4.
    return call.db.Insert(
        "INSERT INTO players (kind, nick, last_login, reported_at, day, campaign_keys, area_keys, pvp_keys, rank) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, (SELECT count(*) + 1 FROM players))",
        {kind, nick, call.Time(), call.now, call.Today(), kStartingKeys.campaign, kStartingKeys.area,
         kStartingKeys.pvp});
}

}  // namespace localserver
