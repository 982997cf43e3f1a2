#pragma once

#include "localserver/Call.h"

namespace localserver {

// Fills a new database with players to meet: a whole ladder, their parties and guilds, and scores in every contest.
void SeedComputerPlayers(Call& call);

}  // namespace localserver
