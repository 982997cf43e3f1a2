#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/BattleCtrl.h"
#include "battle/BattleUnit.h"
#include "core/Process.h"
#include "toolkit/Slots.h"

class CBoxCtrl;
class CUICtrl;

// A window chooses a battle by g_BattleState and the globals that type reads, then requests PS_BATTLE.
extern int32_t g_SelectBattleIdx;  // the campaign stage, 1 to 80
extern int32_t g_HeroFloor;        // the hero dungeon's floor, 1 to 5
extern int32_t g_HeroSelectIdx;    // the unit code fought there
extern int32_t g_HeroSelectSlot;   // and its entry of g_HeroPiece
extern int32_t g_NextSet;          // PS_BATTLE tells the lobby to reopen the window the battle came from

enum BattlePhase {
    BP_START = 0,    // the units fade in
    BP_PASSIVE = 1,  // the battle-start passives are shown
    BP_TURN = 2,     // the turn gauges run
    BP_ACTION = 3,   // a turn plays out
    BP_ROW_SWAP = 4,
    BP_SUMMON = 5,
    BP_VICTORY = 6,
    BP_DEFEAT = 7,
};

enum BattleControl {
    UI_BATTLE_VICTORY = 66,
    UI_BATTLE_DEFEAT = 67,
    UI_BATTLE_REWARDS = 68,
    UI_BATTLE_STATISTICS = 69,
    UI_BATTLE_GIVE_UP = 683,
};

inline constexpr int kHeroDungeonFloors = 5;

// The image that shows the name of that slot's passive 1 to 3.
constexpr int SkillNameImage(int slot, int passive) { return IMG_SKILL_TEXT + 3 * slot + passive; }

// A won campaign battle can start again by itself, except in the tutorial.
bool OffersAutoReplay();

enum ResultTab : uint8_t { TAB_REWARDS = 0, TAB_STATISTICS = 1 };

// The battle screen.
class CGame : public IProcess {
public:
    static constexpr int kNoTurns = -20000;   // the gauge of a slot that takes no turns
    static constexpr int kActingPoint = 724;  // the gauge at which a unit acts, and its x on the turn bar

    CGame();
    ~CGame() override;

    // Setup (GameSetup.cpp)
    void Init() override;
    void Free() override;
    void SetTeamUnit();
    void SetEnemyUnit();
    void LoadPassiveEffect();
    void LoadHero();
    void LoadInfinty();

    // Phases (GamePhases.cpp)
    void Process() override;
    int StartPassiveCheck();

    // Whose turn it is, and what the unit does with it (GameTurns.cpp)
    void InitTurnList();
    void MakeBattleSpeedInfo();
    void CheckRound();
    void ProcessTurnCtrl();
    int ActionCheck(int slot);

    // Input, the end of the battle and its reports (GameResults.cpp)
    int SendMess(int type, int a, int b, int c) override;
    void TouchIn(int x, int y, int id) override;
    void TouchOut(int x, int y, int id) override;
    void TouchMove(int x, int y, int id) override;

    // GameDrawing.cpp and ResultDrawing.cpp
    void Draw() override;
    void DrawGauge();
    void DrawGameUI();
    void DrawTurn();
    void DrawResult();

    bool IsOver() const { return phase >= BP_VICTORY; }

    std::unique_ptr<CBoxCtrl> statsPanel;
    int32_t phase = BP_START;
    int32_t phaseFrames = 0;
    std::unique_ptr<CUICtrl> ui;
    std::unique_ptr<CBattleCtrl> stageData;
    std::array<int32_t, kBattleSlots> gauge{};
    std::array<float, kBattleSlots> gaugeRate{};
    int32_t round = 1;
    int32_t idleFrames = 0;
    int32_t bannerSlot = -1;  // whose portrait the turn bar lights up
    int32_t bannerFrames = 0;
    std::array<int32_t, kBattleSlots> turnDone{};
    std::array<int32_t, 10> rewardItem{};
    std::array<int32_t, 10> rewardAmount{};
    int32_t rewardCount = 0;
    uint8_t resultTab = TAB_REWARDS;
    int32_t replayFrames = 0;
    int32_t raidFrames = 0;
    // This floor was reached by winning the one below in this same battle, so the team stands with its wounds. A
    // dungeon entered again on the floor where the last run ended starts afresh.
    bool climbedHere = false;

private:
    void LoadStage();
    void AddReward(int itemCode, int amount);
    void RollDrops(int amount);
    void LoadSkillNames();
    void BeginFight();
    void PrepareNextFloor();
    void WinIfUnopposed();

    void ProcessIdle();
    bool PhaseLasted(int frames) { return phaseFrames++ >= frames; }
    void EnterPhase(int next);
    void EndTurn();
    void FinishRowSwap();
    void FinishSummon();
    void ClearBanner();
    void ProcessPhase();

    void OnControl(int id);
    bool Climb();
    void ShowResult(bool won);
    void EndBattle(int outcome);
    void GrantRewards();
    void PayInfinityRun();
    void CountDownReplay();

    void DrawRewards();
    void DrawStatistics();
};
