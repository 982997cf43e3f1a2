#pragma once

#include "drive/HeadlessGame.h"
#include "drive/Player.h"
#include "platform/curl/CurlHttpClient.h"

class CLobby;

namespace drive {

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
    // One JSON object: screen, window, popups, queue, buttons and balances.
    std::string State() const;

    std::unique_ptr<localserver::LocalServer> server;  // null when the options name another

private:
    platform::HttpClient& Http() override { return http; }
    void FinishTransfers() override;
    void ChatLineSent() override;
    bool IsSettled() const;
    Problem DismissNotices();

    platform::CurlHttpClient http;
};

}  // namespace drive
