// Skies, ridges, scattered props and the provinces of a map.
#include <algorithm>
#include <cmath>

#include "pack/world/Painter.h"

namespace pack::world {
namespace {

using svg::Format;

// Landscapes are as wide as the screen, and go on above it for upright cuts.
constexpr double kWidth = 1138, kHeight = 640, kZenith = -400;

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// SVG applies the rightmost transform first: the drawing is scaled and mirrored, then turned about
// its own origin, and only then moved. The turn therefore doesn't shift the point where it stands.
std::string Moved(const std::string& art, Point to, double scale, bool flip, double degrees = 0) {
    return Format("<g transform='translate({} {}) rotate({}) scale({} {})'>{}</g>", to.x, to.y, degrees,
                  flip ? -scale : scale, scale, art);
}

std::string Put(Stroke& stroke) {
    // The second word, if there is one, is always read as a point, so a scale or "flip" can only
    // follow a position.
    const std::string art = Moved(stroke.Use(stroke.Word(0)), stroke.words.size() > 1 ? stroke.At(1) : Point{},
                                  stroke.NumberOr(2, 1), stroke.Has("flip"), stroke.Option("turn", 0));
    return stroke.options.contains("opacity") ? Format("<g opacity='{}'>{}</g>", stroke.Option("opacity", 1), art)
                                              : art;
}

// A word in raised gold letters, standing on (0, 0).
std::string Lettering(Stroke& stroke) {
    const auto layer = [&](double y, const char* top, const char* bottom, const char* outline, double width,
                           double drop) {
        return svg::Text(stroke.Word(0), 0, y - stroke.NumberOr(1, 0) / 3,
                         {stroke.NumberOr(1, 24), top, bottom, outline, width, drop});
    };
    // Each layer covers the middle of the one before it, and the shrinking outlines leave rims: 17
    // under 13 shows 2 on each side, 13 under 10 shows 1.5. The fourth layer sits 4 lower and the
    // face 1 higher, which gives the letters their thickness.
    return layer(0, svg::kInk, "", svg::kInk, 17, 11) + layer(0, "#922c34", "", "#f9bd2e", 13, 0) +
           layer(0, "#5c1820", "", "#5c1820", 10, 0) + layer(4, "#b8481c", "", "#b8481c", 3, 2) +
           layer(-1, "#fff6b0", "#fa9420", "#ffe9a0", 2, 0);
}

// Copies in a row or a ring.
std::string Repeat(Stroke& stroke) {
    const std::string art = stroke.Use(stroke.Word(0));
    const Point from = stroke.At(1), by = stroke.At(2);
    std::string all;
    for (int i = 0; i < stroke.place.ToInt(stroke.Word(3)); ++i) {
        // The first copy stands at `from` without a turn. A ring comes from a step of 0,0 and a
        // turn: 8 copies with turn=45 go once around the origin of the drawing.
        all += Moved(art, {from.x + i * by.x, from.y + i * by.y}, stroke.NumberOr(4, 1), false,
                     i * stroke.Option("turn", 0));
    }
    return all;
}

// Colours that blend from one height to another. A sky goes on upwards, ground downwards.
std::string Wash(Stroke& stroke) {
    const auto [from, to] = stroke.At(0);
    // The dice are seeded with the text of the line and not yet rolled here, so washes with
    // different lines get ids of their own within one document.
    const std::string id = "wash" + std::to_string(stroke.dice.State());
    std::string stops;
    for (size_t i = 1; i < stroke.words.size(); ++i) {
        // The colours are spaced evenly: three of them make four words and land at 0, 0.5 and 1.
        // The max keeps a single colour from dividing by zero.
        stops += Format("<stop offset='{}' stop-color='{}'/>",
                        static_cast<double>(i - 1) / std::max(1.0, static_cast<double>(stroke.words.size()) - 2),
                        stroke.Colour(i));
    }
    // Only the painted area differs between the two commands. A sky starts at -400 and is 1049
    // high, down to 649. Outside `from` and `to` the gradient goes on with its end colours.
    const double top = stroke.command == "sky" ? kZenith : from;
    return Format(
        "<linearGradient id='{0}' gradientUnits='userSpaceOnUse' x2='0' y1='{1}' y2='{2}'>{3}</linearGradient>"
        "<rect x='-9' y='{4}' width='{5}' height='{6}' fill='url(#{0})'/>",
        id, from, to, stops, top, kWidth + 18, kHeight + 9 - top);
}

// Rolling hills above the height y, lit along their crest.
std::string Hills(Stroke& stroke) {
    const double y = stroke.Numbers(0, 1)[0];
    const auto [span, height] = stroke.At(1);
    // The loop below ends only when the crest has passed the right edge. A span of 0 would never
    // get there, and a tiny one would take a great many steps.
    if (span < 10) stroke.place.Fail("hills are at least 10 wide");
    Point last{-span, y};
    std::string crest = Format("M{} {}", last.x, last.y);
    for (int i = 0; last.x < kWidth; ++i) {
        Point next{last.x + span * stroke.dice.Between(0.7, 1.3), y};
        // Even steps are peaks and odd ones valleys. With a height of 100, peaks rise 60 to 100
        // above y and valleys 0 to 30.
        next.y -= height * (i % 2 == 0 ? stroke.dice.Between(0.6, 1) : stroke.dice.Between(0, 0.3));
        // Both control points lie halfway along, each level with its own end. The curve is thus
        // flat at every peak and valley, and the pieces join without a kink.
        crest += Format("C{0} {1} {0} {2} {3} {2}", (last.x + next.x) / 2, last.y, next.y, next.x);
        last = next;
    }
    const std::string& colour = stroke.Colour(2);
    // The lighter shape is drawn first, and the same shape in the plain colour covers it 5 to the
    // right and 5 down. What stays visible is the lit crest.
    return Format("<path d='{0}V{1}H{2}Z' fill='{3}'/><path d='{0}V{1}H{2}Z' fill='{4}' transform='translate(5 5)'/>",
                  crest, kHeight + 9, -span, Lit(colour, 0.2), colour);
}

bool Excluded(const Stroke& stroke, Point point) {
    const auto offset = [&](const std::vector<double>& zone) {
        return Point{std::abs(point.x - zone[0]) / zone[2], std::abs(point.y - zone[1]) / zone[3]};
    };
    for (const auto& [name, value] : stroke.options) {
        const bool oval = name.starts_with("clear");
        if (!oval && name != "outside") continue;
        const Point d = offset(stroke.Options(name, 4));
        // A zone is its middle and its half width and half height. Ovals measure by hypot and
        // "outside" by the sum, which makes it a diamond. For the zone 100,100,50,20 the point
        // 130,112 gives 0.6 and 0.6: 0.85 is inside the oval, but 1.2 is not inside the diamond.
        if ((oval ? std::hypot(d.x, d.y) : d.x + d.y) < 1) return true;
    }
    return false;
}

// Copies at random points of a box, the nearer ones larger and in front.
std::string Scatter(Stroke& stroke) {
    // Tries are limited because a large gap or wide cleared zones may leave no room. A count of 10
    // gets 60 tries, and the result may then hold fewer copies than asked for.
    constexpr int kTriesEach = 6;
    std::vector<std::string> props;
    for (const std::string& name : Split(stroke.Word(0), ',')) props.push_back(stroke.Use(name));
    const int count = stroke.place.ToInt(stroke.Word(1));
    const std::vector<double> box = stroke.Numbers(2, 4);
    const auto [farScale, nearScale] = stroke.At(3);
    const double gap = stroke.Option("gap", 0);
    std::vector<Point> points;
    for (int tries = 0; tries < count * kTriesEach && std::ssize(points) < count; ++tries) {
        const Point point{box[0] + stroke.dice.Between(0, box[2]), box[1] + stroke.dice.Between(0, box[3])};
        if (Excluded(stroke, point)) continue;
        if (gap > 0 && std::ranges::any_of(points, [&](Point other) { return Distance(point, other) < gap; })) continue;
        points.push_back(point);
    }
    // Later copies are painted over earlier ones, so the lowest on the screen must come last.
    std::ranges::stable_sort(points, {}, &Point::y);
    std::string art;
    for (const Point& point : points) {
        // In a box from y 100 with a height of 200 and scales of 0.5 and 1, a point at 200 gets
        // 0.75, then varied to between 0.6 and 0.9. The max guards against a box without height,
        // where all points take the far scale.
        const double scale =
            std::lerp(farScale, nearScale, (point.y - box[1]) / std::max(1.0, box[3])) * stroke.dice.Between(0.8, 1.2);
        art += svg::Placed(props[stroke.dice.Below(props.size())], point.x, point.y, scale);
    }
    return art;
}

// Bends straight edges. Neighbours bend alike, so they still meet.
std::string Wandering(const std::vector<Point>& corners) {
    std::vector<Point> points;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()];
        // An edge of 60 is cut into 11 pieces, and even an edge of no length gives one point. The
        // end of an edge is left out, since the next edge starts with it.
        const int steps = static_cast<int>(Distance(a, b) / 6) + 1;
        for (int k = 0; k < steps; ++k) {
            const double x = std::lerp(a.x, b.x, 1.0 * k / steps), y = std::lerp(a.y, b.y, 1.0 * k / steps);
            points.push_back({x + 7 * std::sin(y / 23 + x / 61) + 2.5 * std::sin(y / 8 + x / 19),
                              y + 7 * std::sin(x / 27 - y / 53) + 2.5 * std::sin(x / 9 - y / 17)});
        }
    }
    return PathThrough(points);
}

