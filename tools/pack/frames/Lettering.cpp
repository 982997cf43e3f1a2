// The recipes that write: text and digits.
#include <algorithm>
#include <cmath>

#include "pack/frames/Recipe.h"

namespace pack {
namespace {

// The step from one line's middle to the next: 30.72 at size 24.
constexpr double kLinePitch = 1.28;  // of the size
// FittedText stops shrinking here, even if the text still overflows its box.
constexpr double kSmallestSize = 9;
// The order is part of the format, as a digits frame picks its glyph by position: 10 is the comma,
// 14 the slash.
constexpr std::string_view kDigitGlyphs = "0123456789,:+-/";

const std::pair<std::string_view, svg::TextStyle> kStyles[] = {
    {"caption", {.size = 22, .outlineWidth = 2.6, .drop = 1}},
    {"title", {.size = 30, .fill = "#fffbe0", .fillBelow = "#ffd45a", .outlineWidth = 3.4, .drop = 2}},
    {"banner", {.size = 56, .fill = "#fff6b8", .fillBelow = "#ffa024", .outlineWidth = 6, .drop = 4}},
    {"label", {.size = 18, .fill = "#ffe6b4", .outlineWidth = 2.2}},
    {"message", {.size = 24, .fill = "#fffaf0", .outlineWidth = 2.8}},
    {"body", {.size = 20, .fill = "#4a2a16", .outlineWidth = 0}},
    {"note", {.size = 16, .fill = "#f6e3c0", .outlineWidth = 0, .heavy = false}},
};

// Null for an unknown name, which ReadTextStyle also uses to tell style words from others. The
// pointer leads into the constant table, so callers copy before changing anything.
const svg::TextStyle* FindStyle(std::string_view name) {
    const auto found = std::ranges::find_if(kStyles, [&](const auto& style) { return style.first == name; });
    return found == std::end(kStyles) ? nullptr : &found->second;
}

// Going from 30 to 15 multiplies the outline by 0.5^0.8, about 0.57, so 3.4 becomes 1.95 and not
// 1.7. Many small steps end at the same widths as one large step. The ratio has to be taken before
// the size is overwritten.
void Resize(svg::TextStyle& style, double size) {
    const double ratio = std::pow(size / style.size, 0.8);  // small letters need a stouter outline than large ones
    style.outlineWidth *= ratio;
    style.drop *= ratio;
    style.size = size;
}

// Fills each line with as many words as fit. A paragraph that fits is kept as written, inner
// spaces included; a word wider than the width stays whole on its own line, and FittedText answers
// that by shrinking.
std::vector<std::string> Wrap(const std::string& text, double width, const svg::TextStyle& style) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : Split(text, '\n')) {
        if (svg::TextWidth(paragraph, style) <= width) {
            lines.push_back(paragraph);
            continue;
        }
        // Opens a fresh line, or the first word would join the end of the paragraph before.
        lines.emplace_back();
        for (const std::string& word : Words(paragraph)) {
            // Fetched anew for each word, since push_back below may move the lines.
            std::string& line = lines.back();
            if (line.empty()) {
                line = word;
            } else if (svg::TextWidth(line + " " + word, style) <= width) {
                line += " " + word;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

// The first line takes its size and each further one a pitch; the outline adds to both sides and
// the drop to the bottom. Two lines of caption are 22 * 2.28 + 5.2 + 1 = 56.36 high. Needs at
// least one line, because of the size() - 1.
Point Extent(const std::vector<std::string>& lines, const svg::TextStyle& style) {
    double width = 0;
    for (const std::string& line : lines) width = std::max(width, svg::TextWidth(line, style));
    const double height = style.size * (1 + kLinePitch * static_cast<double>(lines.size() - 1));
    return {width + 2 * style.outlineWidth, height + 2 * style.outlineWidth + style.drop};
}

std::string DrawText(Layer& layer) {
    const double height = layer.Flag("top") ? 0 : layer.Flag("bottom") ? 1 : 0.5;
    const std::string colour = layer.Colour("");
    svg::TextStyle style = ReadTextStyle(layer, "caption");
    // Applied after the style is read, so a bare colour word outranks colour= and fade= and leaves
    // a flat fill.
    if (!colour.empty()) std::tie(style.fill, style.fillBelow) = std::pair(colour, "");
    return FittedText(layer.Wording(), layer.box, style, height);
}

struct Digit {
    std::string glyph;
    svg::TextStyle style;
};

// Shared by DrawDigit and NaturalSize, so that measuring and drawing agree on the glyph and its
// style.
Digit ReadDigit(Layer& layer) {
    const std::string colour = layer.Colour("white");
    // Step 2 with first=10 gives index 12, the plus sign. Past the last glyph the count wraps
    // round, so index 15 is "0" again.
    const auto index = static_cast<size_t>(layer.step + std::abs(layer.Number("first=", 0)));
    Digit digit{std::string(1, kDigitGlyphs[index % kDigitGlyphs.size()]), ReadTextStyle(layer, "caption")};
    // White stays flat; any other colour runs from a lighter tint at the top to itself. Both lines
    // replace whatever fill the style brought.
    digit.style.fill = svg::Shade(colour, colour == "#ffffff" ? 0 : 0.55);
    digit.style.fillBelow = colour;
    digit.style.outlineWidth *= 0.8;
    digit.style.swell = digit.style.size * 0.035;
    return digit;
}

// Squeezed to the frame's width, which is also the pen's advance.
std::string DrawDigit(Layer& layer) {
    const auto [glyph, style] = ReadDigit(layer);
    const double sideBearings = style.size * 0.08;
    // Only ever narrows. At size 20 an extent of 21.6 counts as 20, so a frame 18 wide gives a
    // squeeze of 0.9.
    const double squeeze = std::min(1.0, layer.box.w / (Extent({glyph}, style).x - sideBearings));
    // Lifted by half the drop, so that letter and shadow together sit in the middle.
    return svg::Format("<g transform='translate({} {}) scale({} 1)'>{}</g>", layer.box.MidX(),
                       layer.box.MidY() - style.drop / 2, squeeze, svg::Text(glyph, 0, 0, style));
}

const Recipe kRecipes[] = {{"text", DrawText}, {"digits", DrawDigit}};

}  // namespace

// The order sets what wins: a style word replaces the whole style, so it must come before the size
// and colours that adjust it. Of several style words the last one counts. `name` has to be in
// kStyles, as it is dereferenced unchecked.
svg::TextStyle ReadTextStyle(Layer& layer, std::string_view name, double size) {
    svg::TextStyle style = *FindStyle(name);
    while (const auto word = layer.Word([](std::string_view w) { return FindStyle(w) != nullptr; })) {
        style = *FindStyle(*word);
    }
    // size= comes first, then the caller's size, then the style's own, which a size of 0 asks for.
    Resize(style, layer.Number("size=", size > 0 ? size : style.size));
    if (const std::string colour = layer.Colour("colour=", ""); !colour.empty()) {
        style.fill = colour;
        style.fillBelow.clear();
    }
    style.fillBelow = layer.Colour("fade=", style.fillBelow);
    // Read ahead of the outline= below, which expects a colour.
    if (layer.Flag("outline=none")) style.outlineWidth = style.drop = 0;
    style.outline = layer.Colour("outline=", style.outline);
    if (layer.Flag("left")) style.align = svg::Align::kLeft;
    if (layer.Flag("right")) style.align = svg::Align::kRight;
    return style;
}

// Works in three stages: shrink until the wrapped text fits, even out centred lines, then place
// them. The style is a copy, so the caller's keeps its size.
std::string FittedText(const std::string& text, const Box& box, svg::TextStyle style, double height) {
    if (text.empty()) return {};
    std::vector<std::string> lines;
    // Wraps again at every size, since smaller letters may need fewer lines. The 0.01 keeps
    // rounding from costing a step.
    for (;; Resize(style, style.size - 0.5)) {
        lines = Wrap(text, box.w - 2 * style.outlineWidth, style);
        const Point extent = Extent(lines, style);
        if ((extent.x <= box.w + 0.01 && extent.y <= box.h + 0.01) || style.size <= kSmallestSize) break;
    }
    // Centred lines are evened out, so that none is left with a single word.
    if (style.align == svg::Align::kCentre && lines.size() > Split(text, '\n').size()) {
        for (double width = box.w * 0.95; width > box.w / 2; width *= 0.95) {
            std::vector<std::string> narrower = Wrap(text, width - 2 * style.outlineWidth, style);
            if (narrower.size() > lines.size()) break;
            lines = std::move(narrower);
        }
    }
    const double x = style.align == svg::Align::kLeft    ? box.x + style.outlineWidth
                     : style.align == svg::Align::kRight ? box.x + box.w - style.outlineWidth
                                                         : box.MidX();
    // The middle of the first line. `height` shares out the spare room: a text 40 high in a box of
    // 60 starts 10 down at 0.5 and 20 down at 1.
    double y = box.y + (box.h - Extent(lines, style).y) * height + style.outlineWidth + style.size / 2;
    std::string art;
    for (const std::string& line : lines) {
        art += svg::Text(line, x, y, style);
        y += style.size * kLinePitch;
    }
    return art;
}

// Gives an empty string when the layer has no wording, so surfaces can append it unasked.
std::string Caption(Layer& layer, const Box& box, std::string_view style, double size) {
    return FittedText(layer.Wording(), box, ReadTextStyle(layer, style, size));
}

// Takes the layer by value, because reading uses up its arguments and the recipe still needs them
// for drawing.
Point NaturalSize(Layer layer, std::string_view recipe) {
    if (recipe == "digits") {
        const auto [glyph, style] = ReadDigit(layer);
        const Point extent = Extent({glyph}, style);
        // Takes off 0.14 of the size where DrawDigit allows for 0.08, so a digit in its natural
        // frame is drawn slightly squeezed. The height is rounded up to an even number.
        return {std::round(extent.x - style.size * 0.14), 2 * std::ceil(extent.y / 2)};
    }
    if (recipe != "text") layer.place.Fail("only text and digits have a size of their own");
    const svg::TextStyle style = ReadTextStyle(layer, "caption");
    // Splits at written breaks only, as there is no width yet to wrap to.
    const Point extent = Extent(Split(layer.Wording(), '\n'), style);
    // One line of caption is 28.2 high, and 2 * ceil(14.1 + 1.76) makes 32. The frame is at least
    // as large as the extent, so FittedText neither wraps nor shrinks in it.
    return {2 * std::ceil(extent.x / 2), 2 * std::ceil(extent.y / 2 + style.size * 0.08)};
}

}  // namespace pack
