/*
 * Stores the base, its upgrades, the balances and the research as the client reports them, mostly
 * by overwriting the row with the same key. Balances differ: the client sends changes, not totals,
 * and they all go through ChangeBalance, which keeps the result in range. Those commands first
 * compare the request's key with the update_key of the latest login, so a device left behind by a
 * newer login gets kLoggedInElsewhere and changes nothing. reported_at links ReportProduction,
 * which sets it, to GetBalances, which measures the time since.
 */
#include <algorithm>
#include <array>

#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

constexpr int kLoggedInElsewhere = 101;
constexpr Int kKeepSlot = 0;

struct Resource {
    std::string_view word;  // Also its column.
    std::string_view shortWord;
};
// The order matters to ChangeOneBalance, which takes the first resource that the request names:
// one with both "gem" and "gold" changes only the gold.
constexpr std::array<Resource, 7> kResources{{
    {"gold", "g"},
    {"diamond", "d"},
    {"lumber", "l"},
    {"jewel", "j"},
    {"food", "f"},
    {"gem", "gm"},
    {"stone", "s"},
}};

constexpr std::array<std::string_view, 10> kResearchKeys{
    "level_05_level",  "level_10_level",  "level_20_level",  "level_30_level",  "level_40_level",
    "level_05_effect", "level_10_effect", "level_20_effect", "level_30_effect", "level_40_effect",
};

// The lobby asks before a new player has registered, so a stranger gets an empty list.
Answer GetBuildings(Call& call) {
    // Building kinds count from 1 and upgrade slots from 0, so kind 1 takes its level from slot 0,
    // the keep. A building whose slot has no row yet shows level 1.
    const Rows buildings = call.db.All(
        "SELECT seq AS building_seq, b.kind AS building_index, worker AS tessarin_seq, x AS location_x, "
        "  y AS location_y, ifnull(u.level, 1) AS building_level, ifnull(d.g1, 1) AS territory_level "
        "FROM buildings b LEFT JOIN upgrades u ON u.player = b.player AND u.slot = b.kind - 1 "
        "  LEFT JOIN decks d ON d.player = b.player AND d.kind = ? "
        "WHERE b.player = ? ORDER BY seq LIMIT ?",
        {kTerritoryLevel, call.Number("user_seq"), kMaxBuildings});
    return Answer().AddList("list", buildings);
}

// The level that comes with it is always 1: levels belong to the upgrade slots.
Answer StoreBuilding(Call& call) {
    call.db.Run("REPLACE INTO buildings VALUES (?, ?, ?, ?, ?, ?)",
                {call.user, call.Number("building_seq"), call.Number("building_index", 1), call.Number("location_x"),
                 call.Number("location_y"), call.Number("tessarin_seq")});
    return kOk;
}

Answer DestroyBuilding(Call& call) {
    call.db.Run("DELETE FROM buildings WHERE player = ? AND seq = ?", {call.user, call.Number("building_seq")});
    return kOk;
}

Answer GetUpgrades(Call& call) {
    const Rows upgrades = call.db.All(
        "SELECT slot AS building_index, level AS building_level, started IS NOT NULL AS status, "
        "  started AS levelup_time FROM upgrades WHERE player = ? ORDER BY slot",
        {call.user});
    return Answer().AddList("list", upgrades);
}

Answer StoreUpgrade(Call& call) {
    const Int slot = call.Number("building_index", 0, kUpgradeSlots - 1);
    if (call.Number("status", 0, 1) == 1) {
        // Starting an upgrade must not touch the level already reached. A slot at level 4 stays at
        // 4 and gets a start time; the later report with status 0 and level 5 replaces the row and
        // clears that time. A slot without a row starts at level 1.
        call.db.Run("INSERT INTO upgrades VALUES (?, ?, 1, ?) ON CONFLICT DO UPDATE SET started = excluded.started",
                    {call.user, slot, call.Time()});
        return kOk;
    }
    const Int level = std::min(call.Number("building_level", 1), kMaxBuildingLevel);
    call.db.Run("REPLACE INTO upgrades VALUES (?, ?, ?, NULL)", {call.user, slot, level});
    // The keep's level is also the player's own, which the cards view shows to others.
    if (slot == kKeepSlot) call.db.Run("UPDATE players SET level = ? WHERE seq = ?", {level, call.user});
    return kOk;
}

Row Balances(Call& call) {
    return call.db.One("SELECT gold, diamond, lumber, jewel, food, gem, stone FROM players WHERE seq = ?", {call.user});
}

