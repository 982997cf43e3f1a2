// A recipe draws one layer of a frame: a button, a board, a caption.
#pragma once

#include "pack/Pack.h"
#include "pack/Svg.h"
#include "pack/Tokens.h"

namespace pack {

enum class Language { kOnly, kEnglish, kKorean };

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    double MidX() const { return x + w / 2; }
    double MidY() const { return y + h / 2; }
    double Side() const { return std::min(w, h); }
    Box Inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box Inset(double d) const { return Inset(d, d); }
    Box Moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

class Layer : public Arguments {
public:
    Layer(Arguments arguments, const Pack& pack, Language language, int step)
        : Arguments(std::move(arguments)), pack(pack), language(language), step(step) {}

    // The next pair of quoted texts, in this edition's language; empty when there is none.
    std::string Wording();
    // A bare colour word, or the colour after a prefix such as "rim=".
    std::string Colour(std::string_view otherwise);
    std::string Colour(std::string_view prefix, std::string_view otherwise);

    const Pack& pack;
    const Language language;
    const int step;  // the frame's place in its range
    Box box;         // to be filled by the recipe, from (0, 0)
};

// Any module may offer the frame lists a recipe:  const Recipe kHero("hero", DrawHero);
struct Recipe {
    Recipe(const char* name, std::string (*draw)(Layer&));
    static const Recipe* Find(std::string_view name);

    const char* name;
    std::string (*draw)(Layer&);
};

// "#rrggbb" for a name of the palette or a colour itself; empty for anything else.
std::string FindColour(std::string_view word);
// Defines the gradients that art asks for as url(#gold): one for each name of the palette, lit from above.
std::string PaletteGradients(std::string_view art);

std::string Rounded(const Box& box, double radius, std::string_view fill, std::string_view more = {});
std::string Shaded(const Box& box, double radius, const std::string& top, const std::string& bottom);
std::string Outline(const Box& box, double radius, std::string_view colour, double width, double opacity = 1);

// The part `view` of another module's drawing, fitted to the box. Its ids and styles cannot clash with other layers'.
std::string Isolated(std::string_view art, const Box& view, const Box& box);

// content/icons/ui/NAME.svg, fitted to the box.
std::string Icon(const Layer& layer, const std::string& name, const Box& box);

// A named style, changed by the layer's own style word and size=, colour=, outline=, left and right.
svg::TextStyle ReadTextStyle(Layer& layer, std::string_view name, double size = 0);
// Wraps at spaces and shrinks until the text fits the box. `height` is 0 for its top, 1 for its bottom.
std::string FittedText(const std::string& text, const Box& box, svg::TextStyle style, double height = 0.5);
// The layer's wording, if any, on a surface.
std::string Caption(Layer& layer, const Box& box, std::string_view style, double size);
// The size of the frame that just holds a text or digits layer.
Point NaturalSize(Layer layer, std::string_view recipe);

}  // namespace pack
