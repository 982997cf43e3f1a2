/*
 * Compiles small sources in a folder of their own and checks the assets that come out. A test
 * writes its sources, calls Compile, which runs only the frames and sounds modules, and reads the
 * results through Shape, Pixels or raw bytes. Content, assets and cache last from one Compile to
 * the next within a test, and the tests on repeated work and stale files depend on that. The
 * synthesiser tests need no folder and look at the samples directly.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "pack/Files.h"
#include "pack/Pack.h"
#include "pack/sounds/Synth.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Pixels are 0xAARRGGBB, so an opaque colour starts with ff.
constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff;

class PackTest : public testing::Test {
protected:
    ~PackTest() override { fs::remove_all(root); }

    void Write(const std::string& source, const std::string& text) { WriteFile(root + "/content/" + source, text); }
    std::string Asset(const std::string& path) const { return root + "/assets/" + path; }

    // A prefix in only limits the run: with "sound/", a changed picture is left unwritten.
    Report Compile(const std::string& only = {}) {
        std::vector<Module> modules = Module::All();
        std::erase_if(modules, [](const Module& m) {
            return m.name != std::string("frames") && m.name != std::string("sounds");
        });
        return Pack({root + "/content", root + "/assets", root + "/cache", only}).Compile(modules);
    }

    // Cuts the frame's rectangle out of the sheet. The picture argument is for a table whose
    // frames lie in another table's sheet, which has no PNG under its own name.
    Bitmap Pixels(const std::string& table, int frame, const std::string& picture = {}) const {
        return Bitmap::FromPng(Asset((picture.empty() ? table : picture) + ".png"))
            .Cut(ReadFrameTable(Asset(table + ".ani")).at(frame).area);
    }

    // Width, height and hot spot.
    std::array<int, 4> Shape(const std::string& table, int index) const {
        const CompiledFrame frame = ReadFrameTable(Asset(table + ".ani")).at(index);
        return {frame.area.width, frame.area.height, frame.hotX, frame.hotY};
    }

    // The process id keeps test programs that run side by side out of each other's folders.
    const std::string root = testing::TempDir() + "emberkeep-pack-" + std::to_string(getpid());
};

TEST_F(PackTest, AFrameTableIsBigEndianWithGapsKept) {
    // Only frame 1 is listed, so index 0 must appear in the table as an entry of zeros.
    Write("sheets/a.frames", "1 far 300x4 @1000,300 rect #ff0000\n");
    ASSERT_THAT(Compile().errors, IsEmpty());
    const std::string bytes = ReadFile(Asset("a.ani"));
    // Two bytes of count, then 13 bytes per frame. In the second entry 01 2C is the width 300 and
    // FE E7 is -281 in two's complement. The hot spot is the frame's centre less its offset from
    // the default origin 569,320: 150 - (1000 - 569) = -281 and 2 - (300 - 320) = 22.
    const std::vector<uint8_t> expected{0, 2,                                              //
                                        0, 0, 0, 0, 0, 0, 0,    0, 0, 0,    0,    0, 0,    //
                                        0, 0, 1, 0, 1, 1, 0x2c, 0, 4, 0xfe, 0xe7, 0, 22};  // hot spot (-281, 22)
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
}

TEST_F(PackTest, FramesLandWhereTheListSays) {
    Write("sheets/a.frames",
          "0 centred 40x20 blank\n"
          "1 offset 40x20 by=5,-3 anchor=br blank\n"
          "2 elsewhere 40x20 @110,60 from=100,50 blank\n"
          "3 trimmed 100x100 @600,320 trim rect red 10x6 @620,330\n"
          "4-5 row 40x20 @{569+i*50},320 blank\n"
          "6-14 panel 136x130 slice=48 board\n"
          "origin 0,0\n"
          "15 absolute 40x20 @30,30 blank\n");
    ASSERT_THAT(Compile().errors, IsEmpty());
    // Frame 1 takes its corner 40,20 less the shift 5,-3, which is 35,23. Frame 3 keeps just its
    // 10x6 rectangle: 5 - (620 - 569) = -46 and 3 - (330 - 320) = -7. The panel becomes nine
    // frames with 48-pixel corners, which leaves 136 - 96 = 40 by 130 - 96 = 34 for the middle
    // one, frame 10.
    const std::map<int, std::array<int, 4>> expected{
        {0, {40, 20, 20, 10}},  {1, {40, 20, 35, 23}},   {2, {40, 20, 10, 0}},   {3, {10, 6, -46, -7}},
        {5, {40, 20, -30, 10}}, {6, {48, 48, 0, 0}},     {10, {40, 34, 20, 17}}, {13, {40, 48, 20, 48}},
        {14, {48, 48, 48, 48}}, {15, {40, 20, -10, -20}}};
    for (const auto& [index, shape] : expected) EXPECT_EQ(Shape("a", index), shape) << "frame " << index;
}

TEST_F(PackTest, EveryFrameKeepsItsOwnPixelsInACrowdedSheet) {
    Write("sheets/a.frames", "10-99 tile {7+i*2}x{90;31;8;55} rect #{k}00{k}\n");
    ASSERT_THAT(Compile().errors, IsEmpty());
    for (int index = 10; index <= 99; ++index) {
        // The source writes the frame's decimal number into a hex colour, so its digits are read
        // as hex here: 42 becomes 4 * 16 + 2 = 0x42 and the colour #420042. A pixel of any
        // neighbour would therefore show.
        const uint32_t channel = index / 10 * 16 + index % 10;
        ASSERT_THAT(Pixels("a", index).pixels, testing::Each(0xff000000 | channel << 16 | channel)) << index;
    }
}

TEST_F(PackTest, LayersDefinitionsAndSharedPictures) {
    // The first argument replaces $1 and the remaining one goes to the end of the definition, so
    // red fills all four pixels and blue then covers the right two. The indented line in the next
    // source adds a layer to the same frame, blue on the leftmost pixel.
    Write("sheets/all.defines", "define halves rect $1 | rect box=2,0,2,1\n");
    Write("sheets/a.frames", "0 flag 4x1 halves #ff0000 #0000ff\n  rect #0000ff 1x1 anchor=l  # a third layer\n");
    Write("sheets/b.frames", "lies_on a\n0 dot 1x1 rect #ff0000\n");
    ASSERT_THAT(Compile().errors, IsEmpty());
    EXPECT_THAT(Pixels("a", 0).pixels, ElementsAre(kBlue, kRed, kBlue, kBlue));
    EXPECT_THAT(Pixels("b", 0, "a").pixels, ElementsAre(kRed));
    EXPECT_FALSE(fs::exists(Asset("b.png")));
}

TEST_F(PackTest, WordingComesInTwoEditionsAndFitsItsBox) {
    Write("sheets/a_t.frames", "0 long 400x200 trim text 120x50 \"Far too many words for <so> small a box\" \"네\"\n");
    ASSERT_THAT(Compile().errors, IsEmpty());
    // One source with the suffix _t yields a table for each edition, _e and _k. Since trim cuts
    // the frame down to the drawn text, the widths show how far the wording was shrunk to fit.
    const auto english = Shape("a_t_e", 0), korean = Shape("a_t_k", 0);
    EXPECT_THAT(english[0], testing::AllOf(testing::Gt(80), testing::Le(120)));
    EXPECT_LE(english[1], 52);
    EXPECT_THAT(korean[0], testing::AllOf(testing::Gt(10), testing::Lt(40)));
}

TEST_F(PackTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"0 other 4x4 blank", "frame 0 is taken on line 1"},
        {"1 first 4x4 blank", "the name first is taken on line 1"},
        {"1 Second 4x4 blank", "is not a name"},
        {"3-1 second 4x4 blank", "is not a range"},
        {"1 second blank", "a size such as"},
        {"1 second 4x4 blank | buton", "'buton' is not a recipe"},
        {"1 second 40x40 button gren", "button has no use for 'gren'"},
        {"1 second 4x4 @5 blank", "needs 2 numbers"},
        {"1 second 4x4 icon missing", "there is no icons/ui/missing.svg"},
        {"1 second 4x4 text \"open", "the closing \" is missing"},
        {"1 second 4x4 text \"a\" \"b\"", "one edition"},
        {"1 second 4x4 svg `<g>`", "bad SVG"},
    };
    // The faulty line is always the third, after a frame that already holds number 0 and the name
    // first. ElementsAre with one matcher also demands that a mistake raises no further errors.
    for (const auto& [line, message] : cases) {
        Write("sheets/a.frames", std::string("0 first 4x4 blank\n# a comment\n") + line + "\n");
        EXPECT_THAT(Compile().errors, ElementsAre(testing::AllOf(HasSubstr("a.frames:3: "), HasSubstr(message))))
            << line;
    }
}

TEST_F(PackTest, ATableNamesTheLineOfABadCell) {
    Write("t.tsv", "# prices\ncode\tprice\n1\t20\n\n2\tmuch\n");
    const std::vector<Row> rows = ReadTable(root + "/content/t.tsv");
    EXPECT_EQ(rows.at(0).Int("price"), 20);
    // Reading the table accepts any text; a cell is checked only when it is asked for as a number.
    EXPECT_THAT([&] { rows.at(1).Int("price"); },
                testing::ThrowsMessage<Error>(EndsWith("t.tsv:5: 'much' is not a whole number")));
    // The bounds are inclusive limits on the value, and 20 lies just above 19.
    EXPECT_THROW(rows.at(0).Int("price", 0, 19), Error);
}

TEST_F(PackTest, OnlyChangedWorkIsRedoneAndItRepeatsToTheByte) {
    Write("sheets/a_t.frames", "0-5 b 90x40 button {red;blue} \"Go {n}\" \"가기 {n}\"\n");
    Write("p.pictures", "picture dot 8x8 glow\n");
    Write("sounds/voices.txt", "hiss noise=1 partials=1\n");
    Write("sounds/s.score", "sound puff\nhiss times=3 scatter=5\n");
    // Two editions with a table and a sheet each make four files; the picture and the sound make
    // six.
    EXPECT_EQ(Compile().written, 6);

    Report report = Compile();
    EXPECT_EQ(report.built + report.written, 0);

    // Cutting the cache files short forces all four pieces of work to be done again, while the
    // assets on disk stay as they were. Nothing is written because the new bytes equal the old
    // ones.
    for (const auto& entry : fs::directory_iterator(root + "/cache")) fs::resize_file(entry, 20);
    report = Compile();
    EXPECT_EQ(report.built, 4) << "a damaged cache is not believed";
    EXPECT_EQ(report.written, 0) << "the same sources give the same bytes";

    Write("p.pictures", "picture dot 8x8 glow red\n");
    // The limited run must not mark the changed picture as done, or the full run after it would
    // miss the change.
    EXPECT_EQ(Compile("sound/").written, 0);
    report = Compile();
    EXPECT_EQ(report.built, 1);
    EXPECT_EQ(report.written, 1);
}

TEST_F(PackTest, RemovesOnlyItsOwnStaleFilesAndNoneAfterAMistake) {
    Write("p.pictures", "picture old 2x2 blank\n");
    Compile();
    // Placed in the assets folder without the compiler, so the later clean-up must leave it alone.
    WriteFile(Asset("foreign.png"), "mine");
    // The misspelt recipe makes the run fail. The old picture must survive that, and go only after
    // a run without mistakes.
    Write("p.pictures", "picture old 2x2 blnk\n");
    Compile();
    EXPECT_TRUE(fs::exists(Asset("old.png")));
    Write("p.pictures", "picture new 2x2 blank\n");
    Compile();
    EXPECT_FALSE(fs::exists(Asset("old.png")));
    EXPECT_TRUE(fs::exists(Asset("foreign.png")));
}

TEST_F(PackTest, AShortBarIsAMistake) {
    Write("sounds/voices.txt", "pipe partials=1\n");
    // Notes without a length last as long as the one before, so the first bar has 3 beats and the
    // second only 2.5.
    Write("sounds/s.score", "sound air beats=3\npipe \"C4:1 D4 E4 | F4:2.5 |\"\n");
    EXPECT_THAT(Compile().errors, ElementsAre(EndsWith("s.score:2: bar 2 does not have 3 beats")));
}

TEST(SynthTest, ATuneRingsOnIntoItsOwnStart) {
    // The note runs from 0.5025 to 1.3025 seconds, so 0.3025 seconds of it wrap round to the start
    // of the loop. At the seam it has sounded for 0.4975 seconds, or 49.75 cycles at 100 Hz, where
    // a sine is at an extreme: clearly not silent, and flat enough for first and last samples to
    // agree closely.
    const Voice pipe{.partials = {1}, .pitch = {100, 100}};
    const std::vector<float> samples = Synthesise({.notes = {{pipe, 0.5025, 0.8}}, .loopLength = 1, .reverb = 0});
    // One second of sound has two samples for every tick of the sample rate, one for each channel.
    ASSERT_EQ(samples.size(), 2U * kSampleRate);
    EXPECT_GT(std::abs(samples.front()), 0.1);
    EXPECT_NEAR(samples.front(), samples.back(), 0.005);
}

TEST(SynthTest, LoudnessIsEvenAndPeaksStayBelowFullScale) {
    const auto peak = [](double gain, double length) {
        const Voice pipe{.partials = {1}, .attack = 0.0001, .release = 0.0001, .gain = gain};
        return std::ranges::max(Synthesise({.notes = {{pipe, 0, length}}, .reverb = 0}));
    };
    // Gains 5000 times apart must end at the same peak, so the level is evened out over the
    // finished sound. The very short note below must still stay under full scale.
    EXPECT_NEAR(peak(0.01, 1), peak(50, 1), 0.001);
    EXPECT_THAT(peak(1, 0.002), testing::AllOf(testing::Gt(0.5), testing::Lt(0.8)));
}

}  // namespace
}  // namespace pack
