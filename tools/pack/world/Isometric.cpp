// The building kit. u runs down to the right, v down to the left and z up; a tile is 50 by 50. The sun is on the left.
#include <cmath>
#include <numbers>

#include "pack/world/Painter.h"

namespace pack::world {
namespace {

using svg::Format;

constexpr double kAcross = 53 / 50.0, kDown = 27 / 50.0;  // on the screen, for a step along u or v
constexpr double kFlat = kDown / kAcross;                 // how a circle on the ground is squashed
constexpr double kTopLight = 0.22, kLeftLight = 0.03, kRightLight = -0.27;

struct Spot {
    double u = 0, v = 0, z = 0;

    Point OnScreen() const { return {(u - v) * kAcross, (u + v) * kDown - z}; }
    Spot Plus(const Spot& other, double times = 1) const {
        return {u + other.u * times, v + other.v * times, z + other.z * times};
    }
    double Dot(const Spot& other) const { return u * other.u + v * other.v + z * other.z; }
    double Length() const { return std::sqrt(Dot(*this)); }
    Spot Unit() const { return Spot{}.Plus(*this, 1 / Length()); }
};

Spot ReadSpot(const Stroke& stroke, size_t index) {
    const std::vector<double> numbers = stroke.Numbers(index, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::string Inked(const Stroke& stroke, const std::string& path, const std::string& fill) {
    return Format("<path d='{}' fill='{}' stroke='{}' stroke-width='1.7'/>", path, fill,
                  stroke.paints.colours.at("ink"));
}

// Courses of stones, boards or tiles over a wall of the given size, whose y runs upwards.
std::string Texture(Stroke& stroke, double width, double height, const std::string& colour) {
    struct Material {
        const char* name;
        double width, height;
        const char* piece;
    };
    static constexpr Material kMaterials[] = {{"stone", 14, 8, "h14v8h-14Z"},
                                              {"planks", 7, 200, "h7v200h-7Z"},
                                              {"logs", 400, 6, "h400v6h-400Z"},
                                              {"tiles", 9, 7.5, "m0 10v-7q4.5-6 9 0v7Z"},
                                              {"thatch", 4, 12, "m0 15v-13l2-3 2 3v13Z"}};
    std::string art;
    for (const Material& material : kMaterials) {
        if (!stroke.Has(material.name)) continue;
        for (int row = 0; row * material.height < height; ++row) {
            for (double x = -material.width * (row % 2) / 2; x < width; x += material.width) {
                art += Format("<path d='M{} {}{}' fill='{}'/>", x, row * material.height, material.piece,
                              Lit(colour, stroke.dice.Between(-0.09, 0.12)));
            }
        }
    }
    if (stroke.Has("timber")) {
        art += Format(
            "<path d='M2 0V{1}M{0} 0V{1}M0 2H{0}M0 {1}H{0}M2 {2}l9 9M{0} {2}l-9 9' stroke='{3}' stroke-width='3.5'/>",
            width - 2, height - 2, height - 12, stroke.paints.colours.at("bark"));
    }
    return Format("<g stroke='{}' stroke-width='.8'>{}</g>", Lit(colour, -0.26), art);
}

// A flat face whose first two corners are its lower edge.
std::string Face(Stroke& stroke, const std::vector<Spot>& corners, const std::string& colour) {
    std::vector<Point> outline;
    for (const Spot& corner : corners) outline.push_back(corner.OnScreen());
    const Spot edge = corners[1].Plus(corners[0], -1), side = corners[2].Plus(corners[0], -1);
    const Spot up = side.Plus(edge.Unit(), -side.Dot(edge.Unit()));
    const Point x = edge.Unit().OnScreen(), y = up.Unit().OnScreen();
    const std::string path = PathThrough(outline);
    const std::string surface = Format(
        "<g transform='matrix({} {} {} {} {} {})'>{}<rect width='{}' height='{}' fill='fall(#22183c)' "
        "opacity='.2'/></g>",
        x.x, x.y, y.x, y.y, outline[0].x, outline[0].y, Texture(stroke, edge.Length(), up.Length(), colour),
        edge.Length(), up.Length() * 0.6);
    return Format("<path d='{}' fill='{}'/>", path, colour) + stroke.painter.Clipped(path, surface) +
           Inked(stroke, path, "none");
}

// A solid given by the middle of its base and its size.
struct Block {
    Spot base, size;

    // u and v from -1 to 1, z from 0 to 1.
    Spot operator()(double u, double v, double z) const {
        return base.Plus({u * size.u / 2, v * size.v / 2, z * size.z});
    }
};

Block ReadBlock(const Stroke& stroke) { return {ReadSpot(stroke, 0), ReadSpot(stroke, 1)}; }

// `top` is the width of the top as a share of the base's.
std::string Solid(Stroke& stroke, const Block& b, const std::string& colour, double top = 1) {
    std::string art = Face(stroke, {b(-1, 1, 0), b(1, 1, 0), b(top, top, 1), b(-top, top, 1)}, Lit(colour, kLeftLight));
    art += Face(stroke, {b(1, 1, 0), b(1, -1, 0), b(top, -top, 1), b(top, top, 1)}, Lit(colour, kRightLight));
    if (top == 0) return art;
    return art +
           Face(stroke, {b(-top, top, 1), b(top, top, 1), b(top, -top, 1), b(-top, -top, 1)}, Lit(colour, kTopLight));
}

std::string Box(Stroke& stroke) { return Solid(stroke, ReadBlock(stroke), stroke.Colour(2), stroke.Option("top", 1)); }

// Merlons around the edge of a flat roof.
std::string Battlements(Stroke& stroke) {
    const Block roof = ReadBlock(stroke);
    const int gaps = std::max(1, static_cast<int>(roof.size.u / 15));
    std::string art;
    for (int u = 0; u <= gaps; ++u) {
        for (int v = 0; v <= gaps; ++v) {
            if (u % gaps != 0 && v % gaps != 0) continue;
            art +=
                Solid(stroke, {roof(2.0 * u / gaps - 1, 2.0 * v / gaps - 1, 0), {7, 7, roof.size.z}}, stroke.Colour(2));
        }
    }
    return art;
}

// A pitched roof. Its gable faces right, or left with the word "left".
std::string Roof(Stroke& stroke) {
    const Block block = ReadBlock(stroke);
    const bool left = stroke.Has("left");
    const auto at = [&](double along, double across, double z) {
        return left ? block(across, along, z) : block(along, across, z);
    };
    const auto outline = [](std::initializer_list<Spot> corners) {
        std::vector<Point> points;
        for (const Spot& corner : corners) points.push_back(corner.OnScreen());
        return PathThrough(points);
    };
    constexpr double kEaves = 1.2, kDrop = -0.14, kRidge = 1.06, kThick = 0.13;
    const std::string& colour = stroke.Colour(2);
    std::string art = Inked(stroke,
                            outline({at(-kEaves, -kEaves, kDrop), at(kEaves, -kEaves, kDrop), at(kEaves, 0, kRidge),
                                     at(-kEaves, 0, kRidge)}),
                            Lit(colour, -0.35));
    art += Inked(stroke, outline({at(1, -1, 0), at(1, 1, 0), at(1, 0, 1)}),
                 Lit(stroke.Colour(3), left ? -0.08 : kRightLight));
    art += Inked(stroke,
                 outline({at(kEaves, -kEaves, kDrop), at(kEaves, 0, kRidge), at(kEaves, kEaves, kDrop),
                          at(kEaves, kEaves, kDrop - kThick), at(kEaves, 0, kRidge - kThick * 1.4),
                          at(kEaves, -kEaves, kDrop - kThick)}),
                 stroke.paints.colours.at("wood"));
    return art +
           Face(stroke,
                {at(-kEaves, kEaves, kDrop), at(kEaves, kEaves, kDrop), at(kEaves, 0, kRidge), at(-kEaves, 0, kRidge)},
                Lit(colour, left ? -0.08 : 0.1));
}

// Rings of stones or tiles around a round solid whose radius goes from `radius` to `top`.
std::string Courses(const Stroke& stroke, double radius, double top, double height) {
    const bool tiles = stroke.Has("tiles");
    if (!tiles && !stroke.Has("stone")) return {};
    std::string path;
    for (int row = 0; row * 8 < height - 4; ++row) {
        const double y = -row * 8.0, r = std::lerp(radius, top, row * 8 / height);
        const int pieces = std::max(2, static_cast<int>(r / (tiles ? 3 : 4.5)));
        path += Format("M{0} {1}A{2} {3} 0 0 0 {2} {1}", -r, y, r, r * kFlat);
        for (int i = 0; i < pieces; ++i) {
            const double angle = std::numbers::pi * (i + 0.25 + 0.5 * (row % 2)) / pieces;
            path += Format("M{} {}l{} -7", r * std::cos(angle), y + r * kFlat * std::sin(angle),
                           (top - radius) * 7 / height * std::cos(angle));
        }
    }
    return Format("<path d='{}' fill='none' stroke='#22183c' stroke-width='.9' opacity='.24'/>", path);
}

// A cylinder, or with top= a tapering one, a cone (0) or with the word "dome" a dome.
std::string Round(Stroke& stroke) {
    const Point base = ReadSpot(stroke, 0).OnScreen();
    const auto [radius, height] = stroke.At(1);
    const bool dome = stroke.Has("dome");
    const double top = dome ? 0 : radius * stroke.Option("top", 1);
    const std::string& colour = stroke.Colour(2);
    const std::string side =
        Format("M{0} 0A{1} {2} 0 0 0 {1} 0", -radius, radius, radius * kFlat) +
        (dome ? Format("A{} {} 0 0 0 {} 0Z", radius, height, -radius) : Format("L{0} {1}H{2}Z", top, -height, -top));
    std::string art = Inked(stroke, side, "round(" + colour + ")") + Courses(stroke, radius, top, height);
    if (top > 0) {
        art += Inked(stroke,
                     Format("M{0} {1}a{2} {3} 0 0 0 {4} 0a{2} {3} 0 0 0 {5} 0Z", -top, -height, top, top * kFlat,
                            2 * top, -2 * top),
                     Lit(colour, kTopLight));
    }
    return svg::Placed(art, base.x, base.y);
}

// Places a drawing upright, or laid on a wall or the ground by the first four numbers of a matrix.
std::string Laid(const Stroke& stroke, const std::string& matrix) {
    const Point at = ReadSpot(stroke, 1).OnScreen();
    const double scale = stroke.NumberOr(2, 1);
    return Format("<g transform='matrix({} {} {}) scale({} {})'>{}</g>", matrix, at.x, at.y,
                  stroke.Has("flip") ? -scale : scale, scale, stroke.Use(stroke.Word(0)));
}

}  // namespace

const Commands& IsometricCommands() {
    static const Commands commands = {
        {"box", Box},
        {"battlements", Battlements},
        {"roof", Roof},
        {"round", Round},
        {"stand", [](Stroke& s) { return Laid(s, "1 0 0 1"); }},
        {"left", [](Stroke& s) { return Laid(s, Format("{} {} 0 1", kAcross, kDown)); }},
        {"right", [](Stroke& s) { return Laid(s, Format("{} {} 0 1", kAcross, -kDown)); }},
        {"floor", [](Stroke& s) { return Laid(s, Format("{0} {1} {2} {1}", kAcross, kDown, -kAcross)); }},
    };
    return commands;
}

}  // namespace pack::world
