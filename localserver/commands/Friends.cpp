/*
 * Keeps friendships and friend requests in one table. A row belongs to its `player`: while not
 * accepted it is a request that `friend` has sent to that player, and a friendship is two accepted
 * rows, one each way. Ask writes a request into the other's list, Accept turns it into a pair
 * through Befriend, Deny removes it, and Delete removes an accepted pair. Computer-run players
 * take part on both sides, accepting at once and sending requests through AttractFriends.
 */
#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

enum Result { kAlreadyFriends = 2, kAlreadyAsked = 3, kTooManyFriends = 4 };

// Counts accepted rows only, so waiting requests take up no room.
bool HasRoom(Call& call, Int user) {
    return call.db.Number("SELECT count(*) FROM friends WHERE player = ? AND accepted", {user}) < kMaxFriends;
}

// The row that `user` holds about `other`.
Row Link(Call& call, Int user, Int other) {
    return call.db.One("SELECT accepted FROM friends WHERE player = ? AND friend = ?", {user, other});
}

void Befriend(Call& call, Int other) {
    // Writes both directions in one statement, so a friendship never exists on one side only.
    // REPLACE also overwrites a request that is waiting in either direction.
    call.db.Run("REPLACE INTO friends VALUES (?1, ?2, 1), (?2, ?1, 1)", {call.user, other});
}

// Those who are neither friends nor asked, either way.
Rows Strangers(Call& call, bool computerRun) {
    // The comparison of kind gives 0 or 1, which is matched with the flag, so one query serves
    // both people and computer-run players.
    return call.db.All(
        "SELECT cards.* FROM cards JOIN players ON seq = user_seq "
        "WHERE seq != ?1 AND tutorial_done AND NOT blocked AND (kind = ?2) = ?3 AND seq NOT IN "
        "  (SELECT friend FROM friends WHERE player = ?1 UNION SELECT player FROM friends WHERE friend = ?1)",
        {call.user, kComputerRun, Int{computerRun}});
}

Answer List(Call& call, bool accepted) {
    const Rows friends = call.db.All(
        "SELECT cards.* FROM friends JOIN cards ON user_seq = friend WHERE player = ? AND accepted = ? "
        "ORDER BY user_seq DESC LIMIT ?",
        {call.user, Int{accepted}, kMaxFriends});
    return Answer().AddList("friends", friends);
}

Answer GetFriends(Call& call) { return List(call, true); }

Answer GetRequests(Call& call) { return List(call, false); }

// People come before computer-run players, so that those who share a server find each other.
Answer Recommend(Call& call) {
    // One place is held back from people. With 5 recommendations at most 4 are people; if only 2
    // are found, up to 3 computer-run players fill the rest.
    Rows picked = call.Pick(Strangers(call, false), kRecommendations - 1);
    for (Row& card : call.Pick(Strangers(call, true), kRecommendations - std::ssize(picked))) {
        picked.push_back(std::move(card));
    }
    return Answer().AddList("recommends", picked);
}

Answer Search(Call& call) {
    const Row card =
        call.db.One("SELECT * FROM cards WHERE nick_name = ? AND user_seq != ?", {call.Text("nick_name"), call.user});
    // An unknown name, or the player's own, gets an answer without a "recommend" object.
    return card ? Answer().AddObject("recommend", card) : Answer();
}

// A computer-run player accepts at once, and so does one who has asked first.
Answer Ask(Call& call) {
    const Int other = call.Number("friend_seq");
    if (other == call.user || !IsPlayer(call, other)) return kRefused;
    // This is the row in the other's list. It exists if the two are friends or this player's
    // request is still waiting, so asking again adds nothing.
    if (const Row theirs = Link(call, other, call.user)) return theirs["accepted"] ? kAlreadyFriends : kAlreadyAsked;
    if (!HasRoom(call, call.user) || !HasRoom(call, other)) return kTooManyFriends;
    // A row in the player's own list is at this point a request from the other, since a friendship
    // would have shown in the check above.
    if (Link(call, call.user, other) || IsComputerRun(call, other)) {
        Befriend(call, other);
    } else {
        // The row goes into the other's list, where GetRequests shows it to them.
        call.db.Run("INSERT INTO friends VALUES (?, ?, 0)", {other, call.user});
    }
    return kOk;
}

// While either list is full the request goes on waiting.
Answer Accept(Call& call) {
    const Int other = call.Number("friend_seq");
    // Without a request from the other nothing happens, so a client cannot make a friend who never
    // asked. The answer is kOk either way.
    if (Link(call, call.user, other) && HasRoom(call, call.user) && HasRoom(call, other)) Befriend(call, other);
    return kOk;
}

Answer Deny(Call& call) {
    // The last condition keeps a late denial from ending a friendship that has already been
    // accepted.
    call.db.Run("DELETE FROM friends WHERE player = ? AND friend = ? AND NOT accepted",
                {call.user, call.Number("friend_seq")});
    return kOk;
}

Answer Delete(Call& call) {
    call.db.Run("DELETE FROM friends WHERE (player, friend) IN (VALUES (?1, ?2), (?2, ?1)) AND accepted",
                {call.user, call.Number("friend_seq")});
    return kOk;
}

constexpr Command kCommands[] = {
    {"cmdG001", GetFriends},  {"cmdG002", Recommend}, {"cmdG003", Ask},   {"cmdG003B", Search},
    {"cmdG004", GetRequests}, {"cmdG005", Accept},    {"cmdG005B", Deny}, {"cmdG006", Delete},
};

}  // namespace

Commands FriendCommands() { return kCommands; }

// Strangers leaves out those who have asked already, so a repeated call brings requests from
// others. They wait like any request until the player accepts or denies them.
void AttractFriends(Call& call) {
    for (const Row& card : call.Pick(Strangers(call, true), kComputerFriendRequests)) {
        call.db.Run("INSERT INTO friends VALUES (?, ?, 0)", {call.user, card["user_seq"]});
    }
}

}  // namespace localserver
