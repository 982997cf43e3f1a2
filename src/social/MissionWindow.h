#pragma once

#include <cstdint>

#include "toolkit/UICtrl.h"

class CLobby;

enum MissionControl { UI_MISSION_CLAIM = 724 /* + row */, UI_MISSION_CLOSE = 729 };

inline constexpr int kMissionRows = 5;

extern int32_t g_SelectAchievSlot;  // the row whose claim waits for the server

// The day's missions. A reward is paid only once the server has confirmed the claim.
class CMissionWindow {
public:
    void Load();
    void Destroy();
    void Draw();
    void Process() { ui.Process(); }
    void TouchIn(int x, int y) { ui.TouchIn(x, y); }
    void TouchOut(int x, int y) { ui.TouchOut(x, y); }
    void TouchMove(int x, int y) { ui.TouchMove(x, y); }
    bool OnControl(CLobby& lobby, int id);
    bool OnMessage(CLobby& lobby, int type, int a, int b);

    void GetReward(int row);

private:
    void DrawRow(int row);

    CUICtrl ui;
};