// The part of the map that is nearer to one seat than to any other.
std::vector<Point> Province(Point seat, const std::vector<Point>& seats) {
    // The map with a margin of 20. `Wandering` moves a point by at most 9.5 either way, so the
    // bent outer edge stays off the screen.
    std::vector<Point> shape = {{-20, -20}, {kWidth + 20, -20}, {kWidth + 20, kHeight + 20}, {-20, kHeight + 20}};
    for (const Point& rival : seats) {
        // Negative on the side of `seat`, positive on the side of the rival. The difference of the
        // squares changes evenly along a straight line, which makes the crossing point below
        // exact. The seat itself is in the list too, but gives 0 everywhere and cuts nothing away.
        const auto beyond = [&](Point p) { return std::pow(Distance(p, seat), 2) - std::pow(Distance(p, rival), 2); };
        std::vector<Point> kept;
        for (size_t i = 0; i < shape.size(); ++i) {
            const Point a = shape[i], b = shape[(i + 1) % shape.size()];
            if (beyond(a) <= 0) kept.push_back(a);
            if ((beyond(a) <= 0) == (beyond(b) <= 0)) continue;
            // With -100 at a and 300 at b the border is crossed at -100 / -400, a quarter of the
            // way. The two signs differ here, so the divisor is not 0.
            const double share = beyond(a) / (beyond(a) - beyond(b));
            kept.push_back({std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)});
        }
        shape = kept;
    }
    return shape;
}

