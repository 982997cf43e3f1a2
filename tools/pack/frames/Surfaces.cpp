// The recipes that other things lie on: boards, cards, slots, plates.
#include <algorithm>

#include "pack/frames/Recipe.h"

namespace pack {
namespace {

using svg::Format;
using svg::kInk;
using svg::Shade;

// The gold gradient is not defined here; it is one of those that PaletteGradients adds for art
// that asks for it.
std::string Stud(double x, double y, double radius) {
    return Format("<circle cx='{}' cy='{}' r='{}' fill='url(#gold)' stroke='{}' stroke-width='1.5'/>", x, y, radius,
                  kInk);
}

// The same art at each corner, mirrored.
std::string Corners(const Box& box, const std::string& art) {
    // `art` is drawn for the upper left corner, running right and down from (0, 0). In a box from
    // 0 to 100, sx = 1 puts it at 0 unchanged and sx = -1 puts it at 100, flipped to run left.
    std::string all;
    for (const int sx : {1, -1}) {
        for (const int sy : {1, -1}) {
            all += Format("<g transform='translate({} {}) scale({} {})'>{}</g>", box.MidX() - sx * box.w / 2,
                          box.MidY() - sy * box.h / 2, sx, sy, art);
        }
    }
    return all;
}

// A flat face with a lit upper edge and a shaded lower one.
std::string Raised(const Box& box, double radius, const std::string& colour, double bevel) {
    // Three layers, each leaving a strip of the one below. At height 50 and bevel 4 the light one
    // covers 0 to 46 and the face 2.8 to 46, so 2.8 of light shows above and 4 of shade below.
    return Rounded(box, radius, Shade(colour, -0.3)) +
           Rounded({box.x, box.y, box.w, box.h - bevel}, radius, Shade(colour, 0.32)) +
           Rounded({box.x, box.y + bevel * 0.7, box.w, box.h - bevel * 1.7}, radius, colour);
}

// A flat face that lies below its surroundings.
std::string Sunken(const Box& box, double radius, const std::string& colour, double depth) {
    // The dark layer shows only along the top, like the shadow of an upper edge.
    return Rounded(box, radius, Shade(colour, -0.3)) +
           Rounded({box.x, box.y + depth, box.w, box.h - depth}, radius, colour);
}

// Every stretch between the corners is even, so that a board can be sliced into pieces that tile.
std::string FramedBoard(const Box& box, const std::string& face, const std::string& rim) {
    // Below a shorter side of 130 the rim and corners shrink in proportion: at 65 the scale is
    // 0.5, the rim 7.5 wide and the radius 10. The brackets reach 45 units along each side, so two
    // of them still leave a stretch between.
    const double scale = std::min(1.0, box.Side() / 130);
    const double width = 15 * scale, radius = 20 * scale;
    const Box inside = box.Inset(width);
    const std::string bracket = Format(
        "<g transform='scale({0})' stroke='{1}' stroke-width='2.5' stroke-linejoin='round'>"
        "<path d='M1.5 40V19Q1.5 1.5 19 1.5H40L45 8.5 40 16H26Q16 16 16 26V40L8.5 45Z' fill='#f0b232'/>"
        "<path d='M5.5 37V20Q5.5 5.5 20 5.500H37' fill='none' stroke='#ffe9a0' stroke-width='2' "
        "stroke-linecap='round'/><circle cx='13' cy='13' r='3' fill='#b9741c' stroke='none'/></g>",
        scale, kInk);
    // Painted from the outside in: ink edge, raised rim, ink line, sunken face, a faint light
    // line, and last the brackets, which cover the corners. Inset(-2) grows the box, which leaves
    // 2 units of ink between rim and face.
    return Rounded(box, radius, kInk) + Raised(box.Inset(2.5), radius - 2.5, rim, 3.5 * scale) +
           Rounded(inside.Inset(-2), radius * 0.55, kInk) + Sunken(inside, radius * 0.45, face, 4 * scale) +
           Outline(inside.Inset(7 * scale).Moved(0, scale), radius * 0.3, Shade(face, 0.5), 1.5, 0.35) +
           Corners(box, bracket);
}

std::string DrawBoard(Layer& layer) {
    const std::string face = layer.Colour("wood");
    return FramedBoard(layer.box, face, layer.Colour("rim=", "#764423"));
}

// Nested layers, each inset further and with a smaller radius, so the curves stay roughly
// parallel. On a low bar the inner radii may fall below 0, which Rounded turns into square
// corners. At height 56 the radius is 14 and the gem 9.
std::string TitleBar(const Box& box, const std::string& colour) {
    const double radius = std::min(14.0, box.h * 0.3), gem = std::min(9.0, box.h * 0.17);
    std::string art = Rounded(box, radius, kInk) + Shaded(box.Inset(2.5), radius - 2, "#ffe58c", "#c9821e") +
                      Rounded(box.Inset(5.5), radius - 5, kInk) +
                      Shaded(box.Inset(7), radius - 6, Shade(colour, 0.14), Shade(colour, -0.3)) +
                      Rounded({box.x + 10, box.y + 9, box.w - 20, box.h * 0.3}, radius - 8, "#ffffff", "opacity='.1'");
    for (const double x : {box.x + box.h * 0.48, box.x + box.w - box.h * 0.48}) {
        // Starts at the gem's top point and goes clockwise round a diamond that is three quarters
        // as wide as it is high.
        art += Format(
            "<path d='M{0} {1}m0 -{2}l{3} {2} -{3} {2} -{3} -{2}z' fill='url(#gold)' stroke='{4}' "
            "stroke-width='1.5' stroke-linejoin='round'/>",
            x, box.MidY(), gem, gem * 0.75, kInk);
    }
    return art;
}

std::string DrawBar(Layer& layer) {
    const std::string art = TitleBar(layer.box, layer.Colour("wine"));
    // A gem ends about 0.61 of the height in from its side (0.48 plus 0.75 * 0.17), so an inset of
    // 0.7 keeps the words clear of it.
    return art + Caption(layer, layer.box.Inset(layer.box.h * 0.7, 6), "title", layer.box.h * 0.5);
}

std::string DrawWindow(Layer& layer) {
    // The title bar keeps its height of 56 however tall the window is; only its width follows.
    const Box bar{9, 2, layer.box.w - 18, 56};
    // DrawBoard reads the bare colour and rim= for the frame, so the title bar's colour needs a
    // prefix of its own.
    const std::string art = DrawBoard(layer);
    return art + TitleBar(bar, layer.Colour("bar=", "wine")) + Caption(layer, bar.Inset(60, 6), "title", 28);
}

std::string DrawCard(Layer& layer) {
    const std::string colour = layer.Colour("parchment"), rim = layer.Colour("rim=", "");
    const double radius = layer.Number("radius=", std::min(12.0, layer.box.Side() * 0.22));
    std::string art = Rounded(layer.box, radius, kInk);
    if (rim.empty()) {
        art += Raised(layer.box.Inset(2), radius - 2, colour, std::min(4.0, layer.box.h * 0.07));
    } else {
        art += Shaded(layer.box.Inset(2), radius - 2, Shade(rim, 0.4), Shade(rim, -0.2)) +
               Rounded(layer.box.Inset(6), radius - 5, Shade(rim, -0.55)) +
               Rounded(layer.box.Inset(7), radius - 6, colour);
    }
    // Size 0 keeps the size of the style itself, unless the layer gives size=.
    return art + Caption(layer, layer.box.Inset(8, 4), "body", 0);
}

std::string DrawInset(Layer& layer) {
    const std::string colour = layer.Colour("#5c3a23");
    const Box& box = layer.box;
    const double radius = layer.Number("radius=", std::min(12.0, box.Side() * 0.25));
    // The light bottom layer shows as a lip 1.5 high along the lower edge and the dark one as a
    // line inside it, so the field seems cut into its surroundings. Its face lies from 1.5 below
    // the top to 2.5 above the bottom.
    return Rounded(box, radius, Shade(colour, 0.42)) +
           Rounded({0, 0, box.w, box.h - 1.5}, radius, Shade(colour, -0.5)) +
           Sunken({1.5, 1.5, box.w - 3, box.h - 4}, radius - 1.5, colour, std::min(3.0, box.h * 0.08)) +
           Caption(layer, box.Inset(6, 2), "label", 0);
}

std::string DrawSlot(Layer& layer) {
    const std::string rim = layer.Colour("bronze");
    const Box& box = layer.box;
    const double radius = layer.Flag("round") ? box.Side() / 2 : box.Side() * 0.15;
    // The rim grows with the slot between limits: a side of 40 would give 3 and gets 4, 80 gives
    // 6, and 120 would give 9 and gets 7.
    const double width = std::clamp(box.Side() * 0.075, 4.0, 7.0);
    // Unless face= is given, the well takes a tint of the rim, so that the two colours agree.
    const std::string well = layer.Colour("face=", svg::Mix("#402818", rim, 0.16));
    // The rim is lit from above while the well is darker at its top; this reversal makes it look
    // hollow.
    return Rounded(box, radius, kInk) + Shaded(box.Inset(1.8), radius - 1.8, Shade(rim, 0.45), Shade(rim, -0.25)) +
           Rounded(box.Inset(width - 0.5), radius - width + 1, kInk) +
           Shaded(box.Inset(width + 0.7), radius - width, Shade(well, -0.25), Shade(well, 0.1));
}

std::string DrawPlate(Layer& layer) {
    const Box& box = layer.box;
    // Up to a height of 36 the ends are full half circles; taller plates keep a radius of 18.
    const double radius = layer.Number("radius=", std::min(box.h / 2, 18.0));
    const std::string rim = layer.Colour("rim=", "");
    std::string art =
        Rounded(box, radius, layer.Colour("#27160e"), Format("opacity='{}'", layer.Number("fill=", 0.78)));
    art += rim.empty() ? Outline(box, radius, "#e8bf7c", 1.5, 0.4) : Outline(box, radius, rim, 2);
    // Half the radius keeps the words away from the curved ends.
    return art + Caption(layer, box.Inset(radius * 0.5, 1), "label", std::min(22.0, box.h * 0.6));
}

std::string DrawRibbon(Layer& layer) {
    const std::string colour = layer.Colour("red");
    const Box& box = layer.box;
    // At 300 by 50 the tail is min(37.5, 48) = 37.5 and the drop 10, so the band starts at 26.25,
    // is 247.5 wide and 40 high.
    const double tail = std::min(box.h * 0.75, box.w * 0.16), drop = box.h * 0.2;
    const Box band{tail * 0.7, 0, box.w - tail * 1.4, box.h - drop};
    // The left end: a tail hanging lower than the band, with a notch cut to 0.4 of the tail, and a
    // darker triangle for the fold behind. It runs to 1.3 tails, past the band's start at 0.7, so
    // the band has to be painted over it.
    const std::string end = Format(
        "<g stroke='{0}' stroke-width='2.5' stroke-linejoin='round'><path d='M2 {1}H{2}V{3}H2L{4} {5}Z' fill='{6}'/>"
        "<path d='M{7} {8}H{2}V{3}Z' fill='{9}'/></g>",
        kInk, drop + 1, tail * 1.3, box.h - 1.5, tail * 0.4, (box.h + drop) / 2, Shade(colour, -0.22), band.x + 1,
        band.h - 2, Shade(colour, -0.55));
    // The right end is the left one mirrored: scale(-1 1) flips it and the shift by the full width
    // brings it back into the frame.
    return end + Format("<g transform='translate({} 0) scale(-1 1)'>{}</g>", box.w, end) + Rounded(band, 5, kInk) +
           Shaded(band.Inset(2.5), 3, Shade(colour, 0.2), Shade(colour, -0.14)) +
           Outline(band.Inset(5.5), 2, "#ffe08a", 1.2, 0.6) + Caption(layer, band.Inset(10, 3), "title", band.h * 0.56);
}

std::string DrawBubble(Layer& layer) {
    // The tail's height comes off the body, so the whole bubble stays inside the frame.
    const double tail = std::min(14.0, layer.box.h * 0.2);
    const Box body{0, 0, layer.box.w, layer.box.h - tail};
    const std::string colour = layer.Colour("cream");
    // tail= is where the tip points, measured from the frame's left edge.
    const double x = layer.Number("tail=", body.MidX());
    // The tail's path is left open at the top, so no ink is drawn between it and the body. At
    // height 100 the body ends at 86 and the tip lies at 84 + 14 = 98, leaving room for the
    // stroke.
    return Rounded(body, 14, kInk) + Rounded(body.Inset(2.5), 11.5, colour) +
           Format(
               "<path d='M{0} {1}l{2} {3} {2} -{3}' fill='{4}' stroke='{5}' stroke-width='2.5' "
               "stroke-linejoin='round'/><path d='M{0} {6}h{7}' stroke='{4}' stroke-width='3'/>",
               x - tail * 0.8, body.h - 2, tail * 0.8, tail, colour, kInk, body.h - 4, tail * 1.6) +
           Caption(layer, body.Inset(10, 5), "body", 0);
}

std::string DrawDivider(Layer& layer) {
    const Box& box = layer.box;
    const std::string colour = layer.Colour("#6b4424");
    // A square box counts as lying flat.
    const bool upright = box.h > box.w;
    const Box line = upright ? Box{box.MidX() - 1, 0, 2, box.h} : Box{0, box.MidY() - 1, box.w, 2};
    // The stud is 9.5 across with its outline, so a box under 10 on its shorter side gets the bare
    // line.
    return Rounded(line, 1, colour) + (box.Side() >= 10 ? Stud(box.MidX(), box.MidY(), 4) : "");
}

const Recipe kRecipes[] = {{"board", DrawBoard},    {"window", DrawWindow}, {"bar", DrawBar},
                           {"card", DrawCard},      {"inset", DrawInset},   {"slot", DrawSlot},
                           {"plate", DrawPlate},    {"ribbon", DrawRibbon}, {"bubble", DrawBubble},
                           {"divider", DrawDivider}};

}  // namespace
}  // namespace pack
