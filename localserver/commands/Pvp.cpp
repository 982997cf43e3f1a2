/*
 * Runs the PvP ladder, on which rank 1 is the best. GetCandidates offers rivals, StartDuel spends
 * a key and stores an open duel, and EndDuel records the result and may swap the two ranks. A duel
 * counts as open while its `won` is null, and GetHistory leaves such duels out. Ending one also
 * raises the kDuelled tally, without which PayRanks pays no ladder reward.
 */
#include <algorithm>

#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

enum Outcome { kWon = 1, kLost = 2 };

Int RankOf(Call& call, Int user) { return call.db.Number("SELECT rank FROM players WHERE seq = ?", {user}); }

Answer GetLadder(Call& call) {
    return Answer()
        .AddList("ranking", call.db.All("SELECT ranking AS pos, * FROM cards ORDER BY pos LIMIT ?", {kLongRanking}))
        .AddObject("my_profile", Row().Add("ranking", RankOf(call, call.user)));
}

Answer GetCandidates(Call& call) {
    // Picking from a larger pool lets the offer vary between requests. The sort then puts the
    // picked cards back in order of rank.
    Rows candidates = call.Pick(NearestRivals(call), kCandidates);
    std::ranges::sort(candidates, {}, [](const Row& card) { return card["ranking"]; });
    return Answer().AddList("matchings", candidates);
}

// The key is spent now, so that leaving a lost battle does not save it.
Answer StartDuel(Call& call) {
    const Int defender = call.Number("op_seq");
    if (defender == call.user || !IsPlayer(call, defender)) return kRefused;
    SpendKey(call, "pvp_keys");
    const Int duel = call.db.Insert("INSERT INTO duels (challenger, defender, time) VALUES (?, ?, ?)",
                                    {call.user, defender, call.Time()});
    return Answer().Add("battle_seq", duel);
}

// Swaps the two ranks, so no rank is held twice or lost: if rank 9 beats rank 4, they become 4 and
// 9. Beating someone ranked lower changes nothing. Both ranks are read before either is written.
void OvertakeIfBehind(Call& call, Int defender) {
    const Int mine = RankOf(call, call.user);
    const Int theirs = RankOf(call, defender);
    if (theirs > mine) return;
    call.db.Run("UPDATE players SET rank = ? WHERE seq = ?", {theirs, call.user});
    call.db.Run("UPDATE players SET rank = ? WHERE seq = ?", {mine, defender});
}

// Only the challenger's first report of a duel counts.
Answer EndDuel(Call& call) {
    const bool won = call.Number("win", kWon, kLost) == kWon;
    // Finds the duel only while it is open and was started by this player, and closes it in the
    // same statement. A repeated report matches no row, so it skips the tally and the ranks but
    // still gets the key count.
    const Int defender =
        call.db.Number("UPDATE duels SET won = ? WHERE seq = ? AND challenger = ? AND won IS NULL RETURNING defender",
                       {Int{won}, call.Number("battle_seq"), call.user});
    if (defender != 0) {
        AddToTally(call, kDuelled, 1);
        if (won) OvertakeIfBehind(call, defender);
    }
    return Answer().AddFields(call.db.One("SELECT pvp_keys AS ab_lt FROM players WHERE seq = ?", {call.user}));
}

Answer GetHistory(Call& call) {
    // `won` is the challenger's result, so it is compared with the player's side: a defender has 0
    // there, and a duel the challenger lost, also 0, counts as a win.
    const Rows history = call.db.All(
        "SELECT challenger = ?1 AS challenge, iif(won = (challenger = ?1), ?2, ?3) AS win, time AS battle_time, "
        "  nick AS op_nick_name FROM duels d JOIN players p ON p.seq = iif(challenger = ?1, defender, challenger) "
        "WHERE ?1 IN (challenger, defender) AND won IS NOT NULL ORDER BY d.seq DESC LIMIT ?4",
        {call.user, kWon, kLost, kHistoryLines});
    return Answer().AddList("history", history);
}

constexpr Command kCommands[] = {
    {"cmdF001B", GetLadder}, {"cmdF001C", GetHistory}, {"cmdF002B", GetCandidates},
    {"cmdF003A", StartDuel}, {"cmdF003B", EndDuel},
};

}  // namespace

Commands PvpCommands() { return kCommands; }

// Better-ranked players come first, nearest first, and those below only fill what is left: for
// rank 5 and a pool of 6, that is 4, 3, 2, 1, 6, 7. Players without stored fighters are left out,
// as there would be no party to fight.
Rows NearestRivals(Call& call, Int exceptFaction) {
    return call.db.All(
        "SELECT * FROM cards WHERE ranking != ?1 AND forces != ?2 "
        "  AND EXISTS (SELECT 1 FROM fighters WHERE player = user_seq) "
        "ORDER BY ranking > ?1, abs(ranking - ?1) LIMIT ?3",
        {RankOf(call, call.user), exceptFaction, kCandidatePool});
}

}  // namespace localserver
