#pragma once

#include <map>
#include <unordered_map>

#include "platform/sdl/GlTexture.h"

namespace platform::sdl {

struct Glyph {
    std::shared_ptr<Texture> page;  // null for a blank
    Box source;                     // in the page, from its top left
    Vec2 offset;                    // from the pen, at the top of the line, right and down to the source's top left
    float advance = 0;
};

// The packaged TrueType face. Each glyph is rasterised once for each size, into pages that all sizes share.
class Typeface {
public:
    explicit Typeface(Files& files);
    ~Typeface();

    const Glyph& Find(char32_t character, int size);
    float LineHeight(int size);

    // A spot of solid white on the first page, so that shapes and text can share a batch.
    const std::shared_ptr<Texture>& WhitePage() const { return firstPage; }
    static Vec2 WhiteTexCoord();

private:
    struct Size;

    Size& SizeOf(int size);
    Glyph Rasterise(Size& size, char32_t character);
    void Place(Glyph& glyph, Image picture);

    Bytes file;
    std::map<int, std::unique_ptr<Size>> sizes;
    std::shared_ptr<GlTexture> page;
    std::shared_ptr<Texture> firstPage;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace platform::sdl
