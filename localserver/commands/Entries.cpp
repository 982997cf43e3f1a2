/*
 * Starts battles and dungeon visits, and reads or changes the counts that limit them. Keys are
 * columns of the player's row and last until they are spent, while dungeon visits are tallies that
 * vanish when BeginDay deletes them. Small helpers build the rows of keys, plays and fragments,
 * and GetLobbyState joins them into one answer, with its own words for the dungeon plays.
 */
#include <algorithm>
#include <array>

#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

enum BattleType { kCampaignBattle = 1, kIdleBattle = 2 };

// Ties the word the client uses for a kind of key to the column that holds it. The same words name
// the counts in KeyCounts.
struct KeyKind {
    std::string_view word;
    std::string_view column;
};
constexpr std::array<KeyKind, 3> kKeyKinds{{{"fb_lt", "area_keys"}, {"ab_lt", "pvp_keys"}, {"av_lt", "campaign_keys"}}};

using DungeonWords = std::array<std::string_view, kDungeonEntries.size()>;

Row KeyCounts(Call& call) {
    return call.db.One(
        "SELECT area_keys AS fb_lt, pvp_keys AS ab_lt, campaign_keys AS av_lt FROM players WHERE seq = ?", {call.user});
}

// The word at index n labels the tally kFirstDungeon + n, so callers must list their words in
// order of dungeon type.
Row DungeonPlays(Call& call, const DungeonWords& words) {
    Row plays;
    for (Int type = 0; type < std::ssize(words); ++type) plays.Add(words[type], Tally(call, kFirstDungeon + type));
    return plays;
}

Rows Fragments(Call& call) {
    return call.db.All("SELECT hero AS gidx, count AS cnt FROM fragments WHERE player = ? ORDER BY hero", {call.user});
}

Answer StartBattle(Call& call) {
    const Int type = call.Number("battle_type", kCampaignBattle, kIdleBattle);
    const Int stage = call.Number("stage");
    Answer answer = Answer().Add("battle_type", type);
    // A campaign battle costs a key and answers with what is left; its stage is not stored. An
    // idle battle costs none, and its stage and start time replace those of the one before.
    if (type == kCampaignBattle) return answer.Add("av_lt", SpendKey(call, "campaign_keys"));
    call.db.Run("UPDATE players SET idle_stage = ?, idle_start = ? WHERE seq = ?", {stage, call.Time(), call.user});
    return answer;
}

Answer GetKeys(Call& call) { return Answer().AddObject("limit", KeyCounts(call)); }

Answer BuyKey(Call& call) {
    // The first kind in the table whose word is in the request decides, so a request naming two
    // buys one key. Price and kind are both checked before either balance changes.
    const auto kind = std::ranges::find_if(kKeyKinds, [&](const KeyKind& each) { return call.Has(each.word); });
    const Int diamonds = call.db.Number("SELECT diamond FROM players WHERE seq = ?", {call.user});
    if (kind == kKeyKinds.end() || diamonds < kKeyPrice) return kRefused;
    ChangeBalance(call, "diamond", -kKeyPrice);
    ChangeBalance(call, kind->column, 1);
    // The diamonds were read before the purchase, so the price is taken off here as well.
    return Answer().Add("diamond", diamonds - kKeyPrice).AddObject("limit", KeyCounts(call));
}

Answer GetDungeonPlays(Call& call) {
    return Answer().AddObject("data", DungeonPlays(call, {"infinite_played", "memory_played", "dice_played"}));
}

Answer EnterDungeon(Call& call) {
    const Int type = call.Number("dungeon_type", 0, std::ssize(kDungeonEntries) - 1);
    // The cap keeps the number left from falling below 0: with 3 entries, the first visit leaves
    // 2, and a fourth still answers 0.
    const Int played = AddToTally(call, kFirstDungeon + type, 1, kDungeonEntries[type]);
    return Answer().Add("dungeon_type", type).Add("left_limit", kDungeonEntries[type] - played);
}

Answer GetHeroDungeon(Call& call) {
    return Answer().Add("counts", Tally(call, kHeroDungeon)).AddList("data", Fragments(call));
}

Answer StoreFragments(Call& call) {
    // The count is the hero's new total and replaces the stored one; it is not added to it.
    call.db.Run("REPLACE INTO fragments VALUES (?, ?, ?)",
                {call.user, call.Number("gidx", 1, kFragmentHeroes), call.Number("cnt", 0, kFragmentsPerHero)});
    return kOk;
}

// The client reports the price itself.
Answer EnterHeroDungeon(Call& call) {
    AddToTally(call, kHeroDungeon, 1);
    return kOk;
}

Answer GetLobbyState(Call& call) {
    // Gives no row while no idle battle has been started, so the client gets an empty list. The
    // battle type is bound as a value because the table does not hold it.
    const Rows idleBattle = call.db.All(
        "SELECT ? AS bt, idle_stage AS st, idle_start AS bst FROM players WHERE seq = ? AND idle_start IS NOT NULL",
        {kIdleBattle, call.user});
    return Answer()
        .Add("fr_ct", Tally(call, kHeroDungeon))
        .AddList("bt_st", idleBattle)
        .AddList("frag", Fragments(call))
        .AddObject("ky_ct", KeyCounts(call))
        .AddObject("dgn", DungeonPlays(call, {"if_pd", "mr_pd", "dc_pd"}))
        .AddObject("raid", RaidState(call));
}

constexpr Command kCommands[] = {
    {"cmd4002", StartBattle},     {"cmd4004", GetKeys},          {"cmd4005", BuyKey},
    {"cmd4006", GetDungeonPlays}, {"cmd4007", EnterDungeon},     {"cmd4008", GetHeroDungeon},
    {"cmd4009", StoreFragments},  {"cmd4010", EnterHeroDungeon}, {"cmd4011", GetLobbyState},
};

}  // namespace

Commands EntryCommands() { return kCommands; }

// A battle without a key is let through: the client has begun it already, and could only retry a refusal for ever.
Int SpendKey(Call& call, std::string_view column) {
    ChangeBalance(call, column, -1);
    return call.db.Number("SELECT " + std::string(column) + " FROM players WHERE seq = ?", {call.user});
}

}  // namespace localserver
