/*
 * Reads skill effect files into memory and runs the cut-in of an active skill. LoadSkillEffect
 * stores each animation once, and effectSlot turns an effect number into its place in the store.
 * The cut-in is a state machine moved on by ActiveSkillEffectProc: once the screen is dark it
 * reports kDarkened a single time, then waits until ExecuteActiveSkill lets the frames play. When
 * they end, the skill is applied, the caster is sent back and the view is restored.
 */
#include "battle/SkillEffectCtrl.h"

#include <algorithm>

#include "battle/UnitCtrl.h"
#include "core/DataFile.h"
#include "core/Numbers.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/UnitInfo.h"

namespace {

// What a file holds beyond these limits is read past.
constexpr size_t kMaxEffects = 100;
constexpr size_t kMaxFrames = 100;
constexpr size_t kMaxLayers = 30;
constexpr int kMaxImages = 30;

constexpr int kDarkenStep = 20;
constexpr int kZoomSteps = 5;
constexpr int kPanStep = 10;
constexpr int kPanLimit = 50;
constexpr int kFlashTicks = 4;

// A word is two bytes. A negative count skips nothing.
void SkipWords(DataFileCtrl& file, int count) { file.ReadText(std::max(count, 0) * 2); }

// The stored value is enlarged by half and added to full size as a percentage: 20 becomes 30 and
// gives 1.3. Zero counts as one percent, giving 1.01.
float ReadScale(DataFileCtrl& file) {
    const int value = file.ReadShort();
    const int percent = value == 0 ? 1 : value * 3 / 2;
    return 1 + static_cast<float>(percent) / 100.0F;
}

SkillAnimation::Layer ReadLayer(DataFileCtrl& file) {
    SkillAnimation::Layer layer;
    // Image numbers are stored in thousands, so 3000 means image 3.
    layer.image = file.ReadShort() / 1000;
    // Values in braces are evaluated from left to right, which ensures that x is read before y.
    // The scale below relies on the same rule.
    layer.offset = {file.ReadShort(), file.ReadShort()};
    SkipWords(file, 2);
    layer.scale = {ReadScale(file), ReadScale(file)};
    SkipWords(file, 2);
    // This block has a variable length: its first word tells how many more follow.
    SkipWords(file, file.ReadShort());
    SkipWords(file, 2);
    layer.additive = file.ReadShort() == 0;
    return layer;
}

SkillAnimation::Frame ReadFrame(DataFileCtrl& file) {
    SkillAnimation::Frame frame;
    // The check on what remains ends the loop early when the count promises more layers than the
    // file holds.
    for (int left = file.ReadShort(); left > 0 && file.Remaining() > 0; --left) {
        // Layers past the limit are still read, because the fields after them are found only by
        // reading on.
        const SkillAnimation::Layer layer = ReadLayer(file);
        if (frame.layers.size() < kMaxLayers) frame.layers.push_back(layer);
    }
    SkipWords(file, 5);
    // A stored 0 lasts 2 ticks and a stored 5 lasts 12.
    frame.duration = 2 * file.ReadShort() + 2;
    frame.flash = file.ReadShort() == 1;
    return frame;
}

}  // namespace

void SkillAnimation::Load(int effect) {
    DataFileCtrl file;
    file.Open(Format("skill/effect/%d/%d.eff", effect, effect));
    SkipWords(file, 2);
    // The file gives the number of the last frame, not a count, so the loop runs once more than
    // the value says.
    for (int left = file.ReadShort(); left >= 0; --left) {
        Frame frame = ReadFrame(file);
        if (frames.size() < kMaxFrames) frames.push_back(std::move(frame));
    }
    frameLast = static_cast<int32_t>(frames.size()) - 1;

    const int imageCount = std::min(file.ReadInt(), kMaxImages);
    for (int image = 1; image <= imageCount; ++image) {
        images.push_back(g_Grp->LoadImage(Format("skill/effect/%d/%d", effect, image)));
    }
}

void CSkillEffectCtrl::InitSkillEffect() {
    // Has to go together with the reset of effectSlot, whose entries are positions in this list.
    animations.clear();
    effectSlot.fill(-1);
    cutInState = CI_IDLE;
    darkness = zoomStep = panX = frameTimer = frameIndex = 0;
    flash = false;
}

