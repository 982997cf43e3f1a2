// The battlefield, the gauges over the units, the HUD and the turn bar.

#include <algorithm>

#include "battle/EffectCtrl.h"
#include "battle/Game.h"
#include "battle/Ledger.h"
#include "battle/SkillEffectCtrl.h"
#include "battle/UnitCtrl.h"
#include "core/FileManager.h"
#include "core/Numbers.h"
#include "core/UnitInfo.h"
#include "core/Util.h"
#include "frames/battle_ui.h"
#include "frames/battle_ui2.h"
#include "frames/dungeon.h"
#include "frames/raid.h"
#include "frames/share2_t.h"
#include "server/Battles.h"
#include "toolkit/Paint.h"
#include "toolkit/UICtrl.h"

namespace {

constexpr float kBackgroundScale = 1.38F;
constexpr int kFadeInPerFrame = 10;
constexpr Point kAutoReplayAt{119, 40};

constexpr int kGaugeHeight = 150;  // above the feet
constexpr int kFirstRaidBoss = 901;
constexpr std::array kRaidBossExtraHeight{80, 110, 160};
constexpr Size kHealthBar{108, 13};
constexpr Size kSkillBar{99, 9};
constexpr int kHugeHealth = 10'000'000;
constexpr int kIconsPerRow = 6;
constexpr int kIconPitch = 19;
constexpr Rgb kIconBacking{43, 20, 0};
constexpr int kPlateFrames = 90;
constexpr int kSelfReviveSkill = 98;

constexpr Rect kTurnBar{377, 570, 402, 68};
constexpr int kPortraitTop = 575;
constexpr int kPortraitMiddle = 606;
constexpr float kPortraitScale = 0.65F;

// Only unit codes 901 to 903 find an entry in the height table. Code 902 gives index 1, so its
// gauge sits 150 + 110 = 260 above y, while a code outside the table gets the plain 150.
Point GaugePoint(const _BATTLEUNIT& unit) {
    const int boss = unit.unitCode - kFirstRaidBoss;
    return {unit.x, unit.y - kGaugeHeight - (HasIndex(kRaidBossExtraHeight, boss) ? kRaidBossExtraHeight[boss] : 0)};
}

// A bar shows the right-hand end of its frame, so that its tip keeps its shape.
void DrawFill(int frame, Point at, Size full, int64_t value, int64_t maximum) {
    // A zero maximum gives an empty bar instead of a division by zero, and the clamp keeps values
    // beyond the maximum inside the frame. The product is taken in 64 bits because health times
    // 108 can exceed 32.
    const int width =
        maximum != 0 ? static_cast<int>(std::clamp<int64_t>(value * full.width / maximum, 0, full.width)) : 0;
    // At half health of a 108 wide bar, width is 54 and the source starts at 54, so the right half
    // of the frame is drawn from the bar's left end.
    g_Grp->SpriteBlt4(SPR_BATTLE_UI, frame, at.x, at.y, full.width - width, 0, width, full.height);
}

void DrawBars(const _BATTLEUNIT& unit, Point at) {
    const int scale = unit.hp > kHugeHealth ? 100 : 1;
    DrawFrame(SPR_BATTLE_UI, battle_ui::kGaugeBack, at);
    // The lost health goes down first and the current health over it, so only the stretch between
    // hp and shownHP stays visible.
    DrawFill(battle_ui::kLostHealth, at, kHealthBar, unit.shownHP / scale, unit.maxHP / scale);
    DrawFill(battle_ui::kHealth, at, kHealthBar, unit.hp / scale, unit.maxHP / scale);
    if (unit.skillGauge < kFullSkillGauge) {
        DrawFill(battle_ui::kCharge, at, kSkillBar, unit.skillGauge, kFullSkillGauge);
    } else {
        g_Grp->SpriteBlt2(SPR_BATTLE_UI, battle_ui::kFullCharge, at.x, at.y, kOpaque, CF_BRIGHTEN,
                          5 * g_Util->GetDelay(10, 1, true));
    }
    DrawFrame(SPR_BATTLE_UI, battle_ui::kGaugeFrame, at);
    DrawNumber(NUM_UI1, unit.level, at + Point{-52, 0}, ALIGN_RIGHT);
}

// The lost part of the bar drains away by a fiftieth of the whole each frame.
void DrainShownHealth(_BATTLEUNIT& unit) {
    // With a maxHP of 1000 the step is 20, and it is at least 1, so units with less than 50 health
    // drain too. The outer max stops the drain at hp, and it also lifts shownHP at once when
    // healing brings hp above it.
    unit.shownHP = std::max(Saturate(int64_t{unit.shownHP} - std::max(unit.maxHP / 50, 1)), unit.hp);
}

void DrawStatusIcons(const _BATTLEUNIT& unit, Point at) {
    int shown = 0;
    for (const StatusSlot& status : unit.statuses) {
        if (status.statusCounted != MARK_COUNTED) continue;
        const int icon = g_UnitInfo->GetPassiveIconSlot(status.statusType, status.statusValue);
        // A status without an icon is passed over before shown is raised, so it leaves no gap in
        // the rows.
        if (icon < 0) continue;
        // Rows fill from the left and stack upwards. The seventh icon has shown = 6, which gives
        // column 0 and row 1, so its offset is -51, -55.
        const Point corner =
            at + Point{-51 + shown % kIconsPerRow * kIconPitch, -36 - shown / kIconsPerRow * kIconPitch};
        FillArea({corner.x, corner.y, 20, 20}, kIconBacking);
        g_Grp->DrawImage3(ImageAt(IMG_SKILL_ICON + icon), corner.x + 1, corner.y + 1, 0.36F, 0.36F, kOpaque, CF_NONE, 0,
                          FLIP_NONE, ANCHOR_TOP_LEFT);
        ++shown;
    }
}

void DrawNamePlates(_BATTLEUNIT& unit, int slot, Point at) {
    for (NamePlate& plate : unit.namePlates) {
        if (plate.skillCode <= 0) continue;
        // The age counts draws, not updates: a plate passes this test at ages 0 to 89 and is
        // cleared on the next draw, which frees it for another skill. A plate held back by the
        // revive condition below still ages.
        if (plate.age++ >= kPlateFrames) {
            plate = {};
        } else if (plate.skillCode != kSelfReviveSkill || unit.reviveState != REVIVE_USED) {
            g_Grp->DrawImage(g_Image[IMG_BUBBLE], at.x, at.y - 35);
            g_Grp->DrawImage(ImageAt(SkillNameImage(slot, plate.skillIndex)), at.x - 10, at.y - 35);
        }
    }
}

void DrawPadded(int digits, int value, Point at, int align) {
    g_Grp->SetFillZeroNumber(digits);
    DrawNumber(NUM_UI2, value, at, align);
}

void DrawRaidScore(int framesLeft) {
    // Part seconds are dropped. A remainder of 125 whole seconds is shown as 2 and 5 in the two
    // fields below.
    const int seconds = framesLeft / FIXFRAME;
    DrawFrame(SPR_RAID, raid::kDamagePlate, {479, 210});
    DrawFrame(SPR_RAID, raid::kClockPlate, {569, 540});
    DrawNumber(NUM_UI1, g_RaidDemage, {193, 40}, ALIGN_RIGHT);
    DrawPadded(2, seconds / 60, {554, 540}, ALIGN_RIGHT);
    DrawPadded(2, seconds % 60, {584, 540}, ALIGN_LEFT);
}

void DrawPortrait(const _BATTLEUNIT& unit, int x, int colorFlags = CF_NONE, int colorValue = 0) {
    g_Grp->DrawImage3(g_Image[IMG_BATTLE_FACE + unit.slot], x, kPortraitTop, kPortraitScale, kPortraitScale, kOpaque,
                      colorFlags, colorValue, FLIP_NONE, ANCHOR_TOP);
}

}  // namespace

