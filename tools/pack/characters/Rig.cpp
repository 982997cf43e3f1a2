/*
 * Draws a unit as SVG by hanging pieces of art on a tree of moving bones. The constructor reads
 * the tables and pieces once, ReadLook turns a row into a Look and checks the motions, parts and
 * colours it names, and Draw relies on those checks. Draw goes through the layers in table order,
 * which is also the painting order, collects the art for each from the look's parts, and places it
 * by the bone's transform followed by that of the layer's space. Paints then adds the style sheet
 * and the gradients.
 */
#include "pack/characters/Rig.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pack/Svg.h"

namespace pack {
namespace {

using svg::Format;

constexpr double kLineWidth = 1.8;
constexpr double kRimWidth = 4.6;
// The columns "0" to "5" of motions.tsv. A pose with a higher frame makes BoneTransform throw.
constexpr int kMostFrames = 6;

// A bone turns about `joint`, a point of builds.tsv or else (x, y), as the row `motion` of motions.tsv says.
struct Bone {
    std::string_view name, parent, motion, joint;
    double x = 0, y = 0;
    double sense = 1;
};

// Parents form chains such as weapon, arm, body, root, ground. "ground" is no bone and ends the
// recursion in BoneTransform, so a parent must never lead back to its own child.
constexpr Bone kBones[] = {
    {"root", "ground", "root", ""},
    {"far-leg", "root", "far-leg", "", -8, -27},
    {"near-leg", "root", "near-leg", "", 9, -27},
    {"body", "root", "body", "", 0, -26},
    {"head", "body", "head", "neck"},
    {"jaw", "head", "jaw", "neck"},
    {"arm", "body", "arm", "arm"},
    {"weapon", "arm", "weapon", "grip"},
    {"off-arm", "body", "off-arm", "off_arm"},
    {"wing", "body", "wing", "back"},
    {"far-wing", "body", "wing", "far-back", 0, 0, -1},
    {"cape", "body", "tail", "neck"},
    {"tail", "body", "tail", "rump"},
};

// What looks the same on everyone.
constexpr std::pair<const char*, const char*> kMaterials[] = {
    {"steel", "#d5dfea"}, {"gold", "#f6c23e"},  {"wood", "#a8703c"}, {"leather", "#80512f"},
    {"dark", "#463a48"},  {"cloth", "#fbf8f0"}, {"bone", "#f1e4c3"}, {"straw", "#eccb76"},
    {"leaf", "#62b545"},  {"glass", "#c4effc"}, {"pink", "#f89ab4"}, {"tan", "#dfb684"},
};

// Words that are left out keep the values passed in: with {0, 0, 0, 1}, the cell "5 2" gives 5, 2,
// 0, 1, and an empty cell gives the defaults.
template <size_t N>
std::array<double, N> Numbers(const Row& row, const std::string& column, std::array<double, N> numbers) {
    const std::vector<std::string> words = Words(row.Text(column));
    if (words.size() > N) row.Fail("too many numbers in " + column);
    for (size_t i = 0; i < words.size(); ++i) numbers[i] = row.ToNumber(words[i]);
    return numbers;
}

std::string SpaceTransform(const Look& look, const std::string& space) {
    constexpr int kWeaponTilt = -24;  // clear of the face
    if (space == "feet") return {};
    // Both "aim" and "grip" start at the grip, but "grip" is tilted and ignores the point's size,
    // while "aim" is upright and scaled by it. Any other space has to be the name of a point, or
    // the lookup throws.
    const Look::Point& at = look.points.at(space == "aim" ? "grip" : space);
    if (space == "grip") return Format("translate({} {})rotate({})", at.x, at.y, kWeaponTilt);
    // The negative width mirrors the far side and makes it a little narrower: size 1.2 becomes
    // scale(-1.08 1.2).
    return Format("translate({} {})scale({} {})", at.x, at.y, space == "far-back" ? -0.9 * at.size : at.size, at.size);
}

// Light from the upper left and a band of shadow opposite, whatever the shape.
std::string Shading(const std::string& id, const std::string& colour) {
    // The colour is flat from .36 to .67 and turns to shadow by .71, so the shadow has an almost
    // hard edge.
    return Format(
        "<radialGradient id='{0}' cx='.36' cy='.26' r='.9'><stop offset='.1' stop-color='{1}'/>"
        "<stop offset='.36' stop-color='{2}'/><stop offset='.67' stop-color='{2}'/>"
        "<stop offset='.71' stop-color='{3}'/></radialGradient>",
        id, svg::Shade(colour, 0.24), colour, svg::Mix(colour, "#5a2848", 0.22));
}

// The shapes without their paint, and without the lines and glows that lie on them.
std::string Silhouette(std::string art) {
    // Details are hidden first, while their class can still be matched. Renaming the remaining
    // classes then keeps the style sheet off the shapes, so that they take the stroke and the
    // missing fill of the group that Draw puts around them.
    for (const char* detail : {"fine", "line", "gloss", "beads", "braid", "haze"}) {
        art = ReplaceAll(art, Format("class=\"{}\"", detail), "display='none'");
    }
    return ReplaceAll(art, " class=", " data-class=");
}

}  // namespace

Rig::Rig(const Pack& pack)
    : style(ReadFile(pack.Source("characters/style.css"))), builds(ReadTable(pack.Source("characters/builds.tsv"))) {
    for (const Row& row : ReadTable(pack.Source("characters/palette.tsv"))) {
        if (!svg::IsColour(row.Text("colour"))) row.Fail("a colour is written #rrggbb");
        palette[row.Text("name")] = row.Text("colour");
    }
    for (const Row& row : ReadTable(pack.Source("characters/layers.tsv"))) {
        const std::string& bone = row.Text("bone");
        if (bone != "ground" && std::ranges::count(kBones, bone, &Bone::name) == 0)
            row.Fail("there is no bone " + bone);
        // A layer with a "copy" shows the pieces of the layer named there, at its own place in the
        // order and on its own bone. An empty opacity means 1.
        layers.push_back({row.Text(row.Text("copy").empty() ? "layer" : "copy"), bone, row.Text("space"),
                          row.Text("frames"), row.Int("rim", 0, 1) == 1, Numbers<1>(row, "opacity", {1})[0]});
    }
    for (const Row& row : ReadTable(pack.Source("characters/motions.tsv"))) ReadMotion(row);
    // The parts come after the layers because ReadParts checks each id against them.
    for (const std::string& path : ListFiles(pack.Source("characters/parts"), ".svg")) ReadParts(path);
}

// Each piece is one line, <g id="PART.LAYER">...</g>.
void Rig::ReadParts(const std::string& path) {
    constexpr std::string_view kOpening = "<g id=\"";
    for (const Line& line : ReadLines(path)) {
        // Other lines are skipped, so a piece has to begin at the very start of its line.
        if (!line.text.starts_with(kOpening)) continue;
        const size_t end = line.text.find('"', kOpening.size());
        const std::vector<std::string> id = Split(line.text.substr(kOpening.size(), end - kOpening.size()), '.');
        if (id.size() != 2 || !line.text.ends_with("</g>")) line.Fail("expected <g id=\"PART.LAYER\">...</g>");
        if (std::ranges::count(layers, id[1], &Layer::source) == 0) line.Fail("there is no layer " + id[1]);
        // The id is cut out of the stored piece, since the same piece can occur more than once in
        // a drawing: once for its layer and again for a layer that copies it.
        if (!parts[id[0]].emplace(id[1], "<g" + line.text.substr(end + 1)).second) line.Fail("this id is taken");
    }
}

void Rig::ReadMotion(const Row& row) {
    const std::string& bone = row.Text("bone");
    // Rows are checked against the motion names, not the bone names: the cape has no row of its
    // own and "cape" is refused.
    if (std::ranges::count(kBones, bone, &Bone::motion) == 0) row.Fail("there is no bone " + bone);
    std::vector<Move>& moves = motions[row.Text("motion")][bone];
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const auto [degrees, x, y, stretch] = Numbers<4>(row, std::to_string(frame), {0, 0, 0, 1});
        // BoneTransform divides by the stretch.
        if (stretch <= 0) row.Fail("a stretch is above 0");
        moves.push_back({degrees, x, y, stretch});
    }
}

