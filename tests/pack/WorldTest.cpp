/*
 * Compiles one scene and a table of buildings with the world module alone, then inspects the
 * pictures and frame tables it produces. Compile overwrites both sources on every call, so each
 * call has to state its whole scene, and each scene here includes a drawing named base_map.
 * Colours are compared at single pixels, chosen where a shift by one or two pixels would change
 * the result.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "pack/Files.h"
#include "pack/Pack.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff;

class WorldTest : public testing::Test {
protected:
    ~WorldTest() override { std::filesystem::remove_all(root); }

    Report Compile(const std::string& scene, const std::string& buildings = {}) {
        WriteFile(root + "/content/world/test.scene", scene);
        // The heading is always written, so a scene without buildings still has a valid table with
        // no rows.
        WriteFile(root + "/content/world/buildings.tsv", "kind\tdrawing\ttiles\theight\tframes\n" + buildings);
        std::vector<Module> modules = Module::All();
        std::erase_if(modules, [](const Module& module) { return module.name != std::string("world"); });
        return Pack({root + "/content", root + "/assets", root + "/cache"}).Compile(modules);
    }

    Bitmap Picture(const std::string& name) const { return Bitmap::FromPng(root + "/assets/" + name + ".png"); }

    const std::string root = testing::TempDir() + "emberkeep-world-" + std::to_string(getpid());
};

TEST_F(WorldTest, ABuildingCoversItsFootprintAndIsHeldByItsLowestTile) {
    // The braces hold one colour per frame, red for the first and blue for the second. The 3 after
    // the floor's position makes the large building cover three tiles each way.
    const std::string scene =
        "drawing base_map\n"
        "drawing plot\n<rect x='-25' y='-25' width='50' height='50' fill='{#ff0000;#0000ff}'/>\n"
        "drawing small\nfloor plot 0,0,0\n"
        "drawing large\nfloor plot 0,0,0 3\n";
    ASSERT_THAT(Compile(scene, "1\tlarge\t3\t90\t2\n19\tsmall\t1\t30\t1\n").errors, IsEmpty());
    // A sheet is named after the building's kind less one, so kinds 1 and 19 are found in 0 and
    // 18.
    for (const auto& [sheet, tiles] : {std::pair("0", 3), std::pair("18", 1)}) {
        const CompiledFrame frame = ReadFrameTable(root + "/assets/build/" + sheet + ".ani").at(0);
        // Three tiles give a frame of 318x162 with its hot spot at 159,135. The 27 pixels left
        // below it are half a tile's height, which puts the hot spot at the centre of the lowest
        // tile whatever the size.
        EXPECT_EQ(frame.area.width, 106 * tiles);
        EXPECT_EQ(frame.area.height, 54 * tiles);
        EXPECT_EQ(frame.hotX, 53 * tiles);
        EXPECT_EQ(frame.area.height - frame.hotY, 27);
    }
    const CompiledFrame second = ReadFrameTable(root + "/assets/build/0.ani").at(1);
    EXPECT_EQ(Picture("build/0").Cut(second.area).At(second.hotX, second.hotY), kBlue);
}

TEST_F(WorldTest, TheBaseMapsQuartersMeetAndInheritColours) {
    ASSERT_THAT(Compile("colours paint=#00ff00 air=#0000ff\n"
                        "drawing square\n<rect x='-4' y='-4' width='8' height='8' fill='$paint'/>\n"
                        "drawing base_map\nput square 1500,570 paint=#ff0000\nput square 20,20 haze=1\n")
                    .errors,
                IsEmpty());
    // The map is drawn at half size and cut at 750,285. The 8-pixel square around 1500,570 becomes
    // 4 pixels wide and leaves two in each quarter: columns 748 and 749 on the left, 0 and 1 on
    // the right. Pixel 2,2 of the last quarter is therefore already empty.
    EXPECT_EQ(Picture("build/map0").At(748, 283), kRed);
    EXPECT_EQ(Picture("build/map1").At(1, 283), kRed);
    EXPECT_EQ(Picture("build/map2").At(748, 1), kRed);
    EXPECT_EQ(Picture("build/map3").At(1, 1), kRed);
    EXPECT_EQ(Picture("build/map3").At(2, 2), 0U);
    // The second square keeps the scene's green paint, but a haze of 1 replaces it completely with
    // the air colour, blue. Its position 20,20 is halved to 10,10.
    EXPECT_EQ(Picture("build/map0").At(10, 10), kBlue);
}

TEST_F(WorldTest, AMistakeNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {{"put tree 1,1", "there is no drawing 'tree'"},
                                                         {"put base_map", "base_map contains itself"},
                                                         {"<g fill='$moss'/>", "$moss is not a colour"},
                                                         {"box 0,0 1,1,1 #ffffff", "'0,0' should be 3 numbers"},
                                                         {"plant tree", "'plant' is not a command"}};
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT(Compile("drawing base_map\n" + line + "\n").errors,
                    ElementsAre(HasSubstr("test.scene:2: " + complaint)));
    }
}

}  // namespace
}  // namespace pack
