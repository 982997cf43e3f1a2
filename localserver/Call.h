#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>

#include "localserver/Answer.h"
#include "localserver/Database.h"
#include "localserver/LocalServer.h"
#include "localserver/Query.h"

namespace localserver {

// One request being answered: its parameters, and all that its handler may touch.
struct Call : Query {
    Database& db;
    const Options& options;
    const std::string& url;
    std::mt19937& random;
    Int now;       // Unix seconds.
    Int user = 0;  // The player that "user_seq" names.

    // "2016-05-01 10:20:30" in local time, so many seconds from now.
    std::string Time(Int offset = 0) const;
    // The number of the local calendar day.
    Int Today() const;
    // From 0 to count - 1.
    Int Roll(Int count) { return static_cast<Int>(random()) % count; }
    // At most `count` of the rows, in random order.
    Rows Pick(Rows rows, Int count);
};

enum class Sender {
    kAnyone,
    kPlayer,  // "user_seq" must name a registered player.
};

struct Command {
    std::string_view name;
    Answer (*handler)(Call&);
    Sender sender = Sender::kPlayer;
};
using Commands = std::span<const Command>;

}  // namespace localserver
