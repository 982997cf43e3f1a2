#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "drive/Driver.h"

using drive::Player;

// The line from which a step was called.
struct Where {
    explicit Where(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}

    const char* file;
    int line;
};

// For tests of the whole game: real touches, real HTTP, and the local server on the game's clock. The server runs from
// the start; the game once the test calls Start or StartAs.
//
// Each step below settles afterwards, and fails the test at the caller's line if it cannot be done or if the game shows
// one of HeadlessGame's faults. The same names under Driver:: do neither.
class Journey : public testing::Test, public drive::Driver {
public:
    Journey();
    ~Journey() override;

    // Launches the game, or ends it and launches it again on the same data folder, as far as the title.
    void Start(Where where = Where());
    // The same on an empty data folder: another phone, the same server.
    void StartOnNewPhone(Where where = Where());
    // Stores the player unless the server knows the account, and stands in the lobby with nothing in the way.
    drive::Session StartAs(const Player& player = {}, Where where = Where());
    // Restarts, is logged in by the saved key and stands in the lobby again.
    void Relogin(Where where = Where());
    // Only stores: for a rival, or for more set-up through the session before StartAs.
    drive::Session Register(const Player& player, Where where = Where());

    void Settle(Where where = Where());
    void Press(int id, Where where = Where());
    void Tap(Point at, Where where = Where());
    void Drag(Point from, Point to, Where where = Where());
    void Type(std::string_view text, Where where = Where());
    void Skip(int64_t seconds, Where where = Where());
    // The first and the second button of the top pop-up.
    void Confirm(Where where = Where());
    void Decline(Where where = Where());

    // The open lobby window's number; -1 outside the lobby.
    static int Window();
    // The requests that have reached the server since the last call, as "cmd1002?user_seq=51". A test that sets a
    // request hook of its own ends this record.
    std::vector<std::string> TakeRequests();

private:
    void Check(const drive::Problem& problem, Where where);

    std::deque<drive::TempFolder> otherPhones;
    std::mutex requestsMutex;
    std::vector<std::string> requests;
};
