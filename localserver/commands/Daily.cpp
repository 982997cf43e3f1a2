/*
 * Answers the commands for attendance and daily missions, and moves a player on to a new day. What
 * a player has done today is kept as counts in the tallies table, one for each player and
 * activity, which Tally reads and AddToTally raises. BeginDay advances the stored day, tops up
 * keys, pays ranks from the old day's tallies and only then deletes them. That deletion is what
 * makes attendance, mission progress and claims start afresh, so none of them has a reset of its
 * own.
 */
#include <algorithm>

#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

// These numbers go to the client as a mission's "status", so their order must not change.
enum MissionStatus { kInProgress, kCompleted, kClaimed };

// A rank below 1 earns nothing. The first row whose lastRank is not below the rank wins, so
// kRankRewards must ascend by lastRank: with rows ending at 1, 3 and 10, rank 2 takes the second.
// A rank beyond the last row gets kUnplacedDiamonds.
void PayRank(Call& call, Letter letter, Int rank) {
    if (rank < 1) return;
    const auto row = std::ranges::find_if(kRankRewards, [&](const RankReward& each) { return rank <= each.lastRank; });
    SendMail(call, letter, {kDiamond, row != kRankRewards.end() ? row->diamonds : kUnplacedDiamonds});
}

// Reads the tallies of the day that is ending, so it has to run before BeginDay deletes them. The
// ladder pays only players who have ended a duel, and it pays for the rank held at this moment.
void PayRanks(Call& call) {
    if (Tally(call, kDuelled) > 0) {
        PayRank(call, kLadderLetter, call.db.Number("SELECT rank FROM players WHERE seq = ?", {call.user}));
    }
    for (const Raid raid : {kPersonalRaid, kGuildRaid, kFactionRaid}) {
        if (Tally(call, kFirstRaid + Int{raid}) > 0) PayRank(call, kRaidLetter, RaidRank(call, raid));
    }
}

// The place on the attendance board, from 1, of the reward that is due; 0 for none.
Int DueDay(Call& call) {
    const Row player = call.db.One("SELECT tutorial_done, days_attended FROM players WHERE seq = ?", {call.user});
    if (!player["tutorial_done"] || Tally(call, kAttended) > 0) return 0;
    // The number of days taken so far wraps round the board. On a board of 7, a count of 0 gives
    // place 1, 6 gives place 7, and 7 gives place 1 again.
    return player["days_attended"] % std::ssize(kDailyRewards) + 1;
}

// The client claims the reward if a row's day equals the count.
Answer CheckAttendance(Call& call) {
    const Int day = DueDay(call);
    return Answer().Add("count", day).AddList("data", day > 0 ? Rows{Row().Add("day_seq", day)} : Rows{});
}

// The client adds the reward itself, as it does a mission's.
Answer TakeAttendanceReward(Call& call) {
    const Int day = DueDay(call);
    if (day == 0) return kRefused;
    // From here on DueDay gives 0 until the tallies are deleted, so a second request on the same
    // day is refused. The place was read before days_attended grows, and so still names today's
    // reward.
    AddToTally(call, kAttended, 1);
    call.db.Run("UPDATE players SET days_attended = days_attended + 1 WHERE seq = ?", {call.user});
    const Reward& reward = kDailyRewards[day - 1];
    return Answer().Add("reward_index", reward.item).Add("reward_quantity", reward.amount);
}

// The first mission is there every day and the others take turns, worked out from the day alone,
// so nothing about the choice is stored. With 4 missions a day out of 10, day 5 starts at 15 % 9 =
// 6 and yields indices 7, 8 and 9; day 6 goes on at index 1.
std::vector<Mission> TodaysMissions(const Call& call) {
    constexpr std::size_t kInTurn = kMissionsADay - 1;
    std::vector<Mission> missions{kMissions.front()};
    for (std::size_t at = 0; at < kInTurn; ++at) {
        missions.push_back(kMissions[1 + (call.Today() * kInTurn + at) % (kMissions.size() - 1)]);
    }
    return missions;
}

// Searches today's missions only, so neither progress nor a claim can be booked on a mission of
// another day.
std::optional<Mission> NamedMission(Call& call) {
    const Int code = call.Number("achievement_code");
    for (const Mission& mission : TodaysMissions(call)) {
        if (mission.code == code) return mission;
    }
    return std::nullopt;
}

