#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleUnit.h"
#include "toolkit/Graphics.h"

enum CutInState { CI_IDLE = 0, CI_DARKEN = 1, CI_READY = 2, CI_PLAY = 3, CI_RESTORE = 4 };

// The contents of one skill effect file.
struct SkillAnimation {
    struct Layer {
        int image = 0;
        Point offset;
        Point2D scale;
        bool additive = false;
    };
    struct Frame {
        std::vector<Layer> layers;
        int duration = 0;  // ticks
        bool flash = false;
    };

    // A missing file gives one empty frame: a short pause.
    void Load(int effect);
    void DrawFrame(int index, Point at, bool flip, int alpha) const;

    std::vector<Frame> frames;
    int32_t frameLast = 0;  // frames 0 to frameLast - 1 are played
    std::vector<Picture> images;
};

// Skill animations: the cut-in of an active skill, and the overlays that show a unit's status effects.
class CSkillEffectCtrl {
public:
    static constexpr int kDarkened = 2;  // ActiveSkillEffectProc: the caster may go on to cast

    CSkillEffectCtrl() { InitSkillEffect(); }
    void InitSkillEffect();
    // The effect's slot; -1 when the store has no room for it.
    int LoadSkillEffect(int effect);

    // The cut-in: darken, wait for the caster, play, apply the skill, restore.
    void StartActiveSkillEffet(int casterSlot, int row);
    void ExecuteActiveSkill();
    int ActiveSkillEffectProc();
    int ProcessActiveSkill();

    // SkillEffectDrawing.cpp
    void DrawBackGround() const;
    void DrawActiveSkill() const;
    void StartZoomCtrl() const;
    void EndZoomCtrl() const;
    // Between two calls of InitCheckBuffer each overlay is drawn once.
    void InitCheckBuffer() { drawnCount = 0; }
    void DrawBuff(int code, int x, int y, int value, int flip);
    // Plays an overlay once; 1 when `frame` has reached its end.
    int DrawSkill(int code, int x, int y, int frame, int flip) const;

    int32_t cutInState = CI_IDLE;
    int32_t caster = 0;
    int32_t darkness = 0;
    int32_t zoomStep = 0;
    int32_t panX = 0;

private:
    const SkillAnimation* Find(int effect) const;

    std::vector<SkillAnimation> animations;
    std::array<int16_t, 300> effectSlot{};
    int32_t skillRow = 0;
    int32_t frameTimer = 0;
    int32_t frameIndex = 0;
    bool flash = false;
    int32_t flashAge = 0;
    std::array<int32_t, kStatusSlots> drawnIds{};
    int32_t drawnCount = 0;
};

extern std::unique_ptr<CSkillEffectCtrl> g_SkillEffectCtrl;
