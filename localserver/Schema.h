#pragma once

#include "localserver/Database.h"

namespace localserver {

// Makes the tables of an empty database and sets its user_version.
void CreateTables(Database& db);

}  // namespace localserver
