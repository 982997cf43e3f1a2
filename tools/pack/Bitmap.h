#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Premultiplied ARGB pixels, row by row.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}
    static Bitmap FromPng(const std::string& path);

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool operator==(const Bitmap&) const = default;

    // Draws a whole SVG document fitted to the bitmap, or bare elements in pixel units.
    void DrawSvg(const std::string& svg);
    // Draws another bitmap over this one.
    void Draw(const Bitmap& other, double x, double y, double scale = 1);
    Rect InkBounds() const;
    Bitmap Cut(Rect area) const;
    std::string ToPng() const;
};

}  // namespace pack