bool IsCurrentKey(Call& call, std::string_view key) {
    return call.Number(key) == call.db.Number("SELECT update_key FROM players WHERE seq = ?", {call.user});
}

Answer GetBalances(Call& call) {
    // Reading does not move reported_at, so asking twice counts the same span again until
    // ReportProduction resets it. The clamp gives 0 if the clock has gone back.
    const Int away = call.now - call.db.Number("SELECT reported_at FROM players WHERE seq = ?", {call.user});
    return Answer().AddFields(Balances(call)).Add("lp", std::clamp<Int>(away, 0, kLargest));
}

Answer ChangeOneBalance(Call& call) {
    if (!IsCurrentKey(call, "update_key")) return kLoggedInElsewhere;
    const auto named = std::ranges::find_if(kResources, [&](const Resource& each) { return call.Has(each.word); });
    if (named == kResources.end()) return kRefused;
    ChangeBalance(call, named->word, call.Number(named->word));
    return Answer().Add("resource", named->word).Add("balance", Balances(call)[named->word]);
}

// The member pointer chooses whether the request uses long or short names, "gold" or "g"; the
// column is the long word either way. Resources that the request leaves out keep their balance.
Answer ChangeEveryBalance(Call& call, std::string_view Resource::*key) {
    for (const Resource& resource : kResources) {
        if (call.Has(resource.*key)) ChangeBalance(call, resource.word, call.Number(resource.*key));
    }
    return Answer().AddObject("resource", Balances(call));
}

Answer ChangeBalances(Call& call) {
    if (!IsCurrentKey(call, "update_key")) return kLoggedInElsewhere;
    return ChangeEveryBalance(call, &Resource::word);
}

Answer ReportProduction(Call& call) {
    if (!IsCurrentKey(call, "uk")) return kLoggedInElsewhere;
    // The clock moves only after the key check, so an outdated session cannot cut short the time
    // counted for the current one.
    call.db.Run("UPDATE players SET reported_at = ? WHERE seq = ?", {call.now, call.user});
    return ChangeEveryBalance(call, &Resource::shortWord);
}

Answer GetResearch(Call& call) {
    Row state;
    for (const std::string_view key : kResearchKeys) {
        state.Add(key, call.db.Number("SELECT value FROM research WHERE player = ? AND name = ?", {call.user, key}));
    }
    return Answer().AddObject("skill", state);
}

Answer StoreResearch(Call& call) {
    for (const std::string_view key : kResearchKeys) {
        // A key that is absent keeps its stored value, so a request may carry just the research
        // that changed.
        if (call.Has(key)) call.db.Run("REPLACE INTO research VALUES (?, ?, ?)", {call.user, key, call.Number(key, 0)});
    }
    return kOk;
}

Answer StoreProfile(Call& call) {
    call.db.Run("UPDATE players SET level = ?, faction = ?, max_heroes = ?, max_items = ? WHERE seq = ?",
                {std::min(call.Number("level", 1), kMaxBuildingLevel), call.Number("forces", 1, kFactions),
                 std::min(call.Number("max_unit", 0), kMaxHeroes), std::min(call.Number("max_inventory", 0), kMaxItems),
                 call.user});
    return kOk;
}

constexpr Command kCommands[] = {
    {"cmd2001", GetBuildings, Sender::kAnyone},
    {"cmd2002", StoreBuilding},
    {"cmd2003", DestroyBuilding},
    {"cmd2004", GetUpgrades},
    {"cmd2005", StoreUpgrade},
    {"cmd6001", GetBalances},
    {"cmd6002", ChangeOneBalance},
    {"cmd6002A", ChangeBalances},
    {"cmd6002B", ReportProduction},
    {"cmd7001", GetResearch},
    {"cmd7002", StoreResearch},
    {"cmd8002", StoreProfile},
};

}  // namespace

Commands BaseCommands() { return kCommands; }

// A column name cannot be bound as a parameter, so it is joined into the SQL: pass only names
// fixed in the code, never text from a request. The result is held between 0 and kLargest, so a
// balance of 100 changed by -150 ends at 0 and the call does not report the shortfall.
void ChangeBalance(Call& call, std::string_view column, Int delta) {
    const std::string name(column);
    call.db.Run("UPDATE players SET " + name + " = max(0, min(?, " + name + " + ?)) WHERE seq = ?",
                {kLargest, delta, call.user});
}

}  // namespace localserver
