// Draws the item icons, the skill icons, and the name plates that passives show in battle.
#include <algorithm>
#include <set>

#include "pack/Svg.h"
#include "pack/icons/Motifs.h"
#include "pack/tables/Skill.h"

namespace pack {
namespace {

constexpr int kItemSize = 72;  // inside a frame of 84
constexpr int kItemMiddle = kItemSize / 2;
constexpr int kSkillSize = 50;  // 70 as a book, 18 as a status

// What lies behind and over a piece of equipment, by grade.
struct Dressing {
    // Both strings are layer lists in the notation of Motifs::Compose, MOTIF:PALETTE with an
    // optional @PLACE. Several layers are separated by spaces.
    const char* behind;
    const char* over;
    Motifs::Finish finish;
};
// The index is the grade, so the order of the rows matters. The number of rows also sets the
// highest grade that AddItemIcons accepts: seven rows allow 0 to 6.
constexpr Dressing kDressings[] = {
    {"", "", Motifs::kGrand},
    {"", "", Motifs::kPlain},
    {"", "", Motifs::kPlain},
    {"halo:water", "", Motifs::kFine},
    {"halo:violet", "glint:white@glint", Motifs::kFine},
    {"rays:gold", "glint:white@glint", Motifs::kGrand},
    {"halo:fire rays:fire", "glint:white@glint glint:holy@glint2", Motifs::kGrand},
};

void AddItemIcons(Pack& pack, const Motifs& motifs) {
    for (const Row& row : ReadTable(pack.Source("tables/items.tsv"))) {
        const Dressing& dressing = kDressings[row.Int("grade", 0, std::size(kDressings) - 1)];
        // Compose draws from back to front, so the order here puts the item's own layers between
        // the two dressings.
        const std::string layers = svg::Format("{} {} {}", dressing.behind, row.Text("icon"), dressing.over);
        const std::string art = motifs.Compose(layers, dressing.finish, row);
        // A motif fills a square from -50 to 50, so it is moved to the middle, 36, and shrunk by
        // 72/102. Its 100 units then take about 70.6 of the 72 pixels, which leaves a narrow
        // margin on each side.
        pack.AddPicture("item/" + row.Text("code"), kItemSize, kItemSize,
                        svg::Placed(art, kItemMiddle, kItemMiddle, kItemSize / 102.0), row.Where());
    }
}

// How the edge of a skill icon looks and how much room it leaves for the motif.
struct Rim {
    std::string_view name;
    // Null means no metal border. It also gives the ground sharper corners, a radius of 3 in place
    // of 9.
    const char* palette;
    bool rays;
    // Pixels for each motif unit. The border covers 4.4 on each side of the 50, which leaves 41.2,
    // so even the largest bordered motif, 100 * 0.41 = 41, fits inside it. Without a border 0.47
    // fills 47.
    double motifScale;
};
constexpr Rim kRims[] = {{"status", nullptr, false, 0.47},
                         {"plain", "bronze", false, 0.38},
                         {"fine", "silver", false, 0.39},
                         {"grand", "gold", true, 0.4},
                         {"active", "gold", true, 0.41}};

// Builds the icon from back to front in a 50 by 50 square: ground, rays, border, motif. Each part
// is appended after the one it covers, so the order of the steps is the order of drawing.
std::string SkillIcon(const Row& row, const Motifs& motifs) {
    const auto* rim = std::ranges::find(kRims, row.Text("rim"), &Rim::name);
    // The lines below dereference rim, so they rely on Fail not returning.
    if (rim == std::end(kRims)) row.Fail("a rim is active, status, plain, fine or grand");
    const std::string& ground = motifs.FindPalette(row.Text("ground"), row).main;
    std::string icon = svg::RadialGradient(
        "ground", {{0, svg::Shade(ground, 0.4)}, {0.6, svg::Shade(ground, -0.12)}, {1, svg::Shade(ground, -0.42)}});
    icon += svg::Format("<rect width='50' height='50' rx='{}' fill='url(#ground)'/>", rim->palette ? 9 : 3);
    // Twelve faint wedges, 30 degrees apart, each reaching 24 from the centre. The test of rays
    // sits in the loop condition, so other rims skip the loop.
    for (int turn = 0; rim->rays && turn < 360; turn += 30) {
        icon += svg::Placed("<path d='M0 0-3-24H3Z' fill='#fffbe8' opacity='.2'/>", 25, 25, 1, turn);
    }
    if (rim->palette) {
        const std::string& metal = motifs.FindPalette(rim->palette, row).main;
        icon += svg::VerticalGradient("rim", {{0, svg::Shade(metal, 0.55)}, {1, svg::Shade(metal, -0.2)}});
        // Both strokes follow the same rectangle. The ink is 4.4 wide and the metal over it 2.2,
        // so 1.1 of ink stays visible on each side, and the outer edge of the ink meets the edge
        // of the icon.
        icon += svg::Format(
            "<g fill='none'><rect {0} stroke='{1}' stroke-width='4.4'/><rect {0} stroke='url(#rim)' "
            "stroke-width='2.2'/></g>",
            "x='2.2' y='2.2' width='45.6' height='45.6' rx='6.5'", svg::kInk);
    }
    // The finish is the same for every rim, so motif parts of the class "grand" stay hidden in
    // skill icons.
    return icon + svg::Placed(motifs.Compose(row.Text("layers"), Motifs::kFine, row), 25, 25, rim->motifScale);
}

// Keeps the table and the numbers that the game loads in one-to-one agreement. Each row strikes
// its number off the set, and whatever is left at the end has no icon.
void AddSkillIcons(Pack& pack, const Motifs& motifs) {
    const std::string path = pack.Source("icons/skills.tsv");
    std::set<int> missing(SkillIconNumbers().begin(), SkillIconNumbers().end());
    for (const Row& row : ReadTable(path)) {
        // erase returns 0 both for a number that was never in the set and for one that an earlier
        // row has struck off.
        if (missing.erase(row.Int("number")) == 0) row.Fail("the game loads no such number, or it is here twice");
        pack.AddPicture("skill/icon/" + row.Text("number"), kSkillSize, kSkillSize, SkillIcon(row, motifs),
                        row.Where());
    }
    // No row can be blamed for an absent icon, so the error points at the top of the table. The
    // set is sorted, so it names the lowest missing number.
    if (!missing.empty()) Place{path, 1}.Fail(svg::Format("icon {} is missing", *missing.begin()));
}

// Both are drawn centred, the name 10 to the left of the bubble.
void AddNamePlates(Pack& pack) {
    // The body of the bubble runs from x 2 to 142, with its middle at 72, while the picture's
    // middle is 82. This is why the name lies 10 to the left. Vertically the body runs from 11 to
    // 41, centred on 26, half of kHeight.
    constexpr int kBubbleWidth = 164, kNameWidth = 132, kHeight = 52, kNameHeight = 26;
    constexpr struct { int x, y; } kNameMiddle{kNameWidth / 2, kNameHeight / 2};
    pack.AddPicture(
        "skill/text/bubble", kBubbleWidth, kHeight,
        svg::VerticalGradient("paper", {{0, "#fffaf0"}, {1, "#f3dcaa"}}) +
            svg::Format(
                "<path d='M17 11H127A15 15 0 0 1 127 41H88L82 50 74 41H17A15 15 0 0 1 17 11Z' fill='url(#paper)' "
                "stroke='{}' stroke-width='2.5' stroke-linejoin='round'/>",
                svg::kInk));
    svg::TextStyle style;
    style.size = 16;
    style.fill = "#7a2c12";
    style.outlineWidth = 0;
    for (const Skill& skill : ReadSkills(pack)) {
        if (skill.IsActive()) continue;
        for (const Edition edition : {kEnglishEdition, kKoreanEdition}) {
            const std::string& name = skill.name[edition];
            // Long names shrink to leave 3 free on each side, and short ones are never enlarged. A
            // name 180 wide gets 126 / 180 = 0.7.
            const double scale = std::min(1.0, (kNameWidth - 6) / svg::TextWidth(name, style));
            // The English plates have the suffix "_e" in their folder, the Korean ones have none.
            pack.AddPicture(svg::Format("skill/text{}/{}", edition == kEnglishEdition ? "_e" : "", skill.code),
                            kNameWidth, kNameHeight,
                            svg::Placed(svg::Text(name, 0, 0, style), kNameMiddle.x, kNameMiddle.y, scale));
        }
    }
}

void CompileIcons(Pack& pack) {
    // Loaded once and outside the attempts, because both tables of icons need it.
    const Motifs motifs(pack);
    pack.Attempt([&] { AddItemIcons(pack, motifs); });
    pack.Attempt([&] { AddSkillIcons(pack, motifs); });
    AddNamePlates(pack);
}

const Module kModule("icons", CompileIcons);

}  // namespace
}  // namespace pack
