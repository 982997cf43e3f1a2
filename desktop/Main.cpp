/*
 * Reads the options, prepares the folders, opens the window and plays until the game ends, with a
 * local server when no address was given. A Problem is printed and gives status 1.
 */
#include <cstdlib>
#include <iostream>

#include "desktop/DesktopGame.h"

namespace {

std::string DefaultDataFolder() {
    // A relative path is ignored, as the XDG specification asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return std::string(data) + "/emberkeep";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/emberkeep";
}

desktop::Problem Play(desktop::Options& options) {
    if (desktop::Problem problem = PrepareFolders(options); !problem.empty()) return problem;

    const auto window = platform::sdl::Window::Open("Emberkeep", kScreenWidth, kScreenHeight);
    if (!window) return "cannot open a window: " + platform::sdl::Window::Error();

    // Declared outside the branch so that the server lives until Run has returned.
    std::optional<localserver::LocalServer> server;
    if (options.settings.serverUrl.empty()) {
        server.emplace(desktop::LocalServerOptions(options.data));
        if (!server->Start()) return "the local server cannot start: " + server->Error();
        // Must come before the game is built, which takes its settings from these options.
        desktop::PointAt(*server, options.settings);
    }
    desktop::DesktopGame(options, *window).Run();
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // Set before parsing, so that --data can replace it and the help can show it.
    desktop::Options options{.data = DefaultDataFolder()};
    const char* description = "Emberkeep: build a keep, gather heroes and lead them into battle.";
    if (const auto status = ParseCommandLine({argv, argv + argc}, description, options)) return *status;
    // The locale counts only if --country left this empty.
    if (options.country.empty()) options.country = desktop::CountryOfLocale();

    const desktop::Problem problem = Play(options);
    if (!problem.empty()) std::cerr << "emberkeep: " << problem << '\n';
    return problem.empty() ? 0 : 1;
}
