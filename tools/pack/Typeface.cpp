// The game's one typeface: lettering for pictures, and the font file that the game draws its own texts with.
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <map>
#include <mutex>

#include "pack/Pack.h"
#include "pack/Svg.h"
#include "platform/Owned.h"

namespace pack {
namespace {

constexpr char kFamily[] = "NanumSquareRound";
// SVG places text by its baseline, while Text takes y as the middle of the letters: at size 50 the
// baseline goes 18 below y.
constexpr double kBaselineBelowMiddle = 0.36;  // of the size

// Serves both the measuring and, as a number, the font-weight in the SVG, so that widths fit what
// is drawn.
PangoWeight Weight(bool heavy) { return heavy ? PANGO_WEIGHT_ULTRABOLD : PANGO_WEIGHT_BOLD; }

// Measures each character once: thousands of captions are fitted on every run, changed or not.
class Ruler {
public:
    double Advance(std::string_view character, bool heavy) {
        // Held during the measuring too, because Measure changes the font and text of the one
        // shared layout.
        const std::lock_guard lock(mutex);
        const auto [entry, added] = advances.try_emplace({std::string(character), heavy});
        if (added) entry->second = Measure(character, heavy);
        return entry->second;
    }

private:
    double Measure(std::string_view character, bool heavy) {
        // Measures at a large size, where rounding hardly counts, and returns the width as a share
        // of that size. Both are in Pango units, so the quotient has none and TextWidth can
        // multiply it by any size.
        constexpr double kSize = 1000.0 * PANGO_SCALE;
        const platform::Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), kFamily);
        pango_font_description_set_weight(font.get(), Weight(heavy));
        pango_font_description_set_absolute_size(font.get(), kSize);
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), character.data(), static_cast<int>(character.size()));
        int width = 0;
        pango_layout_get_size(layout.get(), &width, nullptr);
        return width / kSize;
    }

    std::mutex mutex;
    std::map<std::pair<std::string, bool>, double> advances;
    // The context is made from the font map and the layout from the context, so these three
    // members have to stay in this order.
    platform::Owned<PangoFontMap, g_object_unref> fonts{pango_cairo_font_map_new()};
    platform::Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(fonts.get())};
    platform::Owned<PangoLayout, g_object_unref> layout{pango_layout_new(context.get())};
};

// Lists the fonts that have exactly this name. Asking fontconfig for the best match would give
// some other font where this one is missing.
std::string FindFontFile(const std::string& postScriptName) {
    const std::string query = ":postscriptname=" + postScriptName;
    const platform::Owned<FcPattern, FcPatternDestroy> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())));
    const platform::Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    const platform::Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, pattern.get(), wanted.get()));
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw Error("the font " + postScriptName + " is not installed (see packages.txt)");
    }
    // The characters belong to the font set, so they are copied into the result before it is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

void CompileTypeface(Pack& pack) {
    FindFontFile("NanumSquareRoundEB");  // without it every caption would quietly come out in another face
    pack.AddFile("font/default.ttf", ReadFile(FindFontFile("NanumSquareRoundB")));
}

const Module kModule("typeface", CompileTypeface);

}  // namespace

// Adds up characters measured one by one, so kerning is not counted, nor are outline and swell. An
// empty text is 0 wide.
double svg::TextWidth(std::string_view text, const TextStyle& style) {
    static Ruler ruler;
    double width = 0;
    while (!text.empty()) {
        // The first byte of a UTF-8 character tells its length, so a Hangul syllable of three
        // bytes is measured as one character. The text has to be UTF-8 and start on a character.
        const std::string_view character = text.substr(0, g_utf8_skip[static_cast<unsigned char>(text[0])]);
        width += ruler.Advance(character, style.heavy);
        text.remove_prefix(character.size());
    }
    return width * style.size;
}

// Paints the same letters up to three times, from the bottom up: the outline lowered by the drop,
// the outline in place, and the fill.
std::string svg::Text(std::string_view text, double x, double y, const TextStyle& style) {
    const char* anchor = style.align == Align::kLeft ? "start" : style.align == Align::kRight ? "end" : "middle";
    const auto letters = [&](double drop, const std::string& paint) {
        return Format("<text x='{}' y='{}' {}>{}</text>", x, y + style.size * kBaselineBelowMiddle + drop, paint,
                      Escape(text));
    };
    std::string body;
    // Half of a stroke lies inside the letter, where the fill covers it, so the width is doubled:
    // an outline of 3 needs a stroke of 6.
    const std::string outline = Format("fill='{0}' stroke='{0}' stroke-width='{1}' stroke-linejoin='round'",
                                       style.outline, 2 * style.outlineWidth);
    if (style.drop != 0) body += letters(style.drop, outline);
    if (style.outlineWidth > 0) body += letters(0, outline);
    std::string fill = style.fill;
    if (!style.fillBelow.empty()) {
        // Made of both colours without their #, so that texts in one picture share a gradient only
        // when their colours are the same.
        const std::string id = "text" + style.fill.substr(1) + style.fillBelow.substr(1);
        body += VerticalGradient(id, {{0.3, style.fill}, {0.8, style.fillBelow}});
        fill = Format("url(#{})", id);
    }
    // A stroke in the fill's own paint makes the letters fatter.
    const std::string swell = style.swell > 0 ? Format(" stroke='{}' stroke-width='{}'", fill, style.swell) : "";
    body += letters(0, Format("fill='{}'", fill) + swell);
    // The stroke is reset so that one set on an enclosing group doesn't reach the fill, and
    // preserve keeps repeated blanks.
    return Format(
        "<g font-family='{}' font-weight='{}' font-size='{}' text-anchor='{}' stroke='none' "
        "xml:space='preserve'>{}</g>",
        kFamily, static_cast<int>(Weight(style.heavy)), style.size, anchor, body);
}

}  // namespace pack
