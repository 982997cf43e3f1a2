/*
 * Turns the drawings of the world's .scene files into SVG. The constructor sorts the lines by
 * drawing and fills the palette; `Paint` then draws one by name. `Use` runs each line through
 * `Draw`, which puts in the colours and either passes raw SVG on or hands a `Stroke` to a
 * landscape or isometric command, and those may call `Use` again for nested drawings. Finished
 * drawings, clips and gradients collect in `definitions`, which `Paint` empties at its start and
 * writes out ahead of the picture.
 */
#include "pack/world/Painter.h"

#include <algorithm>

namespace pack::world {
namespace {

using svg::Format;

constexpr int kDeepest = 12;
constexpr double kToneStep = 0.2;  // of each + or - after a colour's name

// Written as fill="lit(#rrggbb)". {0} is the id, {1} the colour, {2} its light and {3} its shadow.
constexpr std::pair<std::string_view, std::string_view> kGradients[] = {
    {"lit(#",
     "<linearGradient id='{0}' x2='.3' y2='1'><stop stop-color='{2}'/><stop offset='.5' stop-color='{1}'/>"
     "<stop offset='1' stop-color='{3}'/></linearGradient>"},
    {"round(#",
     "<linearGradient id='{0}'><stop stop-color='{1}'/><stop offset='.25' stop-color='{2}'/>"
     "<stop offset='.55' stop-color='{1}'/><stop offset='1' stop-color='{3}'/></linearGradient>"},
    {"glow(#",
     "<radialGradient id='{0}'><stop stop-color='{1}'/><stop offset='.45' stop-color='{1}' stop-opacity='.42'/>"
     "<stop offset='1' stop-color='{1}' stop-opacity='0'/></radialGradient>"},
    {"rim(#",
     "<radialGradient id='{0}' r='.72'><stop offset='.55' stop-color='{1}' stop-opacity='0'/>"
     "<stop offset='1' stop-color='{1}'/></radialGradient>"},
    {"fall(#",
     "<linearGradient id='{0}' x2='0' y2='1'><stop stop-color='{1}'/>"
     "<stop offset='1' stop-color='{1}' stop-opacity='0'/></linearGradient>"},
    {"rise(#",
     "<linearGradient id='{0}' x2='0' y2='1'><stop stop-color='{1}' stop-opacity='0'/>"
     "<stop offset='1' stop-color='{1}'/></linearGradient>"}};

// Replaces $name, $name+ and $name-- by colours.
std::string WithColours(const Place& place, std::string text, const Paints& paints) {
    for (size_t at = text.find('$'); at != text.npos; at = text.find('$', at)) {
        // A name that ends the text gives npos, which min turns into the size. In "$wood--" the
        // name ends at 5 and the signs at 7, so the amount is 2 times -0.2, or -0.4. The first
        // sign sets the direction and the number of signs the strength.
        const size_t tones = std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at + 1), text.size());
        const size_t end = std::min(text.find_first_not_of("+-", tones), text.size());
        const auto colour = paints.colours.find(text.substr(at + 1, tones - at - 1));
        if (colour == paints.colours.end()) place.Fail(text.substr(at, tones - at) + " is not a colour");
        const double amount = static_cast<double>(end - tones) * (text[tones] == '+' ? kToneStep : -kToneStep);
        text.replace(at, end - at, end == tones ? colour->second : Lit(colour->second, amount));
    }
    return text;
}

std::vector<double> ToNumbers(const Place& place, const std::string& text, size_t count) {
    std::vector<double> numbers;
    for (const std::string& piece : Split(text, ',')) numbers.push_back(place.ToNumber(piece));
    // Too many numbers fail as well as too few, so callers can index the result up to `count`
    // without a check.
    if (numbers.size() != count) place.Fail(Format("'{}' should be {} numbers", text, count));
    return numbers;
}

}  // namespace

Dice::Dice(std::string_view seed) {
    // Going through unsigned char gives bytes above 127 the same value whether or not char is
    // signed, so a seed leads to the same rolls on every platform.
    for (const char letter : seed) state = (state ^ static_cast<unsigned char>(letter)) * 1099511628211U;
}

