#pragma once

// What the lobby's windows need to know of the tutorial.

#include <cstdint>

extern uint8_t g_firstShowDaily;  // the tutorial has ended, and closing the shop asks for the first daily reward

// While the script waits for a button, stages and areas ignore taps.
bool ScriptAwaitsControl();
