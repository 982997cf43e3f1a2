/*
 * Draws through the game's graphics and font code and checks the pixels that come back, along with
 * some state and recorded text. Most drawing tests pass a function to Render and measure the
 * result with Ink or single pixels. The test sheet's tile has differently coloured corners, so a
 * colour shows which way round it was drawn. Several tests look at state that outlasts a call,
 * such as a rotation, a colour or a number option, so the order of their draws matters.
 */
#include "core/SavedFile.h"
#include "frames/number.h"
#include "frames/share.h"
#include "support/Allocations.h"
#include "toolkit/BackBuffer.h"
#include "toolkit/Paint.h"
#include "toolkit/TestSheet.h"

namespace {

using Drawing = SheetTest;

// The smallest rectangle around every pixel that is not black.
Rect Ink(const Image& picture) {
    // The bounds start inside out, so the first inked pixel sets them all. Right and bottom lie
    // one past the ink: a lone pixel at (3, 5) gives 3 to 4 and 5 to 6. If right is still 0 at the
    // end, there was no ink.
    int left = picture.width, right = 0, top = picture.height, bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        const Pixel* row = &picture.At(0, y);
        for (int x = 0; x < picture.width; ++x) {
            if (row[x][0] + row[x][1] + row[x][2] == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1), top = std::min(top, y), bottom = y + 1;
        }
    }
    return right == 0 ? Rect{} : Rect::Between(left, right, top, bottom);
}

// Blending rounds, so each channel may be off by 2. Alpha is not compared.
MATCHER_P3(IsColor, r, g, b, "") { return abs(arg[0] - r) <= 2 && abs(arg[1] - g) <= 2 && abs(arg[2] - b) <= 2; }

TEST_F(Drawing, AFrameTableLoadsWithItsGroupsAndIsCutToThePicture) {
    const FrameRecord& square = g_Grp->slots[kSlot].frames[kBlackSquare];
    EXPECT_THAT((std::array{square.px, square.py, square.b4}), testing::ElementsAre(1, -2, 264));
    EXPECT_EQ(g_Grp->GetSpriteCenterX(kSlot, kOverhang), -10);
    EXPECT_EQ(g_Grp->GetSpriteSizeX(kSlot, kOverhang), 10);
    // Loading the same sheet by two names keeps the frame's full width of 20, where the first load
    // had cut it to the 10 that lie on the picture.
    g_Grp->LoadSprite(kSlot, "test", "test");
    EXPECT_EQ(g_Grp->GetSpriteSizeX(kSlot, kOverhang), 20) << "the two-name form does not cut";
    EXPECT_EQ(g_Grp->GetSpriteSizeX(kSlot, kFrames) + g_Grp->GetSpriteSizeX(144, 0), 0);

    // A failed load returns 0 and also empties the slot, so the frames loaded before are gone. The
    // name ends in _k, but the file looked for ends in _e.
    EXPECT_EQ(g_Grp->LoadSprite(kSlot, "absent_k"), 0);
    EXPECT_EQ(g_Grp->GetTotalAni(kSlot), 0);
    EXPECT_THAT(files.missing, testing::Contains("absent_e.ani"));
}

