#include "localserver/commands/Commands.h"

// A player always has one campaign of each tier. It gives way to a new one when it runs out unfinished, or on the day
// after its reward was claimed.
namespace localserver {
namespace {

void Renew(Call& call) {
    call.db.Run("DELETE FROM campaigns WHERE player = ? AND due < ? AND kills < goal", {call.user, call.Time()});
    const bool computerRun = IsComputerRun(call, call.user);
    for (Int tier = 0; tier < std::ssize(kCampaigns); ++tier) {
        const Campaign& rule = kCampaigns[tier];
        call.db.Run(
            "INSERT OR IGNORE INTO campaigns (player, tier, boss, goal, kills, item, amount, due) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {call.user, tier, rule.boss, rule.goal, computerRun ? call.Roll(rule.goal) : 0, rule.reward.item,
             rule.reward.amount, call.Time(kCampaignDays * kDay)});
    }
}

// "user_seq" may be a friend whose campaigns are looked at.
Answer GetCampaigns(Call& call) {
    Renew(call);
    const Rows campaigns = call.db.All(
        "SELECT seq AS campaign_seq, boss AS boss_index, goal AS campaign_goal, kills AS campaign_achievement, "
        "  item AS reward_index, amount AS reward_amount, claimed AS reward_status, due AS campaign_due "
        "FROM campaigns WHERE player = ? ORDER BY tier",
        {call.user});
    return Answer().AddList("campaigns", campaigns);
}

Answer ReportKills(Call& call) {
    call.db.Run("UPDATE campaigns SET kills = min(goal, kills + ?) WHERE seq = ? AND player = ? AND due >= ?",
                {call.Number("achievement_count", 0), call.Number("campaign_seq"), call.user, call.Time()});
    return kOk;
}

Answer ClaimReward(Call& call) {
    const Row reward = call.db.One(
        "UPDATE campaigns SET claimed = 1 WHERE seq = ? AND player = ? AND kills >= goal AND NOT claimed "
        "RETURNING item, amount",
        {call.Number("campaign_seq"), call.user});
    if (reward) SendMail(call, kCampaignLetter, {static_cast<Item>(reward["item"]), reward["amount"]});
    return kOk;
}

constexpr Command kCommands[] = {
    {"cmdI001", GetCampaigns},
    {"cmdI002", GetCampaigns},
    {"cmdI004", ReportKills},
    {"cmdI005", ClaimReward},
};

}  // namespace

Commands CampaignCommands() { return kCommands; }

void DropClaimedCampaigns(Call& call) {
    call.db.Run("DELETE FROM campaigns WHERE player = ? AND claimed", {call.user});
}

}  // namespace localserver
