/*
 * Builds one frame from the text of a list entry, which consists of a head and a run of tokens for
 * each layer. BuildFrame splits the text, and AddSteps turns the runs into recipes with their
 * arguments, unfolding macros on the way. The head then settles size and hot spot, the layers are
 * drawn over each other in order, and a panel or bar may finally be cut into pieces. Options are
 * used up as they are read, so each must be read before ExpectNoMore is called on its arguments.
 */
#include "pack/frames/Entry.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

using svg::Format;
using Tokens = std::vector<Token>;

// Eight macros can be nested; a ninth is taken as a sign that a macro leads back to itself.
constexpr int kDeepestMacro = 8;
constexpr int kLargestFrame = 4000;

// Only plain words count, so a token of another kind with the same text stays an argument.
bool NamesLayer(const ListState& state, const Token& token) {
    return token.kind == Token::kWord && (Recipe::Find(token.text) || state.macros.contains(token.text));
}

// The head, then one run of tokens for each layer. A layer starts after a bar or on a line of its own.
std::vector<Tokens> SplitLayers(const ListState& state, Tokens tokens) {
    // The first run is the head and exists even when it is empty, so callers can rely on runs[0].
    std::vector<Tokens> runs(1);
    for (Token& token : tokens) {
        const bool inHead = runs.size() == 1;
        // In the head a recipe's name starts a layer even in the middle of a line. Later it must
        // start a line, so an argument that is spelled like a recipe stays an argument. Directly
        // after a bar the run is still empty, and no second one is opened.
        const bool starts = NamesLayer(state, token) && (inHead || (token.startsLine && !runs.back().empty()));
        // Two bars in a row leave an empty run, which AddSteps skips.
        if (starts || token.kind == Token::kBar) runs.emplace_back();
        if (token.kind != Token::kBar) runs.back().push_back(std::move(token));
    }
    return runs;
}

// A macro's $1 to $9 take its first arguments; the others go to its last layer.
std::vector<Tokens> ExpandMacro(const ListState& state, const Place& place, const Tokens& call,
                                const Variant& variant) {
    Tokens body = Tokenise(place, Vary(place, state.macros.at(call[0].text), variant.step, variant.index));
    // Counts the tokens of the call that are used up, beginning with the macro's name.
    size_t used = 1;
    for (Token& token : body) {
        for (size_t n = 1; n <= 9; ++n) {
            const std::string mark = Format("${}", n);
            if (token.text.find(mark) == token.text.npos) continue;
            if (n >= call.size()) place.Fail(call[0].text + " needs an argument for " + mark);
            // A token that is nothing but the mark also takes the argument's kind; inside a longer
            // token only the text is replaced. This has to be decided before the mark is gone.
            if (token.text == mark) token.kind = call[n].kind;
            token.text = ReplaceAll(token.text, mark, call[n].text);
            // Follows the highest mark found: if only $1 occurs, a call with three arguments
            // passes the second and third on to the last layer.
            used = std::max(used, n + 1);
        }
    }
    std::vector<Tokens> runs = SplitLayers(state, std::move(body));
    // The first run would be a head, which a macro cannot have, and at least one layer must follow
    // it.
    if (!runs[0].empty() || runs.size() == 1) place.Fail(call[0].text + " must start with a recipe");
    runs.back().insert(runs.back().end(), call.begin() + static_cast<long>(used), call.end());
    runs.erase(runs.begin());
    return runs;
}

struct Step {
    const Recipe* recipe;
    Layer layer;
};

void AddSteps(const ListState& state, const Place& place, const Tokens& run, const Variant& variant, int depth,
              std::vector<Step>& steps) {
    if (run.empty()) return;
    // Recipes are looked up first, so a macro with the same name as a recipe is not reached from
    // here.
    if (const Recipe* recipe = Recipe::Find(run[0].text)) {
        steps.push_back({recipe, {{place, {run.begin() + 1, run.end()}}, state.pack, variant.language, variant.step}});
        return;
    }
    if (!state.macros.contains(run[0].text)) place.Fail("'" + run[0].text + "' is not a recipe");
    if (depth == kDeepestMacro) place.Fail(run[0].text + " is defined by itself");
    for (const Tokens& inner : ExpandMacro(state, place, run, variant)) {
        AddSteps(state, place, inner, variant, depth + 1, steps);
    }
}

// `corner` is where the frame's top left corner lies on the screen.
Box PlaceLayer(Layer& layer, const Box& frame, Point corner) {
    // Read first because both ways out of this function apply it.
    const double inset = layer.Number("inset=", 0);
    // A box settles the place alone; size, anchor and the other positions are then left unread.
    if (const auto b = layer.Numbers("box=", 4); !b.empty()) return Box{b[0], b[1], b[2], b[3]}.Inset(inset);
    const Point size = layer.Size().value_or(Point{frame.w, frame.h}), anchor = layer.Anchor();
    // Without at= the layer's anchor meets the same point of the frame: a centred layer of 40 by
    // 20 in a frame of 200 by 100 starts at (80, 40).
    Point point = layer.Pair("at=").value_or(Point{frame.w * anchor.x, frame.h * anchor.y});
    // A place on the screen overrides at=. With the frame's corner at (100, 50), the screen point
    // (130, 70) is (30, 20) in the frame.
    if (const auto screen = layer.Pair("@")) point = {screen->x - corner.x, screen->y - corner.y};
    const Point by = layer.Pair("by=").value_or(Point{});
    return Box{point.x + by.x - size.x * anchor.x, point.y + by.y - size.y * anchor.y, size.x, size.y}.Inset(inset);
}