TEST_F(Drawing, EachBlitPlacesItsFrame) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        Rect ink;
        Pixel topLeft;
    };
    // The rotation is set anew for each blit because a blit that draws uses it up.
    const auto turned = [](int angle, int flip) {
        g_Grp->rotation = angle;
        g_Grp->SpriteBlt(kSlot, kTile, 100, 100, flip);
    };
    // The tile is 40 by 30 with its hot spot at (10, 20), so at (100, 100) it starts at (90, 80).
    // Mirroring puts the hot spot 30 from the left, hence 70, while turning it upside down leaves
    // the box in place. Scaling by 2 grows the box about its own centre, (110, 95), to start at
    // (70, 65). A cut is limited to the frame: from 20 across, only 20 of the 99 columns asked for
    // remain. The plain blit after the cuts shows that they leave the frame whole.
    const Case cases[] = {
        {"hot spot", [&] { turned(0, FLIP_NONE); }, {90, 80, 40, 30}, kRed},
        {"mirrored", [&] { turned(0, FLIP_H); }, {70, 80, 40, 30}, kGreen},
        {"upside down", [&] { turned(0, FLIP_V); }, {90, 80, 40, 30}, kBlue},
        {"clockwise", [&] { turned(90, FLIP_NONE); }, {90, 89, 30, 40}, kBlue},
        {"mirrored turns back", [&] { turned(90, FLIP_H); }, {80, 89, 30, 40}, kRed},
        {"centred", [] { g_Grp->SpriteBltCenter(kSlot, kTile, 100, 100); }, {80, 85, 40, 30}, kRed},
        {"scaled", [] { g_Grp->SpriteBlt3(kSlot, kTile, 100, 100, 2, 2); }, {70, 65, 80, 60}, kRed},
        {"scaled about the pivot",
         [] { g_Grp->SpriteBlt3(kSlot, kTile, 100, 100, 2, 2, 255, 0, 0, 0); },
         {72, 63, 80, 60},
         kRed},
        {"cut", [] { g_Grp->SpriteBlt4(kSlot, kTile, 100, 100, 20, 0, 10, 15); }, {90, 80, 10, 15}, kGreen},
        {"cut past the frame",
         [] { g_Grp->SpriteBlt4(kSlot, kTile, 100, 100, 20, 0, 99, 99); },
         {90, 80, 20, 30},
         kGreen},
        {"whole again", [&] { turned(0, FLIP_NONE); }, {90, 80, 40, 30}, kRed},
        {"anchored picture",
         [] { g_Grp->DrawImage(g_Grp->LoadImage("test"), 100, 100, 0, ANCHOR_BOTTOM_RIGHT); },
         {36, 68, 44, 32},
         kRed},
    };
    for (const Case& each : cases) {
        const Image picture = Render(each.draw);
        EXPECT_EQ(Ink(picture), each.ink) << each.name;
        // Looks 4 pixels inside the corner, clear of smoothed edges.
        EXPECT_EQ(picture.At(each.ink.x + 4, each.ink.y + 4), each.topLeft) << each.name;
    }
}

TEST_F(Drawing, ARotationWaitsForABlitThatDraws) {
    g_Grp->rotation = 30;
    // Neither this blit nor the whole picture after it uses up the rotation; the centred tile then
    // does, and resets it to 0.
    g_Grp->SpriteBlt(kSlot, kFrames, 0, 0);
    g_Grp->DrawImage3(g_Grp->LoadImage("test"), 0, 0, 1, 1);
    EXPECT_EQ(g_Grp->rotation, 30);
    g_Grp->SpriteBltCenter(kSlot, kTile, 0, 0);
    EXPECT_EQ(g_Grp->rotation, 0);
}

