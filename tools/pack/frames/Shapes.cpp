// The recipes for plain shapes, light, icons and hand-drawn art.
#include <filesystem>

#include "pack/frames/Recipe.h"

namespace pack {
namespace {

using svg::Format;

std::string ReadArt(const Layer& layer, const std::string& relative) {
    const std::string path = layer.pack.Source(relative);
    if (!std::filesystem::exists(path)) layer.place.Fail("there is no " + relative);
    return ReadFile(path);
}

// A file's drawing, fitted to the box by its viewBox, with the attributes of its outermost element.
std::string Fitted(const Layer& layer, const std::string& relative, const Box& box, std::string_view aspect) {
    const std::string document = ReadArt(layer, relative);
    // Without an "<svg" the start is npos, and the search from there finds nothing either, so the
    // one test below covers both cases.
    const size_t start = document.find("<svg"), end = document.find('>', start);
    if (end == document.npos) layer.place.Fail(relative + " is not an SVG document");
    std::string attributes = document.substr(start + 4, end - start - 4);
    if (attributes.find("viewBox") == attributes.npos) layer.place.Fail(relative + " has no viewBox");
    // These give way to the values set below, since XML forbids repeating an attribute. The
    // leading space keeps " width=" from matching inside stroke-width=.
    for (const char* own : {" width=", " height=", " preserveAspectRatio="}) {
        const size_t at = attributes.find(own);
        if (at == attributes.npos) continue;
        // Skips the equals sign and the opening quote, then erases through the closing one: for '
        // width="24"' that is 11 characters from the space on.
        attributes.erase(at, attributes.find_first_of("\"'", attributes.find('=', at) + 2) + 1 - at);
    }
    // The viewBox stays among the attributes, and it is what scales the drawing to the new width
    // and height.
    return Format("<svg x='{}' y='{}' width='{}' height='{}' preserveAspectRatio='{}'{}>{}</svg>", box.x, box.y, box.w,
                  box.h, aspect, attributes, svg::Inside(document));
}

// Presentation attributes on a group are inherited, so an element that sets its own stroke keeps
// it.
std::string Inked(std::string_view art) {
    return Format("<g stroke='{}' stroke-width='3' stroke-linejoin='round' stroke-linecap='round'>{}</g>", svg::kInk,
                  art);
}

std::string DrawIcon(Layer& layer) {
    const auto name = layer.Next(Token::kWord);
    if (!name) layer.place.Fail("icon needs a name");
    return Icon(layer, *name, layer.box);
}

// Lays the file's drawing down first and the inline elements over it, in the order written. At
// least one of the two is needed.
std::string DrawSvg(Layer& layer) {
    const bool inked = layer.Flag("inked");
    std::string art;
    // With "cover" the drawing fills the box and what sticks out is cut off; otherwise it fits
    // inside whole.
    if (const auto file = layer.Value("file=")) {
        art = Fitted(layer, *file, layer.box, layer.Flag("cover") ? "xMidYMid slice" : "xMidYMid");
    }
    while (const auto more = layer.Next(Token::kSvg)) art += *more;
    if (art.empty()) layer.place.Fail("svg needs file=PATH or `elements`");
    // view= gives the art its own units: a view of 100 by 50 in a layer of 200 by 100 draws
    // everything at twice its size.
    if (const auto view = layer.Pair("view=")) {
        return Format("<svg width='{}' height='{}' viewBox='0 0 {} {}'>{}</svg>", layer.box.w, layer.box.h, view->x,
                      view->y, inked ? Inked(art) : art);
    }
    return inked ? Inked(art) : art;
}

// fade= falls back to the main colour, which makes the gradient flat. For "round" the whole
// shorter side goes in as the radius, and Rounded cuts it to half.
std::string DrawRect(Layer& layer) {
    const std::string colour = layer.Colour("dark"), rim = layer.Colour("rim=", "");
    const double radius = layer.Flag("round") ? layer.box.Side() : layer.Number("radius=", 0);
    return Shaded(layer.box, radius, colour, layer.Colour("fade=", colour)) +
           (rim.empty() ? "" : Outline(layer.box, radius, rim, layer.Number("width=", 2)));
}

// Here fill= is the opacity, from 0 for clear to 1 for solid.
std::string DrawVeil(Layer& layer) {
    const std::string colour = layer.Colour("black");
    const double radius = layer.Number("radius=", 10);
    return Rounded(layer.box, radius, colour, Format("opacity='{}'", layer.Number("fill=", 0.6)));
}

// The mark of what is selected.
std::string DrawHighlight(Layer& layer) {
    const std::string colour = layer.Colour("yellow");
    const double radius = layer.Flag("round") ? layer.box.Side() / 2 : layer.Number("radius=", 14);
    return Outline(layer.box, radius, colour, 10, 0.2) + Outline(layer.box.Inset(1.5), radius - 1.5, colour, 7, 0.4) +
           Outline(layer.box.Inset(3), radius - 3, colour, 4) +
           Outline(layer.box.Inset(4.3), radius - 4.3, svg::Shade(colour, 0.8), 1.4);
}

// Only defines the gradient; the caller must fill a shape with url(#halo...) and the same colour
// digits. It is solid in the middle and gone at the rim, so the shapes show no edge.
std::string Halo(const std::string& colour) {
    return svg::RadialGradient("halo" + colour.substr(1), {{0, colour}, {0.45, colour, 0.55}, {1, colour, 0}});
}

std::string DrawGlow(Layer& layer) {
    const std::string colour = layer.Colour("#ffe58a");
    // The layer's box starts at (0, 0), so its middle is also its half width and half height, and
    // the same two numbers serve as centre and radii.
    return Halo(colour) + Format("<ellipse cx='{0}' cy='{1}' rx='{0}' ry='{1}' fill='url(#halo{2})'/>",
                                 layer.box.MidX(), layer.box.MidY(), colour.substr(1));
}

// Draws in a circle of radius 1 and scales that to half the frame's width and height, so a frame
// that is not square gets stretched rays.
std::string DrawRays(Layer& layer) {
    const std::string colour = layer.Colour("#ffe58a");
    const int count = static_cast<int>(layer.Number("count=", 12));
    std::string beams;
    for (int i = 0; i < count; ++i) {
        // A wedge from the centre to just past the circle, turned to its place. With 12 rays it is
        // 0.133 to either side at a distance of 1.1, about 14 of the 30 degrees each ray has, so
        // gaps remain between them.
        beams += Format("<path d='M0 0L{0} -1.100H-{0}Z' transform='rotate({1})'/>", 1.6 / count, 360.0 * i / count);
    }
    // The beams depend on the count alone, so the count is enough for the clip's id. The second
    // circle is not clipped and covers the wedge tips with an even glow.
    return Halo(colour) + Format(
                              "<clipPath id='rays{0}'>{1}</clipPath><g transform='translate({2} {3}) scale({2} {3})'>"
                              "<circle r='1' fill='url(#halo{4})' clip-path='url(#rays{0})'/>"
                              "<circle r='.6' fill='url(#halo{4})'/></g>",
                              count, beams, layer.box.MidX(), layer.box.MidY(), colour.substr(1));
}

// Keeps a frame's rectangle, and so a button's hit area, without drawing in it.
std::string DrawBlank(Layer&) { return {}; }

// Constructing each element enters it in the table that Recipe::Find searches.
const Recipe kRecipes[] = {{"icon", DrawIcon}, {"svg", DrawSvg},   {"rect", DrawRect},   {"veil", DrawVeil},
                           {"glow", DrawGlow}, {"rays", DrawRays}, {"blank", DrawBlank}, {"highlight", DrawHighlight}};

}  // namespace

// The ink stroke is set outside the drawing, so it is a default that the file's own strokes
// override.
std::string Icon(const Layer& layer, const std::string& name, const Box& box) {
    return Inked(Fitted(layer, "icons/ui/" + name + ".svg", box, "xMidYMid"));
}

}  // namespace pack
