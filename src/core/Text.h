#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// 1 English, 0 Korean.
extern int32_t g_English;

// The text of the current language.
inline const char* Localized(const char* english, const char* korean) { return g_English != 0 ? english : korean; }

// Bytes in the UTF-8 character that starts the text; a stray or cut-off byte counts as a character of its own.
size_t Utf8CharLength(std::string_view text);

// The longest start of the text that has at most `maxBytes` bytes and ends between two characters.
std::string_view CutUtf8(std::string_view text, size_t maxBytes);

// Decimal conversion as the C library does it (blanks, a sign, digits; none gives 0), stopping at the type's limits.
int32_t ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);

// A text field of `Size` bytes, terminator included. What does not fit is cut between characters.
template <size_t Size>
class FixedText {
public:
    FixedText() = default;
    FixedText(std::string_view text) { Append(text); }
    FixedText(const char* text) { Append(text); }
    template <size_t Other>
    FixedText(const FixedText<Other>& text) {
        Append(text);
    }

    FixedText& Append(std::string_view text) {
        text = CutUtf8(text.substr(0, text.find('\0')), Size - 1 - length);
        std::copy(text.begin(), text.end(), bytes.begin() + length);
        length += text.size();
        bytes[length] = '\0';
        return *this;
    }
    void clear() { *this = FixedText(); }

    bool empty() const { return length == 0; }
    size_t size() const { return length; }
    const char* c_str() const { return bytes.data(); }
    std::string_view view() const { return {bytes.data(), length}; }
    operator std::string_view() const { return view(); }
    bool operator==(std::string_view other) const { return view() == other; }

private:
    std::array<char, Size> bytes{};
    size_t length = 0;
};

// printf into a field of its own: Format("face/%d", code).
[[gnu::format(printf, 1, 2)]] FixedText<1024> Format(const char* format, ...);
