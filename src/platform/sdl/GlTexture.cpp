/*
 * Holds back a picture until Bind or BindAsTarget first needs it, then uploads it through Create.
 * Patches queue up in memory and are written over the texture at the next Bind. The opaque flag is
 * set only from a picture's own pixels and is dropped as soon as anything else may write to them.
 */
#include "platform/sdl/GlTexture.h"

#include <GLES2/gl2.h>

#include <utility>

namespace platform::sdl {

GlTexture::GlTexture(int width, int height, Source source) : width(width), height(height), source(std::move(source)) {}

GlTexture::~GlTexture() {
    // A texture that was never bound has no GL names, so it can be destroyed without a context.
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    if (name != 0) glDeleteTextures(1, &name);
}

void GlTexture::Patch(int x, int y, Image part) {
    patches.push_back({x, y, std::move(part)});
    opaque = false;
}

void GlTexture::Bind() {
    if (name == 0) Create();
    glBindTexture(GL_TEXTURE_2D, name);
    for (const auto& [x, y, part] : patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, part.pixels.data());
    }
    patches.clear();
}

void GlTexture::BindAsTarget() {
    if (name == 0) Create();
    opaque = false;
    if (framebuffer == 0) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

void GlTexture::Create() {
    // Emptying the source as it is called lets go of whatever it holds once the pixels are here.
    std::optional<Image> image = source ? std::exchange(source, {})() : std::nullopt;
    if (image && image->width == width && image->height == height) {
        image->Premultiply();
        // Patches may have been queued before the first Bind, and those could bring transparency.
        opaque = patches.empty() && image->IsOpaque();
    } else {
        // A picture that fails to decode, or whose size is not the one promised, is replaced by
        // transparent pixels, so Width and Height stay true.
        image.emplace(width, height);
    }

    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels.data());
}

}  // namespace platform::sdl
