#pragma once

#include "support/GameFixture.h"
#include "toolkit/Graphics.h"

inline constexpr Pixel kRed{200, 0, 0, 255};
inline constexpr Pixel kGreen{0, 120, 0, 255};
inline constexpr Pixel kBlue{30, 60, 90, 255};
inline constexpr Pixel kPureBlack{0, 0, 0, 255};

// A sheet whose frame table is written out byte by byte. Its 64 by 32 picture is red at the top left and green at the
// top right of frame 0, blue in that frame's lower half, and pure black from x 44 on.
class SheetTest : public GameTest {
public:
    static constexpr int kSlot = SPR_RAID_T;
    enum TestFrame { kTile, kBlackSquare, kOverhang, kFrames };

    SheetTest() {
        Image picture(64, 32, kPureBlack);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 44; ++x) picture.At(x, y) = y >= 15 ? kBlue : x < 20 ? kRed : kGreen;
        }
        PutPicture("test.png", picture);
        // clang-format off
        files.Put("test.ani", platform::Bytes{
            0, 3,
            0x00,  0,  0,  0, 0,  0, 40,  0, 30,  0, 10,  0, 20,     // 40 by 30, hot spot (10, 20)
            0x11,  0, 48,  0, 0,  0, 10,  0, 10,  0,  0,  0,  0,     // both groups follow
                   0, 1,  0xFF, 0xFE,  0, 3,  0, 4,    0, 5,  0, 6,  0, 7,  1, 8,
            0x10,  0, 54,  0, 0,  0, 20,  0, 10,  0xFF, 0xF6, 0, 0,  // ten points past the right edge
                   0, 9,  0, 9,  0, 9,  0, 9,
        });
        // clang-format on
        EXPECT_EQ(g_Grp->LoadSprite(kSlot, "test"), 1);
    }
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << "x" << rect.height << " at " << rect.x << "," << rect.y;
}
