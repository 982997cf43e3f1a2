// Paints the drawings of content/world/*.scene: props, buildings, landscapes and maps.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/Pack.h"
#include "pack/Svg.h"
#include "pack/Tokens.h"

namespace pack::world {

// The same seed gives the same numbers everywhere.
class Dice {
public:
    explicit Dice(std::string_view seed);
    double Between(double low, double high);
    size_t Below(size_t count) { return static_cast<size_t>(Between(0, static_cast<double>(count))); }
    uint64_t State() const { return state; }

private:
    uint64_t state = 14695981039346656037U;
};

// What a drawing inherits from the one that places it.
struct Paints {
    std::map<std::string, std::string> colours;
    double haze = 0;  // how far every colour has faded to the colour "air"
    int depth = 0;
};

class Painter;

// One line of a drawing: a command, its plain words and its name=value options.
struct Stroke {
    Stroke(Painter& painter, const Place& place, const std::string& text, Paints inherited);

    const std::string& Word(size_t index) const;
    const std::string& Colour(size_t index) const;
    std::vector<double> Numbers(size_t index, size_t count) const;
    Point At(size_t index) const;
    double NumberOr(size_t index, double otherwise) const;
    bool Has(std::string_view word) const;
    double Option(const std::string& name, double otherwise) const;
    std::vector<double> Options(const std::string& name, size_t count) const;  // none when absent
    // The drawing of that name in this line's colours, as an element that stands on (0, 0).
    std::string Use(const std::string& name) const;

    Painter& painter;
    const Place& place;
    std::string command;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    Paints paints;
    Dice dice;
};

using Commands = std::map<std::string_view, std::string (*)(Stroke&)>;
const Commands& LandscapeCommands();
const Commands& IsometricCommands();

class Painter {
public:
    explicit Painter(const Pack& pack);

    // A drawing with all that it refers to. `frame` picks from each {a;b;c} in it.
    std::string Paint(const Place& asker, const std::string& name, int frame = 0);

    std::string Use(const Place& asker, const std::string& name, Paints paints);
    // The art, cut to a shape.
    std::string Clipped(const std::string& shape, const std::string& art);

private:
    std::string Draw(const Line& line, Paints& paints);
    std::string Finish(std::string art, const Paints& paints);
    std::string Define(std::string_view element, const std::string& body);

    Paints palette;
    std::map<std::string, std::vector<Line>> drawings;
    std::map<std::string, std::string> definitions;  // of the picture being painted, by id
    int step = 0;
};

// Sunlit for a positive amount, in cool shadow for a negative one.
std::string Lit(std::string_view colour, double amount);
std::string PathThrough(const std::vector<Point>& points);

}  // namespace pack::world
