/*
 * Draws the cut-in of an active skill and the overlays of status effects, from state that is
 * advanced elsewhere. DrawBackGround lays the darkness or flash, and DrawActiveSkill puts the
 * current frame at an anchor or on each target. StartZoomCtrl and EndZoomCtrl enclose whatever
 * should be zoomed and panned. DrawBuff loops its overlay on the shared g_ProcTimer, while
 * DrawSkill plays one through by the frame number its caller passes.
 */
#include <algorithm>

#include "battle/SkillEffectCtrl.h"
#include "battle/UnitCtrl.h"
#include "core/Numbers.h"
#include "core/Process.h"
#include "core/UnitInfo.h"
#include "toolkit/BackBuffer.h"
#include "toolkit/Paint.h"

namespace {

// The effects that are drawn differently from the rest.
enum Overlay {
    OVERLAY_NONE = -1,
    // DrawBuff ignores effects below this number, which also takes care of OVERLAY_NONE.
    OVERLAY_FIRST = 80,
    OVERLAY_POISON = 86,
    OVERLAY_ARMOR = 91,
    OVERLAY_WARD = 92,
    OVERLAY_SLEEP = 98,
    OVERLAY_BURN = 99,
    OVERLAY_MIRROR = 102,
};
constexpr int kRaisedEffect = 95;

// The effect that shows each status, from SE_SLOW on.
constexpr std::array g_PassiveEffectSlot{82, 86, 98, 99, 84, 83, 100, 94, -1, 87, 101, -1, -1, 102, 92, -1,
                                         -1, -1, -1, 92, 92, 92, 92,  92, 92, 92, 92,  87, -1, 93,  32};

// How many hundreds of points ahead of its anchor each effect, from 1 on, is drawn.
constexpr std::array g_SkillMergyX{0, 2, 2, 2, 0, 2, 0, 2, 2, 0, 1, 2, 2, 0, 1, 0,
                                   2, 0, 2, 0, 0, 0, 1, 2, 2, 2, 2, 0, 0, 2, 1, 0};

// The effects that play once on each target, and where from it when the player's side casts them.
struct Aim {
    int effect;
    // Measured from the target's position. DrawActiveSkill turns x round for a caster on the other
    // side.
    Point offset;
};
constexpr Aim kAimedEffects[] = {{3, {-200, -160}}, {6, {-200, -10}},   {8, {-200, 0}},  {13, {-190, -30}},
                                 {27, {-210, 0}},   {28, {-210, -150}}, {54, {10, -50}}, {56, {10, -50}}};

// Indexed by the age of the flash, so the white grows stronger for three ticks; at any later age
// only the black is left.
constexpr std::array kFlashAlphas{75, 175, 255};
constexpr int kOverlayTicks = 4;
constexpr int kOverlayDrop = 20;
constexpr int kVeilAlpha = 100;
constexpr float kZoomPerStep = 0.03F;

// The table starts at SE_SLOW, so that status gives effect 82 and the next one 86. A status
// outside the table has no overlay.
int OverlayOf(int status) {
    return HasIndex(g_PassiveEffectSlot, status - SE_SLOW) ? g_PassiveEffectSlot[status - SE_SLOW] : OVERLAY_NONE;
}

// How far above the given point an overlay is drawn; a burn sits right at it.
int OverlayHeight(int effect) {
    if (effect == OVERLAY_POISON || effect == OVERLAY_SLEEP) return 150;
    return effect == OVERLAY_BURN ? 0 : 100;
}

Point CastAnchor(const _SKILLINFO& skill, int caster) {
    const Point feet = g_UnitCtrl->units[caster].Position();
    if (skill.castPos == CAST_OVERHEAD) return feet + Point{-50, -100};
    // Casts that are neither overhead nor at midfield play in the centre, whatever their target.
    if (skill.castPos != CAST_MIDFIELD) return kCentre;

    Point anchor = kCentre;
    // Moves the effect 100 back towards the caster's own side, where its allies stand.
    if (skill.targetMode == TG_FIRST_ALLY) anchor.x -= 100 * Facing(caster);
    if (skill.targetMode == TG_SELF) anchor = feet;
    // Comes last because it replaces only the height and keeps the x found above.
    if (skill.icon == kRaisedEffect) anchor.y = feet.y - 120;
    return anchor;
}

}  // namespace

void SkillAnimation::DrawFrame(int index, Point at, bool flip, int alpha) const {
    if (!HasIndex(frames, index)) return;
    for (const Layer& layer : frames[index].layers) {
        // A layer whose picture was not loaded is left out, and the rest of the frame is still
        // drawn.
        if (!HasIndex(images, layer.image)) continue;
        const Picture& image = images[layer.image];
        if (layer.additive) g_Grp->SetAddGamma(image);
        // Mirroring has to turn both the picture and its x offset, or the layers would drift
        // apart.
        g_Grp->DrawImage3(image, at.x + (flip ? -layer.offset.x : layer.offset.x), at.y + layer.offset.y, layer.scale.x,
                          layer.scale.y, alpha, CF_NONE, 0, flip ? FLIP_H : FLIP_NONE);
        // The same picture may serve other layers that are not additive, so the setting is undone
        // straight after use.
        if (layer.additive) g_Grp->ResetAddGamma(image);
    }
}

