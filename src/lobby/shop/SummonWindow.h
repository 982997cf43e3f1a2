#pragma once

#include <array>
#include <cstdint>

#include "toolkit/UICtrl.h"

class CLobby;

enum SummonControl {
    UI_SUMMON_GOLD = 102,
    UI_SUMMON_GOLD_BATCH = 103,
    UI_SUMMON_DIAMOND = 104,
    UI_SUMMON_DIAMOND_BATCH = 105,
    UI_SUMMON_CLOSE = 106,
    UI_SUMMON_REWARD = 744,
};

// In the order of their buttons
enum SummonMode { SUMMON_GOLD = 1, SUMMON_GOLD_BATCH = 2, SUMMON_DIAMOND = 3, SUMMON_DIAMOND_BATCH = 4 };

// Random heroes for gold or diamonds, revealed one touch at a time.
class CSummonWindow {
public:
    static constexpr int kBatch = 11;

    void Load();
    void Create(int mode);
    void Draw();
    void Process();
    void Destroy();
    void TouchIn(int x, int y);
    void TouchOut(int x, int y) { ui.TouchOut(x, y); }
    void TouchMove(int x, int y) { ui.TouchMove(x, y); }
    // Draws and stores the heroes of a summon that has been paid for.
    void Summon(int mode);

    bool OnControl(CLobby& lobby, int id);
    bool OnMessage(CLobby& lobby, int type, int a, int b);

    int32_t shown = 0;
    CUICtrl ui;
    std::array<int32_t, kBatch> summoned{};  // unit codes
    int32_t summonedCount = 0;               // 0: nothing is being revealed
    int32_t revealIndex = 0;

private:
    void Buy(int mode);
    void Reveal();
    void DrawPoints();
    void DrawReveal() const;
};
