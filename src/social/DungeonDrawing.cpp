/*
 * Paints the dungeon window by its mode: the menu, or the screen of the game being played. The
 * menu goes through the dungeons in one order, infinity, memory and dice, and one index picks the
 * panel, the texts, the button and the counts of each, so every list here has to keep that order.
 */
#include <array>

#include "frames/dungeon.h"
#include "frames/dungeon_t.h"
#include "frames/number.h"
#include "server/Battles.h"
#include "social/DungeonWindow.h"
#include "toolkit/Paint.h"

void CDungeonWinodw::Draw() {
    switch (mode) {
        case MODE_MEMORY: return Memory_Draw();
        case MODE_DICE: DimScreen(); return Dice_Draw();
        default: return DrawMenu();
    }
}

namespace {

struct MenuPanel {
    int panel;
    int plateLine;
    int dailyPlays;
};
constexpr MenuPanel kPanels[] = {
    {dungeon::kInfinityPanel, dungeon_t::kFloorLabel, kDailyInfinityPlays},
    {dungeon::kMemoryPanel, dungeon_t::kNotes, kDailyMemoryPlays},
    {dungeon::kDicePanel, dungeon_t::kNotes + 1, kDailyDicePlays},
};

}  // namespace

// Each dungeon's panel, with the plays left of the day under it.
void CDungeonWinodw::DrawMenu() {
    constexpr int kPitch = 370;
    // Row for row with kPanels: a count put elsewhere would stand under another dungeon's panel.
    const std::array<int64_t, std::size(kPanels)> playsLeft{g_InfinityKey, g_MemoryKey, g_DiceKey};
    DimScreen();
    for (int i = 0; i < std::ssize(kPanels); ++i) {
        const int shift = kPitch * i;
        DrawFrame(SPR_DUNGEON, kPanels[i].panel);
        DrawFrames(SPR_DUNGEON_T, {dungeon_t::kNames + i, kPanels[i].plateLine, dungeon_t::kHints + i});
        ui.Draw(UI_DUNGEON_INFINITY + i);
        // The plays left end at the slash and the day's total begins after it; on the dice panel,
        // two pitches on, 188 becomes 928.
        DrawNumber(NUM_UI1, playsLeft[i], {188 + shift, 460}, ALIGN_RIGHT);
        DrawFrame(SPR_NUMBER, number::kFixedSlash, {198 + shift, 460});
        DrawNumber(NUM_UI1, kPanels[i].dailyPlays, {218 + shift, 460}, ALIGN_LEFT);
    }
    g_Grp->SetFillZeroNumber(3);
    DrawNumber(NUM_UI2, g_InfinityFloor, {219, 161}, ALIGN_RIGHT);
    ui.Draw(UI_DUNGEON_CLOSE);
}
