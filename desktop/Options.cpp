/*
 * Gets the folders and settings of a desktop program ready. PrepareFolders answers with text for
 * the user, or with an empty string once the content is found and the data folder has proved
 * writable. LocalServerOptions puts the database in that same folder, and PointAt copies a
 * server's addresses into the settings.
 */
#include "desktop/Options.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace desktop {

namespace fs = std::filesystem;

std::string DefaultAssetFolder() { return EMBERKEEP_ASSETS; }

Problem PrepareFolders(const Options& options) {
    std::error_code error;
    if (!fs::exists(fs::path(options.assets) / "font/default.ttf", error)) {
        return "the game's content is not in " + options.assets + " (./play builds it; --assets names another folder)";
    }
    // True only when a folder was really made, so an existing one keeps its permissions. A failure
    // here shows up below, when the probe file cannot be created.
    if (fs::create_directories(options.data, error)) fs::permissions(options.data, fs::perms::owner_all, error);

    std::string probe = options.data + "/.probe-XXXXXX";
    const int file = mkstemp(probe.data());
    if (file < 0) return "cannot write to the data folder " + options.data + " (--data names another)";
    close(file);
    fs::remove(probe, error);
    return {};
}

// "ko_KR.UTF-8" gives "KR". A locale that names no country gives its language, which the core understands too.
std::string CountryOfLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string_view locale = value;
        locale = locale.substr(0, locale.find_first_of(".@"));
        // Without an underscore, find gives npos, and npos + 1 wraps to 0: "ko" stays whole.
        return std::string(locale.substr(locale.find('_') + 1));
    }
    return {};
}

localserver::Options LocalServerOptions(const std::string& dataFolder) {
    return {.database = dataFolder + "/server.db"};
}

void PointAt(const localserver::LocalServer& server, Settings& settings) {
    settings.serverUrl = server.Url();
    settings.chatAddress = "127.0.0.1";
    settings.chatPort = static_cast<uint16_t>(server.ChatPort());
}

}  // namespace desktop