Row MissionRow(Call& call, const Mission& mission) {
    const Int progress = Tally(call, kMissionProgress + mission.code);
    // A claimed mission keeps its full progress, so the claim has to be looked at first. Otherwise
    // it would show as completed again and ClaimMission would accept it twice.
    const bool claimed = Tally(call, kMissionClaimed + mission.code) > 0;
    return Row()
        .Add("achievement_code", mission.code)
        .Add("complete_count", progress)
        .Add("complete_goal", mission.goal)
        .Add("status", claimed                    ? kClaimed
                       : progress >= mission.goal ? kCompleted
                                                  : kInProgress)
        .Add("reward_index", mission.reward.item)
        .Add("reward_quantity", mission.reward.amount)
        .Add("comment", mission.comment);
}

Rows MissionRows(Call& call) {
    Rows rows;
    for (const Mission& mission : TodaysMissions(call)) rows.push_back(MissionRow(call, mission));
    return rows;
}

// Just after midnight the client may still report one of yesterday's missions.
Answer ReportMission(Call& call) {
    const std::optional<Mission> mission = NamedMission(call);
    if (!mission) return Answer().Add("achievement_code", call.Number("achievement_code"));
    // The goal is passed as the cap: with a goal of 5 and progress of 4, a report of 3 stores 5.
    AddToTally(call, kMissionProgress + mission->code, call.Number("count", 0), mission->goal);
    return Answer().AddFields(MissionRow(call, *mission));
}

Answer GetMissions(Call& call) { return Answer().AddList("list", MissionRows(call)); }

Answer GetMissionsAndMailFlag(Call& call) {
    return Answer().Add("new_mail", Int{HasNewMail(call)}).AddList("achieve", MissionRows(call));
}

Answer ClaimMission(Call& call) {
    const std::optional<Mission> mission = NamedMission(call);
    // Missions still in progress and those already claimed are both refused. The claim is only
    // marked here; no balance changes.
    if (!mission || MissionRow(call, *mission)["status"] != kCompleted) return kRefused;
    AddToTally(call, kMissionClaimed + mission->code, 1);
    return kOk;
}

constexpr Command kCommands[] = {
    {"cmdJ005", GetMissionsAndMailFlag}, {"cmdL001", CheckAttendance}, {"cmdL002", TakeAttendanceReward},
    {"cmdL003", ReportMission},          {"cmdL004", GetMissions},     {"cmdL005", ClaimMission},
};

}  // namespace

Commands DailyCommands() { return kCommands; }

// Days only move forward, so a clock that is set back gives nothing twice.
void BeginDay(Call& call) {
    // The condition on day lets only the first call of a day change the row; later calls stop at
    // the check below. Keys are topped up, not added: with 10 a day, a player holding 3 gets 10
    // and one holding 12 keeps 12.
    const int begun = call.db.Run(
        "UPDATE players SET day = ?1, campaign_keys = max(campaign_keys, ?2), area_keys = max(area_keys, ?3), "
        "  pvp_keys = max(pvp_keys, ?4) WHERE seq = ?5 AND day < ?1",
        {call.Today(), kDailyKeys.campaign, kDailyKeys.area, kDailyKeys.pvp, call.user});
    if (begun == 0) return;
    PayRanks(call);
    call.db.Run("DELETE FROM tallies WHERE player = ?", {call.user});
    DropClaimedCampaigns(call);
    AttractApplicants(call);
}

// An activity is often a base constant plus an offset, such as a mission's code or a dungeon's
// type, so those ranges of numbers must not overlap.
Int Tally(Call& call, Int activity) {
    return call.db.Number("SELECT count FROM tallies WHERE player = ? AND activity = ?", {call.user, activity});
}

// Returns the total as stored, after the cap. A tally that has reached `most` stays there without
// an error, so a caller that must refuse has to check for itself.
Int AddToTally(Call& call, Int activity, Int count, Int most) {
    const Int total = std::min(Tally(call, activity) + count, most);
    call.db.Run("REPLACE INTO tallies VALUES (?, ?, ?)", {call.user, activity, total});
    return total;
}

}  // namespace localserver
