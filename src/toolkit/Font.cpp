/*
 * Draws text in two ways. DrawText splits a string at CR LF and renders whole lines at once,
 * keeping only the end position. LayOut instead cuts tagged text into single characters with their
 * own offset, colour, size and typeface slot, which are stored in the field or a list and rendered
 * by DrawGlyphs on each draw call. Colours and sizes are copied during layout, so they must be set
 * before it, while the typeface name is looked up again when drawing. LoadTextFiled fills the
 * table from which DrawText can take a string by number.
 */
#include "toolkit/Font.h"

#include <utility>

#include "core/DataFile.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "toolkit/Placement.h"

DEFINE_GLOBAL(g_Font);

namespace {

constexpr size_t kMaxTextBytes = 1023;
constexpr size_t kMaxFieldGlyphs = 1024;
constexpr size_t kMaxListGlyphs = 400;
constexpr size_t kMaxTagBytes = 19;
constexpr size_t kMaxSizeDigits = 12;
constexpr int kMaxTagSize = 256;

constexpr std::string_view kLineBreak = "\r\n";
constexpr int kLinePitch = 16;
constexpr int kBreakGap = 2;  // between lines that <R> parts
constexpr int kLabelLift = 2;
constexpr int kOffScreenMargin = 50;

int AnchorOfAlign(int align) {
    if (align == ALIGN_RIGHT) return ANCHOR_BOTTOM_RIGHT;
    return align == ALIGN_CENTRE ? ANCHOR_BOTTOM : ANCHOR_BOTTOM_LEFT;
}

bool IsAscii(std::string_view text) {
    // The cast matters where char is signed: a byte such as 0xEA would be negative there and pass
    // as ASCII.
    return std::ranges::all_of(text, [](char byte) { return static_cast<uint8_t>(byte) < 0x80; });
}

int CountBreaks(std::string_view text) {
    int breaks = 0;
    // A break at the very end counts too, so "a\r\n" has one break and makes two lines, the second
    // empty.
    for (size_t at = text.find(kLineBreak); at != std::string_view::npos; at = text.find(kLineBreak, at + 1)) ++breaks;
    return breaks;
}

// What stands between the "<" that starts the text and its ">"; empty when no tag starts here.
std::string_view TagAt(std::string_view text) {
    // "<R>" gives "R" and "<>" gives nothing. Without a ">" the count wraps to a huge number,
    // which substr cuts down to the rest of the text.
    return text.starts_with('<') ? text.substr(1, text.find('>') - 1) : std::string_view{};
}

}  // namespace

Font::Font() {
    typefaces[1].name = "\xB1\xC3\xBC\xAD\xC3\xBC";  // a Korean typeface's name, in EUC-KR
    field.reserve(kMaxFieldGlyphs);
    for (auto& list : lists) list.reserve(kMaxListGlyphs);
}

void Font::RegistFont(int slot, std::string_view name, int type) {
    if (HasIndex(typefaces, slot)) typefaces[slot] = {name, type};
}

void Font::SetFont(int slot) {
    if (HasIndex(typefaces, slot)) currentFont = slot;
}

void Font::RegistColor(int index, int r, int g, int b) {
    if (HasIndex(colors, index)) colors[index] = {r, g, b};
}

void Font::Store() { savedConvertUtf8 = std::exchange(convertUtf8, false); }

void Font::DrawText(std::string_view text, float x, float y, int align, int r, int g, int b, int alpha) {
    const float bottom = y - kLabelLift;
    // Only the bottom line is tested, and a skipped label leaves lastTextPos as it was.
    if (bottom < -kOffScreenMargin || bottom > kScreenHeight + kOffScreenMargin) return;

    // The cut comes before the breaks are counted, so that the loop below finds as many lines as
    // it expects.
    text = CutUtf8(text, kMaxTextBytes);
    platform::Label label{.typeface = typefaces[currentFont].name,
                          .size = size,
                          .color = ToColor({r, g, b}),
                          .opacity = static_cast<uint8_t>(alpha),
                          .anchor = AnchorPoint(AnchorOfAlign(align))};
    float width = 0;
    // Lines are drawn from the top down to the bottom one. With y 100 and two breaks, bottom is 98
    // and the lines stand at 66, 82 and 98.
    for (int linesBelow = CountBreaks(text); linesBelow >= 0; --linesBelow) {
        label.text = text.substr(0, text.find(kLineBreak));
        label.position = ToRenderer(x, bottom - linesBelow * kLinePitch);
        TheRenderer().Draw(label);
        width = std::max(width, TheRenderer().Measure(label).x);
        if (linesBelow > 0) text.remove_prefix(label.text.size() + kLineBreak.size());
    }
    lastTextPos = {x + width, bottom};
}

