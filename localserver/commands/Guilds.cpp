/*
 * Runs guilds: founding, searching, the treasury, applications and membership. A player's `guild`
 * column is the membership itself, the guild's row names its master, and waiting applications have
 * a table of their own. Founding, joining, being taken in, leaving and expulsion all go through
 * MoveTo, which also clears the player's applications. Computer-run players fill both roles: their
 * guilds accept at once, and AttractApplicants lets them apply to a guild led by a person.
 */
#include "localserver/commands/Commands.h"

// Apart from founding, joining and leaving, guild commands do not say who sends them. The server can therefore check
// whom a command acts on, but has to trust the client that only a master sends the master's commands.
// A client learns that it was accepted or expelled at its next login; until then it gets results that it can handle.
namespace localserver {
namespace {

// Each command has its own meanings, so numbers repeat: 3 is kLeft from Leave but kNoRoomToAccept
// from Judge. Found can answer 2 for either reason, and the client cannot tell them apart.
enum Result {
    kNameTaken = 2,
    kAlreadyMember = 2,
    kLeft = 3,
    kNoRoomToAccept = 3,
    kMustHandOver = 4,
    kNoRoomToJoin = 5,
};

enum Verdict { kAccept = 1, kDeny = 2 };

Int GuildOf(Call& call, Int user) { return call.db.Number("SELECT guild FROM players WHERE seq = ?", {user}); }

// HandOverOrExpel and Apply take a master of 0 to mean that there is no such guild.
Int MasterOf(Call& call, Int guild) { return call.db.Number("SELECT master FROM guilds WHERE seq = ?", {guild}); }

Int MemberCount(Call& call, Int guild) {
    return call.db.Number("SELECT count(*) FROM players WHERE guild = ?", {guild});
}

// Guild 0 is none.
void MoveTo(Call& call, Int user, Int guild) {
    call.db.Run("UPDATE players SET guild = ? WHERE seq = ?", {guild, user});
    call.db.Run("DELETE FROM applications WHERE player = ?", {user});
}

// A guild that does not exist has level 0, which the client reads as "not found".
Answer Describe(Call& call, Int guild) {
    Row info = call.db.One(
        "SELECT seq AS guild_seq, emblem AS emblem_index, level, gold, food, lumber, stone, name AS guild_name, intro "
        "FROM guilds WHERE seq = ?",
        {guild});
    if (!info) return Answer().AddObject("guild", Row().Add("level", Int{0}));
    return Answer().AddObject("guild", info.Add("members", MemberCount(call, guild)));
}

Answer Recommend(Call& call) {
    // The number of members is counted from the players, so full guilds drop out by the HAVING
    // clause, and a guild without players cannot appear because of the join.
    Rows open = call.db.All(
        "SELECT g.seq AS guild_seq, emblem AS emblem_index, g.level, count(*) AS members, name "
        "FROM guilds g JOIN players ON guild = g.seq GROUP BY g.seq HAVING members < ?",
        {kMaxMembers});
    return Answer().AddList("guildlist", call.Pick(std::move(open), kRecommendations));
}

Answer GetInfo(Call& call) { return Describe(call, call.Number("guild_seq")); }

Answer Search(Call& call) {
    return Describe(call, call.db.Number("SELECT seq FROM guilds WHERE name = ?", {call.Text("guild_name")}));
}

// The client reports the price itself.
Answer Found(Call& call) {
    // The founder is named in the request, so the call's user has to be set before anything else.
    // The checks, MoveTo and AttractApplicants below all work on it.
    call.user = call.Number("guild_master");
    if (!IsPlayer(call, call.user)) return kRefused;
    if (GuildOf(call, call.user) != 0) return kAlreadyMember;

    const std::string_view name = call.Text("guild_name");
    // A blank name is answered as if it were taken.
    if (!IsFilledIn(name)) return kNameTaken;
    // A name that is already in use makes the insert do nothing, which shows as a guild of 0.
    // Testing and inserting in one statement leaves no gap between them.
    const Int guild = call.db.Insert("INSERT OR IGNORE INTO guilds (name, master, emblem) VALUES (?, ?, ?)",
                                     {name, call.user, call.Number("emblem_index", 0, kEmblems - 1)});
    if (guild == 0) return kNameTaken;
    MoveTo(call, call.user, guild);
    // Needs the new guild's row, since it finds the guild by its master.
    AttractApplicants(call);
    return Answer().Add("guild_seq", guild);
}

// A donation or a level-up: every value is a change. One that the treasury cannot pay changes nothing.
Answer ChangeTreasury(Call& call) {
    // A value that the request leaves out counts as no change.
    const auto change = [&](std::string_view key) { return call.Has(key) ? call.Number(key) : 0; };
    // The WHERE clause tests all the sums before anything is written, so a cost is paid in full or
    // not at all: with 100 gold and 500 lumber, a change of -150 gold and -50 lumber leaves both
    // as they were. Gains are cut off at kLargest, and the level can rise by at most 1 in a
    // request, up to kMaxGuildLevel.
    call.db.Run(
        "UPDATE guilds SET level = level + ?1, gold = min(gold + ?2, ?6), lumber = min(lumber + ?3, ?6), "
        "  food = min(food + ?4, ?6), stone = min(stone + ?5, ?6) "
        "WHERE seq = ?7 AND ?1 IN (0, 1) AND level + ?1 <= ?8 "
        "  AND min(gold + ?2, lumber + ?3, food + ?4, stone + ?5) >= 0",
        {change("level"), change("gold"), change("lumber"), change("food"), change("stone"), kLargest,
         call.Number("guild_seq"), kMaxGuildLevel});
    return kOk;
}

Answer GetMembers(Call& call) {
    // A sum over no rows is null, so ifnull gives a member without wins a 0. The master is listed
    // first, then members by falling level.
    const Rows members = call.db.All(
        "SELECT p.seq AS user_seq, p.seq = master AS guild_master, p.level AS building_level, face AS tessarin_01, "
        "  face AS tessarin_02, (SELECT ifnull(sum(wins), 0) FROM area_wins WHERE player = p.seq) AS win, last_login, "
        "  nick AS user_name FROM players p JOIN guilds g ON g.seq = guild WHERE guild = ? "
        "ORDER BY guild_master DESC, p.level DESC, p.seq",
        {call.Number("guild_seq")});
    return Answer().AddList("members", members);
}

// Only a member of that guild can succeed or be expelled, and the master is never expelled.
Answer HandOverOrExpel(Call& call) {
    const Int guild = call.Number("guild_seq");
    const bool handOver = call.Has("succeed");
    const Int member = call.Number(handOver ? "succeed" : "expel");
    // Players without a guild have guild 0 and would match a request for guild 0, so the guild
    // must also be shown to exist by having a master. A request that fails here changes nothing
    // and still answers kOk.
    if (GuildOf(call, member) != guild || MasterOf(call, guild) == 0) return kOk;
    if (handOver) {
        // The former master stays in the guild as an ordinary member, and can then leave or be
        // expelled.
        call.db.Run("UPDATE guilds SET master = ? WHERE seq = ?", {member, guild});
    } else if (member != MasterOf(call, guild)) {
        MoveTo(call, member, 0);
    }
    return kOk;
}

Answer GetApplicants(Call& call) {
    const Rows applicants = call.db.All(
        "SELECT user_seq, building_level, tessarin_01, tessarin_02, nick_name AS user_name "
        "FROM applications JOIN cards ON user_seq = player WHERE guild = ? ORDER BY user_seq DESC LIMIT ?",
        {call.Number("guild_seq"), kMaxMembers});
    return Answer().AddList("members", applicants);
}

// Nobody can be taken in without having applied.
Answer Judge(Call& call) {
    const Int guild = call.Number("guild_seq");
    const Int applicant = call.Number("user_seq");
    const bool accepted = call.Number("member_status", kAccept, kDeny) == kAccept;
    // Checked before the application is deleted, so that an applicant who finds the guild full
    // goes on waiting.
    if (accepted && MemberCount(call, guild) >= kMaxMembers) return kNoRoomToAccept;
    // The number of deleted rows tells whether the player had applied. For a denial the deletion
    // is all there is to do.
    const bool applied = call.db.Run("DELETE FROM applications WHERE guild = ? AND player = ?", {guild, applicant}) > 0;
    if (accepted && applied) MoveTo(call, applicant, guild);
    return kOk;
}

// A computer-run master accepts at once.
Answer Apply(Call& call, Int guild) {
    // Membership is checked first, so a member has to leave before applying anywhere, even to a
    // guild that would accept at once.
    if (GuildOf(call, call.user) != 0) return kAlreadyMember;
    const Int master = MasterOf(call, guild);
    if (master == 0) return kOk;
    if (MemberCount(call, guild) >= kMaxMembers) return kNoRoomToJoin;
    if (IsComputerRun(call, master)) {
        MoveTo(call, call.user, guild);
    } else {
        // Applying again to the same guild leaves the first application in place.
        call.db.Run("INSERT OR IGNORE INTO applications VALUES (?, ?)", {guild, call.user});
    }
    return kOk;
}

// A master with nobody to hand over to takes the guild along.
Answer Leave(Call& call, Int guild) {
    // A player who is not in that guild, perhaps expelled meanwhile, gets the same answer as one
    // who has just left.
    if (GuildOf(call, call.user) != guild) return kLeft;
    if (MasterOf(call, guild) == call.user) {
        // The count includes the master, so 1 means that nobody else is left.
        if (MemberCount(call, guild) > 1) return kMustHandOver;
        call.db.Run("DELETE FROM guilds WHERE seq = ?", {guild});
        // Nobody could answer these applications once the guild is gone.
        call.db.Run("DELETE FROM applications WHERE guild = ?", {guild});
    }
    MoveTo(call, call.user, 0);
    return kLeft;
}

Answer ApplyOrLeave(Call& call) {
    const Int guild = call.Number("guild_seq");
    return call.Has("exit") ? Leave(call, guild) : Apply(call, guild);
}

Answer SetIntro(Call& call) {
    const std::string_view intro = call.Text("intro");
    // The limit is in bytes, not letters. A Korean syllable takes 3 bytes in UTF-8, so 90 bytes
    // would hold 30 of them.
    if (intro.size() > kMaxIntroBytes) return kRefused;
    call.db.Run("UPDATE guilds SET intro = ? WHERE seq = ?", {intro, call.Number("guild_seq")});
    return kOk;
}

// A handler marked kAnyone must not rely on call.user unless it sets it first, as Found does.
// ApplyOrLeave acts on the sender and so goes without the mark.
constexpr Command kCommands[] = {
    {"cmdC001", Recommend, Sender::kAnyone},       {"cmdC002", GetInfo, Sender::kAnyone},
    {"cmdC003", Search, Sender::kAnyone},          {"cmdC004", Found, Sender::kAnyone},
    {"cmdC005", ChangeTreasury, Sender::kAnyone},  {"cmdC006", GetMembers, Sender::kAnyone},
    {"cmdC007", HandOverOrExpel, Sender::kAnyone}, {"cmdC008", GetApplicants, Sender::kAnyone},
    {"cmdC009", Judge, Sender::kAnyone},           {"cmdC011", ApplyOrLeave},
    {"cmdC012", SetIntro, Sender::kAnyone},
};

}  // namespace

Commands GuildCommands() { return kCommands; }

// Does nothing for a player who leads no guild, so BeginDay can call it for everyone. It tops up
// the waiting applications and does not add a fixed number: with a target of 5 and 3 waiting, 2
// more apply. Applications from people count towards the target too.
void AttractApplicants(Call& call) {
    const Int guild = call.db.Number("SELECT seq FROM guilds WHERE master = ?", {call.user});
    if (guild == 0 || IsComputerRun(call, call.user)) return;
    const Int waiting = call.db.Number("SELECT count(*) FROM applications WHERE guild = ?", {guild});
    Rows free = call.db.All(
        "SELECT seq FROM players WHERE kind = ? AND guild = 0 "
        "  AND seq NOT IN (SELECT player FROM applications WHERE guild = ?)",
        {kComputerRun, guild});
    for (const Row& applicant : call.Pick(std::move(free), kComputerApplicants - waiting)) {
        call.db.Run("INSERT INTO applications VALUES (?, ?)", {guild, applicant["seq"]});
    }
}

}  // namespace localserver
