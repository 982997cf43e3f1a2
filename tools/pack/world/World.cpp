// The building sheets and the base map, and the recipes that put scenery and buildings into frame lists.
#include <algorithm>
#include <cmath>

#include "pack/frames/Recipe.h"
#include "pack/world/Painter.h"

namespace pack::world {
namespace {

using svg::Format;

constexpr int kHalfTileWidth = 53, kHalfTileHeight = 27;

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
    const auto Row = [](int quarter) { return quarter / 2; };  // the quarters lie two by two
    for (int i = 0; i < 4; ++i) {
        pack.AddPicture(Format("build/map{}", i), kWidth, i < 2 ? kUpperHeight : kLowerHeight,
                        svg::Placed(map, -kWidth * (i % 2), -kUpperHeight * Row(i), 0.5), place.Where());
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
    const std::string kind = Subject(layer);
    for (const Row& row : ReadTable(layer.pack.Source("world/buildings.tsv"))) {
        if (row.Text("kind") != kind) continue;
        return Fitted(layer, Painter(layer.pack).Paint(row, row.Text("drawing")), BuildingBounds(row));
    }
    layer.place.Fail("there is no building of kind " + kind);
}

const Module kModule("world", CompileWorld);
const Recipe kScenery("scenery", DrawScenery);
const Recipe kProp("prop", DrawProp);
const Recipe kBuilding("building", DrawBuilding);

}  // namespace

}  // namespace pack::world
