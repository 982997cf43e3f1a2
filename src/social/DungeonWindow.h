#pragma once

#include <cstdint>

#include "social/DiceGame.h"
#include "social/MemoryGame.h"
#include "toolkit/UICtrl.h"

class CLobby;

enum DungeonControl {
    UI_DUNGEON_CLOSE = 703,
    UI_DUNGEON_INFINITY = 704,
    UI_DUNGEON_MEMORY = 705,
    UI_DUNGEON_DICE = 706,
    UI_MEMORY_START = 710,
    UI_MEMORY_RETRY = 711,
    UI_MEMORY_EXIT = 712,
    UI_MINIGAME_EXIT = 713,
    UI_DICE_ROLL = 714,
    UI_DICE_FORWARD = 715,
    UI_DICE_BACK = 716,
};

// The menu's modes are the buttons that open them.
enum DungeonMode { MODE_MENU = 0, MODE_MEMORY = UI_DUNGEON_MEMORY, MODE_DICE = UI_DUNGEON_DICE };

// The side dungeons, each with its own plays a day: the infinity dungeon's battles, and two games played in the window
// itself, the memory cards and the dice board.
class CDungeonWinodw {
public:
    void Load();
    void Destroy();
    void Process();
    void Draw();  // DungeonDrawing.cpp
    void TouchIn(int x, int y);
    void TouchOut(int x, int y) { ui.TouchOut(x, y); }
    void TouchMove(int x, int y) { ui.TouchMove(x, y); }

    bool OnControl(CLobby& lobby, int id);
    bool OnPopupAnswer(CLobby& lobby, int kind, int value);
    bool OnMessage(CLobby& lobby, int type, int a, int b);

    // The memory game
    void InitMemoryGame();
    void StartMemeoryGame();
    // Back to the menu, from either game.
    void ExitMemeoryGame();

    // The dice board
    void InitDiceGame();
    // After every move: the two step buttons as the advertisement allows, and the prize of the cell.
    void SetDiceButton();
    void BackMove();
    void FrontMove();

    CUICtrl ui;
    int32_t mode = MODE_MENU;
    MemoryGame memory;
    DiceBoard dice;

private:
    void EnterInfinity();
    void StartMemory();
    void EndMemoryGame(MemoryEnd end);
    void Roll();
    void StepBy(int cells, int adType);
    void TakeStep(int cells);
    void AfterDiceStop(DiceStop stop);
    void DrawMenu();
    void Memory_Draw();  // MemoryDrawing.cpp
    void DrawMemoryEnd();
    void Dice_Draw();  // DiceDrawing.cpp
};
