#pragma once

#include "localserver/Database.h"

// The rules that are the server's to decide, and the limits of the client that it has to respect.
namespace localserver {

constexpr Int kDay = 24 * 60 * 60;

// Accounts
constexpr std::size_t kMaxTextBytes = 99;  // A nickname, an e-mail address, a password or a guild's name.
constexpr Int kFactions = 3;

}  // namespace localserver
