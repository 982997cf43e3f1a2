/*
 * Runs the game frame by frame and passes touches on. RunFrame lets the current state work and
 * draw, then the pop-ups, the requests and the chat connection, and carries out a switch asked for
 * through NextState last, so that one state serves the whole frame. Around this it advances the
 * timers and the server time, and rebuilds the back buffer when asked. Touches go to the pop-ups
 * first and reach the state only if these leave them.
 */
#include "core/MainFrame.h"

#include "core/Globals.h"
#include "core/JniCtrl.h"
#include "core/LoadManager.h"
#include "core/NetWorkCtrl.h"
#include "core/Numbers.h"
#include "core/Process.h"
#include "core/Util.h"
#include "server/Account.h"
#include "server/HttpCtrl.h"
#include "toolkit/BackBuffer.h"
#include "toolkit/PopupCtrl.h"

DEFINE_GLOBAL(g_ImgBuffState, IB_NORMAL);
DEFINE_GLOBAL(g_TickTime);

namespace {

constexpr int kRippleFrames = 9;

// Touches count y from the bottom edge, the game from the top: a touch at y = 0 becomes
// kScreenHeight.
Point ToDesign(const platform::Touch& touch) { return {Truncate(touch.x), Truncate(kScreenHeight - touch.y)}; }

void StepRequests() {
    if (g_HttpCtrl->Process() == 0) {
        if (g_JniCtrl->HasWork()) g_JniCtrl->FastProcess();
    } else if (g_ProcState != PS_LOGO && g_PopupCtrl->isPopCtrl() == 0) {
        g_HttpCtrl->Draw();
    }
}

void SwitchStateIfRequested() {
    if (NextState == PS_NONE) return;
    // Free needs the old state alive; the assignment to g_Proc below destroys it.
    g_Proc->Free();
    g_ProcState = NextState;
    g_Proc = std::make_unique<CLoadManager>();
    NextState = PS_NONE;
}

void AdvanceServerTime() {
    if (bGetTime != 0) g_gameTime += static_cast<int32_t>(g_Util->_TimeGetTime() - g_TickTime);
    // The tick moves on even while bGetTime is 0, so the first addition covers one frame and not
    // the whole wait.
    g_TickTime = static_cast<int64_t>(g_Util->_TimeGetTime());
}

void CheckDeliveredAccount() {
    if (g_readyCheckNick != AC_DELIVERED || !g_HttpCtrl) return;
    g_readyCheckNick = AC_HANDLED;
    if (bCheckReg != 0) return;
    bCheckReg = 1;
    g_HttpCtrl->SendCheckRegist(g_GoogleId);
}

}  // namespace

void MainFrame::RunFrame() {
    // This frame only rebuilds. g_TickTime stands still, so the next frame adds the time of both.
    if (g_ImgBuffState == IB_REBUILD_AGAIN) {
        RebuildBackBuffer();
        g_ImgBuffState = IB_NORMAL;
        return CheckDeliveredAccount();
    }

    if (g_ProcState >= PS_LOBBY) CheckTimer();
    if (g_Proc) RunState();
    AdvanceProcTimer();
    if (g_ImgBuffState == IB_REBUILD) {
        RebuildBackBuffer();
        g_ImgBuffState = IB_REBUILD_AGAIN;
    }
    AdvanceServerTime();
    CheckDeliveredAccount();
}

void MainFrame::RunState() {
    if (g_bPause == 0) g_Proc->Process();
    g_Proc->Draw();
    g_PopupCtrl->Process();
    g_PopupCtrl->Draw();
    if (g_CheckLogin != 0) g_JniCtrl->CheckGoogleLogin();
    TouchEffectDraw();
    StepRequests();
    g_NetWorkCtrl->Process();
    SwitchStateIfRequested();
}

void MainFrame::OnTouchesBegan(std::span<const platform::Touch> touches) {
    for (const platform::Touch& touch : touches) {
        const auto [x, y] = ToDesign(touch);
        InsertTouchEffect(x, y);
        if (!g_Proc) continue;
        // An open pop-up takes the press. Otherwise a net state above 0 keeps it from the state,
        // unless silent is set.
        if (g_PopupCtrl->isPopCtrl() != 0) {
            g_PopupCtrl->touchIn(x, y);
        } else if (g_HttpCtrl->GetNetState() <= 0 || g_HttpCtrl->silent != 0) {
            g_Proc->TouchIn(x, y, touch.id);
        }
    }
}

void MainFrame::OnTouchesMoved(std::span<const platform::Touch> touches) {
    for (const platform::Touch& touch : touches) {
        const auto [x, y] = ToDesign(touch);
        if (g_Proc && g_PopupCtrl->touchMove(x, y) == 0) g_Proc->TouchMove(x, y, touch.id);
    }
}

void MainFrame::OnTouchesEnded(std::span<const platform::Touch> touches) {
    for (const platform::Touch& touch : touches) {
        const auto [x, y] = ToDesign(touch);
        if (g_Proc && g_PopupCtrl->touchOut(x, y) == 0) g_Proc->TouchOut(x, y, touch.id);
    }
}

void MainFrame::InsertTouchEffect(int x, int y) {
    // With all ten slots in use, the touch gets no ripple.
    const auto slot = std::ranges::find(ripples, 0, &Ripple::counter);
    if (slot != ripples.end()) *slot = {static_cast<float>(x), static_cast<float>(y), 1};
}

void MainFrame::TouchEffectDraw() {
    for (Ripple& ripple : ripples) {
        // The counter runs from 1 to 9 and then drops to 0, so a slot is free again after nine
        // calls.
        if (ripple.counter != 0) ripple.counter = ripple.counter < kRippleFrames ? ripple.counter + 1 : 0;
    }
}
