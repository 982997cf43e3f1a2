#pragma once

#include <array>
#include <cstdint>

#include "core/Text.h"

struct _CHATDATA {
    int32_t face = 0;  // unit code
    int32_t own = 0;   // the player said it
    FixedText<40> nick;
    FixedText<200> message;
    FixedText<40> time;
};

extern std::array<_CHATDATA, 100> g_ChattingData;  // oldest first
extern int32_t g_CurChattingPt;                    // lines in the log
