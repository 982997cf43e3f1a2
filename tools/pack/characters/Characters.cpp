// Every unit's three sheets and portrait, and the shadow and death that they share.
#include <cmath>
#include <numbers>

#include "pack/Svg.h"
#include "pack/characters/Rig.h"
#include "pack/frames/Recipe.h"

namespace pack {
namespace {

using svg::Format;

constexpr int kFaceSize = 100;
constexpr int kFaceMiddle = kFaceSize / 2;
// By grade; the bosses have grade 0.
constexpr const char* kFaceRims[] = {"#b02a30", "#b9a58a", "#6dbb4c", "#4a9be8", "#a866e0", "#f8c93e", "#ff6a3a"};

// One row for each sheet of a unit; the suffix ends the sheet's name, as in "unit/12_stand".
struct UnitSheet {
    const char* suffix;
    Pose::Sheet sheet;
    int frames;
    int reach;  // how far the drawing may go to the left of the feet
};
// No sheet may have more frames than the six that Rig reads for a motion, or the lookup of the
// move throws.
constexpr UnitSheet kSheets[] = {
    {"stand", Pose::kStand, 4, 110}, {"attack", Pose::kAttack, 6, 180}, {"hit", Pose::kHit, 2, 100}};

// A trimmed frame of art that stands on (0, 0).
Frame Standing(const std::string& art, int reach, double scale, const std::string& origin) {
    // Room around the feet before scaling. A reach of 110 at scale 0.5 puts the feet at (55, 100)
    // in a frame of 120 by 124.
    constexpr int kAbove = 200, kBelow = 48, kBehind = 130;
    Frame frame;
    frame.hotX = static_cast<int>(reach * scale);
    frame.hotY = static_cast<int>(kAbove * scale);
    frame.width = frame.hotX + static_cast<int>(kBehind * scale);
    frame.height = frame.hotY + static_cast<int>(kBelow * scale);
    // Placed by the truncated hot spot rather than by reach * scale, so that the feet fall exactly
    // on it.
    frame.svg = svg::Placed(art, frame.hotX, frame.hotY, scale);
    frame.trim = true;
    frame.indexed = true;
    frame.origin = origin;
    return frame;
}

// The art is clipped to a rounded window, and the frame goes on top: a wide ink line, then a
// narrower one in the grade's colour, which leaves ink showing on both sides. The grade indexes
// kFaceRims unchecked, so callers limit it when they read it.
std::string Portrait(const Rig& rig, const Look& look, int grade) {
    const Look::Point& view = look.points.at("face");
    // The build's face point is the middle of the view and its size the side of the square shown.
    // For (10, -100) and size 80 the scale is 1.25 and the art moves by (37.5, 175), which brings
    // that point to (50, 50).
    const double scale = kFaceSize / view.size;
    const std::string& glow = look.colours.at("glow");
    return svg::RadialGradient("backdrop", {{0.3, svg::Shade(glow, 0.55)}, {1, svg::Shade(glow, -0.25)}}) +
           Format(
               "<clipPath id='window'><rect x='4' y='4' width='92' height='92' rx='9'/></clipPath>"
               "<g clip-path='url(#window)'><circle cx='50' cy='50' r='68' fill='url(#backdrop)'/>{0}</g>"
               "<g fill='none'><rect x='4' y='4' width='92' height='92' rx='9' stroke='{1}' stroke-width='7'/>"
               "<rect x='4.2' y='4.2' width='91.6' height='91.6' rx='9' stroke='{2}' stroke-width='3.6'/></g>",
               svg::Placed(rig.Draw(look, {}), kFaceMiddle - view.x * scale, kFaceMiddle - view.y * scale, scale),
               svg::kInk, kFaceRims[grade]);
}

// The row comes from looks.tsv, the grade from units.tsv. Only the sheets are drawn at the look's
// scale; the portrait is framed by the face point, so a giant's face is no larger than others.
void AddCharacter(Pack& pack, const Rig& rig, const Row& row, int grade) {
    const Look look = rig.ReadLook(row, grade);
    const int code = row.Int("code");
    for (const UnitSheet& sheet : kSheets) {
        std::vector<Frame> frames;
        for (int i = 0; i < sheet.frames; ++i) {
            frames.push_back(Standing(rig.Draw(look, {sheet.sheet, i}), sheet.reach, look.scale, row.Where()));
        }
        pack.AddSheet(Format("unit/{}_{}", code, sheet.suffix), std::move(frames));
    }
    pack.AddPicture(Format("face/{}", code), kFaceSize, kFaceSize, Portrait(rig, look, grade), row.Where());
}

// A ring of smoke that spreads and thins as `age` goes from 0 to 1.
std::string Smoke(double age) {
    constexpr int kPuffs = 9;
    // The root makes the ring spread fast at first and then slow down: 20 at age 0, 43 at 0.25. By
    // then the puff in the middle has shrunk from 40 to 17.5, and max stops it at 0, since a
    // radius can't be negative.
    const double spread = 20 + 46 * std::sqrt(age);
    std::string puffs = Format("<circle cy='-56' r='{}'/>", std::max(0.0, 40 - 90 * age));
    for (int i = 0; i < kPuffs; ++i) {
        const double angle = 2 * std::numbers::pi * i / kPuffs;
        puffs += Format("<circle cx='{}' cy='{}' r='{}'/>", spread * std::cos(angle),
                        -56 + 0.85 * spread * std::sin(angle), (24 + i % 3 * 4) * (1 - age));
    }
    // The puffs are painted three times: all the ink lines first, so that none shows where puffs
    // overlap, then the grey, then a smaller light copy. Scaling moves that copy towards the feet,
    // and the shift more than makes up for it: the ring's middle goes from -56 to about -58.
    return Format(
        "<g stroke='{0}' stroke-width='4'>{1}</g><g fill='#cfc4c8'>{1}</g>"
        "<g fill='#fbf8f0' transform='translate(-1 -6)scale(.93)'>{1}</g>",
        svg::kInk, puffs);
}

// A spirit comes out of the smoke. The last frame is also the mark of the fallen on the turn bar, so it stays solid.
void AddDeath(Pack& pack) {
    constexpr int kFrames = 14, kSmokeFrames = 9;
    const std::string path = pack.Source("characters/spirit.svg");
    const std::string spirit = svg::Inside(ReadFile(path));
    std::vector<Frame> frames;
    for (int i = 0; i < kFrames; ++i) {
        // Divided by one less than the frame count, so that the last frame reaches exactly 1, with
        // the spirit at full size and 66 above the feet.
        const double risen = i / (kFrames - 1.0);
        std::string art = svg::Placed(spirit, 5 * std::sin(i * 0.6), -46 - 20 * risen, 0.5 + 0.5 * std::sqrt(risen),
                                      6 * std::cos(i * 0.6));
        // Added after the spirit, so the smoke hides it at first. The age stops at 8/9, as at 1
        // the puffs would have no size.
        if (i < kSmokeFrames) art += Smoke(1.0 * i / kSmokeFrames);
        frames.push_back(Standing(art, 100, 1, path));
    }
    pack.AddSheet("unit/effact_death", std::move(frames));
}

// Units stand on the second frame.
void AddShadow(Pack& pack) {
    std::vector<Frame> frames;
    for (const int radius : {30, 46}) {
        frames.push_back(
            Standing(svg::RadialGradient("shadow", {{0.65, "#24140c", 0.36}, {1, "#24140c", 0}}) +
                         Format("<ellipse cy='-1' rx='{}' ry='{}' fill='url(#shadow)'/>", radius, radius * 0.28),
                     radius, 1, {}));
    }
    pack.AddSheet("effect/shadow", std::move(frames));
}

void CompileCharacters(Pack& pack) {
    const Rig rig(pack);
    // Looks are indexed by code before any unit is drawn. The units decide what is made: a look
    // without a unit is checked for a duplicate code but not drawn.
    std::map<int, Row> looks;
    for (const Row& row : ReadTable(pack.Source("characters/looks.tsv"))) {
        if (!looks.emplace(row.Int("code"), row).second) row.Fail("this unit has a look already");
    }
    for (const Row& unit : ReadTable(pack.Source("tables/units.tsv"))) {
        // Each unit is drawn in an Attempt of its own, with its missing look or bad grade failing
        // inside it.
        pack.Attempt([&] {
            const auto look = looks.find(unit.Int("code"));
            if (look == looks.end()) unit.Fail("this unit has no row in characters/looks.tsv");
            AddCharacter(pack, rig, look->second, unit.Int("grade", 0, std::size(kFaceRims) - 1));
        });
    }
    AddDeath(pack);
    AddShadow(pack);
}

// For frame lists: "hero unit=12 [attack]" stands in the layer's box, "hero unit=12 face" is the portrait.
std::string DrawHero(Layer& layer) {
    const int code = static_cast<int>(layer.Number("unit=", 0));
    // Returns a copy of the row, because the table lives only as long as the loop.
    const auto find = [&](const char* table) {
        for (const Row& row : ReadTable(layer.pack.Source(table))) {
            if (row.Int("code") == code) return row;
        }
        layer.place.Fail(Format("there is no unit {}", code));
    };
    const Rig rig(layer.pack);
    const int grade = find("tables/units.tsv").Int("grade", 0, std::size(kFaceRims) - 1);
    const Look look = rig.ReadLook(find("characters/looks.tsv"), grade);
    // Returns before "attack" is looked for, so together with "face" that word stays untaken.
    if (layer.Flag("face")) return Isolated(Portrait(rig, look, grade), {0, 0, kFaceSize, kFaceSize}, layer.box);
    const Pose pose = layer.Flag("attack") ? Pose{Pose::kAttack, 2} : Pose{};
    // The view spans 105 to either side of the feet, 190 above and 20 below.
    return Isolated(rig.Draw(look, pose), {-105, -190, 210, 210}, layer.box);
}

const Recipe kRecipe("hero", DrawHero);
const Module kModule("characters", CompileCharacters);

}  // namespace
}  // namespace pack
