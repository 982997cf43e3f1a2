/*
 * Draws small scenes with the GL renderer and checks the pixels of a snapshot, along with the
 * counts of draw calls and blits. Pictures are encoded to PNG in memory, put under a name into the
 * watched files and loaded from there as textures. Draws are gathered before they are rasterised,
 * so several tests change or destroy what a draw used before reading a pixel.
 */
#include <gmock/gmock.h>

#include "drive/HeadlessGame.h"

namespace {

using namespace platform;
using sdl::Image;
using sdl::Pixel;

// The renderer and the snapshots share this side, so one design unit is one pixel.
constexpr int kSide = 100;
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

constexpr char kVertexSource[] = R"(
    attribute vec4 a_position;
    uniform mat4 u_mvp;
    void main() { gl_Position = u_mvp * a_position; })";
constexpr char kPaintSource[] = R"(
    uniform lowp vec4 paint;
    void main() { gl_FragColor = paint; })";

class RendererTest : public testing::Test {
protected:
    // Stores a picture of one colour under the name before loading it. The zero anchor puts the
    // sprite's bottom left corner at the given position.
    Sprite Square(const std::string& name, Pixel color, Vec2 at = {}, int side = 20) {
        files.Put(name, Image(side, side, color).EncodePng());
        const auto length = static_cast<float>(side);
        return {.texture = renderer.LoadTexture(name), .source = {0, 0, length, length}, .anchor = {}, .position = at};
    }
    // With the renderer's own origin, at the bottom left.
    Pixel At(int x, int y) { return renderer.Snapshot(kSide, kSide).value().At(x, kSide - 1 - y); }

    // Must stay above the renderer: members are built in order of declaration, and the renderer is
    // given this one.
    drive::WatchedFiles files{desktop::DefaultAssetFolder(), "."};
    sdl::GlRenderer renderer{files, {kSide, kSide}};
};

TEST_F(RendererTest, NeighboursThatShareTheirStateAreOneCallAndKeepTheirOrder) {
    Sprite red = Square("red.png", kRed);
    const Sprite blue = Square("blue.png", kBlue, {10, 0});
    // Rotation and opacity differ from sprite to sprite and still don't split the call. The
    // opacity ends at 206 + 49 = 255, the most a uint8_t holds.
    for (int i = 0; i < 50; ++i) {
        red.rotation = static_cast<float>(i % 2);
        red.opacity = static_cast<uint8_t>(206 + i);
        renderer.Draw(red);
    }
    EXPECT_EQ(renderer.DrawCalls(), 1);

    // Blue covers x from 10 to 30 and the second red from 20 to 40. Joining that red to the
    // earlier ones would save a call but leave blue on top at x 25.
    renderer.Draw(blue);
    red.position = {20, 0};
    renderer.Draw(red);
    EXPECT_EQ(renderer.DrawCalls(), 3);
    EXPECT_EQ(At(15, 10), kBlue);
    EXPECT_EQ(At(25, 10), kRed);

    red.blend = Blend::Additive;
    renderer.Draw(red);
    renderer.SetScissor({0, 0, 50, 50});
    renderer.Draw(red);
    EXPECT_EQ(renderer.DrawCalls(), 5);

    renderer.Draw(Label{.text = "Text 글", .size = 12});
    renderer.FillConvex(std::array{Vec2{0, 0}, Vec2{9, 0}, Vec2{0, 9}}, {1, 1, 1, 1});
    renderer.Draw(Label{.text = "of any size", .size = 30});
    EXPECT_EQ(renderer.DrawCalls(), 6);
    // The loop gives 50, the five sprites after it bring 54 less one for none repeated, and so 50
    // + 4 + 3 = 57: a label counts once, however many letters it has.
    EXPECT_EQ(renderer.Blits(), 57);
}

TEST_F(RendererTest, ADrawKeepsTheUniformsOfItsMomentAndOutlivesWhatItUses) {
    {
        const auto shader = renderer.CreateShader(kVertexSource, kPaintSource);
        Sprite sprite = Square("any.png", kBlack);
        sprite.shader = shader.get();
        // The first two paints are equal and share a call; the third needs its own. The sprites
        // start at x 0, 20 and 40, so the pixels at 30 and 50 belong to the second and third.
        for (const Color4F& paint : {Color4F{1, 0, 0, 1}, Color4F{1, 0, 0, 1}, Color4F{0, 0, 1, 1}}) {
            shader->SetUniform("paint", paint);
            renderer.Draw(sprite);
            sprite.position.x += 20;
        }
        // Comes after the draws but before they are rasterised, so it must not reach them. The
        // shader and the sprite are also gone by the time a pixel is read.
        shader->SetUniform("paint", Color4F{});
    }
    EXPECT_EQ(renderer.DrawCalls(), 2);
    EXPECT_EQ(At(30, 10), kRed);
    EXPECT_EQ(At(50, 10), kBlue);
}

