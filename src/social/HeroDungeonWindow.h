#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "social/PartyArrangement.h"

class CLobby;

enum HeroDungeonControl {
    UI_HERO_DUNGEON_TAKE = 766,  // + card of the page
    UI_HERO_DUNGEON_CHALLENGE = 779,
    UI_HERO_DUNGEON_CLOSE = 780,
    UI_HERO_DUNGEON_STRIP = 781,
    UI_HERO_DUNGEON_ARRANGE_DONE = 782,
    UI_HERO_DUNGEON_START = 783,
};

inline constexpr int kHeroCardsPerRow = 6;
inline constexpr int kHeroCardsPerPage = 2 * kHeroCardsPerRow;
inline constexpr int kHeroPiecesToTake = 100;
inline constexpr int kTrialPrice = 100;  // diamonds for each trial already made today

// The hero dungeon: the top-grade heroes, twelve to a page, each with the pieces that trials have won of it.
// The picked one is fought, with the arena party; a hero of a hundred pieces can be taken into the collection.
class CHeroDungeonWindow {
public:
    CHeroDungeonWindow();

    void Load();
    void Destroy();
    void Process() { ui.Process(); }
    void Draw();  // HeroDungeonDrawing.cpp
    void TouchIn(int x, int y);
    void TouchOut(int x, int y);
    void TouchMove(int x, int y);

    bool OnControl(CLobby& lobby, int id);
    bool OnMessage(CLobby& lobby, int type, int a, int b);

    // Takes the hero of that card of the page shown.
    void GetUnit(int card);

    // The last page is empty when the heroes fill the one before.
    static int LastPage();
    // Entries of the unit table's grade-6 list.
    static bool HasEntry(int entry);
    static int UnitOf(int entry);  // 0 for none
    // The pieces of that grade-6 list entry; 0 for one that does not exist.
    static int Pieces(int entry);
    // What the next trial costs.
    static int64_t TrialCost();

    CUICtrl ui;
    PartyArrangement arrangement;
    int32_t page = 0;

private:
    // How far a card lies from the first, which takes touches strictly inside kFirstCardArea.
    static constexpr Point CardOffset(int card) {
        return {140 * (card % kHeroCardsPerRow), 190 * (card / kHeroCardsPerRow)};
    }
    static constexpr Rect kFirstCardArea = Rect::Between(167, 267, 160, 260);
    int EntryOf(int card) const { return card + kHeroCardsPerPage * page; }
    void EnableTakeButtons();
    void Challenge();
    void StartTrial();
    bool TouchArrows(int x, int y);
    void TouchCards(int x, int y);
    void DrawCard(int card);
    void DrawPickedHero();
};
