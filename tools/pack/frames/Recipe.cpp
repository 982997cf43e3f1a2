/*
 * Keeps the table of recipes, reads wording and colours from a layer's arguments, and supplies the
 * SVG pieces that recipes are put together from. A Recipe enters itself in the table when it is
 * constructed, and Find looks it up by name. The Layer methods use up the words they read, so each
 * word serves one reader. Colours of every kind resolve through FindColour, whose palette also
 * feeds PaletteGradients. The drawing helpers return strings of SVG, and what is appended later is
 * painted on top.
 */
#include "pack/frames/Recipe.h"

#include <glib.h>

#include <algorithm>

#include "platform/Owned.h"

namespace pack {
namespace {

using svg::Format;

// The names double as gradient ids, so art that says url(#gold) depends on them as much as the
// frame lists do.
constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
    {"red", "#e0483a"},   {"orange", "#f58a24"}, {"gold", "#f9bd2e"},      {"yellow", "#ffe14d"}, {"green", "#62b833"},
    {"teal", "#25b5a5"},  {"sky", "#6fcdf7"},    {"blue", "#3490e2"},      {"navy", "#2f4a86"},   {"purple", "#9a58dc"},
    {"pink", "#f478ab"},  {"wine", "#922c34"},   {"brown", "#80502c"},     {"wood", "#b9854e"},   {"bronze", "#cd8243"},
    {"cream", "#fff0cc"}, {"white", "#ffffff"},  {"parchment", "#f2dcaa"}, {"steel", "#bccad8"},  {"stone", "#8d909c"},
    {"grey", "#9c948c"},  {"dark", "#42291b"},   {"ink", svg::kInk},       {"black", "#140b08"},  {"skin", "#f8c99c"},
};

// A static inside a function exists from its first use. Recipes are globals in several files,
// whose order of construction is not fixed, so a plain global vector might not exist yet.
std::vector<Recipe>& Registry() {
    static std::vector<Recipe> recipes;
    return recipes;
}

}  // namespace

// The table holds copies. A pointer from Find leads into the vector, so it holds only until
// another recipe is added.
Recipe::Recipe(const char* name, std::string (*draw)(Layer&)) : name(name), draw(draw) { Registry().push_back(*this); }

const Recipe* Recipe::Find(std::string_view name) {
    const auto found = std::ranges::find(Registry(), name, &Recipe::name);
    return found == Registry().end() ? nullptr : &*found;
}

std::string Layer::Wording() {
    // The first text is English, the second Korean. A Korean edition with a single text falls back
    // to the English one.
    const auto english = Next(Token::kWording), korean = Next(Token::kWording);
    if (korean && language == Language::kOnly) place.Fail("this has one edition, so it takes one wording");
    return korean && language == Language::kKorean ? *korean : english.value_or("");
}

// Takes every bare colour word in the layer, and the last one wins. An `otherwise` of "" comes
// back empty, which tells the caller that no colour was given.
std::string Layer::Colour(std::string_view otherwise) {
    std::string colour = FindColour(otherwise);
    while (const auto word = Word([](std::string_view w) { return !FindColour(w).empty(); }))
        colour = FindColour(*word);
    return colour;
}

// Unlike a bare word, which may belong to another reader, a word after the prefix must be a
// colour, so anything else fails.
std::string Layer::Colour(std::string_view prefix, std::string_view otherwise) {
    const auto word = Value(prefix);
    if (word && FindColour(*word).empty()) place.Fail("'" + *word + "' is not a colour");
    return FindColour(word ? *word : otherwise);
}

std::string FindColour(std::string_view word) {
    for (const auto& [name, colour] : kPalette) {
        if (name == word) return std::string(colour);
    }
    return std::string(svg::IsColour(word) ? word : "");
}

std::string PaletteGradients(std::string_view art) {
    std::string gradients;
    for (const auto& [name, colour] : kPalette) {
        // The closing bracket is part of the search, so a longer id that starts with a palette
        // name does not match.
        if (art.find(Format("url(#{})", name)) == art.npos) continue;
        gradients += svg::VerticalGradient(
            name, {{0, svg::Shade(colour, 0.42)}, {0.5, std::string(colour)}, {1, svg::Shade(colour, -0.22)}});
    }
    return gradients;
}

std::string Isolated(std::string_view art, const Box& view, const Box& box) {
    const std::string document = Format(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='{}' height='{}' "
        "viewBox='{} {} {} {}'>{}</svg>",
        box.w, box.h, view.x, view.y, view.w, view.h, art);
    // Base64 lets markup full of quotes stand inside an attribute. GLib allocates the result, so
    // g_free releases it.
    const platform::Owned<gchar, g_free> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(document.data()), document.size()));
    return Format("<image x='{}' y='{}' width='{}' height='{}' href='data:image/svg+xml;base64,{}'/>", box.x, box.y,
                  box.w, box.h, encoded.get());
}

// Takes careless numbers: a box without area draws nothing, and the radius is held between 0 and
// half the shorter side, so 20 in a box 24 high becomes 12. Callers rely on this when they
// subtract insets from a radius.
std::string Rounded(const Box& box, double radius, std::string_view fill, std::string_view more) {
    if (box.w <= 0 || box.h <= 0) return {};
    return Format("<rect x='{}' y='{}' width='{}' height='{}' rx='{}' fill='{}' {}/>", box.x, box.y, box.w, box.h,
                  std::clamp(radius, 0.0, box.Side() / 2), fill, more);
}

// The id is made of both colours, so equal ids mean equal gradients. Both must start with "#", as
// the first character is dropped.
std::string Shaded(const Box& box, double radius, const std::string& top, const std::string& bottom) {
    const std::string id = "shade" + top.substr(1) + bottom.substr(1);
    return svg::VerticalGradient(id, {{0, top}, {1, bottom}}) + Rounded(box, radius, Format("url(#{})", id));
}

// A stroke straddles its path, so the path moves in by half the width: at width 4 it runs 2 inside
// the box and the stroke ends on the edge.
std::string Outline(const Box& box, double radius, std::string_view colour, double width, double opacity) {
    return Rounded(box.Inset(width / 2), radius - width / 2, "none",
                   Format("stroke='{}' stroke-width='{}' stroke-opacity='{}'", colour, width, opacity));
}

}  // namespace pack
