/*
 * Runs the server as a command-line program. It reads the options, starts the server, prints how a
 * client joins and sleeps until SIGINT or SIGTERM arrives. A failed start is reported on the error
 * stream with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "localserver/LocalServer.h"

int main(int argc, char** argv) {
    localserver::Options options{.database = "emberkeep-server.db", .port = 21000, .chatPort = 21001};
    auto& notices = options.announcement.noticeFiles;

    CLI::App app("Emberkeep's game and chat server, for clients on this machine.");
    // Applies only to options added after it, so it stays first; the help then shows defaults such
    // as 21000.
    app.option_defaults()->always_capture_default();
    app.add_option("--db", options.database, "The database; made if it is missing")->type_name("FILE");
    app.add_option("--port", options.port, "The game server's port; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--chat-port", options.chatPort, "The chat port; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--notice-en", notices[0], "A picture that greets players, in English")->check(CLI::ExistingFile);
    app.add_option("--notice-ko", notices[1], "The same in Korean")->check(CLI::ExistingFile);
    // The macro returns from main by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads begin, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    localserver::LocalServer server(options);
    if (!server.Start()) {
        std::cerr << "emberkeep-server: " << server.Error() << '\n';
        return 1;
    }
    std::cout << "Listening. Join with: --server " << server.Url() << " --chat 127.0.0.1:" << server.ChatPort()
              << std::endl;
    int received = 0;
    sigwait(&endings, &received);
    // Returning destroys the server, which stops its HTTP thread and closes the database.
    return 0;
}
