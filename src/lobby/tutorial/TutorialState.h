#pragma once

// What the windows need to know of the tutorial.

#include <cstdint>

extern uint8_t g_firstShowDaily;  // it has just ended: the daily reward is asked for when the shop next closes

// Whether its script is waiting for a control to be pressed.
bool ScriptAwaitsControl();
