/*
 * Works on bounded text: it measures and cuts UTF-8, reads decimal numbers and formats like
 * printf. FixedText::Append cuts through CutUtf8, which finds character borders with
 * Utf8CharLength, so the text that Format returns goes through the same cut. ParseInt narrows the
 * result of ParseInt64.
 */
#include "core/Text.h"

#include <cstdarg>
#include <cstdio>
#include <limits>

#include "core/Globals.h"
#include "core/Numbers.h"

DEFINE_GLOBAL(g_English, 1);

namespace {
bool IsContinuation(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }
}  // namespace

size_t Utf8CharLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<uint8_t>(text[0]);
    size_t length = 1;
    if ((lead & 0xE0) == 0xC0) length = 2;
    if ((lead & 0xF0) == 0xE0) length = 3;
    if ((lead & 0xF8) == 0xF0) length = 4;
    if (length > text.size()) return 1;
    return std::all_of(text.begin() + 1, text.begin() + length, IsContinuation) ? length : 1;
}

std::string_view CutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    for (size_t back = 1; back <= 3 && back <= maxBytes; ++back) {
        // A character that starts `back` bytes before the limit and is longer than that would be
        // split, so the cut moves to its start: the five bytes of "ab€" cut to 4 give "ab", found
        // at back = 2.
        if (Utf8CharLength(text.substr(maxBytes - back)) > back) return text.substr(0, maxBytes - back);
    }
    return text.substr(0, maxBytes);
}

int64_t ParseInt64(std::string_view text) {
    using Limits = std::numeric_limits<int64_t>;
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    int64_t value = 0;
    for (const char character : text) {
        if (character < '0' || character > '9') break;
        const int digit = character - '0';
        // Tested before the multiplication, which could overflow: after 922337203685477580 a 7
        // still fits, an 8 returns the limit.
        if (value > (Limits::max() - digit) / 10) return negative ? Limits::min() : Limits::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

int32_t ParseInt(std::string_view text) { return Saturate(ParseInt64(text)); }

FixedText<1024> Format(const char* format, ...) {
    std::array<char, 1024 + 4> buffer;  // room for the character that the field's limit falls into
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    return written < 0 ? "" : buffer.data();
}
