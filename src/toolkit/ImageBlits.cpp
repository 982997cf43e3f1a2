/*
 * Draws a single picture at a point in design space, with variants that add colouring, scaling,
 * rotation or a cut-out source. A blit writes its settings onto the sprite itself, draws it and
 * then resets the pose, so that nothing leaks into the next blit of the same picture. The anchor
 * and position are not reset. A null picture draws nothing.
 */
#include <utility>

#include "toolkit/ColorShader.h"
#include "toolkit/Graphics.h"
#include "toolkit/Placement.h"

namespace {

void Place(platform::Sprite& picture, int x, int y, int flip, int anchor) {
    // An anchor outside the range keeps the one already on the sprite, which may come from an
    // earlier blit.
    if (IsAnchor(anchor)) picture.anchor = AnchorPoint(anchor);
    SetFlip(picture, flip);
    picture.position = ToRenderer(x, y);
}

void Restore(platform::Sprite& picture) {
    ResetPose(picture);
    ShowWholeTexture(picture);
    picture.opacity = kOpaque;
}

}  // namespace

void Graphics::DrawImage(const Picture& picture, int x, int y, int flip, int anchor) {
    if (!picture) return;
    Place(*picture, x, y, flip, anchor);
    Render(*picture);
    // The pose is enough here, because this blit changes neither the source nor the opacity.
    ResetPose(*picture);
}

void Graphics::DrawImage2(const Picture& picture, int x, int y, int alpha, int colorFlags, int colorValue, int flip,
                          int anchor) {
    if (!picture) return;
    Place(*picture, x, y, flip, anchor);
    Paint(*picture, {.alpha = alpha, .flags = colorFlags, .value = colorValue, .solidMeansGrey = true});
    Restore(*picture);
}

void Graphics::DrawImage3(const Picture& picture, int x, int y, float sx, float sy, int alpha, int colorFlags,
                          int colorValue, int flip, int anchor) {
    if (!picture) return;
    Place(*picture, x, y, flip, anchor);
    picture->scale = {sx, sy};
    picture->rotation = rotation;  // and it stays pending
    Paint(*picture, {alpha, colorFlags, colorValue});
    Restore(*picture);
}

void Graphics::DrawImage4(const Picture& picture, int x, int y, int sx0, int sy0, int sw, int sh, int alpha,
                          int colorFlags, int colorValue, int flip, int anchor) {
    if (!picture) return;
    Place(*picture, x, y, flip, anchor);
    // The cut-out applies only without colour flags; otherwise the source stays as it was.
    if (colorFlags == CF_NONE) picture->source = ToBox({sx0, sy0, sw, sh});
    Paint(*picture, {alpha, colorFlags, colorValue});
    Restore(*picture);
}

void Graphics::DrawImage5(const Picture& picture, int x, int y, int sx0, int sy0, int sw, int sh, int alpha,
                          int colorFlags, int colorValue, float scale, int anchor) {
    if (!picture || sx0 < 0 || sy0 < 0) return;
    // A rectangle that leaves the texture draws nothing instead of being trimmed: at width 100 and
    // sx0 80, sw 20 passes and 21 does not.
    if (sw > picture->texture->Width() - sx0 || sh > picture->texture->Height() - sy0) return;
    // Place touches neither source nor scale, so both last until DrawImage2 has painted and
    // restored the sprite.
    picture->source = ToBox({sx0, sy0, sw, sh});
    picture->scale = {scale, scale};
    DrawImage2(picture, x, y, alpha, colorFlags, colorValue, FLIP_NONE, anchor);
}

void Graphics::SetAddGamma(const Picture& picture) {
    // There is one savedBlend for all pictures, so each call needs its ResetAddGamma before the
    // next one.
    if (picture) savedBlend = std::exchange(picture->blend, platform::Blend::Additive);
}

void Graphics::ResetAddGamma(const Picture& picture) {
    if (picture) picture->blend = savedBlend;
}
