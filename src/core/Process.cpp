/*
 * Holds the current state and the frame counter; a requested state waits in NextState, while a
 * message goes straight to the current one.
 */
#include "core/Process.h"

#include "core/Globals.h"

DEFINE_GLOBAL(g_Proc);
DEFINE_GLOBAL(g_ProcState, PS_LOGO);
DEFINE_GLOBAL(NextState, PS_NONE);
DEFINE_GLOBAL(g_ProcTimer);

void SetProcess(int state) { NextState = state; }

void PostMess(int type, int a, int b) {
    if (g_Proc) g_Proc->SendMess(type, a, b, 0);
}

void AdvanceProcTimer() {
    constexpr int kLastTick = 65535;
    g_ProcTimer = g_ProcTimer >= kLastTick ? 0 : g_ProcTimer + 1;
}