TEST_F(RendererTest, PicturesAreDecodedWhenFirstRasterisedAndPremultiplied) {
    const Sprite sprite = Square("late.png", kRed);
    renderer.Draw(sprite);
    // Replaces the file after the draw; the green seen below shows that decoding waited until the
    // snapshot. Premultiplied, 200 * 128 / 255 gives 100, and multiplying by alpha a second time
    // would give about 50.
    files.Put("late.png", Image(20, 20, {0, 200, 0, 128}).EncodePng());
    EXPECT_EQ(At(5, 5), (Pixel{0, 100, 0, 255}));

    files.Put("text.png", "no picture");
    EXPECT_EQ(renderer.LoadTexture("text.png"), nullptr);
    EXPECT_EQ(renderer.LoadTexture("absent.png"), nullptr);
    Bytes cutOff = Image(20, 20, kRed).EncodePng();
    cutOff.resize(40);
    EXPECT_EQ(renderer.DecodeTexture(cutOff), nullptr);
}

// An opaque picture at full opacity is drawn without blending; nothing else may be.
TEST_F(RendererTest, OnlyWhatIsOpaqueThroughAndThroughCoversTheRed) {
    const Sprite under = Square("under.png", kRed, {}, kSide);
    Image holed(20, 20, kBlue);
    // Image rows run downwards, so this is the pixel at y 19 for the renderer. A single
    // transparent pixel is enough to require blending for the whole picture.
    holed.At(0, 0) = {0, 0, 0, 0};
    files.Put("holed.png", holed.EncodePng());
    const Sprite blue = Square("blue.png", kBlue);

    struct Case {
        const char* name;
        Sprite sprite;
        Pixel seen;
    };
    Sprite faded = blue;
    faded.opacity = 128;
    Sprite added = blue;
    added.blend = Blend::Additive;
    Sprite tinted = blue;
    tinted.color = {0, 0, 128};
    Sprite holedSprite = blue;
    holedSprite.texture = renderer.LoadTexture("holed.png");
    // Faded leaves 255 - 128 = 127 of the red below and adds 128 of blue. Additive keeps all the
    // red. The tint scales blue to 128 but leaves it opaque, so no red shows through.
    const Case cases[] = {
        {"opaque", blue, kBlue},
        {"tinted", tinted, {0, 0, 128, 255}},
        {"faded", faded, {127, 0, 128, 255}},
        {"additive", added, {255, 0, 255, 255}},
        {"with a hole", holedSprite, kRed},  // at its top left
    };
    for (const Case& each : cases) {
        renderer.BeginFrame();
        renderer.Draw(under);
        renderer.Draw(each.sprite);
        EXPECT_EQ(At(0, 19), each.seen) << each.name;
    }

    // One call of both, which must blend as the faded one needs.
    renderer.BeginFrame();
    renderer.Draw(under);
    renderer.Draw(blue);
    faded.position = {40, 0};
    renderer.Draw(faded);
    // The count starts again at BeginFrame: one call for the red and one for the two blue sprites,
    // which share a texture.
    EXPECT_EQ(renderer.DrawCalls(), 2);
    EXPECT_EQ(At(5, 5), kBlue);
    EXPECT_EQ(At(45, 5), (Pixel{127, 0, 128, 255}));
}

// A picture from the server reaches no decoder but that of PNG: the SVG one leaked on a broken file.
TEST_F(RendererTest, OnlyAPngIsDecoded) {
    const std::optional<Image> png = Image::Decode(Image(2, 3, kRed).EncodePng());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->pixels, Image(2, 3, kRed).pixels);
    for (const std::string_view other : {R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)", "<svg"}) {
        EXPECT_FALSE(Image::Decode(Bytes(other.begin(), other.end()))) << other;
    }
}

