/*
 * Draws one frame of the memory game from the state that MemoryGame keeps. Memory_Draw sets the
 * order, and what comes later covers what came before: board and cards, then clock and floating
 * numbers, then whatever the phase calls for, and the exit button last. How far a card has turned
 * is worked out from its state and timer, so no animation state is stored here. The exception is
 * the blink counter, which moves on by one with each frame drawn in the reveal.
 */
#include <algorithm>

#include "core/Util.h"
#include "frames/card.h"
#include "frames/card_t.h"
#include "frames/number.h"
#include "lobby/widgets/Counters.h"
#include "server/Battles.h"
#include "social/DungeonWindow.h"
#include "toolkit/Paint.h"

namespace {

constexpr Point kPortraitMiddle{50, 48};  // from a cell's corner
// The pack's portraits are wider than the grid's pitch, so a card shows its hero on a smaller scale.
constexpr float kPortraitScale = 0.84F;
constexpr int kClockBarHeight = 17;
constexpr int64_t kHurryClock = FIXFRAME * 40;
constexpr int kFloatTop = 546;  // where a floating number ends its rise
// The counter stops at 86, and 86 % 30 = 26 is not below 20, so the picture ends hidden. Before
// that it shows three times, at counts 1 to 19, 30 to 49 and 60 to 79. An end such as 70 would
// leave it on for good.
constexpr int kBlinkEnd = 86;
constexpr int kBlinkPeriod = 30;
constexpr int kBlinkShown = 20;

void DrawBack(Point corner, float widthScale) {
    g_Grp->SpriteBlt3(SPR_CARD, card::kBack, corner.x, corner.y, widthScale, 1);
}

void DrawFace(const MemoryCard& card, Point corner, float widthScale) {
    g_Grp->SpriteBlt3(SPR_CARD, card::kFace, corner.x, corner.y, widthScale, 1);
    const Point middle = corner + kPortraitMiddle;
    // Only the width follows the turn. At a widthScale of 0.5 the portrait is drawn at 0.42 by
    // 0.84.
    g_Grp->DrawImage3(FaceImage(card.pair + 1), middle.x, middle.y, kPortraitScale * widthScale, kPortraitScale);
}

// A card that turns narrows to nothing on one side and widens again on the other.
void DrawCard(const MemoryCard& card, Point corner) {
    // A timer below 0 gives more than 1 and is clamped, so a card that still waits for its turn is
    // drawn at full width.
    const auto narrowing = [&] { return std::clamp(1 - card.timer / 10.0F, 0.0F, 1.0F); };
    const auto widening = [&] { return std::clamp((card.timer - 10) / 10.0F, 0.0F, 1.0F); };
    // The picture changes between timer 9, where the old side is down to a tenth of its width, and
    // timer 10, where the new side starts from zero. The swap is therefore never seen; at 15 the
    // new side is at half width.
    const bool firstHalf = card.timer <= 9;
    switch (card.state) {
        case CARD_CLOSED: return DrawBack(corner, 1);
        case CARD_OPEN: return DrawFace(card, corner, 1);
        case CARD_SHOWING: return firstHalf ? DrawBack(corner, narrowing()) : DrawFace(card, corner, widening());
        case CARD_HIDING: return firstHalf ? DrawFace(card, corner, narrowing()) : DrawBack(corner, widening());
        default: return;
    }
}

// The bar keeps its right-hand end, and blinks in the last 40 game seconds.
void DrawClock() {
    // Multiplying before dividing keeps the integer result from dropping to 0: with half the clock
    // left, 268 * 60 / 120 gives 134.
    const int width =
        static_cast<int>(std::clamp<int64_t>(kClockBarWidth * g_MinigameTimer / kMemoryClock, 0, kClockBarWidth));
    const bool hurry = g_MinigameTimer < kHurryClock;
    g_Grp->SpriteBlt4(SPR_CARD, card::kClockFill, kCentre.x, kCentre.y - 1, kClockBarWidth - width, 0, width,
                      kClockBarHeight, kOpaque, hurry ? CF_RED : CF_NONE,
                      hurry ? g_Util->GetDelay(10, 1, true) * 5 : 0);
    DrawFrame(SPR_CARD, card::kClockFrame);
}

void DrawFloatingNumbers(const MemoryGame& game) {
    for (const FloatingNumber& number : game.floats) {
        if (number.age <= 0) continue;
        // The age counts down to 0, so y falls towards 546 and the number moves up the screen.
        const Point at{number.x, kFloatTop + number.age};
        const bool pair = number.kind == FLOAT_PAIR;
        DrawFrame(SPR_NUMBER, pair ? number::kSmallPlus : number::kSmallMinus, at + Point{-6, 0});
        // The 3 and the 1 repeat in seconds what kPairGain and kMissLoss do to the clock in
        // MemoryGame.cpp; change them together.
        DrawNumber(NUM_UI0, pair ? 3 : 1, at, ALIGN_LEFT);
    }
}

void DrawCurtain(int opened) {
    DrawFrame(SPR_CARD, card::kCurtainLeft, {kCentre.x - opened, kCentre.y});
    DrawFrame(SPR_CARD, card::kCurtainRight, {kCentre.x + opened, kCentre.y});
}

}  // namespace

