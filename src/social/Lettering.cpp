/*
 * Fits text of any length to a width, either shrunk by a fitted label or broken into lines.
 * DrawWrapped takes one line at a time from FirstLine, which measures with CutToWidth and then
 * goes back to a space where it can.
 */
#include "social/Lettering.h"

#include "toolkit/Paint.h"

namespace {

constexpr std::string_view kBreaks = "\r\n";

// The longest start of the text that is no wider; at least one character.
std::string_view CutToWidth(std::string_view text, int size, int width) {
    size_t length = 0;
    while (length < text.size()) {
        const std::string_view glyph = text.substr(length, Utf8CharLength(text.substr(length)));
        width -= LabelWidth(glyph, size);
        // The first character is taken even if too wide; otherwise DrawWrapped would get an empty
        // line and never advance.
        if (width < 0 && length > 0) break;
        length += glyph.size();
    }
    return text.substr(0, length);
}

}  // namespace

void DrawFitted(std::string_view text, int size, Point at, int width, Rgb color, int align) {
    DrawFittedLabel(text.substr(0, text.find_first_of(kBreaks)), size, width, {at.x, at.y + size * 3 / 5 + 2}, align,
                    color);
}

std::string_view FirstLine(std::string_view text, int size, int width) {
    text = text.substr(0, text.find_first_of(kBreaks));
    const std::string_view fitting = CutToWidth(text, size, width);
    if (fitting.size() == text.size()) return text;
    // The search includes the character just past the cut, so a word that ends exactly there is
    // kept whole.
    const size_t blank = text.rfind(' ', fitting.size());
    return blank != text.npos && blank > 0 ? text.substr(0, blank) : fitting;
}

void DrawWrapped(std::string_view text, int size, const Rect& area, Rgb color) {
    const int pitch = size + 4;
    // Size 16 gives a pitch of 20, so an area 160 high holds eight lines; the rest is not drawn.
    for (int y = pitch; y <= area.height && !text.empty(); y += pitch) {
        const std::string_view line = FirstLine(text, size, area.width);
        DrawLabel(line, size, {area.x, area.y + y + 2}, ALIGN_LEFT, color);
        // Blanks and breaks after a line are dropped together, so empty lines between paragraphs
        // vanish. If nothing else follows, the minimum turns npos into the whole length.
        text.remove_prefix(std::min(text.find_first_not_of(" \r\n", line.size()), text.size()));
    }
}
