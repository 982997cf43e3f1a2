// Writing SVG text. Colours are "#rrggbb".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pack::svg {

// The outline of everything. Never pure black, which the game's colour shader leaves alone.
inline constexpr char kInk[] = "#3a2113";

// At most three decimals, and no trailing zeros.
std::string Number(double value);

struct Argument {
    template <typename T>
    Argument(const T& value) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_arithmetic_v<T>) {
            text = Number(static_cast<double>(value));
        } else {
            text = value;
        }
    }
    std::string text;
};
std::string Fill(std::string_view pattern, std::initializer_list<Argument> arguments);

// Format("<circle r='{}' fill='{}'/>", 4.5, colour). "{}" takes the next argument, "{0}" the first.
template <typename... T>
std::string Format(std::string_view pattern, const T&... arguments) {
    return Fill(pattern, {Argument(arguments)...});
}

std::string Escape(std::string_view text);

bool IsColour(std::string_view text);
std::string Mix(std::string_view from, std::string_view to, double share);
// Towards a warm white for an amount up to 1, towards a warm near-black for one down to -1.
std::string Shade(std::string_view colour, double amount);

// A gradient from top to bottom (or from the centre outwards), to be used as fill='url(#id)'.
struct Stop {
    double offset;
    std::string colour;
    double opacity = 1;
};
std::string VerticalGradient(std::string_view id, const std::vector<Stop>& stops);
std::string RadialGradient(std::string_view id, const std::vector<Stop>& stops);

// Moves the body's origin to (x, y), scaled and turned about that point.
std::string Placed(std::string_view body, double x, double y, double scale = 1, double degrees = 0);
// What lies inside the outermost <svg> element of a file.
std::string Inside(std::string_view document);

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
    double size = 24;
    std::string fill = "#ffffff";
    std::string fillBelow;  // when given, the fill fades to this colour towards the baseline
    std::string outline = kInk;
    double outlineWidth = 3;  // how far it reaches beyond the letters; 0 for none
    double drop = 0;          // how far the outline is repeated below, as a shadow
    bool heavy = true;        // ExtraBold, otherwise Bold
    Align align = Align::kCentre;
    double swell = 0;  // how much thicker than the typeface's the strokes are
};

// One line in the game's typeface, its middle at the height y.
std::string Text(std::string_view text, double x, double y, const TextStyle& style = {});
double TextWidth(std::string_view text, const TextStyle& style);

}  // namespace pack::svg
