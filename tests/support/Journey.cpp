/*
 * Plays the whole game against the local server and reports trouble at the line that called the
 * step. A step acts through Driver and then settles, and Check turns the step's own problem and
 * the faults gathered since the last check into test failures. The server's hook and the test
 * share the request list, so both take the mutex.
 */
#include "support/Journey.h"

#include "lobby/Lobby.h"
#include "toolkit/PopupCtrl.h"

Journey::Journey() {
    Check(Prepare(), Where());
    if (!server) return;
    server->SetRequestHook([this](std::string_view target) {
        const std::lock_guard lock(requestsMutex);
        // Drops the leading slash: "/cmd1002?user_seq=51" is kept as "cmd1002?user_seq=51".
        requests.emplace_back(target.substr(1));
        return localserver::Fault::kNone;
    });
}

Journey::~Journey() {
    Check({}, Where());
    Quit();
    // The hook writes to this class's members, which are destroyed before those of the base, so
    // the server has to go first.
    server.reset();
}

void Journey::Check(const drive::Problem& problem, Where where) {
    std::vector<std::string> failures = TakeFaults();
    if (!problem.empty()) failures.push_back(problem);
    for (const std::string& failure : failures) {
        ADD_FAILURE_AT(where.file, where.line) << failure;
    }
}

void Journey::Start(Where where) {
    Launch();
    Settle(where);
}

void Journey::StartOnNewPhone(Where where) {
    Quit();
    // The folder stays in otherPhones until the test ends, since the game goes on using its path.
    files.SetDataFolder(otherPhones.emplace_back().Path());
    Start(where);
}

drive::Session Journey::Register(const Player& player, Where where) {
    const std::optional<drive::Session> session = Store(*server, player);
    Check(session ? "" : "the server refused the player " + player.nick, where);
    return session.value_or(drive::Session{server.get()});
}

drive::Session Journey::StartAs(const Player& player, Where where) {
    const drive::Session session = Register(player, where);
    Check(EnterLobby(player), where);
    // Throws away the requests of the login, so that the test's record begins in the lobby.
    TakeRequests();
    return session;
}

void Journey::Relogin(Where where) {
    Launch();
    Check(EnterLobby(), where);
}

void Journey::Settle(Where where) { Check(Driver::Settle(), where); }

void Journey::Press(int id, Where where) {
    const drive::Problem problem = Driver::Press(id);
    Check(problem.empty() ? problem : problem + ": " + State(), where);
    Settle(where);
}

void Journey::Tap(Point at, Where where) {
    Driver::Tap(at);
    Settle(where);
}

void Journey::Drag(Point from, Point to, Where where) {
    Driver::Drag(from, to);
    Settle(where);
}

void Journey::Type(std::string_view text, Where where) {
    Check(Driver::Type(text), where);
    Settle(where);
}

void Journey::Skip(int64_t seconds, Where where) {
    Driver::Skip(seconds);
    Settle(where);
}

// Button ids follow the pop-up's place in the stack: with two open, top is 2 and the id is
// UI_POPUP_FIRST + 1. At least one must be open.
void Journey::Confirm(Where where) { Press(UI_POPUP_FIRST + g_PopupCtrl->top - 1, where); }

void Journey::Decline(Where where) { Press(UI_POPUP_SECOND + g_PopupCtrl->top - 1, where); }

int Journey::Window() { return Lobby() != nullptr ? Lobby()->windowState : -1; }

std::vector<std::string> Journey::TakeRequests() {
    const std::lock_guard lock(requestsMutex);
    return std::exchange(requests, {});
}