Look Rig::ReadLook(const Row& row, int grade) const {
    const auto build = std::ranges::find(builds, row.Text("build"), [](const Row& each) { return each.Text("build"); });
    if (build == builds.end()) row.Fail("there is no build " + row.Text("build"));
    // A build may leave cells empty and then takes them from the first row of builds.tsv, which
    // therefore serves as the default for all.
    const auto rowWith = [&](const char* column) -> const Row& {
        return build->Text(column).empty() ? builds.front() : *build;
    };

    Look look;
    look.idle = rowWith("idle").Text("idle");
    look.attack = row.Text("attack");
    for (const std::string& motion : {look.idle, look.attack}) {
        if (!motions.contains(motion)) row.Fail("there is no motion " + motion);
    }
    // Written in percent: 150 is a scale of 1.5.
    look.scale = row.Int("size", 50, 300) / 100.0;

    for (const char* column : {"head", "back", "rump", "grip", "neck", "arm", "off_arm", "face"}) {
        const auto [x, y, size] = Numbers<3>(rowWith(column), column, {0, 0, 1});
        look.points[column] = {x, y, size};
    }
    // The far wing's point mirrors the near one, so builds.tsv has no column for it.
    look.points["far-back"] = look.points["back"];
    look.points["far-back"].x *= -1;

    // The build and the attack motion are names of parts too, and fail below if no such part
    // exists. Art joins pieces in this order, so within a layer a later part is painted over an
    // earlier one.
    look.parts = Words(row.Text("build") + " " + row.Text("parts") + " " + look.attack);
    for (const std::string& part : look.parts) {
        if (!parts.contains(part)) row.Fail("there is no part " + part);
    }
    // Auras add up: grade 3 brings grade1, grade2 and grade3, skipping those without a part.
    // Unlike the parts above, they may be missing.
    for (int reached = 1; reached <= grade; ++reached) {
        if (const std::string aura = Format("grade{}", reached); parts.contains(aura)) look.parts.push_back(aura);
    }

    look.colours.insert(std::begin(kMaterials), std::end(kMaterials));
    for (const char* column : {"glow", "skin", "hair", "main", "trim", "metal"}) {
        const auto colour = palette.find(row.Text(column));
        if (colour == palette.end()) row.Fail("there is no colour " + row.Text(column));
        look.colours[column] = colour->second;
    }
    // Derived from skin and main, so these lines have to follow the loop that sets them.
    look.colours["far"] = svg::Shade(look.colours["skin"], -0.18);
    look.colours["deep"] = svg::Shade(look.colours["main"], -0.3);
    return look;
}

