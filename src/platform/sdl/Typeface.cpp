/*
 * Rasterises characters of the packaged font on first use and packs them into texture pages. Find
 * looks in the cache of the wanted size, which SizeOf opens; on a miss Rasterise crops the picture
 * to its ink and Place copies it into the current page. Pages fill in shelves, left to right and
 * top to bottom, and a full page gives way to a new one while its glyphs keep it alive.
 */
#include "platform/sdl/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/Owned.h"

namespace platform::sdl {
namespace {

constexpr char kFontFile[] = "font/default.ttf";
constexpr int kPageSide = 1024;
constexpr int kGap = 1;  // keeps the filter from reading a neighbour
constexpr int kWhiteSide = 4;
constexpr int kLargestSize = 256;
constexpr char32_t kStandIn = '?';

uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    // The shift brings alpha to the lowest byte and the cast drops the other channels.
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            // An empty rectangle adds nothing to a union, so the first inked pixel starts the box.
            // Without ink the width stays 0.
            if (CoverageAt(surface, x, y) != 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

}  // namespace

struct Typeface::Size {
    Owned<TTF_Font, TTF_CloseFont> font;  // null without the file
    std::unordered_map<char32_t, Glyph> glyphs;
};

Typeface::Typeface(Files& files)
    : file(files.ReadPackaged(kFontFile).value_or(Bytes())),
      page(std::make_shared<GlTexture>(kPageSide, kPageSide)),
      firstPage(page) {
    TTF_Init();
    // Has to be placed first, as WhiteTexCoord counts on it lying one gap in from the corner of
    // the first page.
    Glyph white;
    Place(white, Image(kWhiteSide, kWhiteSide, {255, 255, 255, 255}));
}

Typeface::~Typeface() {
    // Fonts must be closed before TTF_Quit, and the members themselves are destroyed only after
    // this body.
    sizes.clear();
    TTF_Quit();
}

Vec2 Typeface::WhiteTexCoord() {
    // (1 + 4 / 2) / 1024, the centre of the white square.
    constexpr float kMiddle = (kGap + kWhiteSide / 2.0F) / kPageSide;
    return {kMiddle, kMiddle};
}

const Glyph& Typeface::Find(char32_t character, int size) {
    Size& sized = SizeOf(size);
    // Blanks are cached too. The reference returned outlives later insertions, because the map
    // does not move its elements.
    const auto [entry, isNew] = sized.glyphs.try_emplace(character);
    if (isNew) entry->second = Rasterise(sized, character);
    return entry->second;
}

float Typeface::LineHeight(int size) {
    const TTF_Font* font = SizeOf(size).font.get();
    return static_cast<float>(font != nullptr ? TTF_FontHeight(font) : size);
}

Typeface::Size& Typeface::SizeOf(int size) {
    size = std::clamp(size, 1, kLargestSize);
    std::unique_ptr<Size>& sized = sizes[size];
    if (sized) return *sized;

    // Stored before the font is opened, so a failure is remembered and not tried again.
    sized = std::make_unique<Size>();
    if (file.empty()) return *sized;
    // The font goes on reading from these bytes, so file must outlive it.
    sized->font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE, size));
    if (sized->font) TTF_SetFontHinting(sized->font.get(), TTF_HINTING_LIGHT);
    return *sized;
}

Glyph Typeface::Rasterise(Size& size, char32_t character) {
    TTF_Font* const font = size.font.get();
    if (font == nullptr || character < ' ') return {};
    if (TTF_GlyphIsProvided32(font, character) == 0) character = kStandIn;

    int left = 0;
    int advance = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, nullptr, &advance);
    Glyph glyph{.advance = static_cast<float>(advance)};

    const Owned<SDL_Surface, SDL_FreeSurface> surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
    if (ink.w == 0) return glyph;

    Image picture(ink.w, ink.h);
    for (int y = 0; y < ink.h; ++y) {
        // Coverage in all four channels gives white already multiplied by its alpha.
        for (int x = 0; x < ink.w; ++x) picture.At(x, y).fill(CoverageAt(*surface, ink.x + x, ink.y + y));
    }
    // The surface starts at the pen, or at the ink where that reaches behind the pen.
    glyph.offset = {static_cast<float>(ink.x + std::min(left, 0)), static_cast<float>(ink.y)};
    Place(glyph, std::move(picture));
    return glyph;
}

void Typeface::Place(Glyph& glyph, Image picture) {
    // With shelfX at 900, a picture 123 wide needs 900 + 123 + 2 = 1025 and starts a new shelf.
    if (shelfX + picture.width + 2 * kGap > kPageSide) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (shelfY + picture.height + 2 * kGap > kPageSide) {
        page = std::make_shared<GlTexture>(kPageSide, kPageSide);
        shelfX = shelfY = shelfHeight = 0;
    }
    const int x = shelfX + kGap;
    const int y = shelfY + kGap;
    shelfX = x + picture.width;
    shelfHeight = std::max(shelfHeight, picture.height + kGap);

    glyph.page = page;
    glyph.source = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(picture.width),
                    static_cast<float>(picture.height)};
    page->Patch(x, y, std::move(picture));
}

}  // namespace platform::sdl
