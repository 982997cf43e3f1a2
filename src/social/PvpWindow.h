/*
 * Declares the arena window, whose behaviour hangs on one PvpMode value. Input methods and server
 * messages change the mode, and Draw and TouchIn read it to pick the view. The buttons, the party
 * arrangement and the battle intro are separate parts that the window passes calls on to.
 */
#pragma once

#include <cstdint>

#include "social/BattleStart.h"
#include "social/PartyArrangement.h"

class CLobby;

enum PvpControl {
    UI_PVP_CLOSE = 198,
    UI_PVP_HISTORY = 199,
    UI_PVP_ARRANGE = 200,
    UI_PVP_MATCH = 201,
    UI_PVP_ARRANGE_DONE = 204,
    UI_PVP_NEW_CANDIDATES = 205,
    UI_PVP_CHOICE_CLOSE = 206,
    UI_PVP_BUY_KEY = 697,
    UI_PVP_REWARDS = 717,
    // Row 2 has id 720. The block is as long as g_PvPRival, so the ids after 718 must stay free
    // for it.
    UI_PVP_FIGHT = 718,  // + row of g_PvPRival
};

enum PvpMode { PVP_MAIN = 0, PVP_CHOICE = 1, PVP_AWAITING_PARTY = 2, PVP_REWARDS = 3, PVP_HISTORY = 4 };

// The arena: the ladder, and duels against the stored parties of players near the player's own rank.
class CPvpWindow {
public:
    CPvpWindow();

    void Load();
    void Create(int /*mode*/);
    void Destroy();
    void Process();
    void Draw();  // PvpDrawing.cpp
    void TouchIn(int x, int y);
    void TouchOut(int x, int y);
    void TouchMove(int x, int y);

    bool OnControl(CLobby& lobby, int id);
    bool OnMessage(CLobby& lobby, int type, int a, int b);

    void SetSelectRival();
    void ExitSelectRival();
    void SetBattleReady(int row);
    void StartBattle();

    CUICtrl ui;
    // Must stay below ui, since members are built in this order and the constructor hands ui over.
    PartyArrangement arrangement;
    CBattleStart intro;
    int32_t mode = PVP_MAIN;
    // Set by SetBattleReady and read by StartBattle.
    int32_t rivalSlot = 0;

private:
    // Shared by the drawn rows and their fight buttons, which keeps them in line.
    static constexpr int kCandidatePitch = 81;

    void FindRivals();
    void Challenge(int row);
    void DrawProfile();
    void DrawLadder();
    void DrawChoice();
};
