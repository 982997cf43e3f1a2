#pragma once

#include <array>
#include <optional>

#include "platform/Platform.h"

namespace platform::sdl {

using Pixel = std::array<uint8_t, 4>;  // red, green, blue, alpha

// Pixels in memory, row by row from the top left.
struct Image {
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // A whole PNG, the one format of the game's pictures. Pictures come from the server too, and the decoders of other
    // formats are not fit for any bytes: that of SVG leaks on a broken file.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes);
    Bytes EncodePng() const;
    bool SavePng(const std::string& path) const;
    void Premultiply();
    // No pixel lets anything show through.
    bool IsOpaque() const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// The width and height that a PNG's header states; nothing for any other bytes.
std::optional<std::array<int, 2>> PngSize(std::span<const uint8_t> bytes);

}  // namespace platform::sdl
