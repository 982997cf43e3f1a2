// The victory and defeat screens, and the statistics tab over them.

#include <algorithm>

#include "battle/Game.h"
#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "frames/battle_t.h"
#include "frames/battle_ui2.h"
#include "frames/share.h"
#include "server/Battles.h"
#include "toolkit/Paint.h"
#include "toolkit/UICtrl.h"

namespace {

constexpr int kRewardPitch = 90;
constexpr int kStatisticsTop = 170;
constexpr int kStatisticsPitch = 62;
constexpr Size kDamageBar{234, 15};

// Stretches the frame sideways only, about the middle of the screen, and colours it with the tint.
void DrawTinted(int frame, int y, float stretch, Rgb tint) {
    g_Grp->SpriteBlt3(SPR_BATTLE_UI2, frame, kCentre.x, y, stretch, 1, kOpaque, CF_NONE, 0, tint.r, tint.g, tint.b,
                      FLIP_NONE);
}

// Drawn from back to front: the cloth, the two trims over it, then the title.
void DrawBanner(int title, Rgb cloth, Rgb trim) {
    DrawTinted(battle_ui2::kBanner, kCentre.y, 1.5F, cloth);
    DrawTinted(battle_ui2::kUpperTrim, 300, 1, trim);
    DrawTinted(battle_ui2::kLowerTrim, 350, 1, trim);
    DrawFrame(SPR_BATTLE_UI2, title);
}

void DrawRun(int sheet, int first, int count) {
    for (int frame = first; frame < first + count; ++frame) DrawFrame(sheet, frame);
}

// One row for each unit of the party, the fallen included, each on the line of its place.
void DrawDamageColumn(int side, int barX, int portraitX) {
    const CUnitCtrl& ctrl = *g_UnitCtrl;
    const int first = FirstSlot(side);
    // Each side is measured against its own best unit, so bar lengths cannot be compared across
    // the two columns.
    const int64_t highest = std::ranges::max(std::span(ctrl.damageDealt).subspan(first, kPartySlots));
    for (int slot = first; slot < first + kPartySlots; ++slot) {
        // Maximum health tells a fallen unit from a place that was never filled; the latter leaves
        // its line blank.
        if (ctrl.units[slot].maxHP <= 0) continue;
        const int y = kStatisticsTop + kStatisticsPitch * (slot - first);
        const int64_t damage = ctrl.damageDealt[slot];
        // The best unit fills all 234 pixels, and one with half its damage gets 117. The product
        // is 64-bit and is formed before the division, which keeps large totals exact. Negative
        // damage counts as 0, and a side that did none gets empty bars.
        const int width = highest > 0 ? static_cast<int>(std::max<int64_t>(damage, 0) * kDamageBar.width / highest) : 0;
        DrawFrame(SPR_BATTLE_UI2, battle_ui2::kDamageTrack, {barX, y + 20});
        // Only the left part of the bar, up to the computed width, is copied over the track.
        g_Grp->SpriteBlt4(SPR_BATTLE_UI2, battle_ui2::kDamageBar, barX, y + 20, 0, 0, width, kDamageBar.height);
        DrawNumber(NUM_UI0, damage, {barX, y});
        g_Grp->DrawImage3(g_Image[IMG_BATTLE_FACE + ctrl.units[slot].slot], portraitX, y + 9, 0.6F, 0.6F);
    }
}

}  // namespace

void CGame::DrawResult() {
    CountDownReplay();
    DimScreen();
    if (phase == BP_VICTORY) {
        DrawBanner(battle_ui2::kVictory, {0, 34, 63}, {255, 206, 75});
        ui->Draw({UI_BATTLE_STATISTICS, UI_BATTLE_VICTORY});
        DrawRewards();
    } else {
        DrawBanner(battle_ui2::kDefeat, {41, 5, 18}, {141, 51, 60});
        // A lost infinity battle still shows rewards, in the room where other defeats show advice.
        if (g_BattleState == BS_INFINITY) {
            DrawRewards();
        } else {
            DrawRun(SPR_BATTLE_UI2, battle_ui2::kAdviceCards, battle_ui2::kAdviceCardsCount);
            DrawRun(SPR_BATTLE_T, battle_t::kAdvice, battle_t::kLastAdvice - battle_t::kAdvice + 1);
        }
        ui->Draw(UI_BATTLE_DEFEAT);
    }
    // Comes last because the statistics cover the result screen instead of replacing it.
    if (resultTab == TAB_STATISTICS) DrawStatistics();
}

void CGame::DrawRewards() {
    for (int i = 0; i < rewardCount; ++i) {
        // Keeps the row centred on x 574 for any number of rewards: one stands at 574, three at
        // 484, 574 and 664.
        const int x = 619 - kRewardPitch / 2 * rewardCount + kRewardPitch * i;
        const int image = ItemImageId(rewardItem[i]);
        g_Grp->DrawImage(g_Image[IMG_ITEM_FRAME], x, kCentre.y);
        // A single item is drawn smaller and without a number; from 2 up the amount is written
        // below it.
        if (rewardAmount[i] < 2) {
            g_Inventory->DrawItem3(image, x, kCentre.y, 0.8F, -1, ANCHOR_CENTRE);
        } else {
            g_Inventory->DrawItem(image, x, phase == BP_DEFEAT ? 310 : kCentre.y, -1, ANCHOR_CENTRE);
            DrawNumber(NUM_UI0, rewardAmount[i], {x, 341});
        }
    }
}

void CGame::DrawStatistics() {
    // Darkens the screen a second time, so that the result beneath recedes behind the panel.
    DimScreen();
    statsPanel->Create(kCentre.x, 310, 700, 540, SPR_SHARE, share::kDetailPanel);
    statsPanel->Fit(BOX_PANEL);
    statsPanel->Draw();
    DrawFrame(SPR_BATTLE_UI2, battle_ui2::kStatisticsTitle);
    // The last frame is included, hence the added one.
    DrawRun(SPR_BATTLE_UI2, battle_ui2::kColumns, battle_ui2::kVersus - battle_ui2::kColumns + 1);
    // The columns mirror each other: the team's portraits stand left of its bars, the enemy's
    // right of theirs.
    DrawDamageColumn(SIDE_TEAM, 434, 284);
    DrawDamageColumn(SIDE_ENEMY, 689, 838);
    ui->Draw(UI_BATTLE_REWARDS);
}