TEST_F(Drawing, EachColourMode) {
    // The blue texel (30, 60, 90) over a ground of (100, 100, 100), beside a black one.
    const auto draw = [this](int alpha, int flags, int value, int x = 100) {
        return Render([&] {
                   FillArea(kWholeScreen, {100, 100, 100});
                   g_Grp->SpriteBlt2(kSlot, kTile, 100, 100, alpha, flags, value);
                   g_Grp->SpriteBlt2(kSlot, kBlackSquare, 200, 100, alpha, flags, value);
               })
            .At(x, 105);
    };
    // Half of each colour: (30 + 100) / 2 is 65, and likewise 80 and 95.
    EXPECT_THAT(draw(128, CF_NONE, 0), IsColor(65, 80, 95));
    // Grey is the mean of the channels, (30 + 60 + 90) / 3. The opacity of 100 has no effect, or
    // the ground would lift the result to about 84.
    EXPECT_THAT(draw(100, CF_GREY, 0), IsColor(60, 60, 60));
    EXPECT_THAT(draw(255, CF_NEGATIVE, 0), IsColor(225, 195, 165));
    EXPECT_THAT(draw(255, CF_BRIGHTEN, 100), IsColor(130, 160, 190));
    // Each channel loses 50 and stops at 0, so red goes from 30 to 0.
    EXPECT_THAT(draw(255, CF_DARKEN, -50), IsColor(0, 10, 40));
    // The tint comes before the blend: red becomes 130, and half of it over 100 gives 115.
    EXPECT_THAT(draw(128, CF_RED, 100), IsColor(115, 80, 95));
    EXPECT_THAT(draw(10, CF_RED, 0), IsColor(30, 60, 90)) << "no tint, and so no alpha either";
    EXPECT_THAT(draw(255, CF_SOLID | CF_RED, 255), IsColor(255, 0, 0));
    EXPECT_THAT(draw(255, CF_ADDITIVE, 0), IsColor(130, 160, 190));
    EXPECT_THAT(draw(255, CF_NONE, 0), IsColor(30, 60, 90)) << "nothing stays behind";
    // Read at x 205, inside the black square. It is neither brightened nor blended with the
    // ground.
    EXPECT_THAT(draw(128, CF_BRIGHTEN, 100, 205), IsColor(0, 0, 0)) << "black escapes";

    const auto picture = g_Grp->LoadImage("test");
    const Image greyed =
        Render([&] { g_Grp->DrawImage2(picture, 0, 0, 255, CF_SOLID | CF_RED, 255, 0, ANCHOR_TOP_LEFT); });
    // The flags that paint a frame solid red turn a whole picture grey instead.
    EXPECT_THAT(greyed.At(5, 25), IsColor(60, 60, 60));
}

TEST_F(Drawing, AColourAnOpacityAndTheShaderStayOnTheFrame) {
    const auto plainAfter = [this](const std::function<void()>& before) {
        return Render([&] {
                   before();
                   g_Grp->SpriteBlt(kSlot, kTile, 100, 100);
               })
            .At(100, 105);
    };
    // The first blit lies off the screen to the left, so all that can be seen of it is what it
    // leaves on the frame. Here that is the missing green.
    EXPECT_THAT(plainAfter([] { g_Grp->SpriteBlt(kSlot, kTile, -99, 0, 255, 0, 255); }), IsColor(30, 0, 90));
    EXPECT_THAT(plainAfter([] { g_Grp->SpriteBltR(kSlot, kTile, -99, 0, 9, 255, 0, 0); }), IsColor(30, 60, 90));
    // An opacity of 85 is a third of 255, and over black it leaves a third of (30, 60, 90).
    EXPECT_THAT(plainAfter([] { g_Grp->SpriteBlt3(kSlot, kTile, -99, 0, 1, 1, 85, 0, 0, 0); }), IsColor(10, 20, 30));
    EXPECT_THAT(plainAfter([] { g_Grp->SpriteBlt3(kSlot, kTile, -99, 0, 1, 1, 85, CF_GREY, 0, 0); }),
                IsColor(30, 60, 90))
        << "under the colour shader the opacity no longer counts";
}

// Screens draw every picture anew in every frame.
TEST_F(Drawing, ABlitAllocatesNothing) {
    const auto picture = g_Grp->LoadImage("test");
    const auto blits = [&] {
        g_Grp->rotation = 30;
        g_Grp->SpriteBlt(kSlot, kTile, 100, 100, FLIP_H);
        g_Grp->SpriteBltAdd(kSlot, kTile, 100, 100);
        g_Grp->SpriteBlt(kSlot, kTile, 100, 100, 90, 255, 253);
        g_Grp->SpriteBlt2(kSlot, kTile, 100, 100, 128, CF_GREY, 0, FLIP_V);
        g_Grp->SpriteBlt3(kSlot, kTile, 100, 100, 2, 2, 255, CF_BRIGHTEN | CF_ADDITIVE, 50, FLIP_H);
        g_Grp->SpriteBlt4(kSlot, kTile, 100, 100, 5, 5, 10, 10, 255, CF_SOLID | CF_RED, 255);
        g_Grp->DrawImage2(picture, 0, 0, 255, CF_SOLID, 0);
        g_Grp->DrawImage3(picture, 0, 0, 2, 2, 100, CF_NEGATIVE, 0);
    };
    // Stays at -1 if the drawing function never runs, which then fails the check as well.
    int64_t allocated = -1;
    Render([&] {
        blits();  // the first colour draw names each uniform once
        const int64_t before = AllocationCount();
        for (int i = 0; i < 100; ++i) blits();
        allocated = AllocationCount() - before;
    });
    EXPECT_EQ(allocated, 0);
}

