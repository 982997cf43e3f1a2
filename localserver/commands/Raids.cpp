/*
 * Records raid entries and damage and answers with standings worked out afresh from raid_scores. A
 * raid starts by adding to its tally and ends by storing the player's damage; rankings, member
 * lists and the player's own standing are then queried from that table. The handlers share one
 * code path, and kKinds supplies what differs between the raids.
 */
#include <array>

#include "localserver/commands/Commands.h"

// A player's score in a raid is the best damage so far; a guild's or a faction's is the sum of its players'.
namespace localserver {
namespace {

struct RaidKind {
    std::string_view side;  // The column of a player that names whom the score counts for.
    std::string_view entriesKey;
    std::string_view scoreKey;
    // Gives the ranking's own members for a side.
    std::string_view describeSide;
};
// Indexed by Raid, so the order here must follow the enum's values. Each describeSide takes one
// parameter, the side.
constexpr std::array<RaidKind, kRaids> kKinds{{
    {"seq", "id_ct", "id_pt",
     "SELECT face AS g1, face AS g2, level AS lv, faction AS forces, nick FROM players WHERE seq = ?"},
    {"guild", "gd_ct", "gd_pt",
     "SELECT g.seq AS gd_sq, emblem AS em_id, g.level AS lv, face AS g1, face AS g2, name AS gd_nm "
     "FROM guilds g JOIN players p ON p.seq = master WHERE g.seq = ?"},
    {"faction", "fc_ct", "fc_pt", "SELECT ? AS forces"},
}};

std::string SideColumn(Raid raid) { return std::string(kKinds[raid].side); }

// Every side that has a score, the best first: "side", "ranking" and "total".
Rows Standings(Call& call, Raid raid) {
    // row_number() gives tied sides different ranks, the lower side first: sides 7 and 4 with 500
    // each and side 9 with 300 rank as 4, 7, 9. Side 0 is left out, so players without a guild
    // form no side.
    return call.db.All("SELECT side, row_number() OVER (ORDER BY total DESC, side) AS ranking, total FROM (SELECT " +
                           SideColumn(raid) +
                           " AS side, sum(damage) AS total FROM raid_scores JOIN players ON seq = player "
                           "WHERE raid = ? AND side != 0 GROUP BY side) ORDER BY ranking",
                       {raid});
}

Row OwnStanding(Call& call, Raid raid) {
    const Int side = call.db.Number("SELECT " + SideColumn(raid) + " FROM players WHERE seq = ?", {call.user});
    for (const Row& standing : Standings(call, raid)) {
        if (standing["side"] == side) return standing;
    }
    // Reached when the player's side is 0 or nobody on it has a score in this raid.
    return {};
}

Int EntriesLeft(Call& call, Raid raid) { return kRaidEntries - Tally(call, kFirstRaid + Int{raid}); }

// The raid is a template argument so that each instance has the plain signature that kCommands
// stores.
template <Raid raid>
Answer Start(Call& call) {
    AddToTally(call, kFirstRaid + Int{raid}, 1, kRaidEntries);
    return Answer().Add("raid_count", EntriesLeft(call, raid));
}

template <Raid raid>
Answer End(Call& call) {
    // Keeps the best damage: with 900 stored, a report of 700 changes nothing and 1200 replaces
    // it. A first report below 0 is stored as 0. This must run before OwnStanding, which reads the
    // new total back.
    call.db.Run(
        "INSERT INTO raid_scores VALUES (?1, ?2, max(?3, 0)) ON CONFLICT DO UPDATE SET damage = max(damage, ?3)",
        {raid, call.user, call.Number("damage")});
    return Answer()
        .Add("raid_count", EntriesLeft(call, raid))
        .Add(kKinds[raid].scoreKey, OwnStanding(call, raid)["total"]);
}

template <Raid raid>
Answer GetRanking(Call& call) {
    Rows ranking;
    for (const Row& standing : Standings(call, raid)) {
        // Standings are sorted by rank, so the first one past the limit ends the list.
        if (standing["ranking"] > kLongRanking) break;
        Row row = call.db.One(kKinds[raid].describeSide, {standing["side"]});
        // The cap applies to the number sent; the ranks come from the uncapped totals.
        ranking.push_back(row.Add("ranking", standing["ranking"]).Add("dmg", std::min(standing["total"], kLargest)));
    }
    return Answer().AddList("ranking", ranking);
}

Answer GetMembers(Call& call, Raid raid, Int side) {
    const Rows members = call.db.All(
        "SELECT row_number() OVER (ORDER BY damage DESC, seq) AS ranking, damage AS dmg, face AS g1, face AS g2, nick "
        "FROM raid_scores JOIN players ON seq = player WHERE raid = ? AND " +
            SideColumn(raid) + " = ? ORDER BY ranking LIMIT ?",
        {raid, side, kShortRanking});
    return Answer().AddList("list", members);
}

Answer GetGuildMembers(Call& call) { return GetMembers(call, kGuildRaid, call.Number("guild_seq")); }

Answer GetFactionMembers(Call& call) { return GetMembers(call, kFactionRaid, call.Number("forces")); }

// The last letter picks the raid: A personal, B guild, C faction. The member lists exist for B and
// C, as a personal side is a single player.
constexpr Command kCommands[] = {
    {"cmdD003A", Start<kPersonalRaid>},      {"cmdD003B", Start<kGuildRaid>},
    {"cmdD003C", Start<kFactionRaid>},       {"cmdD004A", End<kPersonalRaid>},
    {"cmdD004B", End<kGuildRaid>},           {"cmdD004C", End<kFactionRaid>},
    {"cmdD005A", GetRanking<kPersonalRaid>}, {"cmdD005B", GetRanking<kGuildRaid>},
    {"cmdD005C", GetRanking<kFactionRaid>},  {"cmdD006B", GetGuildMembers},
    {"cmdD006C", GetFactionMembers},
};

}  // namespace

Commands RaidCommands() { return kCommands; }

Row RaidState(Call& call) {
    Row state;
    for (const Raid raid : {kPersonalRaid, kGuildRaid, kFactionRaid}) {
        state.Add(kKinds[raid].entriesKey, EntriesLeft(call, raid));
        state.Add(kKinds[raid].scoreKey, OwnStanding(call, raid)["total"]);
    }
    return state;
}

// Also finds ranks beyond kLongRanking, because OwnStanding searches all the standings.
Int RaidRank(Call& call, Raid raid) { return OwnStanding(call, raid)["ranking"]; }

}  // namespace localserver
