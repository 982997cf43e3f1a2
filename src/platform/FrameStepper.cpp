/*
 * Queues touches and hands them to the screen when its owner runs a frame. `phases` and `touches`
 * run in parallel, one entry each per touch, and must grow and clear together.
 */
#include "platform/FrameStepper.h"

namespace platform {
namespace {
constexpr size_t kUsualTouches = 64;
}

FrameStepper::FrameStepper() {
    phases.reserve(kUsualTouches);
    touches.reserve(kUsualTouches);
}

void FrameStepper::SetDesignSize(int width, int height) {
    designWidth = width;
    designHeight = height;
}

void FrameStepper::Show(Screen* newScreen) {
    screen = newScreen;
    if (screen != nullptr) ended = false;
}

void FrameStepper::AddTouch(TouchPhase phase, const Touch& touch) {
    phases.push_back(phase);
    touches.push_back(touch);
}

void FrameStepper::DeliverTouches() {
    // Began, Began, Moved gives two calls, with two touches and then one. The screen is checked
    // before each set, since a handler may call Show.
    for (size_t first = 0, end = 0; first < touches.size() && screen != nullptr; first = end) {
        while (end < touches.size() && phases[end] == phases[first]) ++end;
        const std::span<const Touch> set = std::span(touches).subspan(first, end - first);
        switch (phases[first]) {
            case TouchPhase::Began: screen->OnTouchesBegan(set); break;
            case TouchPhase::Moved: screen->OnTouchesMoved(set); break;
            case TouchPhase::Ended: screen->OnTouchesEnded(set); break;
        }
    }
    // Touches that found no screen are dropped here as well.
    phases.clear();
    touches.clear();
}

void FrameStepper::RunFrame() {
    DeliverTouches();
    if (screen != nullptr) screen->RunFrame();
}

}  // namespace platform
