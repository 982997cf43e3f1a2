/*
 * Builds SVG text from patterns, numbers and colours. Format turns its arguments into text,
 * numbers by way of Number, and Fill sets them into the pattern; the gradients and Placed are
 * patterns of this kind. Shade rests on Mix, which reads its colours through Channel, so a
 * malformed colour throws an Error there.
 */
#include "pack/Svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "pack/Source.h"

namespace pack::svg {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// Index 0 to 2 picks red, green or blue: index 1 of "#3a2113" reads "21", which is 33. The check
// comes first, as it ensures that the digits are there.
int Channel(std::string_view colour, int index) {
    if (!IsColour(colour)) throw Error("'" + std::string(colour) + "' is not a colour of the form #rrggbb");
    int value = 0;
    const char* digits = colour.data() + 1 + 2 * index;
    std::from_chars(digits, digits + 2, value, 16);
    return value;
}

std::string Stops(const std::vector<Stop>& stops) {
    std::string text;
    for (const Stop& stop : stops) {
        text += Format("<stop offset='{}' stop-color='{}' stop-opacity='{}'/>", stop.offset, stop.colour, stop.opacity);
    }
    return text;
}

}  // namespace

std::string Number(double value) {
    const long long thousandths = std::llround(std::abs(value) * 1000);
    // The sign is dropped when the value rounds to zero, so -0.0004 gives "0" and not "-0".
    std::string text = (value < 0 && thousandths != 0 ? "-" : "") + std::to_string(thousandths / 1000);
    if (thousandths % 1000 == 0) return text;
    text += '.';
    // Adding 1000 and skipping the first digit keeps the leading zeros: 2.05 leaves 50, "1050" and
    // then "050", and the last zero is stripped.
    text.append(std::to_string(1000 + thousandths % 1000), 1);
    while (text.back() == '0') text.pop_back();
    return text;
}

std::string Fill(std::string_view pattern, std::initializer_list<Argument> arguments) {
    std::string text;
    size_t next = 0;
    for (size_t open; (open = pattern.find('{')) != pattern.npos;) {
        text += pattern.substr(0, open);
        pattern.remove_prefix(open + 1);
        // The minimum matters when digits run to the end of the pattern, where substr would throw
        // on npos.
        const size_t digits = std::min(pattern.find_first_not_of("0123456789"), pattern.size());
        if (!pattern.substr(digits).starts_with('}')) {
            // Any other brace is plain text, so a style rule such as "{fill:red}" passes through.
            text += '{';
            continue;
        }
        // A numbered place does not advance `next`: "{} {0} {}" with a and b gives "a a b".
        size_t index = digits == 0 ? next++ : 0;
        std::from_chars(pattern.data(), pattern.data() + digits, index);
        if (index >= arguments.size()) throw Error("too few arguments for the pattern at: " + text);
        // Goes to the result, not back into the pattern, so braces inside an argument are not
        // filled.
        text += arguments.begin()[index].text;
        pattern.remove_prefix(digits + 1);
    }
    return text += pattern;
}

std::string Escape(std::string_view text) {
    // The ampersand must come first, or the "&lt;" made from "<" would become "&amp;lt;".
    return ReplaceAll(ReplaceAll(ReplaceAll(std::string(text), "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

bool IsColour(std::string_view text) {
    return text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

std::string Mix(std::string_view from, std::string_view to, double share) {
    std::string colour = "#";
    for (int i = 0; i < 3; ++i) {
        // Halfway from "#000000" to "#ffffff" is 127.5, rounded to 128, or "80". The clamp keeps
        // the value within two digits.
        const long value = std::lround(std::lerp(Channel(from, i), Channel(to, i), std::clamp(share, 0.0, 1.0)));
        colour += kHexDigits[value / 16];
        colour += kHexDigits[value % 16];
    }
    return colour;
}

std::string Shade(std::string_view colour, double amount) {
    return Mix(colour, amount >= 0 ? "#fffbe8" : "#1c0c14", std::abs(amount));
}

std::string VerticalGradient(std::string_view id, const std::vector<Stop>& stops) {
    // SVG gradients run from left to right by default; x2 and y2 turn this one downwards.
    return Format("<linearGradient id='{}' x2='0' y2='1'>{}</linearGradient>", id, Stops(stops));
}

std::string RadialGradient(std::string_view id, const std::vector<Stop>& stops) {
    return Format("<radialGradient id='{}'>{}</radialGradient>", id, Stops(stops));
}

std::string Placed(std::string_view body, double x, double y, double scale, double degrees) {
    // SVG applies the list from right to left. With scale 2, 90 degrees and a target of (5, 5),
    // the point (10, 0) goes to (20, 0), (0, 20) and then (5, 25).
    return Format("<g transform='translate({} {}) rotate({}) scale({})'>{}</g>", x, y, degrees, scale, body);
}

std::string Inside(std::string_view document) {
    const size_t start = document.find('>', document.find("<svg"));
    const size_t end = document.rfind("</svg>");
    // A text without an <svg> pair, such as bare elements, comes back unchanged.
    if (start == document.npos || end == document.npos || end < start) return std::string(document);
    return std::string(document.substr(start + 1, end - start - 1));
}

}  // namespace pack::svg
