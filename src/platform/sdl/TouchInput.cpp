/*
 * Turns SDL mouse and finger events into touches in design coordinates. Translate drops the
 * duplicates that SDL makes of the other device, brings the position to the range of Track and
 * picks the phase. Track then ties the pointer to a slot of the pressed array from press to
 * release, and the slot's index is the touch id.
 */
#include "platform/sdl/TouchInput.h"

#include <algorithm>

namespace platform::sdl {

std::optional<TouchEvent> TouchInput::Translate(const SDL_Event& event, Vec2 windowSize) {
    // SDL reports a finger as a mouse too, and may do the reverse.
    const auto mouse = [&](TouchPhase phase, Uint32 device, int x, int y) -> std::optional<TouchEvent> {
        if (device == SDL_TOUCH_MOUSEID) return std::nullopt;
        // The middle of the pixel, so that rounding cannot slip into its neighbour.
        const Vec2 at{(static_cast<float>(x) + 0.5F) / windowSize.x, (static_cast<float>(y) + 0.5F) / windowSize.y};
        return Track(phase, {SDL_MOUSE_TOUCHID, 0}, at);
    };
    const auto finger = [&](TouchPhase phase) -> std::optional<TouchEvent> {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        if (touch.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
        return Track(phase, {touch.touchId, touch.fingerId}, {touch.x, touch.y});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.which,
                         event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        default: return std::nullopt;
    }
}

std::optional<TouchEvent> TouchInput::Track(TouchPhase phase, Pointer pointer, Vec2 at) {
    // A pointer that is already held keeps its slot, even on a second press. Only a press may
    // claim the first empty slot, so a move or release without a press, or an eleventh finger,
    // yields nothing.
    auto* slot = std::ranges::find(pressed, std::optional(pointer));
    if (slot == pressed.end() && phase == TouchPhase::Began)
        slot = std::ranges::find(pressed, std::optional<Pointer>());
    if (slot == pressed.end()) return std::nullopt;

    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(pointer);
    const int id = static_cast<int>(slot - pressed.begin());
    // SDL's y grows downwards and the design's upwards: in a design 640 high, an at.y of 0.25
    // becomes 0.75 * 640 = 480.
    return TouchEvent{phase, {at.x * designSize.x, (1 - at.y) * designSize.y, id}};
}

}  // namespace platform::sdl
