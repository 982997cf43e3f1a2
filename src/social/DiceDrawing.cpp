/*
 * Draws the dice page of the dungeon window from the state of the dice board, without changing it.
 * The cells come before the piece, so the piece lies on top of them. The state then decides what
 * fills the middle, and the exit button is shown in every state.
 */
#include <algorithm>

#include "core/Inventory.h"
#include "frames/dice.h"
#include "frames/dice_t.h"
#include "lobby/widgets/Counters.h"
#include "lobby/widgets/ItemSlot.h"
#include "server/Balances.h"
#include "server/Battles.h"
#include "social/DungeonWindow.h"
#include "toolkit/Paint.h"

namespace {

constexpr float kPieceScale = 0.825F;

void DrawCell(const DiceCell& cell) {
    // A cell stores its top left corner, while slots and frames are drawn around their middle.
    const Point middle = cell.at + kItemSlotMiddle;
    if (cell.item != 0) return DrawItemSlot(cell.item, middle);
    g_Grp->DrawImage(g_Image[IMG_ITEM_FRAME], middle.x, middle.y);
}

}  // namespace

void CDungeonWinodw::Dice_Draw() {
    DrawFrame(SPR_DICE, dice::kBoard);
    DrawFrame(SPR_DICE_T, dice_t::kTitle);
    DrawFrame(SPR_DICE, dice::kDiamondPlate);
    DrawNumber(NUM_UI1, g_Diamond, {1104, 540}, ALIGN_RIGHT);
    for (const DiceCell& cell : dice.cells) DrawCell(cell);
    g_Grp->DrawImage3(FaceImage(g_Inventory->HeroUnitCode(g_Inventory->leaderHero)), dice.piece.x, dice.piece.y,
                      kPieceScale, kPieceScale, kOpaque, CF_NONE, 0, FLIP_NONE, ANCHOR_TOP_LEFT);

    switch (dice.state) {
        // Faces count from 1 and frames from 0: a 3 takes kFaces + 2.
        case DICE_MOVING: DrawFrame(SPR_DICE, dice::kFaces + std::clamp(dice.face, 1, dice::kFacesCount) - 1); break;
        case DICE_ROLLING:
            // Each picture stays for two ticks, and the last one holds until the roll ends.
            DrawFrame(SPR_DICE, dice::kRolling + std::min(dice.rollTicks / 2, dice::kRollingCount - 1));
            break;
        case DICE_IDLE:
            if (dice.OnStart()) {
                DrawFrame(SPR_DICE, dice::kStartPlate);
                DrawFrame(SPR_DICE_T, dice_t::kPlaysLabel);
                DrawFraction(g_DiceKey, kDailyDicePlays, {569, 481}, 10);
            }
            ui.Draw(UI_DICE_ROLL);
            // From the start no single step is offered.
            if (!dice.OnStart()) ui.Draw({UI_DICE_FORWARD, UI_DICE_BACK});
            break;
        default: break;
    }
    ui.Draw(UI_MINIGAME_EXIT);
}