double Dice::Between(double low, double high) {
    // Unsigned overflow wraps, which this generator relies on. The result uses the upper bits
    // because the low bits of such a generator repeat early: the shift by 40 leaves 24 bits, and
    // dividing by 2 to the 24th gives a share from 0 to just below 1.
    state = state * 6364136223846793005U + 1442695040888963407U;
    return low + (high - low) * static_cast<double>(state >> 40) / (1 << 24);
}

std::string Lit(std::string_view colour, double amount) {
    return svg::Mix(colour, amount >= 0 ? "#fffbd8" : "#22183c", std::abs(amount));
}

std::string PathThrough(const std::vector<Point>& points) {
    std::string path;
    // Pairs that follow an M without a letter of their own are read by SVG as straight lines.
    for (const Point& point : points) path += Format(path.empty() ? "M{} {}" : " {} {}", point.x, point.y);
    return path + "Z";
}

// Seeding the dice with the line's own text makes a line come out the same in every painting.
// Editing it, even in an option that has nothing to do with chance, rolls everything in it anew.
Stroke::Stroke(Painter& painter, const Place& place, const std::string& text, Paints inherited)
    : painter(painter), place(place), paints(std::move(inherited)), dice(text) {
    for (const std::string& word : Words(text)) {
        const size_t equals = word.find('=');
        if (command.empty()) {
            command = word;
        } else if (equals == word.npos) {
            words.push_back(word);
        } else {
            const std::string value = word.substr(equals + 1);
            (svg::IsColour(value) ? paints.colours : options)[word.substr(0, equals)] = value;
        }
    }
    // Must follow the loop, which fills the options. Without the option, the inherited haze stays.
    paints.haze = Option("haze", paints.haze);
}

const std::string& Stroke::Word(size_t index) const {
    if (index >= words.size()) place.Fail(Format("{} needs at least {} words", command, index + 1));
    return words[index];
}

const std::string& Stroke::Colour(size_t index) const {
    if (!svg::IsColour(Word(index))) place.Fail("'" + Word(index) + "' is not a colour");
    return Word(index);
}

std::vector<double> Stroke::Numbers(size_t index, size_t count) const { return ToNumbers(place, Word(index), count); }

Point Stroke::At(size_t index) const {
    const std::vector<double> numbers = Numbers(index, 2);
    return {numbers[0], numbers[1]};
}

double Stroke::NumberOr(size_t index, double otherwise) const {
    // Digits, the minus and the point sort no higher than '9', letters do. A word such as "flip"
    // in the place of an optional number is therefore passed over and the default taken.
    return index < words.size() && words[index][0] <= '9' ? place.ToNumber(words[index]) : otherwise;
}

bool Stroke::Has(std::string_view word) const { return std::ranges::find(words, word) != words.end(); }

double Stroke::Option(const std::string& name, double otherwise) const {
    return options.contains(name) ? place.ToNumber(options.at(name)) : otherwise;
}

std::vector<double> Stroke::Options(const std::string& name, size_t count) const {
    // The list is empty if the option is missing, so a caller has to know that it is there before
    // indexing.
    return options.contains(name) ? ToNumbers(place, options.at(name), count) : std::vector<double>{};
}

std::string Stroke::Use(const std::string& name) const { return painter.Use(place, name, paints); }

Painter::Painter(const Pack& pack) {
    for (const std::string& path : ListFiles(pack.Source("world"), ".scene")) {
        // Starts anew for each file, so that lines at the top of one can't end up in the last
        // drawing of another.
        std::vector<Line>* drawing = nullptr;
        for (Line& line : ReadLines(path)) {
            if (line.text.starts_with("drawing ")) {
                const auto [entry, added] = drawings.try_emplace(Words(line.text).back());
                if (!added) line.Fail("there is a drawing of this name already");
                drawing = &entry->second;
            } else if (drawing) {
                // Tested before the colours below, so a colours line inside a drawing is kept as
                // one of its lines and leaves the palette alone.
                drawing->push_back(std::move(line));
            } else if (line.text.starts_with("colours ")) {
                Draw(line, palette);
            } else {
                line.Fail("only colours may stand above the first drawing");
            }
        }
    }
}

std::string Painter::Paint(const Place& asker, const std::string& name, int frame) {
    definitions.clear();
    step = frame;
    // Has to run before the definitions are joined, because drawing is what fills them.
    const std::string art = Use(asker, name, palette);
    std::string defined;
    for (const auto& [id, definition] : definitions) defined += definition;
    return Format("<defs>{}</defs><g stroke-linejoin='round' stroke-linecap='round' stroke-width='2'>{}</g>", defined,
                  art);
}

