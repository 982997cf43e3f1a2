#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

// In ascending kind, and the raid parties even when empty: the client then copies the PvP party into them.
// A tutorial that is begun again must fight the first stage again, so it is not told of cleared stages.
Answer GetDecks(Call& call) {
    for (Int kind = kFirstRaidParty; kind <= kLastRaidParty; ++kind) {
        call.db.Run("INSERT OR IGNORE INTO decks (player, kind) VALUES (?, ?)", {call.user, kind});
    }
    const Rows decks = call.db.All(
        "SELECT d.kind AS bt, g1, g2, g3, g4, g5, g6 FROM decks d JOIN players ON seq = player "
        "WHERE player = ? AND (tutorial_done OR d.kind != ?) ORDER BY d.kind",
        {call.user, kClearedStages});
    return Answer().AddList("decks", decks);
}

// A deck may name a hero that is not stored yet.
Answer StoreDeck(Call& call) {
    const Int kind = call.Number("battle_type", kMainParty, kLastRaidParty);
    const auto value = [&](int slot) { return call.Number("tessarin_0" + std::to_string(slot)); };
    call.db.Run("REPLACE INTO decks VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {call.user, kind, value(1), value(2), value(3), value(4), value(5), value(6)});
    if (const Int unit = value(2); kind == kLeader && unit > 0) {
        call.db.Run("UPDATE players SET face = ? WHERE seq = ?", {unit, call.user});
    }
    return kOk;
}

// The level is not uploaded, so it is taken from the player's best hero of that unit.
Answer StoreFighters(Call& call) {
    const Int kind = call.Number("bt", kMainParty, kLastRaidParty);
    call.db.Run("DELETE FROM fighters WHERE player = ? AND kind = ?", {call.user, kind});
    for (Int slot = 1; slot <= kPartySize; ++slot) {
        const auto stat = [&](const char* key) { return call.Number(key + std::to_string(slot)); };
        const Int unit = stat("gdx");
        if (unit < 1) continue;
        const Int level =
            call.db.Number("SELECT ifnull(max(level), 1) FROM heroes WHERE player = ? AND unit = ?", {call.user, unit});
        call.db.Run("INSERT INTO fighters VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {call.user, kind, slot, unit, level, stat("sk1_"), stat("hp"), stat("at"), stat("df"), stat("sp"),
                     stat("it"), stat("av"), stat("dn"), stat("cr"), stat("drt"), stat("rs")});
    }
    return kOk;
}

// "user_seq" is the opponent. If the party asked for is empty, another of the opponent's stands in.
Answer GetFighters(Call& call) {
    const Rows fighters = call.db.All(
        "SELECT slot, unit AS tessarin_index, level AS lv, book AS skill_01, hp, attack AS atk, defence AS def, "
        "  speed AS spd, intellect AS ints, avoid, guard AS defence, critical, pierce AS directatk, resist "
        "FROM fighters WHERE player = ?1 "
        "  AND kind = (SELECT kind FROM fighters WHERE player = ?1 ORDER BY kind != ?2, kind) ORDER BY slot",
        {call.Number("user_seq"), call.Number("battle_type")});
    return Answer().AddList("tessarins", fighters);
}

constexpr Command kCommands[] = {
    {"cmdA001B", GetDecks},
    {"cmdA002", StoreDeck},
    {"cmdB002", GetFighters, Sender::kAnyone},
    {"cmdB003B", StoreFighters},
};

}  // namespace

Commands DeckCommands() { return kCommands; }

// Only the parties and the leader's first value hold heroes; the other decks hold stages, levels and times.
void RemoveFromDecks(Call& call, Int hero) {
    call.db.Run(
        "UPDATE decks SET g1 = iif(g1 = ?1, 0, g1), g2 = iif(g2 = ?1, 0, g2), g3 = iif(g3 = ?1, 0, g3), "
        "  g4 = iif(g4 = ?1, 0, g4), g5 = iif(g5 = ?1, 0, g5), g6 = iif(g6 = ?1, 0, g6) "
        "WHERE player = ?2 AND (kind IN (?3, ?4, ?5) OR kind >= ?6)",
        {hero, call.user, kMainParty, kFastParty, kPvpParty, kFirstRaidParty});
    call.db.Run("DELETE FROM decks WHERE player = ? AND kind = ? AND g1 = ?", {call.user, kLeader, hero});
}

}  // namespace localserver
