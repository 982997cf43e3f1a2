/*
 * Turns a list of layers into SVG markup with its own style sheet in front. The constructor reads
 * the drawings, palettes and places into three maps that do not change afterwards, so one instance
 * can compose many pictures. Compose splits the list, looks up the palette and place of each
 * layer, gets its shape from Drawing and gathers the styles of the palettes in use. Names that
 * cannot be found are reported through the Place that the caller passes in, so the message points
 * at the user of the name and not at the motif files.
 */
#include "pack/icons/Motifs.h"

#include <cmath>

#include "pack/Svg.h"

namespace pack {
namespace {

// In motif units, for a layer at scale 1. Parts with a class such as "thin" or "heavy" set their
// own width instead.
constexpr double kOutline = 4;

// The classes that do not depend on a palette.
std::string CommonStyle(Motifs::Finish finish) {
    // The braces of the CSS rules stand unescaped among the {} placeholders, so this is not a
    // string for std::format. The comparisons at the end need the finishes to be declared in
    // rising order: kPlain hides both the fine and the grand parts, kFine only the grand ones,
    // kGrand nothing.
    return svg::Format(
        ".thin{stroke-width:2.8}.heavy{stroke-width:8}.bare,.shine,.shade,.glow{stroke:none}"
        ".shine{fill:#fffdf2;opacity:.5}.shade{fill:#2a1230;opacity:.22}.hole{fill:{}}"
        ".soft{filter:blur(2px)}g.soft,.soft.main,.hot{stroke:none}.hot{fill:#fffdf2}"
        ".gleam{fill:none;stroke:#fffdf2;stroke-width:1.6}"
        ".line{fill:none;stroke-width:2.8}.tube{fill:none;stroke-width:14}.core{fill:none;stroke-width:7}{}{}",
        svg::kInk, finish < Motifs::kFine ? ".fine{display:none}" : "",
        finish < Motifs::kGrand ? ".grand{display:none}" : "");
}

// Lit from the upper left.
std::string Material(const std::string& id, const std::string& selector, const std::string& colour) {
    // A gradient's coordinates are fractions of the shape it fills unless told otherwise, so every
    // shape runs from light to dark whatever its size.
    return svg::Format(
        "<linearGradient id='{0}' x1='.2' x2='.7' y2='1'><stop stop-color='{1}'/><stop offset='.5' stop-color='{2}'/>"
        "<stop offset='1' stop-color='{3}'/></linearGradient><style>{4}{fill:url(#{0})}</style>",
        id, svg::Shade(colour, 0.42), colour, svg::Shade(colour, -0.26), selector);
}

// The classes that a layer of the given palette colours.
std::string PaletteStyle(const std::string& name, const Palette& palette) {
    // The prefix keeps the class of a layer apart from the bare palette name, which a drawing may
    // use as a class for a part of fixed colour. The ids below start with the palette's name too,
    // so several palettes can share a picture.
    const std::string scope = "in-" + name, light = svg::Shade(palette.main, 0.6);
    return Material(name + "-main", "." + scope + " .main", palette.main) +
           Material(name + "-trim", "." + scope + " .trim", palette.trim) +
           Material(name + "-gem", "." + scope + " .gem", palette.gem) +
           svg::RadialGradient(
               name + "-glow",
               {{0, light}, {0.5, palette.main, 0.65}, {0.8, palette.main, 0.16}, {1, palette.main, 0}}) +
           svg::Format(
               "<style>.{0} .light{fill:{1}}.{0} .dark{fill:{2}}.{0} .core{stroke:{3}}"
               ".{0} .glow{fill:url(#{4}-glow)}</style>",
               scope, light, svg::Shade(palette.main, -0.4), svg::Shade(palette.main, 0.25), name);
}

}  // namespace

Motifs::Motifs(const Pack& pack) {
    constexpr std::string_view kOpening = "<g id=\"";
    for (const std::string& path : ListFiles(pack.Source("icons/motifs"), ".svg")) {
        for (const Line& line : ReadLines(path)) {
            // Only a line that starts with exactly this text holds a motif. Indented lines and the
            // wrapping svg element are passed over.
            if (!line.text.starts_with(kOpening)) continue;
            const std::string name = Split(line.text, '"')[1];
            // The name and its closing quote are cut out with the id, so that a motif used in two
            // layers does not repeat an id in the picture. The other attributes of the group stay.
            // emplace does not overwrite, which is how a second motif of the same name is noticed,
            // even in another file.
            if (!drawings.emplace(name, "<g" + line.text.substr(kOpening.size() + name.size() + 1)).second) {
                line.Fail("there is a motif '" + name + "' already");
            }
        }
    }
    for (const Row& row : ReadTable(pack.Source("icons/palettes.tsv"))) {
        for (const char* column : {"main", "trim", "gem"}) {
            if (!svg::IsColour(row.Text(column))) row.Fail("a colour is #rrggbb");
        }
        palettes[row.Text("name")] = {row.Text("main"), row.Text("trim"), row.Text("gem")};
    }
    spots[""] = {};
    for (const Row& row : ReadTable(pack.Source("icons/places.tsv"))) {
        spots[row.Text("name")] = {row.Number("x"), row.Number("y"), row.Number("scale")};
    }
}

// The reference points into the map and stays valid as long as this object lives.
const Palette& Motifs::FindPalette(const std::string& name, const Place& user) const {
    if (!palettes.contains(name)) user.Fail("there is no palette '" + name + "'");
    return palettes.at(name);
}

std::string Motifs::Drawing(const std::string& motif, const Palette& palette, const Place& user) const {
    if (drawings.contains(motif)) return drawings.at(motif);
    // A file drawing has been looked for first, so a motif named by digits takes precedence over
    // the text. What remains must consist of digits alone.
    if (motif.empty() || motif.find_first_not_of("0123456789") != motif.npos) {
        user.Fail("there is no motif '" + motif + "'");
    }
    svg::TextStyle style;
    style.size = 84;
    style.fillBelow = palette.main;
    style.outlineWidth = 10;
    // The text has an outline of its own from the style, so the stroke inherited from the group in
    // Compose is switched off.
    return "<g stroke='none'>" + svg::Text(motif, 0, 0, style) + "</g>";
}

std::string Motifs::Compose(std::string_view layers, Finish finish, const Place& user) const {
    std::string body;
    // Keyed by palette, so a palette used by several layers brings its styles only once.
    std::map<std::string, std::string> styles;
    for (const std::string& layer : Words(layers)) {
        // The added @ guarantees a second part. "glint:white@glint" gives the place "glint", and
        // "halo:water" gives an empty place name.
        const std::vector<std::string> placed = Split(layer + "@", '@'), coloured = Split(placed[0], ':');
        if (coloured.size() != 2) user.Fail("a layer is MOTIF:PALETTE or MOTIF:PALETTE@PLACE, not '" + layer + "'");
        if (!spots.contains(placed[1])) user.Fail("there is no place '" + placed[1] + "'");
        const Palette& palette = FindPalette(coloured[1], user);
        // The scale affects the stroke twice. At 0.25 the width is set to 4 / 0.5 = 8, and scaling
        // the layer brings it down to 2, where a fixed width would end at 1.
        const Spot& spot = spots.at(placed[1]);
        styles[coloured[1]] = PaletteStyle(coloured[1], palette);
        // A small layer keeps most of its outline's weight.
        body += svg::Format("<g class='in-{}' stroke-width='{}'>{}</g>", coloured[1], kOutline / std::sqrt(spot.scale),
                            svg::Placed(Drawing(coloured[0], palette, user), spot.x, spot.y, spot.scale));
    }
    std::string head = "<style>" + CommonStyle(finish) + "</style>";
    for (const auto& [name, style] : styles) head += style;
    for (const auto& [name, palette] : palettes) {
        // Finds palettes that a drawing names as the first class of a part. The layer groups write
        // their class in single quotes, so this search does not hit them. It matches a prefix, so
        // a palette whose name begins another's may add a style that nothing uses.
        if (body.find("class=\"" + name) != body.npos) head += Material(name, "." + name, palette.main);
    }
    return svg::Format("{}<g stroke='{}' stroke-linejoin='round' stroke-linecap='round'>{}</g>", head, svg::kInk, body);
}

}  // namespace pack
