#pragma once

#include <array>
#include <cstdint>

#include "platform/FrameDriver.h"
#include "platform/TextBox.h"

// The back buffer is lost in the background, and rebuilt twice on the return.
enum ImgBuffState { IB_NORMAL = 0, IB_LOST = 1, IB_REBUILD = 2, IB_REBUILD_AGAIN = 3 };

extern int32_t g_ImgBuffState;
extern int64_t g_TickTime;  // the millisecond clock at the end of the previous frame

// Creates the shared objects, runs the frame and routes the touches.
class MainFrame : public platform::Screen, public platform::TextBox::Delegate {
public:
    ~MainFrame() override;

    void Initialize();
    void RunFrame() override;
    // The real-time timers: upgrades, boosts, production and the idle battle (Timers.cpp).
    static void CheckTimer();

    void OnTouchesBegan(std::span<const platform::Touch> touches) override;
    void OnTouchesMoved(std::span<const platform::Touch> touches) override;
    void OnTouchesEnded(std::span<const platform::Touch> touches) override;
    void InsertTouchEffect(int x, int y);
    void TouchEffectDraw();

    void PrepareEditBox();
    void OnEditTextChanged(std::string_view text) override;
    void OnEditEnded() override;

private:
    // Bookkeeping only: nothing draws the ripples.
    struct Ripple {
        float x = 0;
        float y = 0;
        int32_t counter = 0;  // 0 free
    };

    void RunState();

    std::array<Ripple, 10> ripples{};
};