void Font::DrawText(int textIndex, float x, float y, int align, int r, int g, int b, int alpha) {
    Store();
    DrawText(GetString(textIndex), x, y, align, r, g, b, alpha);
    Restore();
}

void Font::DrawTextLine(std::string_view text, float x, float y, int align, int r, int g, int b, int wrapCount) {
    // The budget is in bytes, and a line breaks after the character that exceeds it. With
    // wrapCount 10, ASCII text has 20 and breaks after 21 characters; text of three-byte
    // characters has 30 and breaks after 11. One non-ASCII character gives the whole text the
    // larger budget.
    const int budget = (IsAscii(text) ? 2 : 3) * wrapCount;
    FixedText<kMaxTextBytes + 1> wrapped;
    int lineBytes = 0;
    while (!text.empty()) {
        const std::string_view glyph = text.substr(0, Utf8CharLength(text));
        if (wrapped.size() + glyph.size() > kMaxTextBytes) break;
        text.remove_prefix(glyph.size());
        wrapped.Append(glyph);
        lineBytes += static_cast<int>(glyph.size());
        if (lineBytes <= budget) continue;
        if (wrapped.size() + kLineBreak.size() <= kMaxTextBytes) wrapped.Append(kLineBreak);
        lineBytes = 0;
    }
    // DrawText grows upwards from y, so y moves down a line per break to hold the first line in
    // place: y 100 with two breaks becomes 132, and the lines stand at 98, 114 and 130.
    DrawText(wrapped, x, y + kLinePitch * CountBreaks(wrapped), align, r, g, b, kOpaque);
}

// Needs a tag that is not empty. The answer tells whether the letter is known, not whether the
// number was usable: "C7" leaves the colour alone but still counts as a tag.
bool Font::ApplyStyleTag(std::string_view tag, Glyph& style) const {
    const int digit = tag.size() > 1 ? tag[1] - '0' : -1;
    switch (tag[0]) {
        case 'S': style.size = std::clamp(ParseInt(tag.substr(1, kMaxSizeDigits)), 0, kMaxTagSize); return true;
        case 'C':
            if (HasIndex(colors, digit)) style.color = colors[digit];
            return true;
        case 'F':
            if (HasIndex(typefaces, digit)) style.font = digit;
            return true;
        default: return false;
    }
}

int Font::LayOut(std::vector<Glyph>& glyphs, size_t limit, std::string_view text, int width, Glyph style) const {
    glyphs.clear();
    text = CutUtf8(text, kMaxTextBytes);
    // The pen is the offset inside the running style, so each glyph pushed below copies its
    // position together with the current colour, size and typeface.
    Point& pen = style.offset;
    int lineHeight = 0;
    int breaks = 0;
    // Moves down by the tallest glyph of the line and resets that height. A line without glyphs
    // adds only the gap.
    const auto newLine = [&](int gap) { pen = {0, pen.y + std::exchange(lineHeight, 0) + gap}; };

    while (!text.empty()) {
        if (const std::string_view tag = CutUtf8(TagAt(text), kMaxTagBytes); !tag.empty()) {
            text.remove_prefix(1 + tag.size());
            if (tag[0] == 'R') {
                newLine(kBreakGap);
                ++breaks;
            }
            // Of an unknown tag the closing ">" is left to become a glyph.
            if ((tag[0] == 'R' || ApplyStyleTag(tag, style)) && text.starts_with('>')) text.remove_prefix(1);
            continue;
        }

        const size_t length = Utf8CharLength(text);
        style.text = text.substr(0, length);
        text.remove_prefix(length);
        // Characters past the limit are not stored, but the walk goes on, so the answer counts the
        // breaks of the whole cut text.
        if (glyphs.size() < limit) glyphs.push_back(style);

        const platform::Vec2 extent = TheRenderer().Measure({style.text, typefaces[style.font].name, style.size});
        pen.x = Truncate(pen.x + extent.x);
        lineHeight = std::max(lineHeight, Truncate(extent.y));
        if (pen.x > width) newLine(0);  // the glyph that crossed the width stays on its line
    }
    return breaks;
}

