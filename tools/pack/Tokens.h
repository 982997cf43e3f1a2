// The words of an entry in a frame list or a score.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pack/Source.h"

namespace pack {

struct Token {
    enum Kind { kWord, kWording, kSvg, kBar };

    Kind kind = kWord;
    std::string text;
    bool startsLine = false;
};

// The lines of a file, where an indented line continues the one above it.
std::vector<Line> ReadEntries(const std::string& path);
// Takes the first word off the text.
std::string TakeWord(std::string_view& text);

// Replaces each "{a;b;c}" by the choice for the step and each "{i*30+5}" by its value, where i counts the frames of a
// range from 0, n from 1, and k is the frame's index.
std::string Vary(const Place& place, std::string_view text, int step, int index);
std::vector<Token> Tokenise(const Place& place, std::string_view text);

struct Point {
    double x = 0, y = 0;
};

// Tokens that are taken out one by one, so that a misspelt one is left over and can be reported.
class Arguments {
public:
    Arguments(Place place, std::vector<Token> tokens) : place(std::move(place)), tokens(std::move(tokens)) {}

    bool Flag(std::string_view word);
    // The first word for which `wanted` holds.
    std::optional<std::string> Word(bool (*wanted)(std::string_view));
    std::optional<std::string> Next(Token::Kind kind);
    // What follows a prefix such as "size=" or "@". Of several, the last holds.
    std::optional<std::string> Value(std::string_view prefix);
    double Number(std::string_view prefix, double otherwise);
    std::vector<double> Numbers(std::string_view prefix, size_t count);  // none when absent
    std::optional<Point> Pair(std::string_view prefix);
    std::optional<Point> Size();  // "120x48"
    // "anchor=tl" as shares of the width and height; the centre when absent.
    Point Anchor();
    void ExpectNoMore(const std::string& owner) const;

    const Place place;

private:
    std::vector<Token> tokens;
};

bool IsSize(std::string_view word);

}  // namespace pack
