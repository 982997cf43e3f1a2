// The recipes for what is pressed or read off: buttons, tabs, arrows, gauges, stars.
#include <algorithm>

#include "pack/frames/Recipe.h"

namespace pack {
namespace {

using svg::Format;
using svg::kInk;
using svg::Shade;

// Lays a fading white shine over the upper part of a face. A radius of at least 0.4 of the width
// counts as round and gets a wider margin, so the shine stays inside the curve.
std::string Gloss(const Box& face, double radius) {
    const bool round = radius >= face.w * 0.4;
    const double margin = round ? face.w * 0.17 : std::min(4 + radius * 0.2, face.h * 0.2);
    const Box shine{face.x + margin, face.y + 2.5, face.w - 2 * margin, face.h * 0.42};
    // The gradient is defined again on each call under one id, which does no harm because the
    // stops are the same each time.
    return svg::VerticalGradient("gloss", {{0, "#ffffff", 0.5}, {1, "#ffffff", 0.08}}) +
           Rounded(shine, radius - 3, "url(#gloss)");
}

// An icon, a caption, or both: side by side, or with `stack` one above the other.
std::string Face(Layer& layer, const Box& face, const std::string& colour) {
    const auto icon = layer.Value("icon=");
    const bool stack = layer.Flag("stack");
    const std::string text = layer.Wording();
    // The default size follows the height within 14 to 26: a face 40 high gives 20.8, or 14 when
    // stacked, where 0.24 would give only 9.6.
    svg::TextStyle style = ReadTextStyle(layer, "caption", std::clamp(face.h * (stack ? 0.24 : 0.52), 14.0, 26.0));
    // Only an outline still in plain ink is tinted, so another colour chosen in the entry is kept.
    if (style.outline == kInk) style.outline = svg::Mix(kInk, colour, 0.14);
    Box room = face.Inset(std::min(8.0, face.w * 0.06), 0);
    if (!icon) return FittedText(text, room, style);
    if (text.empty()) return Icon(layer, *icon, face.Inset(face.Side() * 0.12));
    if (stack) {
        // The strip at the bottom that the caption needs; the icon gets the height that is left.
        const double line = style.size + 7;
        return Icon(layer, *icon, {room.x, room.y + 3, room.w, room.h - line}) +
               FittedText(text, {face.x + 1, face.y + face.h - line, face.w - 2, line}, style);
    }
    // The icon takes at most 0.36 of the width, which leaves the larger share to the caption.
    const double side = std::min(face.h * 0.8, room.w * 0.36);
    const double width = std::min(room.w - side - 3, svg::TextWidth(text, style) + 2 * style.outlineWidth + 1);
    // Centres icon, gap of 3 and caption as one group: an icon of 32 and a caption of 50 take 85,
    // so they start 42.5 left of the middle.
    const double left = room.MidX() - (side + 3 + width) / 2;
    return Icon(layer, *icon, {left, face.MidY() - side / 2, side, side}) +
           FittedText(text, {left + side + 3, room.y, width, room.h}, style);
}

std::string DrawButton(Layer& layer) {
    const std::string colour = layer.Colour("green");
    const Box& box = layer.box;
    // The word round settles the radius, and radius= is then not read.
    const double radius =
        layer.Flag("round") ? box.Side() / 2 : layer.Number("radius=", std::min(14.0, box.Side() * 0.27));
    const double edge = box.Side() < 36 ? 2 : 2.5, lip = std::clamp(box.h * 0.085, 2.0, 6.0);
    // The face is shorter than the body by the lip, so the darker body shows below it as the
    // button's thickness. A box 48 high has a lip of about 4.
    const Box body = box.Inset(edge), face{body.x, body.y, body.w, body.h - lip};
    // Painted from back to front. The radii shrink with the inset, which keeps the rim equally
    // wide around the corners.
    return Rounded(box, radius, kInk) + Rounded(body, radius - edge, Shade(colour, -0.4)) +
           Shaded(face, radius - edge, Shade(colour, 0.2), Shade(colour, -0.08)) +
           Outline(face, radius - edge, Shade(colour, 0.6), 1.5, 0.55) + Gloss(face, radius - edge) +
           Face(layer, face, colour);
}

// Open towards the board below it.
std::string DrawTab(Layer& layer) {
    const bool off = layer.Flag("off");
    // This is the default, so the result is not needed; reading the word accepts it before
    // DrawLayer calls ExpectNoMore.
    layer.Flag("on");
    const std::string colour = layer.Colour(off ? "#74492a" : "#f5a623");
    const Box& box = layer.box;
    const double top = off ? box.h * 0.08 : 0, radius = std::min(14.0, box.h * 0.3);
    // The shape runs on below the box by its radius, so the lower rounded corners fall outside and
    // the bottom edge is cut straight. The face is the part that stays visible, and the caption is
    // laid out in it.
    const Box whole{0, top, box.w, box.h + radius}, face{2.5, top + 2.5, box.w - 5, box.h - top - 2.5};
    const std::string shape = Rounded(whole, radius, kInk) +
                              Shaded(whole.Inset(2.5), radius - 2.5, Shade(colour, 0.22), Shade(colour, -0.25)) +
                              Outline(whole.Inset(2.5), radius - 2.5, Shade(colour, 0.6), 1.5, off ? 0.25 : 0.6) +
                              (off ? "" : Gloss(face, radius)) + Rounded({0, box.h - 2, box.w, 2}, 0, kInk);
    // The nested svg clips the shape to the box. The caption stands outside it and is not clipped.
    return Format("<svg width='{}' height='{}'>{}</svg><g opacity='{}'>{}</g>", box.w, box.h, shape, off ? 0.8 : 1,
                  Face(layer, face, colour));
}

std::string DrawArrow(Layer& layer) {
    // The arrow is drawn pointing right and then turned clockwise; of several directions the first
    // in this order wins.
    const int degrees = layer.Flag("left") ? 180 : layer.Flag("up") ? 270 : layer.Flag("down") ? 90 : 0;
    // Read only to accept the word, since right is the default.
    layer.Flag("right");
    const std::string colour = layer.Colour("gold");
    const Box& box = layer.box;
    // Length lies along the arrow's direction, so width and height swap for up and down. The 6
    // leaves room for half of the outer stroke of 11: in a box 60 wide the tip is at 24 and its
    // stroke ends at 29.5 of 30.
    const double length = (degrees % 180 == 0 ? box.w : box.h) / 2 - 6,
                 span = (degrees % 180 == 0 ? box.h : box.w) / 2 - 6;
    const std::string path =
        Format("d='M{0} {1}L{2} 0 {0} {3}Z' stroke-linejoin='round'", -length, -span, length, span);
    // The wider ink stroke leaves a rim of 2.5 around the coloured one. The light half lies above
    // the axis, except for left, where the lower half is taken because the turn brings it to the
    // top.
    return svg::Placed(Format("<path {0} fill='{1}' stroke='{1}' stroke-width='11'/><path {0} fill='{2}' stroke='{2}' "
                              "stroke-width='6'/><path d='M{4} {5}L{6} 0H{4}Z' fill='{3}' stroke='{3}' "
                              "stroke-width='3' stroke-linejoin='round'/>",
                              path, kInk, colour, Shade(colour, 0.45), -length, degrees == 180 ? span : -span, length),
                       box.MidX(), box.MidY(), 1, degrees);
}

std::string DrawGauge(Layer& layer) {
    const std::string colour = layer.Colour("green");
    const Box& box = layer.box;
    const double radius = layer.Number("radius=", box.h * 0.35);
    // The shine can be placed from zero because DrawLayer hands its recipe a box whose corner is
    // at (0, 0).
    return Shaded(box, radius, Shade(colour, 0.25), Shade(colour, -0.22)) +
           Rounded({radius * 0.6, box.h * 0.14, box.w - radius * 1.2, box.h * 0.26}, box.h, "#ffffff", "opacity='.42'");
}

std::string DrawTrack(Layer& layer) {
    const Box& box = layer.box;
    const double radius = layer.Number("radius=", box.h * 0.4), edge = box.h < 16 ? 1 : 1.5;
    // The darker tone comes first here, the reverse of the gauge, so the track looks hollow
    // beneath it.
    return Rounded(box, radius, kInk) + Shaded(box.Inset(edge), radius - edge, "#1f120c", "#4a2f1f") +
           Outline(box.Inset(edge), radius - edge, layer.Colour("bronze"), edge * 0.8, 0.8);
}

std::string DrawStars(Layer& layer) {
    // Without count= the number follows the step: the first frame of a range has one star, the
    // next has two.
    const int lit = static_cast<int>(layer.Number("count=", layer.step + 1));
    // A missing or smaller of= is raised to the lit stars, so none of them is dropped.
    const int all = std::max(lit, static_cast<int>(layer.Number("of=", 0)));
    const std::string icon = layer.Value("icon=").value_or("star");
    const Box& box = layer.box;
    // Stars overlap slightly, and more when the row is tight: five stars of 30 in a width of 100
    // are 17.5 apart, and the last ends at 100. A single star would divide by zero.
    const double side = box.Side(), pitch = all > 1 ? std::min(side * 0.92, (box.w - side) / (all - 1)) : 0;
    const double left = layer.Flag("left") ? 0 : (box.w - side - pitch * (all - 1)) / 2;
    std::string art;
    for (int i = 0; i < all; ++i) art += Icon(layer, i < lit ? icon : "star_empty", {left + pitch * i, 0, side, box.h});
    return art;
}

std::string DrawBadge(Layer& layer) {
    const std::string colour = layer.Colour("red");
    const Box& box = layer.box;
    const double edge = std::clamp(box.h * 0.06, 1.5, 2.5);
    // Ink, a pale ring and the coloured middle lie on top of each other; the ring shows for 0.9 of
    // the edge.
    return Rounded(box, box.h, kInk) + Rounded(box.Inset(edge), box.h, "#fff3d6") +
           Shaded(box.Inset(edge * 1.9), box.h, Shade(colour, 0.2), Shade(colour, -0.18)) +
           Face(layer, box.Inset(edge), colour);
}

// These names are the first words by which a layer in an entry asks for the functions.
const Recipe kRecipes[] = {{"button", DrawButton}, {"tab", DrawTab},     {"arrow", DrawArrow}, {"gauge", DrawGauge},
                           {"track", DrawTrack},   {"stars", DrawStars}, {"badge", DrawBadge}};

}  // namespace
}  // namespace pack
