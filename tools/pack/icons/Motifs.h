// The drawings of icons/motifs, coloured by icons/palettes.tsv. Icons and effects are composed of them.
#pragma once

#include <map>
#include <string>

#include "pack/Pack.h"

namespace pack {

struct Palette {
    std::string main, trim, gem;
};

class Motifs {
public:
    // The parts of a motif with the class "fine" or "grand" show only from that finish up.
    enum Finish { kPlain, kFine, kGrand };

    // The SVG files hold one motif, <g id="name">, a line.
    explicit Motifs(const Pack& pack);

    const Palette& FindPalette(const std::string& name, const Place& user) const;

    // Draws "MOTIF:PALETTE@PLACE ..." from back to front in the square from -50 to 50. A number is a motif too.
    // The result brings its own style sheet, so a picture can hold only one finish.
    std::string Compose(std::string_view layers, Finish finish, const Place& user) const;

private:
    struct Spot {
        double x = 0, y = 0, scale = 1;
    };

    std::string Drawing(const std::string& motif, const Palette& palette, const Place& user) const;

    std::map<std::string, std::string> drawings;
    std::map<std::string, Palette> palettes;
    std::map<std::string, Spot> spots;
};

}  // namespace pack
