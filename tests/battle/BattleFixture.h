#pragma once

#include <random>

#include "battle/Game.h"
#include "battle/UnitCtrl.h"
#include "support/GameFixture.h"

// How far a player has come: what each of the party's heroes is like.
struct Strength {
    int heroes = 6;
    int grade = 3;
    int level = 1;
    int gearGrade = 0;  // 0: none
    int gearLevel = 1;
    int fusion = 0;
    int buildingPercent = 0;
};

// Whole battles on the real tables and stages.
class BattleTest : public GameTest {
public:
    static constexpr int kRoundsBeforeGivingUp = 200;

    BattleTest();

    // Empties the collection.
    void Disband();
    // Adds a hero to the collection and to the next place of every party; gives its index.
    int Recruit(int unitCode, int level);
    void Wear(int hero, int itemCode, int level = 1, int fusion = 0);
    // A party of heroes drawn by `dice`: fighters in front and casters behind.
    void RecruitParty(const Strength& strength);

    // Through the loading screen, as a window starts one.
    CGame& Enter(int battleType);
    // At once, with whatever sheets are loaded.
    CGame& Begin(int battleType);
    // Fights the current battle to its result screen, answering its requests, and gives their lines. Draws only now and
    // then. Fails the test if the turns stop coming.
    Lines FightOut();

    static CGame& Game() { return dynamic_cast<CGame&>(*g_Proc); }
    static _BATTLEUNIT& Unit(int slot) { return g_UnitCtrl->units[slot]; }
    int Pick(int lowest, int highest) { return lowest + static_cast<int>(dice() % (highest - lowest + 1)); }

    std::mt19937 dice;
};
