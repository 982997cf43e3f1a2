/*
 * Keeps each player's heroes and items, and which hero wears what. The client chooses the numbers
 * of both, so storing means inserting or overwriting the row with that number. The worn table
 * alone links the two: StoreEquipment fills it, the lists join it in, and RemoveHero and
 * RemoveItem clear it along with the row they delete. Summon and CombineHeroes share PutFreshHero
 * to turn a number into a new unit, and summon points build up on the player until
 * TakeSummonReward spends them.
 */
#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

// The client gives a deleted hero's or item's number out again, so nothing may go on naming it.
void RemoveHero(Call& call, Int hero) {
    call.db.Run("DELETE FROM heroes WHERE player = ? AND seq = ?", {call.user, hero});
    // Only the link goes: the hero's equipment stays in items and is then worn by nobody.
    call.db.Run("DELETE FROM worn WHERE player = ? AND hero = ?", {call.user, hero});
    call.db.Run("UPDATE buildings SET worker = 0 WHERE player = ? AND worker = ?", {call.user, hero});
    RemoveFromDecks(call, hero);
}

void RemoveItem(Call& call, Int item) {
    call.db.Run("DELETE FROM items WHERE player = ? AND seq = ?", {call.user, item});
    call.db.Run("DELETE FROM worn WHERE player = ? AND item = ?", {call.user, item});
}

// For a number already in use this resets the growth but leaves locked and the worn rows alone,
// which CombineHeroes relies on. A caller that wants those gone must use RemoveHero first.
void PutFreshHero(Call& call, Int hero, Int unit) {
    call.db.Run(
        "INSERT INTO heroes (player, seq, unit) VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET unit = excluded.unit, level = 1, extra = 0, rebirth = 0, fusion = 0",
        {call.user, hero, unit});
}

// Short keys, and none to spare: 200 heroes nearly fill the client's buffer.
Answer GetHeroes(Call& call) {
    // The join gives one row for each worn item, and grouping folds them into one per hero. With
    // item 17 in slot 2 and item 40 in slot 5, it_2 is 17, it_5 is 40 and the rest are 0. A hero
    // who wears nothing still appears, with six zeros.
    const Rows heroes = call.db.All(
        "SELECT seq AS g_sq, unit AS g_id, level AS g_lv, locked AS sl_lk, extra AS ex_up, rebirth AS rbth, "
        "  fusion AS fsn, max(iif(slot = 1, item, 0)) AS it_1, max(iif(slot = 2, item, 0)) AS it_2, "
        "  max(iif(slot = 3, item, 0)) AS it_3, max(iif(slot = 4, item, 0)) AS it_4, "
        "  max(iif(slot = 5, item, 0)) AS it_5, max(iif(slot = 6, item, 0)) AS it_6 "
        "FROM heroes h LEFT JOIN worn w ON w.player = h.player AND hero = seq "
        "WHERE h.player = ? GROUP BY seq ORDER BY seq LIMIT ?",
        {call.user, kMaxHeroes});
    return Answer().AddList("list", heroes);
}

// The hero's slots decide who wears what: an item that it names leaves whoever wore it before.
void StoreEquipment(Call& call, Int hero) {
    // A slot whose key is absent stays as it is, while 0 or less empties it. REPLACE deletes rows
    // that clash on either key: putting item 17 from hero 3 into slot 2 of hero 5 removes hero 3's
    // row as well as whatever hero 5 had in that slot.
    for (Int slot = 1; slot <= kEquipmentSlots; ++slot) {
        const std::string key = "item_0" + std::to_string(slot);
        if (!call.Has(key)) continue;
        if (const Int item = call.Number(key); item > 0) {
            call.db.Run("REPLACE INTO worn VALUES (?, ?, ?, ?)", {call.user, hero, slot, item});
        } else {
            call.db.Run("DELETE FROM worn WHERE player = ? AND hero = ? AND slot = ?", {call.user, hero, slot});
        }
    }
}

Answer StoreHero(Call& call) {
    const Int hero = call.Number("tessarin_seq");
    call.db.Run(
        "INSERT INTO heroes (player, seq, unit) VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET unit = excluded.unit",
        {call.user, hero, call.Number("tessarin_index")});
    // A field missing from the request is bound as NULL, so ifnull keeps the stored value. For a
    // hero inserted just above, that is the column's default.
    call.db.Run(
        "UPDATE heroes SET level = ifnull(?, level), locked = ifnull(?, locked), extra = ifnull(?, extra), "
        "  rebirth = ifnull(?, rebirth), fusion = ifnull(?, fusion) WHERE player = ? AND seq = ?",
        {call.Optional("tessarin_level"), call.Optional("sale_lock"), call.Optional("extra_upgrade"),
         call.Optional("rebirth"), call.Optional("fsn"), call.user, hero});
    StoreEquipment(call, hero);
    return kOk;
}

Answer DeleteHero(Call& call) {
    RemoveHero(call, call.Number("tessarin_seq"));
    return kOk;
}

Answer DeleteHeroes(Call& call) {
    for (const Int hero : call.Numbers("gsq_list")) RemoveHero(call, hero);
    return kOk;
}

Answer GetSummonPoints(Call& call) {
    return Answer().Add("pt", call.db.Number("SELECT summon_points FROM players WHERE seq = ?", {call.user}));
}

