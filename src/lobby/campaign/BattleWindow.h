#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/BattleCtrl.h"
#include "core/Inventory.h"
#include "toolkit/UICtrl.h"

class CLobby;

enum CampaignControl {
    UI_CAMPAIGN_CLOSE = 633,
    UI_CAMPAIGN_FAST_PARTY = 634,
    UI_CAMPAIGN_HEROES = 635,
    UI_CAMPAIGN_MAP = 636,
    UI_CAMPAIGN_COLLECT = 637,
    UI_CAMPAIGN_AUTO = 638,
    UI_CAMPAIGN_AUTO_CLOSE = 639,
    UI_CAMPAIGN_AUTO_START = 640,
    UI_CAMPAIGN_READY = 641,
    UI_CAMPAIGN_STAGES = 642,
    UI_CAMPAIGN_WORLDS = 643,
    UI_CAMPAIGN_MAP_CLOSE = 644,
    UI_CAMPAIGN_START = 645,
    UI_CAMPAIGN_READY_CLOSE = 646,
    UI_CAMPAIGN_HERO_STRIP = 647,
    UI_CAMPAIGN_FAST_PARTY_CLOSE = 648,
    UI_CAMPAIGN_BUY_KEY = 696,
};

enum CampaignView { CV_MAIN = 0, CV_FAST_PARTY = 1, CV_AUTO = 2, CV_MAP = 3, CV_READY = 4 };

// The campaign: its stages and worlds, the main party that fights them, and the idle battle of the fast party.
class CBattleWindow {
public:
    // BattleWindow.cpp
    void Load();
    void Create(int unused);
    void Destroy();
    void Draw();
    void Process();
    void TouchIn(int x, int y);
    void TouchOut(int x, int y);
    void TouchMove(int x, int y) { ui.TouchMove(x, y); }
    bool OnControl(CLobby& lobby, int id);

    // The world map (CampaignMap.cpp)
    void SetMap();
    void ExitMap();

    // The two parties (CampaignParties.cpp)
    void SetTeamSetting();
    void SetTeamExit();
    void SetReady();
    void ExitReady();
    void SetSort();

    // The idle battle (IdleBattle.cpp)
    void SetAutoBattle();
    void SetGetInfo();
    void DestroyGetInfo();
    void StartAuto();
    void GetReward();

    bool open = false;
    int32_t mode = CV_MAIN;
    int32_t stripTouchX = -1;  // where a touch went down on the hero strip
    CUICtrl ui;
    CBattleCtrl stage;
    std::array<int32_t, 6> stripEnemies{};  // the stage's unit codes, which the idle battle shows in turn
    int32_t stripEnemyCount = 0;
    int32_t stripEnemyIndex = 0;
    int32_t touchX = 1;         // where a touch went down on the stages or the worlds
    int32_t stripAttacker = 0;  // the fast-party position that strikes next
    int32_t stripTimer = 0;
    int32_t mapDifficulty = 0;
    int32_t mapWorld = -1;
    std::array<int32_t, kMaxHeroes> sortedHeroes{};

private:
    static std::span<int32_t> FastParty() { return std::span(g_Inventory->fastParty).first(kFastPartySize); }
    static bool IsEmpty(std::span<const int32_t> party);
    static void ShowEmptyParty();
    static bool IsStageOpen(int difficulty, int world, int stage);
    static int SelectedStageNumber();

    void SelectNewestStage();
    void TapStage(int x);
    void DrawMainView();
    void DrawStages();

    void TouchMap(int x, int y);
    void TapWorld(int x, int y);
    void DrawMap();
    void DrawWorld(int world, int offset) const;

    void TouchFastParty(int x, int y);
    void TouchMainParty(int x, int y);
    void TapHeroStrip(int x);
    void StartBattle();
    void DrawFastParty();
    void DrawMainParty();
    void DrawHeroStrip() const;

    static void PlaceIdleHero(int position);
    static int IdlePartyINT();
    void PlaceIdleEnemy();
    void ProcessIdleBattle();
    void StartStrike();
    static void DrawIdleBattle();
    void DrawIdlePanel();
};