void CGame::Draw() {
    CSkillEffectCtrl& cutIn = *g_SkillEffectCtrl;
    // The background, the units and their gauges are drawn between StartZoomCtrl and EndZoomCtrl.
    // The HUD, the turn bar and the effects come after it, outside the cut-in's zoom.
    cutIn.StartZoomCtrl();
    g_Grp->DrawImage3(g_Image[IMG_BATTLEBACK], kCentre.x, kCentre.y, kBackgroundScale, kBackgroundScale);
    cutIn.DrawBackGround();
    for (int slot = 0; slot < g_UnitCtrl->unitCount; ++slot) {
        // Enemies fade in at each start, but the team does so only while g_InfinityFloor is at
        // most 1. On higher floors the team is opaque from the first frame. Opacity grows by 10 a
        // frame, so frame 7 gives 70.
        const bool fadesIn = phase == BP_START && (IsEnemySlot(slot) || g_InfinityFloor <= 1);
        g_UnitCtrl->Draw(slot, fadesIn ? std::min(kFadeInPerFrame * phaseFrames, kOpaque) : kOpaque, 0);
    }
    if (cutIn.cutInState == CI_PLAY) cutIn.DrawActiveSkill();
    // DrawGauge does more than draw: it also drains shownHP and ages the name plates. Skipping it
    // during BP_START therefore holds both back until the fade-in is over.
    if (phase != BP_START) DrawGauge();
    cutIn.EndZoomCtrl();

    DrawGameUI();
    DrawTurn();
    g_EffectCtrl->Draw();
    if (IsOver()) DrawResult();
    if (OffersAutoReplay()) {
        DrawFrame(SPR_SHARE2_T, share2_t::kAutoReplay, kAutoReplayAt);
        if (g_AutoReplay != 0) DrawFrame(SPR_SHARE2_T, share2_t::kOnMark, kAutoReplayAt);
    }
}

