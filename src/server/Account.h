#pragma once

#include <cstdint>
#include <string_view>

#include "core/Text.h"

inline constexpr int kClientVersion = 70;

// The saved login key of the game's own account is this, followed by the user number.
inline constexpr std::string_view kOwnAccountPrefix = "tamu5302_";

enum StartState { START_NOT_READY = 0, START_READY = 1, START_TUTORIAL = 2 };

enum TutorialPage {
    TUTORIAL_UNKNOWN = -1,
    TUTORIAL_DONE = 0,
    TUTORIAL_NICKNAME = 1,
    TUTORIAL_FACTION = 2,
    TUTORIAL_FIRST_HERO = 3,
    TUTORIAL_SCRIPT = 4,
    TUTORIAL_FINISH = 1000,  // only for SendUpdateTutorial
};

inline constexpr int kFactions = 3;

extern int32_t g_UserCode;
extern int32_t g_UpdateKey;  // issued by the last login; a stale one means a login elsewhere
extern int32_t g_StartReady;
extern int32_t g_TutorialPage;
extern uint8_t g_bUpdateAllow;     // changes are reported to the server; clear while the tutorial runs
extern FixedText<100> g_GoogleId;  // the login key
extern uint8_t g_SendLogin2;       // the automatic login has been queued
extern uint8_t isReLogin;          // the player logged in through the title's form
extern FixedText<100> g_UserName;
extern int32_t g_UserForces;  // faction 1 to 3
extern int32_t g_UserLv;      // the keep's level at login
extern int64_t g_gameTime;    // the server's milliseconds since midnight
extern uint8_t bGetTime;      // g_gameTime is known

extern uint8_t g_VersionChecked;
extern uint8_t g_ShowNew;          // there is a newer version
extern uint8_t g_ShowSytem;        // the server is under maintenance
extern uint8_t g_bDownloadNotice;  // a notice picture has been fetched and not yet shown
