#pragma once

#include <cstdint>

// Design space: origin at the top left, y growing downwards.
inline constexpr int kScreenWidth = 1138;
inline constexpr int kScreenHeight = 640;

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Point2D {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Point2D&) const = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
};

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    // The area "x from left to right, y from top to bottom", for Contains.
    static constexpr Rect Between(int left, int right, int top, int bottom) {
        return {left, top, right - left, bottom - top};
    }
    // All four edges count as inside.
    constexpr bool Contains(int px, int py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
    constexpr bool ContainsStrictly(int px, int py) const {
        return px > x && px < x + width && py > y && py < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Point kCentre{kScreenWidth / 2, kScreenHeight / 2};
inline constexpr Rect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};
