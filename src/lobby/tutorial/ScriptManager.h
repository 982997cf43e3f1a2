#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Geometry.h"
#include "lobby/tutorial/ScriptFile.h"
#include "lobby/tutorial/TutorialState.h"

inline constexpr int UI_BLOCK_ALL = 9999;

extern int32_t g_ScriptPage;
extern std::array<int32_t, 10> g_GameSwitch;
extern int32_t g_ButtonExeCtrlIdx;  // the control that is locked, or UI_BLOCK_ALL
extern uint8_t g_ButtonExeCtrl;     // the lock is on

// Runs the tutorial. While it lasts nothing is reported to the server; its last page sends everything at once.
class CScriptManager {
public:
    static constexpr int kNone = -1;

    void Load(std::string_view name);
    int Process();  // 1 while a condition's entries run
    void Draw();
    int TouchIn(int x, int y);  // above 0: the script took the touch

    // What the player did. 0 when the script awaits something else.
    int CheckUICtrl(int id);
    int CheckBuildCtrl(int kind);
    bool IsAwaitingControl() const { return awaitedControl != kNone && awaitedControlValue != 0; }

    void SetCurrentCondition(int index);
    static void UpDateTutorialEnd();

    struct Hand {
        int32_t counter = 0;  // 0 hidden
        Point at;
        int32_t style = 0;
    };

    bool talkShown = false;
    int32_t event = kNone;
    std::array<Hand, 10> hands{};
    int32_t awaitedControl = kNone;
    int32_t awaitedControlValue = 0;
    int32_t awaitedBuilding = kNone;
    int32_t awaitedBuildingValue = 0;
    Rect clickArea;
    int32_t clickAreaId = kNone;
    int32_t mapHold = 0;
    Script script;
    int32_t running = 0;

private:
    void CheckConditions();
    int CheckClick(int x, int y);
    // Starts the first condition that is not done and matches, and answers it; null when there is none.
    template <typename Match>
    ScriptCondition* StartFirst(Match matches);
    void StartReminders(int type, int awaited, int value);

    void BeginGroup();
    void Complete(ScriptEntry& entry);
    bool Run(ScriptEntry& entry);  // true when it has completed
    void Apply(const ScriptEntry& entry);
    void ShowTalk(std::string_view text);
    void SetHand(const ScriptEntry& entry);
    void SetClickArea(const ScriptEntry& entry);
    void SetBuildingRule(int a, int b);

    int32_t currentEntry = 0;
    int32_t endEntry = 0;
    int32_t groupSize = 0;
    int32_t groupDone = 0;
    int32_t waitCounter = 0;
};

// Null until the first script starts; then it stays, idle, after the tutorial.
extern std::unique_ptr<CScriptManager> g_Script;