void CSkillEffectCtrl::DrawBackGround() const {
    if (flash) {
        // Black first, so that the half-transparent white brightens from black and the scene does
        // not show through.
        FillArea(kWholeScreen, kBlack);
        if (HasIndex(kFlashAlphas, flashAge)) FillArea(kWholeScreen, kWhite, kFlashAlphas[flashAge]);
    } else if (cutInState != CI_IDLE) {
        DimScreen(darkness);
    }
}

void CSkillEffectCtrl::StartZoomCtrl() const {
    // The zoom step must not change between this and EndZoomCtrl: both test it, and a drawing
    // begun here has to be ended there.
    if (zoomStep > 0) g_ImgBuffer->StartDraw();
}

void CSkillEffectCtrl::EndZoomCtrl() const {
    if (zoomStep <= 0) return;
    // At the full 5 steps the picture is 1.15 times its size.
    const float scale = 1 + kZoomPerStep * zoomStep;
    g_ImgBuffer->SetPosition(kCentre.x + panX, kCentre.y);
    g_ImgBuffer->SetScale(scale, scale);
    g_ImgBuffer->EndDraw();
}

void CSkillEffectCtrl::DrawActiveSkill() const {
    const _SKILLINFO& skill = SkillRowAt(skillRow);
    const SkillAnimation* animation = Find(skill.icon);
    if (animation == nullptr) return;
    const int towards = Facing(caster);
    // The table begins at effect 1, hence the minus one. Effect 2 is drawn 200 points ahead in the
    // direction the caster faces, and effects past the table are not shifted.
    const int shift = HasIndex(g_SkillMergyX, skill.icon - 1) ? g_SkillMergyX[skill.icon - 1] * 100 * towards : 0;
    const auto draw = [&](Point anchor) {
        animation->DrawFrame(frameIndex, anchor + Point{shift, 0}, IsEnemySlot(caster), kOpaque);
    };

    const Aim* aim = std::ranges::find(kAimedEffects, skill.icon, &Aim::effect);
    if (aim == std::end(kAimedEffects)) return draw(CastAnchor(skill, caster));
    const _BATTLEUNIT& unit = g_UnitCtrl->units[caster];
    // Only the first targetCount entries belong to this cast; what lies behind them is not read.
    for (const int target : std::span(unit.targets).first(unit.targetCount)) {
        draw(g_UnitCtrl->units[target].Position() + Point{aim->offset.x * towards, aim->offset.y});
    }
}

void CSkillEffectCtrl::DrawBuff(int code, int x, int y, int value, int flip) {
    // A defence status with a positive value gets the armour overlay; with any other value it goes
    // through the table.
    const int effect = code == SE_DEF && value > 0 ? OVERLAY_ARMOR : OverlayOf(code);
    if (effect < OVERLAY_FIRST || !HasIndex(drawnIds, drawnCount)) return;
    // Several statuses share one overlay, such as 92, and drawing it repeatedly would make the
    // veil denser.
    if (std::ranges::count(std::span(drawnIds).first(drawnCount), effect) > 0) return;
    drawnIds[drawnCount++] = effect;

    const SkillAnimation* animation = Find(effect);
    if (animation == nullptr || animation->frameLast <= 0) return;
    const bool veil = effect == OVERLAY_ARMOR || effect == OVERLAY_WARD || effect == OVERLAY_MIRROR;
    // Each frame shows for 4 ticks, so 5 played frames repeat every 20. The check for a positive
    // frameLast above keeps the remainder from dividing by zero.
    animation->DrawFrame(g_ProcTimer / kOverlayTicks % animation->frameLast,
                         {x, y - OverlayHeight(effect) + kOverlayDrop}, flip != 0, veil ? kVeilAlpha : kOpaque);
}

int CSkillEffectCtrl::DrawSkill(int code, int x, int y, int frame, int flip) const {
    const int effect = OverlayOf(code);
    const SkillAnimation* animation = Find(effect);
    if (animation == nullptr || animation->frameLast <= 0) return 0;
    animation->DrawFrame(frame / kOverlayTicks, {x, y - OverlayHeight(effect)}, flip != 0, kOpaque);
    // With 5 played frames the overlay takes 20 ticks, so this turns true at frame 19, the last
    // tick that shows a picture.
    return kOverlayTicks * animation->frameLast <= frame + 1;
}
