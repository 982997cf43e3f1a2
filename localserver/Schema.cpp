#include "localserver/Schema.h"

namespace localserver {

void CreateTables(Database& db) {
    db.RunScript(R"(
CREATE TABLE players (
    seq INTEGER PRIMARY KEY, kind, nick TEXT UNIQUE COLLATE NOCASE,
    platform_hash UNIQUE, email TEXT UNIQUE COLLATE NOCASE, password_hash,
    blocked DEFAULT 0, update_key DEFAULT 0, last_login, lang DEFAULT 0,
    tutorial_done DEFAULT 0, tutorial_page DEFAULT 0,
    faction DEFAULT 1, level DEFAULT 1, face DEFAULT 1, max_heroes DEFAULT 50, max_items DEFAULT 50,
    campaign_keys DEFAULT 200, area_keys DEFAULT 100, pvp_keys DEFAULT 20, guild DEFAULT 0);
CREATE TABLE guilds (seq INTEGER PRIMARY KEY, master, level);
PRAGMA user_version = 1;
)");
}

}  // namespace localserver
