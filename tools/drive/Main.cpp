/*
 * Turns the command line into a Driver, prepares it, and lets a script on standard input play the
 * game. Without --player the game is launched in the ordinary way; with it, StartAs stores a
 * ready-made player on the local server and goes straight to the lobby. A problem during setup
 * ends the run before a command is read. After that the exit code tells whether a command failed.
 */
#include <iostream>

#include "drive/Script.h"

namespace {

using drive::Player;

drive::Problem StartAs(drive::Driver& driver, const std::string& kind) {
    if (kind != "fresh" && kind != "rich" && kind != "full") return "--player: expected fresh, rich or full";
    if (!driver.server) return "--player needs the local server: leave out --server";

    Player player = kind == "rich" ? Player::Rich() : kind == "full" ? Player::Full() : Player();
    player.korean = driver.host.country == "KR";
    // One name serves as both account and nickname here. If Store finds the account already
    // registered, the chosen kind changes nothing on the server.
    if (!driver.options.account.empty()) player.nick = player.account = driver.options.account;
    if (!Store(*driver.server, player)) return "the local server refused that player";
    return driver.EnterLobby(player);
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::string player;
    const desktop::ExtraOption extras[] = {
        {"--seed", "N", "The random numbers' seed", &options.seed},
        {"--clock", "TIME", "The local time at the start", &options.clock},
        {"--no-gl", "", "Never rasterises, so takes no shots", &options.noGl},
        {"--player", "fresh|rich|full", "Begins in the lobby, as a player who has finished the tutorial", &player},
    };
    if (const auto status = ParseCommandLine({argv, argv + argc}, drive::kScriptHelp, options, extras)) return *status;
    if (options.country.empty()) options.country = desktop::CountryOfLocale();

    drive::Driver driver(options);
    drive::Problem problem = driver.Prepare();
    if (problem.empty() && player.empty()) driver.Launch();
    if (problem.empty() && !player.empty()) problem = StartAs(driver, player);
    if (!problem.empty()) {
        std::cerr << "emberkeep-drive: " << problem << '\n';
        return 1;
    }
    return RunScript(driver, std::cin, std::cout, std::cerr) ? 0 : 1;
}
