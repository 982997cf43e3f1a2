/*
 * Declares the window for the war over the map areas, along with its control ids and views. The
 * three touch methods take screen positions, OnControl takes the id of a control and OnMessage a
 * message type with two numbers. The state is public and held in plain fields: mode names the
 * view, selectedArea the area and rankTab the faction whose ranking is open.
 */
#pragma once

#include <array>
#include <cstdint>

#include "server/Territory.h"
#include "social/BattleStart.h"
#include "social/PartyArrangement.h"

class CLobby;

enum AreaControl {
    UI_AREA_REFRESH = 188,
    UI_AREA_RANKING = 189,
    UI_AREA_ATTACK = 190,
    UI_AREA_POPUP_CLOSE = 191,
    UI_AREA_RANKING_CLOSE = 192,
    // Takes three ids, one per faction: faction 3 gives 193 + 3 - 1 = 195, right below
    // UI_AREA_CLOSE.
    UI_AREA_TAB = 193,  // + faction - 1
    UI_AREA_CLOSE = 196,
    UI_AREA_ARRANGE = 685,
    UI_AREA_ARRANGE_DONE = 686,
    UI_AREA_BUY_KEY = 698,
};

enum AreaMode { AREA_MAP = 0, AREA_POPUP = 1, AREA_INTRO = 2, AREA_RANKING = 3 };

// The middle of each area on the map. The server numbers them from 1.
inline constexpr std::array<Point, kAreas> AreaPt{{
    {165, 155},
    {185, 304},
    {354, 355},
    {208, 448},
    {370, 154},
    {392, 493},
    {600, 173},
    {801, 263},
    {890, 431},
    {982, 307},
    {954, 219},
    {789, 146},
    {628, 298},
    {799, 558},
    {726, 419},
    {545, 374},
    {525, 547},
    {462, 243},
}};

// The territory war: three factions score points in eighteen areas by beating each other's arena parties.
class CPowerGameWindow {
public:
    CPowerGameWindow();

    void Load();
    void Create(int /*mode*/);
    void Destroy();
    void Process();
    void Draw();  // PowerGameDrawing.cpp
    void TouchIn(int x, int y);
    void TouchOut(int x, int y);
    void TouchMove(int x, int y);

    bool OnControl(CLobby& lobby, int id);
    bool OnMessage(CLobby& lobby, int type, int a, int b);
    bool OnBattleReturn(CLobby& lobby);

    void DestroyPop();
    void StartBattle();
    void ShowRank();
    void SetTab(int tab);
    void DestroyRank();

    struct Cloud {
        int32_t x = 0;
        int32_t alpha = 0;
    };

    CUICtrl ui;
    PartyArrangement arrangement;
    CBattleStart intro;
    int32_t mode = AREA_MAP;
    // Areas count from 1, so 0 matches no area, and the place on the map is AreaPt[selectedArea -
    // 1].
    int32_t selectedArea = 0;
    // The matching tab button is UI_AREA_TAB + rankTab.
    int32_t rankTab = 0;  // faction - 1
    std::array<Cloud, 12> clouds{};

private:
    void OpenArea(int area);
    void Attack();
    void DrawMap();
    void DrawPopup();
    void DrawRanking();
};
