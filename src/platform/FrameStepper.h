#pragma once

#include <vector>

#include "platform/FrameDriver.h"

namespace platform {

enum class TouchPhase { Began, Moved, Ended };

// A frame driver without a clock of its own: its owner says when a frame is due.
class FrameStepper : public FrameDriver {
public:
    FrameStepper();

    void SetDesignSize(int width, int height) override;
    void SetFrameInterval(double seconds) override { interval = seconds; }
    void Show(Screen* newScreen) override;
    void End() override { ended = true; }

    // Keeps a touch for the next frame.
    void AddTouch(TouchPhase phase, const Touch& touch);
    // Delivers the kept touches in their order, neighbours of one phase as one set.
    void DeliverTouches();
    void RunFrame();

    int DesignWidth() const { return designWidth; }
    int DesignHeight() const { return designHeight; }
    double FrameInterval() const { return interval; }
    bool HasEnded() const { return ended; }

private:
    Screen* screen = nullptr;
    std::vector<TouchPhase> phases;
    std::vector<Touch> touches;
    int designWidth = 1;
    int designHeight = 1;
    double interval = 1.0 / 60;
    bool ended = false;
};

}  // namespace platform
