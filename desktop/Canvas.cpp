/*
 * Turns shapes and texts given in design space, where y runs down, into renderer calls, where y
 * runs up. ToBox makes that flip for them all. Plates and buttons are layers of Fill, so the order
 * of the calls decides what covers what.
 */
#include "desktop/Canvas.h"

#include <cmath>
#include <numbers>

namespace desktop {
namespace {

constexpr int kPlateRadius = 8;
constexpr int kRim = 2;
constexpr int kCaptionSize = 20;
constexpr int kPointsPerCorner = 6;

// The box starts at the lower edge: an area at y 10 with height 40 begins at kScreenHeight - 50.
platform::Box ToBox(const Rect& area) {
    return {static_cast<float>(area.x), static_cast<float>(kScreenHeight - area.y - area.height),
            static_cast<float>(area.width), static_cast<float>(area.height)};
}

}  // namespace

void Canvas::Fill(const Rect& area, Color3 color, int radius, float opacity) {
    // Shrunk by the radius, the corners of the box are the centres of the rounding arcs. The
    // radius must not exceed half the shorter side, or the centres cross over.
    const auto [x, y, width, height] = ToBox(Grown(area, -radius));
    const platform::Vec2 centres[] = {{x + width, y + height}, {x, y + height}, {x, y}, {x + width, y}};
    const auto reach = static_cast<float>(radius);

    std::array<platform::Vec2, std::size(centres) * kPointsPerCorner> outline;
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t corner = i / kPointsPerCorner;
        // Taking off the corner's index makes neighbouring arcs share an angle: points 5 and 6
        // both give 5 / 5 = 1, a quarter turn, so a straight edge joins them.
        const float quarters = static_cast<float>(i - corner) / (kPointsPerCorner - 1);
        const float angle = quarters * std::numbers::pi_v<float> / 2;
        outline[i] = {centres[corner].x + reach * std::cos(angle), centres[corner].y + reach * std::sin(angle)};
    }
    const auto level = [opacity](uint8_t channel) { return static_cast<float>(channel) / kOpaque * opacity; };
    renderer.FillConvex(outline, {level(color.r), level(color.g), level(color.b), opacity});
}

void Canvas::Plate(const Rect& area, Color3 color) {
    // The radii grow with the margins, 12, 10 and 8 from the outside in, which keeps the rim
    // equally wide around the corners.
    Fill(Grown(area, 2 * kRim), kWell, kPlateRadius + 2 * kRim);
    Fill(Grown(area, kRim), kGold, kPlateRadius + kRim);
    Fill(area, color, kPlateRadius);
}

void Canvas::Button(const Rect& area, std::string_view caption, Color3 color) {
    Plate(area, color);
    Text(caption, kCaptionSize, MiddleOf(area));
}

void Canvas::Text(std::string_view text, int size, Point at, Align align, Color3 color) {
    const platform::Box place = ToBox({at.x, at.y});
    renderer.Draw(platform::Label{.text = text,
                                  .size = size,
                                  .color = color,
                                  .anchor = {static_cast<float>(align) / static_cast<float>(ALIGN_RIGHT), 0.5F},
                                  .position = {place.x, place.y}});
}

int Canvas::TextWidth(std::string_view text, int size) {
    return static_cast<int>(renderer.Measure({.text = text, .size = size}).x);
}

void Canvas::Clip(const Rect& area) { renderer.SetScissor(ToBox(area)); }

}  // namespace desktop