TEST_F(Drawing, TheClipFollowsTheWindowsSize) {
    const auto draw = [] {
        const ClipScope clip({100, 200, 300, 50});
        FillArea(kWholeScreen, kWhite);
    };
    EXPECT_EQ(Ink(Render(draw)), (Rect{100, 200, 300, 50}));
    // Each axis scales by itself: x and width are halved, while y and height grow by 1.5, so 200
    // becomes 300 and 50 becomes 75.
    EXPECT_EQ(Ink(Render(draw, {569, 960})), (Rect{50, 300, 150, 75}));
    // With the scope gone, a fill reaches the whole screen again.
    EXPECT_EQ(Ink(Render([] { FillArea(kWholeScreen, kWhite); })), kWholeScreen);
}

TEST_F(Drawing, TheBackBufferZoomsAboutItsCentre) {
    const Image picture = Render([] {
        g_ImgBuffer->StartDraw();
        g_Grp->SpriteBlt(kSlot, kTile, 569, 320);
        // The buffer's centre, (569, 320), moves to (500, 300). The tile starts 10 left of and 20
        // above that centre, which doubles to 20 and 40, so it lands at (480, 260) with a size of
        // 80 by 60.
        g_ImgBuffer->SetPosition(500, 300);
        g_ImgBuffer->SetScale(2, 2);
        g_ImgBuffer->EndDraw();
    });
    EXPECT_EQ(Ink(picture), (Rect{479, 259, 82, 62})) << "with one pixel of smoothing all round";
    EXPECT_EQ(picture.At(490, 270), kRed);
}

TEST_F(Drawing, OnlyFillRectAlphaPremultiplies) {
    const Image picture = Render([] {
        g_Grp->FillRect(0, 0, 10, 10, 200, 0, 0, 128);
        g_Grp->FillRectAlpha(10, 0, 10, 10, 200, 0, 0, 128);
    });
    // On black, the plain fill keeps its full 200 despite an alpha of 128, while the other is
    // scaled to about 100.
    EXPECT_THAT(picture.At(5, 5), IsColor(200, 0, 0));
    EXPECT_THAT(picture.At(15, 5), IsColor(100, 0, 0));
}

TEST_F(Drawing, ADownloadThatDoesNotDecodeLeavesTheOldPicture) {
    const platform::Bytes png = Image(7, 3, kRed).EncodePng();
    ReplaceSavedFile("a.png", std::string(png.begin(), png.end()));
    g_Grp->LoadImage_DownLoads(IMG_NOTICE_DL, "a.png");
    // Only the first 40 bytes are kept, so the file exists but cannot be decoded. The width of 7
    // below shows that the earlier picture is still there.
    ReplaceSavedFile("a.png", std::string(png.begin(), png.begin() + 40));
    g_Grp->LoadImage_DownLoads(IMG_NOTICE_DL, "a.png");
    ASSERT_TRUE(g_Image[IMG_NOTICE_DL]);
    EXPECT_EQ(g_Image[IMG_NOTICE_DL]->texture->Width(), 7);
}

TEST_F(Drawing, NumbersAlignAndTheirOptionsHoldOnce) {
    const auto span = [](int64_t value, int align) {
        g_Grp->DrawImageNumber(NUM_UI1, value, 500, 100, align);
        return std::pair(g_Grp->GetFrontNumberPos(), g_Grp->GetBackNumberPos());
    };
    // A digit is 12 wide: two of them end at 500 when right-aligned, and a single one spreads 6 to
    // each side when centred.
    EXPECT_EQ(span(88, ALIGN_RIGHT), std::pair(476, 500));
    EXPECT_EQ(span(0, ALIGN_CENTRE), std::pair(494, 506));
    g_Grp->SetFillZeroNumber(3);
    // Filled up to three digits, 7 is drawn as 007 and takes 36.
    EXPECT_EQ(span(7, ALIGN_LEFT), std::pair(500, 536));
    g_Grp->SetComma(0, 0);
    EXPECT_EQ(span(100000, ALIGN_LEFT).second, 572 + g_Grp->GetSpriteSizeX(SPR_NUMBER, number::kFixedDigits + 10));
    // Four digits and nothing more, 48 wide: the comma setting was spent on the number before.
    EXPECT_EQ(span(1000, ALIGN_LEFT).second, 548);
}

