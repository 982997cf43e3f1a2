/*
 * Runs a fixed pool of short-lived battle effects. Create claims the first entry whose type is
 * FX_NONE, Process moves and ages the live entries and sets the type back to FX_NONE when their
 * time is up, and Draw turns type, age and fade into sprites and opacity. The type also decides
 * what value and fade mean, so the code that creates, updates and draws an entry must agree on
 * them.
 */
#include "battle/EffectCtrl.h"

#include <algorithm>

#include "battle/Codes.h"
#include "core/Process.h"
#include "frames/battle_ui2.h"
#include "frames/texteffect.h"
#include "toolkit/Graphics.h"

namespace {

constexpr int kSparkHeight = 60;
constexpr int kNumberHeight = 100;
constexpr int kWordHeight = 140;
constexpr int kNumberStaysSolid = 10;  // updates

int Lifetime(int type) { return type == FX_HIT ? 20 : type == FX_CRITICAL ? 16 : 30; }

int Faded(int steps, int perStep) { return std::max(kOpaque - steps * perStep, 0); }

void DrawStatusText(const EffectEntry& effect) {
    const int code = effect.value;
    const int amount = effect.fade;
    const auto draw = [&](int frame) {
        g_Grp->SpriteBlt2(SPR_TEXT_EFFECT, frame, effect.x, effect.y, Faded(effect.age, 5));
    };
    if (amount != 0) {
        draw((amount > 0 ? texteffect::kRaised : texteffect::kLowered) + code - SE_ATK);
        draw(amount > 0 ? texteffect::kUp : texteffect::kDown);
    } else {
        // Codes below SE_SLOW count from SE_ATK and the others from SE_SLOW, so both groups start
        // at the frame kAilments.
        draw(texteffect::kAilments + code - (code < SE_SLOW ? SE_ATK : SE_SLOW));
        if (IsImmunity(code)) draw(texteffect::kImmune);
    }
}

}  // namespace

int CEffectCtrl::Create(int type, int x, int y, int value, int fade, int word5, int word6) {
    const auto free = std::ranges::find(entries, FX_NONE, &EffectEntry::type);
    if (free == entries.end()) return -1;
    *free = {type, x, y, value, fade, word5, word6, 0};
    return static_cast<int>(free - entries.begin());
}

void CEffectCtrl::Process() {
    for (EffectEntry& effect : entries) {
        if (effect.type == FX_NONE || (effect.type == FX_STATUS && g_ProcTimer % 2 != 0)) continue;
        if (effect.type == FX_STATUS) --effect.y;
        if (effect.type == FX_DAMAGE || effect.type == FX_HEAL) {
            effect.y -= 2;
            // For numbers, fade counts the updates since they stopped being solid. Starting from
            // 0, it reaches 19 at age 29, the last age drawn, which takes 76 off the opacity.
            if (effect.age >= kNumberStaysSolid) ++effect.fade;
        }
        if (++effect.age >= Lifetime(effect.type)) effect.type = FX_NONE;
    }
}

void CEffectCtrl::Draw() const {
    for (const EffectEntry& effect : entries) {
        switch (effect.type) {
            case FX_HIT:
                g_Grp->SpriteBlt3(SPR_EFFECT_HIT, effect.age / 5, effect.x, effect.y - kSparkHeight, 1.5F, 1.5F,
                                  kOpaque, CF_ADDITIVE, 0, FLIP_NONE);
                break;
            case FX_CRITICAL:
                // At age 0 the division -1 / 2 truncates to 0, so ages 0 to 15 run through frames
                // 0 to 7.
                g_Grp->SpriteBltAdd(SPR_EFFECT_CRITICAL, (effect.age - 1) / 2, effect.x, effect.y - kSparkHeight,
                                    effect.value);
                break;
            case FX_DAMAGE:
            case FX_HEAL:
                g_Grp->DrawImageNumber(effect.type == FX_HEAL ? NUM_HEAL : NUM_DAMAGE, effect.value, effect.x,
                                       effect.y - kNumberHeight, ALIGN_CENTRE, Faded(effect.fade, 4));
                break;
            case FX_STATUS: DrawStatusText(effect); break;
            case FX_TEXT:
                g_Grp->SpriteBlt2(SPR_BATTLE_UI2, battle_ui2::kMiss + effect.value - WORD_MISS, effect.x,
                                  effect.y - kWordHeight, Faded(effect.age, 10));
                break;
        }
    }
}