// An island: the points of its coast, then a seat and a colour for each province.
std::string Island(Stroke& stroke) {
    std::vector<Point> coast, seats;
    std::vector<std::string> colours;
    for (size_t i = 0; i < stroke.words.size(); ++i) {
        // A point followed by a colour is a seat, any other point belongs to the coast. This keeps
        // `seats` and `colours` the same length.
        const bool seat = i + 1 < stroke.words.size() && svg::IsColour(stroke.words[i + 1]);
        (seat ? seats : coast).push_back(stroke.At(i));
        // Steps over the colour, which would otherwise be read as a point on the next turn.
        if (seat) colours.push_back(stroke.words[++i]);
    }
    const std::string shore = Wandering(coast);
    std::string land;
    for (size_t i = 0; i < seats.size(); ++i) {
        const std::string border = Wandering(Province(seats[i], seats));
        // Clipping to the province's own border hides the outer half of its lines, so the stroke
        // of 14 shows 7 inside and doesn't spill over the neighbours.
        land += stroke.painter.Clipped(
            border, Format("<path d='{0}' fill='{1}'/><circle cx='{2}' cy='{3}' r='95' fill='glow({4})'/>"
                           "<g fill='none' stroke='{5}'><path d='{0}' stroke-width='14' opacity='.16'/><path d='{0}' "
                           "stroke-width='3' opacity='.8'/></g>",
                           border, colours[i], seats[i].x, seats[i].y, Lit(colours[i], 0.3), Lit(colours[i], -0.5)));
    }
    land += Format("<path d='{}' fill='none' stroke='#f3dfa2' stroke-width='11'/>", shore);
    // Painted from the bottom up: wide pale bands for the shallows, the brown cliff 10 below the
    // land, the land clipped to the shore, and the ink outline last.
    return Format(
        "<g transform='translate(0 10)' stroke='#c8fbf4' fill='none'><path d='{0}' stroke-width='76' opacity='.13'/>"
        "<path d='{0}' stroke-width='42' opacity='.22'/><path d='{0}' stroke-width='11' opacity='.85'/>"
        "<path d='{0}' fill='#96643c' stroke='{1}'/></g>{2}<path d='{0}' fill='none' stroke='{1}'/>",
        shore, svg::kInk, stroke.painter.Clipped(shore, land));
}

}  // namespace

const Commands& LandscapeCommands() {
    static const Commands commands = {{"put", Put},       {"repeat", Repeat},      {"sky", Wash},
                                      {"ground", Wash},   {"hills", Hills},        {"scatter", Scatter},
                                      {"island", Island}, {"lettering", Lettering}};
    return commands;
}

}  // namespace pack::world