void CGame::DrawGauge() {
    for (int slot = 0; slot < g_UnitCtrl->unitCount; ++slot) {
        _BATTLEUNIT& unit = g_UnitCtrl->units[slot];
        if (!unit.Present()) continue;
        const Point at = GaugePoint(unit);
        DrawBars(unit, at);
        // This runs after DrawBars, so the bar shows the health from before this frame's step.
        DrainShownHealth(unit);
        DrawStatusIcons(unit, at);
        DrawNamePlates(unit, slot, at);
    }
}

void CGame::DrawGameUI() {
    DrawFrame(SPR_BATTLE_UI, battle_ui::kTopShade);
    DrawFrames(SPR_BATTLE_UI2, {battle_ui2::kRoundPlate, battle_ui2::kRoundCaption, battle_ui2::kTurnBarLeft,
                                battle_ui2::kTurnBarRight});
    for (const int x : {479, 659, 569})
        g_Grp->SpriteBlt3(SPR_BATTLE_UI2, battle_ui2::kTurnBarTile, x, kCentre.y, 10, 1);
    DrawFrames(SPR_BATTLE_UI2, {battle_ui2::kTurnBarArrows, battle_ui2::kActingGlow});
    DrawPadded(2, round, {599, 28}, ALIGN_CENTRE);
    DrawFrame(SPR_BATTLE_UI, battle_ui::kRightFlourish);
    DrawFrame(SPR_BATTLE_UI, battle_ui::kLeftFlourish, {507, 320});
    ui->Draw(UI_BATTLE_GIVE_UP);

    if (g_BattleState == BS_INFINITY || g_BattleState == BS_HERO_DUNGEON) {
        DrawFrames(SPR_DUNGEON, {dungeon::kFloorPlate, dungeon::kFloorMark});
        DrawPadded(3, g_BattleState == BS_INFINITY ? g_InfinityFloor : g_HeroFloor, {129, 40}, ALIGN_CENTRE);
    }
    if (IsRaid()) DrawRaidScore(raidFrames);
}

void CGame::DrawTurn() {
    {
        // Gauges can lie outside the bar, so the portraits are clipped to it. The inner block ends
        // the clip before the bar's own frame is drawn over them.
        const ClipScope clip(kTurnBar);
        for (int slot = 0; slot < g_UnitCtrl->unitCount; ++slot) {
            const _BATTLEUNIT& unit = g_UnitCtrl->units[slot];
            // The gauge value serves directly as the screen x, so a portrait reaches kActingPoint
            // at x 724 just when its unit may act. kNoTurns marks a slot without a portrait and
            // must be tested before x is used.
            const int x = gauge[slot];
            if (x == kNoTurns) continue;
            if (!unit.Present()) {
                DrawPortrait(unit, x, CF_GREY);
                DrawFrame(SPR_BATTLE_UI2, battle_ui2::kFoeRim, {x, kPortraitMiddle});
                // The last frame of the death animation is used as a still mark on the greyed
                // portrait.
                g_Grp->SpriteBlt3(SPR_UNIT_DEATH, kDeathFrames - 1, x + 20, 668, 0.25F, 0.25F);
                continue;
            }
            // The unit in the banner is held at the acting point whatever its gauge says
            // meanwhile, and its rim below has to use the same x. bannerFrames advances only here,
            // so the pulse runs with the drawing.
            if (slot == bannerSlot) {
                DrawPortrait(unit, kActingPoint, CF_BRIGHTEN, 10 * g_Util->GetFrame(bannerFrames++, 15, 1, true));
            } else {
                DrawPortrait(unit, x);
            }
            if (IsEnemySlot(slot)) {
                DrawFrame(SPR_BATTLE_UI2, battle_ui2::kFoeRim,
                          {slot == bannerSlot ? kActingPoint : x, kPortraitMiddle});
            }
        }
    }
    DrawFrame(SPR_BATTLE_UI2, battle_ui2::kTurnBarFrame);
}