// The part "any" stands in where none of the look's own parts has the layer.
std::string Rig::Art(const Look& look, const std::string& layer) const {
    const auto piece = [&](const std::string& part) {
        const auto pieces = parts.find(part);
        return pieces != parts.end() && pieces->second.contains(layer) ? pieces->second.at(layer) : std::string();
    };
    // Every part that has the layer adds its piece. The result is empty if not even "any" has one,
    // and Draw then skips the layer.
    std::string art;
    for (const std::string& part : look.parts) art += piece(part);
    return art.empty() ? piece("any") : art;
}

std::string Rig::BoneTransform(const Look& look, const std::string& name, Pose pose) const {
    const auto bone = std::ranges::find(kBones, name, &Bone::name);
    if (bone == std::end(kBones)) return {};
    // The parent's transform is written in front, so it applies to the bone as already moved: an
    // arm carries its weapon along. A bone without a row in the motion just follows its parent.
    const std::string parent = BoneTransform(look, std::string(bone->parent), pose);

    // ReadLook has checked the idle and attack motions, but "hit" is looked up only here and
    // throws if motions.tsv lacks it.
    const auto& motion = motions.at(pose.sheet == Pose::kStand    ? look.idle
                                    : pose.sheet == Pose::kAttack ? look.attack
                                                                  : "hit");
    const auto moves = motion.find(std::string(bone->motion));
    if (moves == motion.end()) return parent;
    const Move& move = moves->second.at(pose.frame);
    const Look::Point joint =
        bone->joint.empty() ? Look::Point{bone->x, bone->y} : look.points.at(std::string(bone->joint));
    // Read from the right: the joint goes to the origin, the art is stretched and turned there,
    // then goes back with the move's offset. The width gives way as the height grows: a stretch of
    // 1.25 makes it (1 + 0.8) / 2 = 0.9 as wide.
    return parent + Format("translate({} {})rotate({})scale({} {})translate({} {})", joint.x + move.x, joint.y + move.y,
                           move.degrees * bone->sense, (1 + 1 / move.stretch) / 2, move.stretch, -joint.x, -joint.y);
}

