// The building sheets and the base map, and the recipes that put scenery, buildings and heroes into frame lists.
#include <algorithm>
#include <cmath>

#include "pack/characters/Rig.h"
#include "pack/frames/Recipe.h"
#include "pack/world/Painter.h"

namespace pack::world {
namespace {

using svg::Format;

constexpr int kHalfTileWidth = 53, kHalfTileHeight = 27;

std::string Base64(std::string_view bytes) {
    constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - at);
        unsigned group = 0;
        for (size_t i = 0; i < count; ++i) group |= unsigned{static_cast<unsigned char>(bytes[at + i])} << (16 - 8 * i);
        for (size_t i = 0; i < 4; ++i) text += i <= count ? kLetters[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

Row FindRow(const Pack& pack, const Place& asker, const std::string& table, const char* column, int value) {
    for (const Row& row : ReadTable(pack.Source(table))) {
        if (row.Int(column) == value) return row;
    }
    asker.Fail(Format("{} has no {} {}", table, column, value));
}

// The room that a building may take, around the middle of its footprint.
Box BuildingBounds(const Row& building) {
    const int tiles = building.Int("tiles", 1, 3);
    const double halfWidth = tiles * kHalfTileWidth + 6, height = building.Int("height", 1, 400);
    return {-halfWidth, -height, 2 * halfWidth, height + tiles * kHalfTileHeight + 4};
}

// The hot spot is the middle of the footprint's lowest tile.
void AddBuilding(Pack& pack, Painter& painter, const Row& row) {
    constexpr int kSmokeRoom = 40;
    const Box bounds = BuildingBounds(row).Inset(-kSmokeRoom);
    std::vector<Frame> frames;
    for (int i = 0; i < row.Int("frames", 1, 8); ++i) {
        frames.push_back({.svg = svg::Placed(painter.Paint(row, row.Text("drawing"), i), -bounds.x, -bounds.y),
                          .width = static_cast<int>(bounds.w),
                          .height = static_cast<int>(bounds.h),
                          .hotX = static_cast<int>(-bounds.x),
                          .hotY = static_cast<int>(-bounds.y) + (row.Int("tiles") - 1) * kHalfTileHeight,
                          .trim = true,
                          .origin = row.Where()});
    }
    pack.AddSheet(Format("build/{}", row.Int("kind") - 1), std::move(frames));
}

// Four pictures, which the game shows at twice their size.
void AddBaseMap(Pack& pack, Painter& painter) {
    constexpr int kWidth = 750, kUpperHeight = 285, kLowerHeight = 552;
    const Place place{pack.Source("world/base.scene")};
    const std::string map = painter.Paint(place, "base_map");
    for (int i = 0; i < 4; ++i) {
        pack.AddPicture(Format("build/map{}", i), kWidth, i < 2 ? kUpperHeight : kLowerHeight,
                        svg::Placed(map, -kWidth * (i % 2), -kUpperHeight * (i / 2), 0.5), place.Where());
    }
}

void CompileWorld(Pack& pack) {
    Painter painter(pack);
    for (const Row& row : ReadTable(pack.Source("world/buildings.tsv"))) {
        pack.Attempt([&] { AddBuilding(pack, painter, row); });
    }
    AddBaseMap(pack, painter);
}

std::string Subject(Layer& layer) {
    const auto word = layer.Next(Token::kWord);
    if (!word) layer.place.Fail("what to draw is missing");
    return *word;
}

// Scales the art so that `bounds` fits the layer, standing on its lower edge.
std::string Fitted(const Layer& layer, const std::string& art, const Box& bounds) {
    const double scale = std::min(layer.box.w / bounds.w, layer.box.h / bounds.h);
    return svg::Placed(art, layer.box.MidX() - bounds.MidX() * scale, layer.box.h - (bounds.y + bounds.h) * scale,
                       scale);
}

// Covers the layer with a cut of a screen-sized drawing. Strips and upright cuts of a world keep to its horizon.
std::string DrawScenery(Layer& layer) {
    constexpr double kWidth = 1138, kHeight = 640, kHorizon = 190, kUprightMiddle = 90;
    const Box& box = layer.box;
    const double scale = std::max(box.w / kWidth, box.h / kHeight) * layer.Number("zoom=", 1);
    const double halfHeight = box.h / scale / 2, radius = layer.Number("radius=", 0);
    const int step = static_cast<int>(layer.Number("step=", 0));
    const std::optional<Point> given = layer.Pair("focus=");
    const std::string name = Subject(layer);
    const double horizon = box.h > box.w ? kUprightMiddle : std::max(kHorizon, halfHeight);
    const Point focus = given.value_or(Point{kWidth / 2, name.starts_with("world") ? horizon : kHeight / 2});
    return Format(
        "<clipPath id='cut{0}x{1}r{2}'><rect width='{0}' height='{1}' rx='{2}'/></clipPath><g "
        "clip-path='url(#cut{0}x{1}r{2})'>{3}</g>",
        box.w, box.h, radius,
        svg::Placed(Painter(layer.pack).Paint(layer.place, name, step), box.MidX() - focus.x * scale,
                    box.MidY() - focus.y * scale, scale));
}

// Any drawing, with its origin in the middle of the layer.
std::string DrawProp(Layer& layer) {
    const double scale = layer.Number("scale=", 1);
    return svg::Placed(Painter(layer.pack).Paint(layer.place, Subject(layer)), layer.box.MidX(), layer.box.MidY(),
                       scale);
}

std::string DrawBuilding(Layer& layer) {
    const Row row = FindRow(layer.pack, layer.place, "world/buildings.tsv", "kind", layer.place.ToInt(Subject(layer)));
    return Fitted(layer, Painter(layer.pack).Paint(row, row.Text("drawing")), BuildingBounds(row));
}

std::string DrawHero(Layer& layer) {
    const std::string pose = layer.Value("pose=").value_or("s0");
    const int code = layer.place.ToInt(Subject(layer));
    const double size = FindRow(layer.pack, layer.place, "characters/looks.tsv", "code", code).Number("size") / 100;
    const Box bounds{-80 * size, -160 * size, 160 * size, 168 * size};
    return Fitted(layer, Figure(layer.pack, layer.place, code, layer.box.Side() / bounds.w, pose), bounds);
}

const Module kModule("world", CompileWorld);
const Recipe kScenery("scenery", DrawScenery);
const Recipe kProp("prop", DrawProp);
const Recipe kBuilding("building", DrawBuilding);
const Recipe kHero("hero", DrawHero);

}  // namespace

// A figure's styles are global to its document, so each comes as an image of its own.
std::string Figure(const Pack& pack, const Place& place, int code, double scale, std::string_view pose) {
    if (pose.size() != 2 || pose.find_first_of("sah") != 0) place.Fail("a pose is written like s0, a3 or h1");
    const Rig rig(pack);
    const Look look = rig.ReadLook(FindRow(pack, place, "characters/looks.tsv", "code", code),
                                   FindRow(pack, place, "tables/units.tsv", "code", code).Int("grade"));
    const Box room{-180, -200, 310, 250};
    const double detail = 1.5 * scale * look.scale;
    const std::string document =
        Format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' viewBox='{} {} {} {}'>{}</svg>",
               std::ceil(room.w * detail), std::ceil(room.h * detail), room.x, room.y, room.w, room.h,
               rig.Draw(look, {static_cast<Pose::Sheet>(pose[0]), place.ToInt(pose.substr(1))}));
    return Format(
        "<image transform='scale({})' x='{}' y='{}' width='{}' height='{}' href='data:image/svg+xml;base64,{}'/>",
        look.scale, room.x, room.y, room.w, room.h, Base64(document));
}

}  // namespace pack::world
