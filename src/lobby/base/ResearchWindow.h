#pragma once

#include <array>
#include <cstdint>

#include "toolkit/UICtrl.h"

class CLobby;

enum ResearchControl {
    UI_RESEARCH_LIST = 118,
    UI_RESEARCH_CLOSE = 119,
    UI_UPGRADE_FIRST = 120,   // + building slot
    UI_RESEARCH_FIRST = 139,  // + research row
};

// Building upgrades on one tab, and the five researches, still veiled, on the other.
class CResearchWindow {
public:
    enum Tab { TAB_UPGRADES = 0, TAB_RESEARCH = 1 };
    static constexpr int kSlots = 18;
    static constexpr int kRows = 5;
    static constexpr int kMaxResearchLevel = 10;

    void Load() {}
    void Create();
    void SetTab(int newTab);
    void Destroy();
    void Draw();
    void Process() { uiCtrl.Process(); }
    void TouchIn(int x, int y);
    void TouchOut(int x, int y) { uiCtrl.TouchOut(x, y); }
    void TouchMove(int x, int y) { uiCtrl.TouchMove(x, y); }

    // What the lobby offers (ResearchCommands.cpp)
    bool OnControl(CLobby& lobby, int id);
    bool OnMessage(CLobby& lobby, int type, int a, int b);

    int32_t tab = TAB_UPGRADES;
    std::array<int32_t, kSlots> cardTurned{};  // 1: the card shows its description
    std::array<int32_t, kRows> highlight{};    // frames since the row's level rose; 0 idle

private:
    void CreateTabControls();
    void DestroyTabControls();
    void ShowUpgradeButton(int slot);
    void DrawUpgradeCard(int slot, Point at);
    void DrawResearchTab();
    void DrawResearchRow(int row);

    static bool IsUpgrading(int slot);
    static int SpeedUpPrice(int slot);
    void StartUpgrade(int slot);
    void FinishUpgradeNow(int slot);
    void Research(int row);

    CUICtrl uiCtrl;
};
