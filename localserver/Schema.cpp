/*
 * Lays out the SQLite database behind the command handlers as one script of tables and a view. The
 * players table is the hub: the other tables refer to a player by its seq, under names such as
 * player, friend, challenger or master. No foreign keys are declared, so code that deletes a row
 * must itself clear what still names it, as RemoveHero does for heroes. Most player data is keyed
 * by the player and a second value, which is what lets a handler's REPLACE or ON CONFLICT
 * overwrite an entry instead of adding another.
 */
#include "localserver/Schema.h"

namespace localserver {

// A column without a type holds an integer. A time is local text as the client reads it; "_at" marks Unix seconds.
void CreateTables(Database& db) {
    // Several handlers insert without naming columns, those for buildings, upgrades, research,
    // items and worn among them, so the order of columns there must not change. UNIQUE accepts
    // many NULLs, which lets players without an email or a platform hash exist side by side. A
    // typeless column keeps a value as it was bound, so a number bound as text would not equal the
    // same integer. In worn, UNIQUE (player, item) makes a REPLACE take the item from its earlier
    // wearer.
    db.RunScript(R"(
CREATE TABLE players (
    seq INTEGER PRIMARY KEY, kind, nick TEXT UNIQUE COLLATE NOCASE,
    platform_hash TEXT UNIQUE, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT,
    blocked DEFAULT 0, update_key DEFAULT 0, last_login TEXT, lang DEFAULT 0,
    tutorial_done DEFAULT 0, tutorial_page DEFAULT 0,
    faction DEFAULT 1, level DEFAULT 1, face DEFAULT 1, max_heroes DEFAULT 50, max_items DEFAULT 50,
    gold DEFAULT 0, diamond DEFAULT 0, lumber DEFAULT 0, jewel DEFAULT 0, food DEFAULT 0, gem DEFAULT 0,
    stone DEFAULT 0, reported_at, summon_points DEFAULT 0,
    campaign_keys, area_keys, pvp_keys, idle_stage, idle_start TEXT,
    day, days_attended DEFAULT 0, rank, guild DEFAULT 0);

-- What a player has done today, by activity. Emptied when the player's next day begins.
CREATE TABLE tallies (player, activity, count, PRIMARY KEY (player, activity)) WITHOUT ROWID;

CREATE TABLE buildings (player, seq, kind, x, y, worker, PRIMARY KEY (player, seq)) WITHOUT ROWID;
CREATE TABLE upgrades (player, slot, level, started TEXT, PRIMARY KEY (player, slot)) WITHOUT ROWID;
CREATE TABLE research (player, name TEXT, value, PRIMARY KEY (player, name)) WITHOUT ROWID;

CREATE TABLE heroes (
    player, seq, unit, level DEFAULT 1, locked DEFAULT 0, extra DEFAULT 0, rebirth DEFAULT 0, fusion DEFAULT 0,
    PRIMARY KEY (player, seq)) WITHOUT ROWID;
CREATE TABLE items (player, seq, code, level, combined, quantity, fusion, PRIMARY KEY (player, seq)) WITHOUT ROWID;
CREATE TABLE worn (player, hero, slot, item, PRIMARY KEY (player, hero, slot), UNIQUE (player, item)) WITHOUT ROWID;
CREATE TABLE fragments (player, hero, count, PRIMARY KEY (player, hero)) WITHOUT ROWID;

CREATE TABLE decks (
    player, kind, g1 DEFAULT 0, g2 DEFAULT 0, g3 DEFAULT 0, g4 DEFAULT 0, g5 DEFAULT 0, g6 DEFAULT 0,
    PRIMARY KEY (player, kind)) WITHOUT ROWID;
-- The heroes of a deck as others meet them in battle.
CREATE TABLE fighters (
    player, kind, slot, unit, level, book, hp, attack, defence, speed, intellect, avoid, guard, critical, pierce,
    resist, PRIMARY KEY (player, kind, slot)) WITHOUT ROWID;

CREATE TABLE mails (seq INTEGER PRIMARY KEY AUTOINCREMENT, player, letter, item, amount, sent TEXT, taken DEFAULT 0);

-- "won" is the challenger's outcome, and NULL until it is reported.
CREATE TABLE duels (seq INTEGER PRIMARY KEY, challenger, defender, won, time TEXT);
CREATE TABLE raid_scores (raid, player, damage, PRIMARY KEY (raid, player)) WITHOUT ROWID;
CREATE TABLE area_wins (area, player, wins, PRIMARY KEY (area, player)) WITHOUT ROWID;

CREATE TABLE guilds (
    seq INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE COLLATE NOCASE, master, emblem, level DEFAULT 1,
    intro TEXT DEFAULT '', gold DEFAULT 0, lumber DEFAULT 0, food DEFAULT 0, stone DEFAULT 0);
CREATE TABLE applications (guild, player, PRIMARY KEY (guild, player)) WITHOUT ROWID;

-- A friendship is two accepted rows; a request is one row, of the player who was asked.
CREATE TABLE friends (player, friend, accepted, PRIMARY KEY (player, friend)) WITHOUT ROWID;
CREATE TABLE campaigns (
    seq INTEGER PRIMARY KEY AUTOINCREMENT, player, tier, boss, goal, kills, item, amount, due TEXT, claimed DEFAULT 0,
    UNIQUE (player, tier));

-- A player as the lists of other players show one.
CREATE VIEW cards AS SELECT
    seq AS user_seq, level AS building_level, faction AS forces, face AS tessarin_01, face AS tessarin_02,
    rank AS ranking, last_login, nick AS nick_name FROM players;

PRAGMA user_version = 1;
)");
}

}  // namespace localserver