// The style sheet, and the gradients that `art` uses.
std::string Rig::Paints(const Look& look, const std::string& art) const {
    const std::string& glow = look.colours.at("glow");
    std::string rules = ReplaceAll(style, "$glow", glow);
    std::string gradients =
        svg::RadialGradient("haze", {{0.25, glow, 0.7}, {1, glow, 0}}) +
        svg::VerticalGradient("iris", {{0.2, svg::kInk}, {0.55, svg::Shade(glow, -0.45)}, {1, glow}});
    for (const auto& [name, colour] : look.colours) {
        // Only the start of the class attribute is compared, so the colour has to be the first
        // class of a shape to get its rule and gradient.
        if (art.find("class=\"" + name) == std::string::npos) continue;
        rules += "." + name + "{fill:url(#" + name + ")}";
        gradients += Shading(name, colour);
    }
    return "<style>" + rules + "</style>" + gradients;
}

std::string Rig::Draw(const Look& look, Pose pose) const {
    // The sheet's character and the frame number. A layer's "frames" lists such keys and is
    // searched as plain text; left empty, it means every frame.
    const std::string frame = static_cast<char>(pose.sheet) + std::to_string(pose.frame);
    std::string behind, rim, figure;
    for (const Layer& layer : layers) {
        if (!layer.frames.empty() && layer.frames.find(frame) == std::string::npos) continue;
        const std::string art = Art(look, layer.source);
        if (art.empty()) continue;
        const std::string placed =
            Format("<g opacity='{}' transform='{}{}'>{}</g>", layer.opacity, BoneTransform(look, layer.bone, pose),
                   SpaceTransform(look, layer.space), art);
        // The first layer with a rim divides the drawing: those before it go behind the rim, and
        // it and all later ones go in front, whether they have a rim or not. The order of
        // layers.tsv therefore matters here.
        if (layer.rim) rim += placed;
        (rim.empty() ? behind : figure) += placed;
    }
    // At scale 2.25 the pen is 2/3, so a line of 1.8 becomes 1.2 here and 2.7 on the sheet: 1.5
    // times as thick on a figure 2.25 times as large.
    const double pen = 1 / std::sqrt(look.scale);  // a giant's lines grow less than it does
    // The rim is a wide stroke around the silhouettes. The figure painted over it covers the inner
    // half, which leaves one contour around the whole instead of one around each piece.
    return Paints(look, behind + figure) +
           Format(
               "<g stroke='{}' stroke-width='{}' stroke-linejoin='round' stroke-linecap='round'>{}"
               "<g fill='none' stroke-width='{}'>{}</g>{}</g>",
               svg::kInk, kLineWidth * pen, behind, kRimWidth * pen, Silhouette(rim), figure);
}

}  // namespace pack