// The decoder reads on past the end of a cut-off file as if its last bytes came again.
TEST_F(RendererTest, ACutOffPictureIsRefusedAndNotReadForEver) {
    constexpr size_t kHeaderEnd = 33;  // the signature and the header chunk
    const Bytes whole = Image(4, 4, kRed).EncodePng();
    // A background chunk that claims more bytes than follow it.
    constexpr uint8_t kCutChunk[] = {0, 0, 6, 0, 'b', 'K', 'G', 'D', 0, 255, 0};
    Bytes cutOff(whole.begin(), whole.begin() + kHeaderEnd);
    cutOff.insert(cutOff.end(), std::begin(kCutChunk), std::end(kCutChunk));
    EXPECT_FALSE(Image::Decode(cutOff));
    // Lacks just the last byte of the closing chunk, after all the pixel data, and must still be
    // refused.
    EXPECT_FALSE(Image::Decode(std::span(whole).first(whole.size() - 1)));
    EXPECT_TRUE(Image::Decode(whole));
}

TEST_F(RendererTest, ACaptureIsUprightAndHeedsTheScissor) {
    const auto capture = renderer.CreateRenderTexture(kSide, kSide);
    renderer.BeginCapture(capture);
    // Cuts the 20 high square to its lower 10 rows inside the capture. Drawn upright at x 30, it
    // shows red at y 5 and not at y 15; upside down, the red would be at the top. The black at (5,
    // 5) shows that nothing drawn in the capture reached the frame itself.
    renderer.SetScissor({0, 0, kSide, 10});
    renderer.Draw(Square("red.png", kRed));
    renderer.ClearScissor();
    renderer.EndCapture();
    renderer.Draw(Sprite{.texture = capture, .source = {0, 0, kSide, kSide}, .anchor = {}, .position = {30, 0}});

    EXPECT_EQ(At(5, 5), kBlack);
    EXPECT_EQ(At(35, 5), kRed);
    EXPECT_EQ(At(35, 15), kBlack);
}

TEST_F(RendererTest, ARadialRunsClockwiseFromTwelve) {
    // 40 percent is 144 degrees. From the centre, (97, 97) lies at about 45 degrees and (97, 5) at
    // about 134, both inside; (55, 5) at about 174 and (45, 97) at about 354 lie outside.
    renderer.DrawRadial(Square("red.png", kRed, {}, kSide), 40);
    EXPECT_EQ(At(97, 97), kRed);
    EXPECT_EQ(At(97, 5), kRed);
    EXPECT_EQ(At(55, 5), kBlack);
    EXPECT_EQ(At(45, 97), kBlack);
}

TEST_F(RendererTest, ALabelFillsTheBoxThatItMeasures) {
    const Label label{.text = "한H", .size = 40, .color = {255, 0, 0}, .anchor = {1, 1}, .position = {95, 80}};
    const Vec2 size = renderer.Measure(label);
    renderer.Draw(label);

    const Image picture = renderer.Snapshot(kSide, kSide).value();
    // Starts inside out, so the first red pixel sets all the edges. Rows are visited in rising
    // order, which makes the current y the far edge.
    Rect ink = Rect::Between(kSide, 0, kSide, 0);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (picture.At(x, y) != kRed) continue;
            ink = Rect::Between(std::min(ink.x, x), std::max(ink.x + ink.width, x), std::min(ink.y, y), y);
        }
    }
    // The anchor puts the box's top right corner at (95, 80), which is 20 rows below the picture's
    // top. The margins allow for blank space around the letters and for softened edge pixels,
    // which don't equal kRed.
    EXPECT_NEAR(ink.x, 95 - size.x + 3, 3);
    EXPECT_NEAR(ink.x + ink.width, 95 - 4, 4);
    EXPECT_GE(ink.y, 20);
    EXPECT_LE(ink.y + ink.height, 20 + size.y);
    EXPECT_GT(ink.height, 30);
}

TEST_F(RendererTest, TextGoesOnWhenTheFirstPageOfGlyphsIsFull) {
    const auto look = [&](int size) {
        renderer.BeginFrame();
        renderer.Draw(Label{.text = "밤", .size = size});
        return renderer.Snapshot(kSide, kSide).value().pixels;
    };
    const auto before = look(80);
    // Measures 40 sizes of three large glyphs, 120 in all, to fill the page. After that a known
    // size must look the same to the pixel, and the new size 81 must still find room.
    for (int size = 200; size < 240; ++size) renderer.Measure({.text = "가나다", .size = size});
    EXPECT_EQ(look(80), before);
    EXPECT_GT(std::ranges::count(look(81), Pixel{255, 255, 255, 255}), 1000);
}

}  // namespace
