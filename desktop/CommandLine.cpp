/*
 * Turns the command line into Options. ParseCommandLine declares the shared options and the
 * program's extras on one CLI::App, and parsing writes straight into the variables they are bound
 * to. The setters for the server and the chat throw a ValidationError on bad input, which is
 * reported like the parser's own errors. An empty result means that the program goes on; a number
 * is the status to exit with.
 */
#include <arpa/inet.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "desktop/Options.h"

namespace desktop {
namespace {

constexpr int kBadUsage = 2;

void SetServer(Settings& settings, const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw CLI::ValidationError("--server", "the address must begin with http:// or https://");
    }
    // Ends in a slash either way, so that a path can be appended directly.
    settings.serverUrl = url.ends_with('/') ? url : url + '/';
}

void SetChat(Settings& settings, const std::string& text) {
    const size_t colon = text.find(':');
    // Without a colon, find gives npos: substr then takes the whole text and chatPort keeps its
    // earlier value.
    settings.chatAddress = text.substr(0, colon);
    in_addr parsed{};
    bool valid = inet_pton(AF_INET, settings.chatAddress.c_str(), &parsed) == 1;
    if (colon != std::string::npos) {
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, settings.chatPort);
        // The number must reach the end of the text, so "21001x" is refused, as are an empty port,
        // zero and a number too large for chatPort.
        valid = valid && error == std::errc() && stop == end && settings.chatPort != 0;
    }
    if (!valid)
        throw CLI::ValidationError("--chat", "expected an IPv4 address and perhaps a port, as in 10.0.0.2:21001");
}

void AddSharedOptions(CLI::App& app, Options& options) {
    Settings& settings = options.settings;
    // The value is bound by reference and its present content becomes the default in the help, so
    // defaults must be set before this runs.
    const auto add = [&](const char* name, const char* valueName, std::string& value, const char* help) {
        app.add_option(name, value, help)->type_name(valueName)->capture_default_str();
    };
    CLI::Option* server = app.add_option_function<std::string>(
        "--server", [&](const std::string& url) { SetServer(settings, url); },
        "The game server; without it a local one runs inside this program");
    server->type_name("URL");
    // Because of needs(), --chat without --server is an error.
    app.add_option_function<std::string>(
           "--chat", [&](const std::string& text) { SetChat(settings, text); },
           "That server's chat (default 127.0.0.1:21001)")
        ->type_name("IP[:PORT]")
        ->needs(server);
    add("--assets", "DIR", options.assets, "The compiled content");
    add("--data", "DIR", options.data, "Saved files, and the local server's database");
    add("--country", "CODE", options.country, "KR starts in Korean, any other in English (default: the locale's)");
    add("--account", "ID", options.account, "The account that the platform sign-in delivers");
    add("--store-page", "URL", settings.storePage, "Where a new version is to be had");
    add("--community-en", "URL", settings.communityPageEnglish, "The community's page in English");
    add("--community-ko", "URL", settings.communityPageKorean, "The community's page in Korean");
    add("--support-address", "TEXT", settings.supportAddress, "The support address that the game shows");
}

void AddExtra(CLI::App& app, const ExtraOption& extra) {
    // The pointer's type picks the kind of option: a bool becomes a flag without a value, anything
    // else takes one. The pointer must stay valid until the parse is done.
    std::visit(
        [&]<typename Value>(Value* value) {
            if constexpr (std::is_same_v<Value, bool>) {
                app.add_flag(extra.name, *value, extra.help);
            } else {
                app.add_option(extra.name, *value, extra.help)->type_name(extra.valueName)->capture_default_str();
            }
        },
        extra.value);
}

}  // namespace

std::optional<int> ParseCommandLine(std::span<char*> arguments, const std::string& description, Options& options,
                                    std::span<const ExtraOption> extras) {
    CLI::App app(description);
    AddSharedOptions(app, options);
    for (const ExtraOption& extra : extras) AddExtra(app, extra);
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // CLI11 reports --help by throwing Success, which is itself a ParseError and so has to be
        // caught first.
        return app.exit(help);
    } catch (const CLI::ParseError& mistake) {
        const std::string_view program = arguments.front();
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
        std::cerr << program.substr(program.rfind('/') + 1) << ": " << mistake.what() << " (see --help)\n";
        return kBadUsage;
    }
}

}  // namespace desktop
