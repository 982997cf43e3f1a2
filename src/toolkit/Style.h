#pragma once

// Small words that every drawing call shares.

enum Flip { FLIP_NONE = 0, FLIP_H = 0x01, FLIP_V = 0x10 };

// The colour modes of the blits. The tint adds the colour value to the channels named.
enum ColorFlag {
    CF_NONE = 0,
    CF_RED = 0x1,
    CF_GREEN = 0x10,
    CF_BLUE = 0x100,
    CF_BRIGHTEN = 0x111,
    CF_GREY = 0x1000,
    CF_DARKEN = 0x10111,  // with a negative value
    CF_NEGATIVE = 0x110111,
    CF_ADDITIVE = 0x1000000,
    CF_SOLID = 0x10000000,
};

// The point of a picture that lands on the position given.
enum Anchor {
    ANCHOR_TOP_LEFT = 0,
    ANCHOR_TOP = 1,
    ANCHOR_TOP_RIGHT = 2,
    ANCHOR_LEFT = 3,
    ANCHOR_CENTRE = 4,
    ANCHOR_RIGHT = 5,
    ANCHOR_BOTTOM_LEFT = 6,
    ANCHOR_BOTTOM = 7,
    ANCHOR_BOTTOM_RIGHT = 8,
};

enum Align { ALIGN_LEFT = 0, ALIGN_CENTRE = 1, ALIGN_RIGHT = 2 };

inline constexpr int kOpaque = 255;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
