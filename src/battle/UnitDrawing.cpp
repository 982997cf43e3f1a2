/*
 * Draws one unit in layers: shadow, body, glow, status overlays, then the revive and summon
 * flashes. The action picks the sheet, and only a standing body is tinted by status. Drawing also
 * advances the flash counters, so their speed depends on how often Draw is called.
 */
#include <algorithm>

#include "battle/SkillEffectCtrl.h"
#include "battle/UnitCtrl.h"
#include "core/Process.h"
#include "toolkit/Paint.h"

namespace {

constexpr int kUnitShadowFrame = 1;
constexpr int kGlowTicks = 6;
constexpr Rgb kWeakenedTint{19, 165, 0};
constexpr Rgb kBurningTint{255, 0, 0};
constexpr Rgb kFrozenTint{0, 126, 255};

void DrawBody(const _BATTLEUNIT& unit, int alpha, bool mirrored) {
    const auto draw = [&](int sheet, int frame, Rgb tint = kWhite) {
        if (mirrored) {
            g_Grp->SpriteBltH(sheet, frame, unit.x, unit.y, alpha, tint.r, tint.g, tint.b);
        } else {
            g_Grp->SpriteBltR(sheet, frame, unit.x, unit.y, alpha, tint.r, tint.g, tint.b);
        }
    };
    switch (unit.action) {
        case ACT_ATTACK:
        // Holds the last attack frame if the counter runs past it.
        case ACT_CAST: return draw(SPR_UNIT_ATTACK + unit.slot, std::min(unit.frame, kAttackFrames - 1));
        case ACT_SKILL: return draw(SPR_UNIT_ATTACK + unit.slot, 0);
        case ACT_HIT: return draw(SPR_UNIT_HIT + unit.slot, unit.frame);
        case ACT_DEATH: return draw(SPR_UNIT_DEATH, unit.frame);
    }

    const int stand = SPR_UNIT_STAND + unit.slot;
    // One tint at most: weakening hides burning, and burning hides stun along with its ice.
    if (unit.Has(SE_WEAKEN)) return draw(stand, unit.frame, kWeakenedTint);
    if (unit.Has(SE_BURN)) return draw(stand, unit.frame, kBurningTint);
    if (!unit.Has(SE_STUN)) return draw(stand, unit.frame);
    draw(stand, unit.frame, kFrozenTint);
    g_Grp->SpriteBltAdd(SPR_EFF_FREEZING, 0, unit.x, unit.y);
}

void DrawOverlays(const _BATTLEUNIT& unit, bool enemy) {
    g_SkillEffectCtrl->InitCheckBuffer();
    for (const StatusSlot& status : unit.statuses) {
        if (status.statusCounted != MARK_COUNTED || status.statusType == SE_MARK || status.statusType == SE_REVIVE)
            continue;
        g_SkillEffectCtrl->DrawBuff(status.statusType, unit.x, unit.y, status.statusValue, enemy);
    }
}

// The counter is the frame plus one, and 0 means idle. A counter of 3 draws frame 2 and becomes 4,
// or 0 once DrawSkill answers above 0.
void PlayFlash(const _BATTLEUNIT& unit, int32_t& counter) {
    if (counter <= 0) return;
    counter = g_SkillEffectCtrl->DrawSkill(SE_REVIVE, unit.x, unit.y, counter - 1, 0) > 0 ? 0 : counter + 1;
}

}  // namespace

int CUnitCtrl::Draw(int slot, int alpha, int noMirror) {
    _BATTLEUNIT& unit = units[slot];
    if (!unit.Present()) return 0;
    if (alpha != kWithoutShadow) DrawFrame(SPR_SHADOW, kUnitShadowFrame, unit.Position());
    // The cap turns kWithoutShadow, which is no real alpha, into an opaque body.
    DrawBody(unit, std::min(alpha, kOpaque), !IsEnemySlot(slot) && noMirror != 1);
    // Glow values 1 to 6 show frame 0, 7 to 12 frame 1.
    if (unit.glow > 0) g_Grp->SpriteBltAdd(SPR_EFF_HEAL, (unit.glow - 1) / kGlowTicks, unit.x, unit.y);
    if (g_ProcState == PS_BATTLE && unit.action != ACT_DEATH) DrawOverlays(unit, IsEnemySlot(slot));
    PlayFlash(unit, unit.reviveFlash);
    PlayFlash(unit, unit.summonFlash);
    return 0;
}