int CSkillEffectCtrl::LoadSkillEffect(int effect) {
    if (!HasIndex(effectSlot, effect)) return -1;
    if (effectSlot[effect] == -1 && animations.size() < kMaxEffects) {
        // Taken before the animation is appended, so the size is the position it will get.
        // Appending may move the whole list, so a pointer from Find must not be kept across a
        // load.
        effectSlot[effect] = static_cast<int16_t>(animations.size());
        animations.emplace_back().Load(effect);
    }
    return effectSlot[effect];
}

const SkillAnimation* CSkillEffectCtrl::Find(int effect) const {
    return HasIndex(effectSlot, effect) && effectSlot[effect] != -1 ? &animations[effectSlot[effect]] : nullptr;
}

void CSkillEffectCtrl::StartActiveSkillEffet(int casterSlot, int row) {
    // A start during a running cut-in is ignored; the first caster keeps the screen.
    if (cutInState != CI_IDLE) return;
    darkness = 0;
    cutInState = CI_DARKEN;
    caster = casterSlot;
    skillRow = row;
    // Targets are chosen now, well before the skill is applied, since DrawActiveSkill needs them
    // while the frames play.
    g_UnitCtrl->SetActiveTarget(caster, skillRow);
}

void CSkillEffectCtrl::ExecuteActiveSkill() { cutInState = CI_PLAY; }

int CSkillEffectCtrl::ActiveSkillEffectProc() {
    const int towards = Facing(caster);
    // CI_READY has no case of its own: it changes nothing and returns 1 until ExecuteActiveSkill
    // is called.
    switch (cutInState) {
        case CI_IDLE: return 0;
        case CI_DARKEN:
            darkness = std::min(darkness + kDarkenStep, kOpaque);
            zoomStep = std::min(zoomStep + 1, kZoomSteps);
            panX = std::clamp(panX + towards * kPanStep, -kPanLimit, kPanLimit);
            if (darkness < kOpaque) break;
            frameIndex = frameTimer = 0;
            cutInState = CI_READY;
            return kDarkened;
        case CI_PLAY:
            if (ProcessActiveSkill() != 0) break;
            flash = false;  // nothing would age it any more
            // Runs once per cut-in, because the state leaves CI_PLAY in the same step.
            g_UnitCtrl->SetActiveSkill(caster, SK_ACTIVE);
            cutInState = CI_RESTORE;
            g_UnitCtrl->AddAction(caster, ACT_RETURN);
            g_UnitCtrl->units[caster].actionState = AS_NEXT;
            break;
        case CI_RESTORE:
            darkness = std::max(darkness - kDarkenStep, 0);
            zoomStep = std::max(zoomStep - 1, 0);
            // Steps back towards 0 from either side: facing -1, a pan of -50 goes to -40. Once the
            // pan is no longer on the caster's side it is set to 0.
            panX = panX * towards > 0 ? panX - towards * kPanStep : 0;
            if (darkness == 0) cutInState = CI_IDLE;
            break;
    }
    return 1;
}

int CSkillEffectCtrl::ProcessActiveSkill() {
    const int effect = SkillRowAt(skillRow).icon;
    const SkillAnimation* animation = Find(effect);
    // Without an animation the cut-in counts as played at once, so the skill still takes effect.
    if (animation == nullptr || !HasIndex(animation->frames, frameIndex)) return 0;
    const SkillAnimation::Frame& frame = animation->frames[frameIndex];

    // Ageing comes before the restart below, so the age stays 0 throughout a flashing frame and
    // the fade runs over the ticks after it.
    if (flash && ++flashAge >= kFlashTicks) flash = false;
    if (frame.flash) {
        flash = true;
        flashAge = 0;
    }
    // The timer is compared before it is raised, so a duration of 12 holds the frame for 13 calls.
    if (frameTimer++ < frame.duration) return 1;

    // The sound starts as the first frame ends, and sounds are numbered from effect 1.
    if (frameIndex == 0) g_Sound->Play(SND_SKILL + effect - 1, false);
    frameTimer = 0;
    if (++frameIndex < animation->frameLast) return 1;
    frameIndex = 0;
    return 0;
}
