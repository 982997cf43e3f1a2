#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "core/Settings.h"
#include "localserver/LocalServer.h"

namespace desktop {

// Why something could not be done, in one line for the user. Empty when it was done.
using Problem = std::string;

// Where the build put the compiled content.
std::string DefaultAssetFolder();

struct Options {
    Settings settings;  // without a server's address, the local server runs in this process
    std::string assets = DefaultAssetFolder();
    std::string data;
    std::string country;  // empty: the locale's
    std::string account;  // what the platform sign-in delivers; empty: the host's own choice
};

// An option that only one of the programs has. A bool is a flag.
struct ExtraOption {
    const char* name;
    const char* valueName;
    const char* help;
    std::variant<bool*, uint32_t*, std::string*> value;
};

// Gives the status to exit with when the program should not go on: after --help, or after one line about a mistake.
std::optional<int> ParseCommandLine(std::span<char*> arguments, const std::string& description, Options& options,
                                    std::span<const ExtraOption> extras = {});

// Checks the asset folder, and makes the data folder if it is missing.
Problem PrepareFolders(const Options& options);
std::string CountryOfLocale();

// The local server of a data folder: its database lies there.
localserver::Options LocalServerOptions(const std::string& dataFolder);
void PointAt(const localserver::LocalServer& server, Settings& settings);

}  // namespace desktop