void CDungeonWinodw::Memory_Draw() {
    DrawFrame(SPR_CARD, card::kBoard);
    DrawFrame(SPR_CARD_T, card_t::kBoardText);
    DrawNumber(NUM_UI2, memory.pairsFound, {124, 344}, ALIGN_RIGHT);
    DrawFrame(SPR_NUMBER, number::kMediumSlash, {134, 344});
    DrawNumber(NUM_UI2, kMemoryPairs, {144, 344}, ALIGN_LEFT);
    for (int card = 0; card < kMemoryCards; ++card) {
        const Point corner = MemoryGame::CellCorner(card);
        // Deal has already set the cards to CARD_SHOWING, but Step leaves them alone until the
        // reveal, so their states are not consulted yet.
        if (memory.phase == MG_READY) {
            DrawBack(corner, 1);
        } else {
            DrawCard(memory.cards[card], corner);
        }
    }
    DrawClock();
    DrawFloatingNumbers(memory);

    switch (memory.phase) {
        case MG_READY:
            DrawCurtain(0);
            DrawFrames(SPR_CARD, {card::kPanel, card::kReadyTitle});
            DrawFrame(SPR_CARD_T, card_t::kReadyText);
            ui.Draw(UI_MEMORY_START);
            break;
        case MG_REVEAL:
            DrawCurtain(memory.curtain);
            // The picture waits until the curtain has passed 569 of its 1138. At 20 a tick that is
            // the 29th tick, with the curtain at 580.
            if (memory.curtain < MemoryGame::kFullCurtain / 2 || memory.startHold != 0) break;
            memory.blink = std::min(memory.blink + 1, kBlinkEnd);
            if (memory.blink % kBlinkPeriod < kBlinkShown) {
                DrawFrame(SPR_CARD, card::kRemember);
                DrawFrame(SPR_CARD_T, card_t::kRemember);
            }
            break;
        case MG_WON:
        case MG_LOST: DrawMemoryEnd(); break;
        default: break;
    }
    ui.Draw(UI_MINIGAME_EXIT);
}

// Both endings share this layout, and the phase picks the pictures. The screen is dimmed first, so
// the finished board stays visible but dark behind the panel.
void CDungeonWinodw::DrawMemoryEnd() {
    const bool won = memory.phase == MG_WON;
    DimScreen();
    DrawFrame(SPR_CARD, card::kPanel, {kCentre.x, 260});
    DrawFrame(SPR_CARD, won ? card::kWon : card::kLost);
    DrawFrame(SPR_CARD_T, won ? card_t::kWonTitle : card_t::kLostTitle);
    DrawFrame(SPR_CARD_T, g_MemoryKey >= 1 ? card_t::kPlaysLeft : card_t::kNoPlaysLeft, {kCentre.x, 250});
    DrawFraction(g_MemoryKey, kDailyMemoryPlays, {569, 410}, 8);
    ui.Draw({UI_MEMORY_RETRY, UI_MEMORY_EXIT});
}