TEST_F(Drawing, AFittedPanelFillsItsBoxWithoutSeams) {
    const Image picture = Render([] { DrawPanel(share::kWoodPanel, {500, 300}, {733, 411}); });
    const Rect ink = Ink(picture);
    EXPECT_NEAR(ink.width, 733, 4);
    EXPECT_NEAR(ink.height, 411, 4);
    const auto brightness = [&](int x, int y) { return picture.At(x, y)[0] + picture.At(x, y)[1]; };
    // The panel spans about 133 to 867, so this walks its inside clear of the borders. A seam
    // between two pieces would show as a jump in brightness.
    for (int x = 165; x < 835; ++x) ASSERT_NEAR(brightness(x, 300), brightness(500, 300), 30) << x;
}

using Text = GameTest;

TEST_F(Text, LabelsSitAboveTheirPointAndWrapDownwards) {
    g_Font->SetSize(16);
    const Rect right = Ink(Render([] { g_Font->DrawText("HHHH", 500, 300, ALIGN_RIGHT, 255, 255, 255, 255); }));
    EXPECT_NEAR(right.x + right.width, 499, 2);
    EXPECT_NEAR(right.y + right.height, 294, 3);

    const auto wrapped = [this](const std::string& text) {
        return Ink(Render([&] { g_Font->DrawTextLine(text, 100, 300, ALIGN_LEFT, 255, 255, 255, 2); }));
    };
    EXPECT_EQ(wrapped("HHHHH").y, right.y);
    // With n at 2, five letters fit on one line and the sixth starts another, which adds the font
    // size of 16.
    EXPECT_EQ(wrapped("HHHHH").height, right.height) << "a line holds 2n + 1 letters";
    EXPECT_EQ(wrapped("HHHHHH").height, right.height + 16);
    // Korean letters are wider, so the fourth already wraps.
    EXPECT_EQ(wrapped("가가가가").height, wrapped("가가가").height + 16);
}

TEST_F(Text, MarkupMakesNoGlyphsAndCharactersStayWhole) {
    const auto shown = [this](const char* text) {
        g_Font->CreateTextFiled(text, 480, 255, 255, 255);
        renderer.text.clear();
        g_Font->DrawTextFiled(0, 100, ANCHOR_BOTTOM_LEFT);
        return renderer.text;
    };
    EXPECT_EQ(shown("a<R><S24>b<C9><F7>c"), "abc");
    // An unknown tag is swallowed, but an empty pair of brackets and an unclosed one are shown as
    // text.
    EXPECT_EQ(shown("<xyz><>a<"), "><>a<");
    EXPECT_EQ(g_Font->CreateTextFiled("a<R>b<R>", 1, 0, 0, 0), 2);

    // These take two, four and three bytes in UTF-8, so a stream advancing by bytes would show
    // broken characters in between.
    g_Font->CreateTextFiled("é😀가", 480, 0, 0, 0);
    g_Font->SetStreamText(1);
    Lines frames;
    while (!g_Font->IsTextFiledShown()) {
        // The renderer adds to its text, so it is cleared to leave only what this frame draws. A
        // further character appears with every second draw.
        renderer.text.clear();
        g_Font->DrawTextFiled(0, 100, ANCHOR_BOTTOM_LEFT);
        frames.push_back(renderer.text);
    }
    EXPECT_THAT(frames, testing::ElementsAre("", "é", "é", "é😀", "é😀", "é😀가"));
}

}  // namespace
