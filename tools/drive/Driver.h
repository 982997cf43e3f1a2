#pragma once

#include "drive/HeadlessGame.h"
#include "drive/Player.h"
#include "platform/curl/CurlHttpClient.h"

class CLobby;

namespace drive {

// Sees the address of each request as the game sends it. True refuses the connection, as a server that is down would.
using SendHook = std::function<bool(std::string_view url)>;

// The real client, with a port on this machine that refuses every connection.
class RefusingHttpClient : public platform::CurlHttpClient {
public:
    RefusingHttpClient();
    RefusingHttpClient(const RefusingHttpClient&) = delete;
    RefusingHttpClient& operator=(const RefusingHttpClient&) = delete;
    ~RefusingHttpClient() override;

    void Send(platform::HttpRequest request, Completion completion) override;

    SendHook hook;

private:
    int closedSocket = -1;  // bound, and never listening
    int closedPort = 0;
};

// The headless game on a real network. A frame waits for the transfer or chat line that it sent, so the same seed and
// the same steps give the same run.
class Driver : public HeadlessGame {
public:
    explicit Driver(Options options = {});
    ~Driver() override { Quit(); }

    // Checks the options and, unless they name a server, starts the local one. Launch comes after it.
    Problem Prepare();

    // Frames until nothing is loading, the host has answered, and the request queue is empty or stands behind a pop-up.
    // The logo counts as loading.
    Problem Settle();
    // Launches the game anew with the saved key of a stored player, and goes on to a lobby cleared of its notices.
    Problem EnterLobby(const Player& player);
    // From the title of a player who is logged in.
    Problem EnterLobby();

    // Null unless the lobby is the current screen.
    static CLobby* Lobby();
    static std::vector<int> Popups();  // their kinds, from the bottom
    // Runs on the main thread, for every request that follows.
    void SetSendHook(SendHook hook) { http.hook = std::move(hook); }
    // One JSON object: screen, window, popups, queue, buttons and balances.
    std::string State() const;

    std::unique_ptr<localserver::LocalServer> server;  // null when the options name another
    // Set, Settle answers "try again" to each failed request, as a patient player does, and counts the answers.
    bool retriesFailures = false;
    int retries = 0;

private:
    platform::HttpClient& Http() override { return http; }
    void FinishTransfers() override;
    void ChatLineSent() override;
    bool IsSettled() const;
    Problem SettleOnce();
    Problem DismissNotices();

    RefusingHttpClient http;
};

}  // namespace drive
