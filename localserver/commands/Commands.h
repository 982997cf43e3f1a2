#pragma once

#include "localserver/Call.h"

// The command table of each topic, and what the topics ask of one another.
namespace localserver {

Commands AccountCommands();
bool IsPlayer(Call& call, Int user);

}  // namespace localserver
