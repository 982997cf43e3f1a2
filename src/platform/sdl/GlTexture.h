#pragma once

#include <functional>

#include "platform/Renderer.h"
#include "platform/sdl/Image.h"

namespace platform::sdl {

// A texture that asks for its pixels, and for GL, only when it is first rasterised.
class GlTexture : public Texture {
public:
    using Source = std::function<std::optional<Image>()>;

    // Without a source it starts out transparent.
    GlTexture(int width, int height, Source source = {});
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    int Width() const override { return width; }
    int Height() const override { return height; }

    // Replaces a part with premultiplied pixels, from the next Bind on.
    void Patch(int x, int y, Image part);

    // These two need a current context.
    void Bind();
    void BindAsTarget();
    // Every pixel is fully opaque. Known once it has been bound; patches and captures are never taken to be.
    bool IsOpaque() const { return opaque; }

private:
    struct PendingPatch {
        int x;
        int y;
        Image part;
    };

    void Create();

    int width;
    int height;
    Source source;
    std::vector<PendingPatch> patches;
    unsigned name = 0;
    unsigned framebuffer = 0;
    bool opaque = false;
};

}  // namespace platform::sdl