std::string DrawLayer(Step& step, const Box& frame, Point corner) {
    Layer& layer = step.layer;
    const Box box = PlaceLayer(layer, frame, corner);
    layer.box = {0, 0, box.w, box.h};
    // The steps apply from right to left: the middle of the layer goes to zero, is flipped and
    // turned there, and then moves to its place, so both happen about the middle.
    std::string attributes =
        Format("transform='translate({} {}) rotate({}) scale({} 1) translate({} {})'", box.MidX(), box.MidY(),
               layer.Number("rotate=", 0), layer.Flag("flip") ? -1 : 1, -box.w / 2, -box.h / 2);
    if (const double opacity = layer.Number("opacity=", 1); opacity < 1) attributes += Format(" opacity='{}'", opacity);
    std::string filter;
    if (layer.Flag("greyed")) {
        filter =
            "<filter id='greyed' color-interpolation-filters='sRGB'>"
            "<feColorMatrix type='saturate' values='0'/></filter>";
        attributes += " filter='url(#greyed)'";
    }
    const std::string art = step.recipe->draw(layer);
    // Must follow the drawing, because the recipe reads its own options while it draws.
    layer.ExpectNoMore(step.recipe->name);
    return Format("{}<g {}>{}</g>", filter, attributes, art);
}

// Cuts one piece of a panel (nine) or of a bar (three). Its hot spot is on its outer edge, or in a tile's middle.
void Slice(Frame& frame, const Place& place, int border, const Variant& variant) {
    if (variant.count != 9 && variant.count != 3) place.Fail("slice needs a range of 9 or 3 frames");
    // The middle piece needs at least some width, and in a panel some height as well; a bar keeps
    // its full height.
    if (2 * border >= frame.width || (variant.count == 9 && 2 * border >= frame.height)) {
        place.Fail("the borders leave no middle");
    }
    // The start is taken from the full size before that is overwritten. A width of 100 with a
    // border of 20 gives pieces from 0, 20 and 80 that are 20, 60 and 20 wide, with hot spots at
    // 0, 30 and 20.
    const auto cut = [border](int part, int& size, int& hot) {
        const int start = part == 0 ? 0 : part == 1 ? border : size - border;
        size = part == 1 ? size - 2 * border : border;
        hot = size * part / 2;
        return start;
    };
    // Pieces run row by row: step 5 is the right column of the middle row.
    const int left = cut(variant.step % 3, frame.width, frame.hotX);
    const int top = variant.count == 9 ? cut(variant.step / 3, frame.height, frame.hotY) : 0;
    frame.svg = svg::Placed(frame.svg, -left, -top);
}

}  // namespace

Frame BuildFrame(const ListState& state, const Place& place, std::string_view text, const Variant& variant) {
    const std::vector<Tokens> runs =
        SplitLayers(state, Tokenise(place, Vary(place, text, variant.step, variant.index)));
    Arguments head(place, runs[0]);
    std::vector<Step> steps;
    for (size_t i = 1; i < runs.size(); ++i) AddSteps(state, place, runs[i], variant, 0, steps);
    // An empty frame needs no size, but its layers have been resolved by now, so a wrong recipe
    // name in them still fails.
    if (head.Flag("empty")) return {};

    std::optional<Point> size = head.Size();
    // The first layer decides the size, so it has to be resolved before the head is read this far.
    if (head.Flag("auto") && !steps.empty()) size = NaturalSize(steps[0].layer, steps[0].recipe->name);
    if (!size) place.Fail("a size such as 120x48, 'auto' or 'empty' is missing");
    if (std::max(size->x, size->y) > kLargestFrame) place.Fail("the frame is too large");
    Frame frame{.width = static_cast<int>(size->x), .height = static_cast<int>(size->y), .origin = place.Where()};

    const Point from = head.Pair("from=").value_or(state.origin), lands = head.Pair("@").value_or(from);
    const Point by = head.Pair("by=").value_or(Point{}), anchor = head.Anchor();
    // Chosen so that a frame drawn with its hot spot at from has its anchor at lands. For 120 by
    // 48 with a centred anchor, from (0, 0) and lands (10, 5), the hot spot is (50, 19): the
    // corner lies at (-50, -19) and the middle at (10, 5).
    const Point hot = head.Pair("hot=").value_or(Point{std::floor(frame.width * anchor.x) + from.x - lands.x - by.x,
                                                       std::floor(frame.height * anchor.y) + from.y - lands.y - by.y});
    frame.hotX = static_cast<int>(std::lround(hot.x));
    frame.hotY = static_cast<int>(std::lround(hot.y));
    frame.trim = head.Flag("trim");
    const int border = static_cast<int>(head.Number("slice=", 0));
    head.ExpectNoMore("a frame");
    if (steps.empty()) place.Fail("a recipe is missing");

    // The last argument is the frame's corner on the screen, from which PlaceLayer works out
    // screen positions.
    for (Step& step : steps) frame.svg += DrawLayer(step, {0, 0, size->x, size->y}, {from.x - hot.x, from.y - hot.y});
    // Needs the finished drawing of the layers, from which the gradients are made, and puts them
    // in front of it.
    frame.svg = PaletteGradients(frame.svg) + frame.svg;
    // Comes last because the layers are laid out in the whole frame, and slicing changes its size
    // and hot spot.
    if (border > 0) Slice(frame, place, border, variant);
    return frame;
}

}  // namespace pack
