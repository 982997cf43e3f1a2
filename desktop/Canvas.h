#pragma once

#include "core/Geometry.h"
#include "platform/Renderer.h"
#include "toolkit/Style.h"

namespace desktop {

using platform::Color3;

inline constexpr Color3 kCream{255, 244, 214};
inline constexpr Color3 kFaded{196, 172, 136};
inline constexpr Color3 kGold{226, 178, 84};
inline constexpr Color3 kWood{92, 60, 40};
inline constexpr Color3 kWell{36, 24, 20};
inline constexpr Color3 kGreen{74, 140, 62};

// What the host draws over the game, in the game's colours and its design space, without touching its state.
class Canvas {
public:
    explicit Canvas(platform::Renderer& renderer) : renderer(renderer) {}

    void Fill(const Rect& area, Color3 color, int radius = 0, float opacity = 1);
    void Dim(float opacity) { Fill(kWholeScreen, {0, 0, 0}, 0, opacity); }
    // A rounded plate with a golden rim.
    void Plate(const Rect& area, Color3 color);
    void Button(const Rect& area, std::string_view caption, Color3 color);
    // `at` is half-way up the line.
    void Text(std::string_view text, int size, Point at, Align align = ALIGN_CENTRE, Color3 color = kCream);
    int TextWidth(std::string_view text, int size);
    void Clip(const Rect& area);
    void EndClip() { renderer.ClearScissor(); }

private:
    platform::Renderer& renderer;
};

constexpr Point MiddleOf(const Rect& area) { return {area.x + area.width / 2, area.y + area.height / 2}; }

constexpr Rect Grown(const Rect& area, int margin) {
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

}  // namespace desktop
