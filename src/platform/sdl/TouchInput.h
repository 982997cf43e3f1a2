#pragma once

#include <SDL_events.h>

#include <array>
#include <optional>

#include "platform/FrameStepper.h"
#include "platform/Renderer.h"

namespace platform::sdl {

struct TouchEvent {
    TouchPhase phase;
    Touch touch;
};

// Turns the left mouse button and fingers into touches. Each takes the lowest id that is free.
class TouchInput {
public:
    static constexpr size_t kMostTouches = 10;

    explicit TouchInput(Vec2 designSize) : designSize(designSize) {}

    // Nothing for any other event, nor for the moves of a pointer that is not pressed.
    std::optional<TouchEvent> Translate(const SDL_Event& event, Vec2 windowSize);

private:
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    // `at` runs from (0, 0) at the window's top left to (1, 1).
    std::optional<TouchEvent> Track(TouchPhase phase, Pointer pointer, Vec2 at);

    Vec2 designSize;
    std::array<std::optional<Pointer>, kMostTouches> pressed;
};

}  // namespace platform::sdl