std::string Painter::Use(const Place& asker, const std::string& name, Paints paints) {
    const auto drawing = drawings.find(name);
    if (drawing == drawings.end()) asker.Fail("there is no drawing '" + name + "'");
    // A drawing that uses itself would otherwise never end. `paints` is a copy, so the depth
    // counts nesting and not the number of drawings used one after another. Proper nesting beyond
    // the limit fails too.
    if (++paints.depth > kDeepest) asker.Fail(name + " contains itself");
    std::string art;
    // All lines share this one copy of the paints: a colours line affects the lines after it and
    // the drawings they use, and is forgotten when the drawing ends.
    for (const Line& line : drawing->second) art += Draw(line, paints);
    return Format("<use href='#{}'/>", Define("g", art));
}

std::string Painter::Clipped(const std::string& shape, const std::string& art) {
    return Format("<g clip-path='url(#{})'>{}</g>", Define("clipPath", "<path d='" + shape + "'/>"), art);
}

// Ids come from the content, so several paintings can share a document.
std::string Painter::Define(std::string_view element, const std::string& body) {
    // The leading w is needed because an XML id can't start with a digit. As it isn't a hex digit
    // either, `Finish` doesn't take a reference to the id for a colour.
    const std::string id = "w" + std::to_string(Dice(body).State());
    if (!definitions.contains(id)) definitions[id] = Format("<{0} id='{1}'>{2}</{0}>", element, id, body);
    return id;
}

std::string Painter::Draw(const Line& line, Paints& paints) {
    // Variation comes first, so that the colour names it leaves in the text are still replaced.
    const std::string text = WithColours(line, Vary(line, Trim(line.text), step, step), paints);
    if (text.starts_with('<')) return Finish(text, paints);
    Stroke stroke(*this, line, text, paints);
    if (stroke.command == "colours") {
        // Only this command hands its paints back to the caller. The colours that other commands
        // set hold for their own stroke.
        paints = stroke.paints;
        return {};
    }
    for (const Commands* commands : {&LandscapeCommands(), &IsometricCommands()}) {
        const auto command = commands->find(stroke.command);
        // A drawing used by the command comes back as a mere reference, already finished with the
        // haze it inherited, so its colours don't fade a second time here.
        if (command != commands->end()) return Finish(command->second(stroke), stroke.paints);
    }
    line.Fail("'" + stroke.command + "' is not a command");
}

// Fades the colours with distance and defines the gradients. A colour written as #rgb is a light, and never fades.
std::string Painter::Finish(std::string art, const Paints& paints) {
    constexpr size_t kColourLength = 7;
    // Fading comes before the gradients, which are then built from the faded colours. Searching on
    // from at + 1 keeps a colour that was just replaced from being mixed again.
    for (size_t at = art.find('#'); paints.haze > 0 && at != art.npos; at = art.find('#', at + 1)) {
        const std::string colour = art.substr(at, kColourLength);
        if (!svg::IsColour(colour)) continue;
        art.replace(at, kColourLength, svg::Mix(colour, paints.colours.at("air"), paints.haze));
    }
    for (const auto& [opening, pattern] : kGradients) {
        for (size_t at = art.find(opening); at != art.npos; at = art.find(opening, at)) {
            // For "lit(#aabbcc)" the start is the # at 4 and the end the bracket at 11. The id
            // becomes lit-aabbcc, and as the closing bracket is not replaced, the text ends up as
            // "url(#lit-aabbcc)". That no longer matches the opening, so the search can go on from
            // the same place.
            const size_t start = at + opening.size() - 1, end = std::min(art.find(')', at), art.size());
            std::string colour = art.substr(start, end - start);
            // The short form is doubled digit by digit, #fd8 to #ffdd88, so both spellings share
            // an id and `Lit` gets a full colour.
            if (colour.size() == 4) colour = {'#', colour[1], colour[1], colour[2], colour[2], colour[3], colour[3]};
            const std::string id = art.substr(at, opening.size() - 2) + "-" + colour.substr(1);
            if (!definitions.contains(id)) {
                definitions[id] = Format(pattern, id, colour, Lit(colour, 0.28), Lit(colour, -0.3));
            }
            art.replace(at, end - at, "url(#" + id);
        }
    }
    return art;
}

}  // namespace pack::world