// The client reports the price itself.
Answer Summon(Call& call) {
    const Int points = call.Text("pay") == "d" ? kDiamondSummonPoints : kGoldSummonPoints;
    // Heroes are numbered from 1 without gaps, as g1sq, g1ix, g2sq and so on, and the first
    // missing number ends the loop: with g1 and g3, only g1 is stored. Points are added once per
    // hero.
    for (int at = 1;; ++at) {
        const std::string hero = "g" + std::to_string(at);
        if (!call.Has(hero + "sq")) return GetSummonPoints(call);
        PutFreshHero(call, call.Number(hero + "sq"), call.Number(hero + "ix"));
        ChangeBalance(call, "summon_points", points);
    }
}

// The client adds the reward itself.
Answer TakeSummonReward(Call& call) {
    // Test and subtraction are one statement, so the points cannot fall below 0. If no row
    // changed, the player had too few.
    if (call.db.Run("UPDATE players SET summon_points = summon_points - ?1 WHERE seq = ?2 AND summon_points >= ?1",
                    {kSummonRewardPoints, call.user}) == 0) {
        return kRefused;
    }
    return GetSummonPoints(call).Add("rw_ix", kSummonReward.item).Add("rw_ct", kSummonReward.amount);
}

// One hero is used up and the other becomes a new unit, keeping its equipment and its lock.
Answer CombineHeroes(Call& call) {
    const Int stack = call.Number("itm_sq");
    // "itm_qt" is what remains of the stack after this use, not the amount used, so 0 removes the
    // stack.
    if (const Int left = call.Number("itm_qt"); left > 0) {
        call.db.Run("UPDATE items SET quantity = ? WHERE player = ? AND seq = ?", {left, call.user, stack});
    } else {
        RemoveItem(call, stack);
    }
    const Int hero = call.Number("gd_up");
    const Int unit = call.Number("gd_idx");
    RemoveHero(call, call.Number("gd_rm"));
    PutFreshHero(call, hero, unit);
    // The face follows the hero only if it holds first place in the leader deck. Otherwise the
    // subquery finds no row and gives NULL, which equals no seq, and nothing is updated.
    call.db.Run(
        "UPDATE players SET face = ? WHERE seq = (SELECT player FROM decks WHERE (player, kind, g1) = (?, ?, ?))",
        {unit, call.user, kLeader, hero});
    ChangeBalance(call, "gem", call.Number("gem"));
    return kOk;
}

Answer GetItems(Call& call) {
    const Rows items = call.db.All(
        "SELECT seq AS itsq, code AS itix, level AS itlv, quantity AS qn, combined AS cmb, fusion AS fsn, "
        "  ifnull(hero, 0) AS gnsq FROM items i LEFT JOIN worn w ON w.player = i.player AND item = seq "
        "WHERE i.player = ? ORDER BY seq LIMIT ?",
        {call.user, kMaxItems});
    return Answer().AddList("list", items);
}

// The keys under which a request carries one item.
struct ItemKeys {
    std::string seq, code, level, combined, quantity, fusion;
};

// Overwrites the whole item except for fusion, which a request may leave out: a new item then gets
// 0 and a known one keeps what it had.
void PutItem(Call& call, const ItemKeys& keys) {
    call.db.Run(
        "INSERT INTO items VALUES (?1, ?2, ?3, ?4, ?5, ?6, ifnull(?7, 0)) "
        "ON CONFLICT DO UPDATE SET code = ?3, level = ?4, combined = ?5, quantity = ?6, fusion = ifnull(?7, fusion)",
        {call.user, call.Number(keys.seq), call.Number(keys.code), call.Number(keys.level), call.Number(keys.combined),
         call.Number(keys.quantity), call.Optional(keys.fusion)});
}

Answer StoreItem(Call& call) {
    PutItem(call, {"item_seq", "item_index", "item_level", "combine_cnt", "quantity", "fsn"});
    return kOk;
}

Answer StoreItems(Call& call) {
    // Counts as Summon does: it1sq, it2sq and so on, up to the first number that is missing.
    for (int at = 1;; ++at) {
        const std::string item = "it" + std::to_string(at);
        if (!call.Has(item + "sq")) return kOk;
        PutItem(call, {item + "sq", item + "ix", item + "lv", item + "cm", item + "qn", item + "fs"});
    }
}

Answer DeleteItem(Call& call) {
    RemoveItem(call, call.Number("item_seq"));
    return kOk;
}

Answer DeleteItems(Call& call) {
    for (const Int item : call.Numbers("item_seq_list")) RemoveItem(call, item);
    return kOk;
}

constexpr Command kCommands[] = {
    {"cmd3001A", GetHeroes},  {"cmd3002", StoreHero},       {"cmd3003", DeleteHero},       {"cmd3003A", DeleteHeroes},
    {"cmd3004", Summon},      {"cmd3005", GetSummonPoints}, {"cmd3006", TakeSummonReward}, {"cmd3007", CombineHeroes},
    {"cmd5001A", GetItems},   {"cmd5002", StoreItem},       {"cmd5002A", StoreItems},      {"cmd5003", DeleteItem},
    {"cmd5004", DeleteItems},
};

}  // namespace

Commands CollectionCommands() { return kCommands; }

}  // namespace localserver
