/*
 * Draws numbers from sheet frames, using styles registered with CreateNumber. Each DrawImageNumber
 * variant passes LayOutNumber a callback that blits one glyph; the layout spells the value,
 * measures it, aligns it and calls back glyph by glyph. The comma and zero fill are one-shot
 * settings: they must be set before the number they are for, and are cleared once it is drawn.
 */
#include <algorithm>
#include <charconv>

#include "core/Numbers.h"
#include "toolkit/Graphics.h"

namespace {

// Glyphs 0 to 9 are the digits and 10 is the comma, each added to the style's first frame, so the
// comma's frame directly follows the nine.
constexpr int kCommaGlyph = 10;
// As a style's advance, this makes each glyph as wide as its own frame.
constexpr int kOwnWidth = -1;
constexpr int kCompressedAlign = 1000;  // an alignment above it stands for itself less this
// 74 digits take 24 commas, 98 of the 100 places in the list.
constexpr int kMaxDigits = 74;          // with their commas they fill the glyph list

enum VerticalMode { kCentredOnY = 0, kTopOnY = 1, kBottomOnY = 2 };

struct Glyphs {
    std::array<uint8_t, 100> list{};
    int count = 0;

    auto begin() const { return list.begin(); }
    auto end() const { return list.begin() + count; }
};

// No style has a minus sign: a negative value draws as 0.
Glyphs Spell(int64_t value, int zeroFill, bool commas) {
    // The largest int64_t has 19 digits, so the conversion always fits.
    std::array<char, 20> text{};
    const auto length = static_cast<int>(
        std::to_chars(text.data(), text.data() + text.size(), std::max<int64_t>(value, 0)).ptr - text.data());

    Glyphs glyphs;
    // `left` counts the digits still to write, this one included. 1234 with a zero fill of 6 and
    // commas gives 001,234: places 6 and 5 lie beyond the length and become zeros, and the comma
    // follows place 4. A fill shorter than the number changes nothing.
    for (int left = std::clamp(zeroFill, length, kMaxDigits); left > 0; --left) {
        glyphs.list[glyphs.count++] = left > length ? 0 : text[length - left] - '0';
        if (commas && left > 1 && left % 3 == 1) glyphs.list[glyphs.count++] = kCommaGlyph;
    }
    return glyphs;
}

// From the pen to the point that the glyph's hot spot is drawn on.
Point2D HotSpotOffset(const NumberStyle& style, const FrameRecord* glyph) {
    // A missing frame gets no offset, and the layout carries on.
    if (glyph == nullptr) return {};
    const float hx = glyph->cx;
    const float hy = glyph->cy;
    switch (style.verticalMode) {
        // Adding the hot spot puts the glyph's left edge on the pen. With a height of 20 and hy of
        // 5, the offset is -5, so the glyph reaches from 10 above y to 10 below it.
        case kCentredOnY: return {hx, hy - glyph->h / 2.0F};
        case kTopOnY: return {hx, hy};
        case kBottomOnY: return {hx, hy - glyph->h};
        // Other modes put the hot spot itself on y, and with a fixed advance on the pen as well.
        default: return {style.advance == kOwnWidth ? hx : 0, 0};
    }
}

}  // namespace

void Graphics::CreateNumber(int style, int sheet, int firstFrame, int advance, int verticalMode, int unitFrame) {
    // An unknown style number is ignored. The values are stored in 16 bits and must fit them.
    if (!HasIndex(numberStyles, style)) return;
    numberStyles[style] = {static_cast<int16_t>(sheet), static_cast<int16_t>(firstFrame), static_cast<int16_t>(advance),
                           static_cast<int16_t>(verticalMode), static_cast<int16_t>(unitFrame)};
}

void Graphics::SetComma(int offsetX, int offsetY) {
    comma = true;
    commaOffset = {offsetX, offsetY};
}

// `scale` stretches the widths by its x, and the comma's offset by both.
template <typename DrawGlyph>
void Graphics::LayOutNumber(int style, int64_t value, Point at, int align, Point2D scale, DrawGlyph drawGlyph) {
    if (!HasIndex(numberStyles, style)) return;
    const NumberStyle& look = numberStyles[style];
    const Glyphs glyphs = Spell(value, zeroFill, comma);
    const auto widthOf = [&](int glyph, bool own) {
        return (own ? GetSpriteSizeX(look.sheet, look.firstFrame + glyph) : look.advance) * scale.x;
    };

    float total = 0;
    for (const int glyph : glyphs) total += widthOf(glyph, look.advance == kOwnWidth || glyph == kCommaGlyph);
    if (align > kCompressedAlign) align -= kCompressedAlign;
    // A total of 45.7 counts as 45, so at x 100 a centred number starts at 78 and a right-aligned
    // one at 55.
    if (align == ALIGN_CENTRE) at.x -= Truncate(total) / 2;
    if (align == ALIGN_RIGHT) at.x -= Truncate(total);

    float pen = 0;
    for (const int glyph : glyphs) {
        const int frame = look.firstFrame + glyph;
        Point2D offset = HotSpotOffset(look, FindFrame(look.sheet, frame));
        if (glyph == kCommaGlyph) offset = {offset.x + scale.x * commaOffset.x, offset.y + scale.y * commaOffset.y};
        drawGlyph(look.sheet, frame, at.x + pen + offset.x, at.y + offset.y);
        pen += widthOf(glyph, look.advance == kOwnWidth);
    }

    // The left and right ends of the number stay readable after the call, until another number is
    // laid out.
    numberFront = at.x;
    numberBack = at.x + Truncate(total);
    comma = false;
    zeroFill = 0;
    commaOffset = {};
}

void Graphics::DrawImageNumber(int style, int64_t value, int x, int y, int align) {
    LayOutNumber(style, value, {x, y}, align, {1, 1},
                 [&](int sheet, int frame, float gx, float gy) { SpriteBlt(sheet, frame, gx, gy); });
}

void Graphics::DrawImageNumber(int style, int64_t value, int x, int y, int align, int alpha) {
    LayOutNumber(style, value, {x, y}, align, {1, 1}, [&](int sheet, int frame, float gx, float gy) {
        SpriteBlt2(sheet, frame, Truncate(gx), Truncate(gy), alpha);
    });
}

void Graphics::DrawImageNumber(int style, int64_t value, int x, int y, int alpha, int colorFlags, int colorValue,
                               float sx, float sy, int align) {
    // The second scale reaches only the comma's offset, so the minus sign turns that offset over
    // and leaves the digits' places alone: at sy 1, an offset of 4 becomes -4.
    LayOutNumber(style, value, {x, y}, align, {sx, -sy}, [&](int sheet, int frame, float gx, float gy) {
        SpriteBlt3(sheet, frame, gx, gy, sx, sy, alpha, colorFlags, colorValue, FLIP_NONE);
    });
}

void Graphics::DrawImageNumberRGB(int style, int64_t value, int x, int y, int align, int r, int g, int b) {
    LayOutNumber(style, value, {x, y}, align, {1, 1},
                 [&](int sheet, int frame, float gx, float gy) { SpriteBlt(sheet, frame, gx, gy, r, g, b); });
}
