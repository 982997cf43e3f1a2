#pragma once

#include <array>
#include <cstdint>
#include <memory>

enum EffectType { FX_NONE = 0, FX_HIT = 1, FX_CRITICAL = 2, FX_DAMAGE = 3, FX_HEAL = 4, FX_STATUS = 5, FX_TEXT = 7 };

// The values of FX_TEXT.
enum EffectWord { WORD_MISS = 1, WORD_GUARD = 2, WORD_CRITICAL = 3 };

struct EffectEntry {
    int32_t type = FX_NONE;
    int32_t x = 0;
    int32_t y = 0;
    int32_t value = 0;
    int32_t fade = 0;  // FX_STATUS keeps the status value here
    int32_t word5 = 0;
    int32_t word6 = 0;
    int32_t age = 0;
};

// The sparks, numbers and words that rise and fade above units.
class CEffectCtrl {
public:
    void Init() { entries = {}; }
    // The entry's index; -1, and no effect, when the pool is full.
    int Create(int type, int x, int y, int value, int fade = 0, int word5 = 0, int word6 = 0);
    void Process();
    void Draw() const;

    std::array<EffectEntry, 100> entries;
};

extern std::unique_ptr<CEffectCtrl> g_EffectCtrl;
