#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "core/Text.h"
#include "toolkit/Style.h"

struct TextEntry {
    int32_t id = 0;
    int32_t length = 0;
    FixedText<1024 + 1> text;
};

// The text service: plain labels, one laid-out field with a typewriter reveal, and ten laid-out lists for the pop-ups.
// Laid-out texts know the tags <R> (line break), <S24> (size), <C0> (colour) and <F1> (typeface).
class Font {
public:
    Font();

    void RegistFont(int slot, std::string_view name, int type);
    void SetFont(int slot);
    void SetSize(int newSize) { size = newSize; }
    void RegistColor(int index, int r, int g, int b);
    void Store();
    void Restore() { convertUtf8 = savedConvertUtf8; }
    void SetConvertUTF8(bool /*ignored*/) { convertUtf8 = false; }

    // The label's bottom edge lies 2 points above y. After a CR LF it grows upwards.
    void DrawText(std::string_view text, float x, float y, int align, int r, int g, int b, int alpha);
    void DrawText(int textIndex, float x, float y, int align, int r, int g, int b, int alpha);
    void DrawText(std::string_view, float, float, int, int, int, int, int, int, int) {}
    // Breaks after about `wrapCount` Korean or twice as many English characters, growing downwards.
    void DrawTextLine(std::string_view text, float x, float y, int align, int r, int g, int b, int wrapCount);
    Point2D GetLastTextPos() const { return lastTextPos; }

    // Answers the number of <R> breaks.
    int CreateTextFiled(std::string_view text, int width, int r, int g, int b, int unused = 0);
    void SetStreamText(int speed);
    void DrawTextFiled(int x, int y, int anchor);
    bool IsTextFiledShown() const { return visibleGlyphs >= field.size(); }
    void ShowWholeTextFiled();

    void CreateTextFiledList(int list, std::string_view text, int width, int r, int g, int b, int textSize,
                             int unused = 0);
    void DrawTextFiledList(int list, int x, int y, int anchor);
    void MoveTextFiledList(int from, int to);

    void LoadTextFiled(std::string_view name);
    std::string_view GetString(int index) const;  // counted from 1

private:
    struct Glyph {
        FixedText<5> text;
        Point offset;  // from the first line's start, y downwards
        Rgb color;
        int size = 0;
        int font = 0;
        int anchor = ANCHOR_BOTTOM_LEFT;
    };
    struct Typeface {
        FixedText<80> name;
        int32_t type = 0;
    };

    int LayOut(std::vector<Glyph>& glyphs, size_t limit, std::string_view text, int width, Glyph style) const;
    bool ApplyStyleTag(std::string_view tag, Glyph& style) const;
    void DrawGlyphs(std::vector<Glyph>& glyphs, size_t count, Point at, int anchor) const;

    int32_t size = 16;
    int32_t currentFont = 2;
    bool convertUtf8 = false;
    bool savedConvertUtf8 = false;
    std::array<Typeface, 4> typefaces;
    std::array<Rgb, 2> colors{};
    Point2D lastTextPos;
    std::vector<Glyph> field;
    size_t visibleGlyphs = 0;
    int32_t revealSpeed = 0;  // one more glyph every revealSpeed + 1 frames; 0 shows all
    int32_t revealCounter = 0;
    std::array<std::vector<Glyph>, 10> lists;
    std::vector<TextEntry> textTable;
};

extern std::unique_ptr<Font> g_Font;