void Font::DrawGlyphs(std::vector<Glyph>& glyphs, size_t count, Point at, int anchor) const {
    // The count must not exceed the number of glyphs, or the span would run past the end. A valid
    // anchor is written into the glyphs and stays for later calls that pass an invalid one.
    for (Glyph& glyph : std::span(glyphs).first(count)) {
        if (IsAnchor(anchor)) glyph.anchor = anchor;
        TheRenderer().Draw(platform::Label{glyph.text, typefaces[glyph.font].name, glyph.size, ToColor(glyph.color),
                                           kOpaque, AnchorPoint(glyph.anchor),
                                           ToRenderer(at.x + glyph.offset.x, at.y + glyph.offset.y)});
    }
}

int Font::CreateTextFiled(std::string_view text, int width, int r, int g, int b, int /*unused*/) {
    // This resets the reveal to show everything, so a typewriter speed has to be set after the
    // field is created.
    SetStreamText(0);
    return LayOut(field, kMaxFieldGlyphs, text, width, {.color = {r, g, b}, .size = size, .font = currentFont});
}

void Font::SetStreamText(int speed) {
    visibleGlyphs = 0;
    revealCounter = 0;
    revealSpeed = speed;
}

void Font::ShowWholeTextFiled() {
    visibleGlyphs = field.size();
    revealSpeed = 0;
}

void Font::DrawTextFiled(int x, int y, int anchor) {
    // Time is counted in draw calls. At speed 2 the counter passes 0 and 1, and the third call
    // shows the next glyph. Once all are shown, ShowWholeTextFiled below ends the reveal and keeps
    // the count within the field.
    if (revealSpeed > 0 && revealCounter++ >= revealSpeed) {
        revealCounter = 0;
        ++visibleGlyphs;
    }
    if (revealSpeed <= 0 || IsTextFiledShown()) ShowWholeTextFiled();
    DrawGlyphs(field, visibleGlyphs, {x, y}, anchor);
}

void Font::CreateTextFiledList(int list, std::string_view text, int width, int r, int g, int b, int textSize,
                               int /*unused*/) {
    if (!HasIndex(lists, list)) return;
    LayOut(lists[list], kMaxListGlyphs, text, width, {.color = {r, g, b}, .size = textSize, .font = currentFont});
}

void Font::DrawTextFiledList(int list, int x, int y, int anchor) {
    if (HasIndex(lists, list)) DrawGlyphs(lists[list], lists[list].size(), {x, y}, anchor);
}

void Font::MoveTextFiledList(int from, int to) {
    // The lists trade places, so the source ends up with the old glyphs of the target.
    if (HasIndex(lists, from) && HasIndex(lists, to)) lists[to].swap(lists[from]);
}

void Font::LoadTextFiled(std::string_view name) {
    DataFileCtrl file;
    file.Open(name);
    textTable.clear();
    // The remaining bytes are checked too, so a count larger than the file holds ends the loop
    // early.
    for (int left = file.ReadInt(); left > 0 && file.Remaining() > 0; --left) {
        TextEntry& entry = textTable.emplace_back();
        entry.id = file.ReadInt();
        entry.length = file.ReadInt();
        entry.text = file.ReadText(entry.length);
    }
}

std::string_view Font::GetString(int index) const {
    // Widening to 64 bits keeps the subtraction from overflowing at the lowest int. The view
    // points into textTable and is void after the next LoadTextFiled.
    return HasIndex(textTable, int64_t{index} - 1) ? textTable[index - 1].text.view() : std::string_view{};
}
