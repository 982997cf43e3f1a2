/*
 * Counts each player's wins per area and derives from them who holds the map. Wins enter through
 * ReportWin; points, owners and percentages are not stored but summed again from area_wins on each
 * request. GetMap and GetArea both build on PointsIn, while Attack finds an opponent and spends a
 * key without touching the wins.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

constexpr int kNoOpponent = 3;

using ByFaction = std::array<Int, kFactions>;

// A comparison yields 1 or 0 in SQL, so each sum takes in one faction's wins: players of faction 1
// with 4 and 2 wins and one of faction 2 with 5 give 6, 5, 0. The join uses a player's present
// faction, so earlier wins follow a player who changes it.
ByFaction PointsIn(Call& call, Int area) {
    const Row points = call.db.One(
        "SELECT sum(wins * (faction = 1)) AS f1, sum(wins * (faction = 2)) AS f2, sum(wins * (faction = 3)) AS f3 "
        "FROM area_wins JOIN players ON seq = player WHERE area = ?",
        {area});
    return {points["f1"], points["f2"], points["f3"]};
}

// The faction with the most points; 0 while the lead is shared.
Int Owner(const ByFaction& points) {
    // max_element finds the first of equal leaders, so the count decides: {4, 9, 2} gives faction
    // 2, {4, 9, 9} gives 0, and so does an area with no points.
    const auto most = std::ranges::max_element(points);
    return std::ranges::count(points, *most) == 1 ? most - points.begin() + 1 : 0;
}

// The client shows "force_three" as faction 2 and "force_two" as faction 3.
Answer WithFactions(const ByFaction& values) {
    return Answer().Add("force_one", values[0]).Add("force_two", values[2]).Add("force_three", values[1]);
}

// Ten times a faction's total is gold that its players produce, so the totals count areas and not points.
Answer GetMap(Call& call) {
    ByFaction held{};
    Rows areas;
    for (Int area = 1; area <= kAreas; ++area) {
        const ByFaction points = PointsIn(call, area);
        const Int owner = Owner(points);
        if (owner != 0) ++held[owner - 1];
        Row row = Row().Add("city_index", area).Add("forces", owner);
        areas.push_back(row.Add("f1", points[0]).Add("f2", points[1]).Add("f3", points[2]));
    }
    return WithFactions(held).AddList("status", areas);
}

Answer ReportWin(Call& call) {
    // A player's first win in an area inserts a 1 and later ones add to it. The bounds given for
    // "city" are the areas that GetMap walks through.
    call.db.Run("INSERT INTO area_wins VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET wins = wins + 1",
                {call.Number("city", 1, kAreas), call.user});
    return kOk;
}

Answer GetFactionRanking(Call& call) {
    const Rows ranking = call.db.All(
        "SELECT row_number() OVER (ORDER BY sum(wins) DESC, user_seq) AS rank, sum(wins) AS win, tessarin_01, "
        "  tessarin_02, nick_name FROM area_wins JOIN cards ON user_seq = player WHERE forces = ? "
        "GROUP BY player ORDER BY rank LIMIT ?",
        {call.Number("forces"), kShortRanking});
    return Answer().AddList("ranking", ranking);
}

// The rates are each faction's share of the area's points, in percent.
Answer GetArea(Call& call) {
    const Int area = call.Number("city");
    ByFaction rates = PointsIn(call, area);
    // The total is taken before the loop overwrites the points, and is at least 1 so that an area
    // without wins does not divide by zero.
    const Int total = std::max<Int>(std::reduce(rates.begin(), rates.end()), 1);
    // Adding half the total rounds to the nearest percent: points 2, 1, 0 give 67, 33, 0. Shares
    // are rounded one by one, so 1, 1, 1 gives 33 each and 99 together.
    for (Int& rate : rates) rate = (rate * 100 + total / 2) / total;

    const Rows ranking = call.db.All(
        "SELECT row_number() OVER (ORDER BY wins DESC, user_seq) AS rank, wins AS win, forces, nick_name "
        "FROM area_wins JOIN cards ON user_seq = player WHERE area = ? ORDER BY rank LIMIT ?",
        {area, kAreaRanking});
    return WithFactions(rates).AddList("city_ranking", ranking);
}

Answer Attack(Call& call) {
    const Row attacker = call.db.One("SELECT faction, area_keys FROM players WHERE seq = ?", {call.user});
    const Rows opponent = call.Pick(NearestRivals(call, attacker["faction"]), 1);
    // Lacking a key and lacking a rival give the same code, and both are checked before SpendKey,
    // so a failed search costs nothing.
    if (attacker["area_keys"] < 1 || opponent.empty()) return kNoOpponent;
    return Answer().Add("fb_lt", SpendKey(call, "area_keys")).AddObject("opponent", opponent.front());
}

constexpr Command kCommands[] = {
    {"cmd9001", GetMap, Sender::kAnyone},  {"cmd9002", ReportWin}, {"cmd9003", GetFactionRanking, Sender::kAnyone},
    {"cmd9004", GetArea, Sender::kAnyone}, {"cmd9005", Attack},
};

}  // namespace

Commands TerritoryCommands() { return kCommands; }

}  // namespace localserver
