/*
 * Converts positions, rectangles, colours and anchors into the renderer's types, and sets up and
 * resets the sprites that blits draw. Blits change a sprite in place, so SetFlip, ResetPose and
 * ShowWholeTexture exist to bring it back to its plain state.
 */
#pragma once

// Between design space and the renderer's, whose y grows upwards. For the toolkit's own use.

#include "core/Geometry.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"
#include "toolkit/Style.h"

inline platform::Renderer& TheRenderer() { return *platform::Get().renderer; }

inline platform::Vec2 ToRenderer(float x, float y) { return {x, kScreenHeight - y}; }

// Converts the number type only; y is not turned over as it is in ToRenderer.
inline platform::Box ToBox(const Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
            static_cast<float>(rect.height)};
}

// Each part is narrowed to 8 bits, so it must lie within 0 to 255.
inline platform::Color3 ToColor(Rgb color) {
    return {static_cast<uint8_t>(color.r), static_cast<uint8_t>(color.g), static_cast<uint8_t>(color.b)};
}

constexpr bool IsAnchor(int anchor) { return anchor >= ANCHOR_TOP_LEFT && anchor <= ANCHOR_BOTTOM_RIGHT; }

// Anchors run row by row from the top left, three to a row. Anchor 5 is column 2 of row 1 and
// gives {1, 0.5}, the middle of the right edge. Check with IsAnchor first.
constexpr platform::Vec2 AnchorPoint(int anchor) {
    const int column = anchor % 3;
    const int row = anchor / 3;
    return {column * 0.5F, 1 - row * 0.5F};
}

inline void SetFlip(platform::Sprite& picture, int flip) {
    picture.flipX = (flip & FLIP_H) != 0;
    picture.flipY = (flip & FLIP_V) != 0;
}

// What no blit leaves on a picture.
inline void ResetPose(platform::Sprite& picture) {
    SetFlip(picture, FLIP_NONE);
    picture.rotation = 0;
    picture.scale = {1, 1};
}

// The sprite must have its texture by now, since the size is read from it.
inline void ShowWholeTexture(platform::Sprite& picture) {
    picture.source = ToBox({0, 0, picture.texture->Width(), picture.texture->Height()});
}

// Null for no texture.
inline std::unique_ptr<platform::Sprite> WholePicture(std::shared_ptr<platform::Texture> texture) {
    if (!texture) return nullptr;
    auto picture = std::make_unique<platform::Sprite>();
    picture->texture = std::move(texture);
    ShowWholeTexture(*picture);
    return picture;
}
