/*
 * Links the resets of all DEFINE_GLOBAL variables into a list, newest first, and runs them on
 * request.
 */
#include "core/Globals.h"

namespace {
// Constant-initialised, so it is ready before the first GlobalReset constructor runs, whichever
// source file that is in.
const GlobalReset* firstReset = nullptr;
}

GlobalReset::GlobalReset(void (*reset)()) noexcept : reset(reset), next(firstReset) { firstReset = this; }

void ResetGlobals() {
    for (const GlobalReset* link = firstReset; link != nullptr; link = link->next) link->reset();
}
