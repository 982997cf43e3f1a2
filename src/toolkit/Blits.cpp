/*
 * Draws single frames of the loaded sprite sheets in many variants: tinted, faded, mirrored,
 * scaled, turned or cut. A variant looks up the frame record, sets the pose on the record's own
 * picture, draws it through Render or Paint and clears the pose with Finish. Several overloads set
 * just one property and leave the rest to a simpler one. Since the picture is shared by later
 * draws of the same frame, temporary changes have to be undone. The rotation and shake members
 * apply across variants, though not every variant heeds them.
 */
#include <algorithm>
#include <utility>

#include "core/Process.h"
#include "toolkit/ColorShader.h"
#include "toolkit/Graphics.h"
#include "toolkit/Placement.h"

namespace {

enum Shake { kShakeNone = 0, kShakeX = 1, kShakeY = 2, kShakeBoth = 3 };

void Place(platform::Sprite& picture, platform::Vec2 anchor, float x, float y) {
    picture.anchor = anchor;
    picture.position = ToRenderer(x, y);
}

void PlaceTopLeft(FrameRecord& frame, Point2D hotSpotAt) {
    Place(frame.picture, AnchorPoint(ANCHOR_TOP_LEFT), hotSpotAt.x - frame.cx, hotSpotAt.y - frame.cy);
}

// The pivot as fractions of the frame, from its top left.
Point2D PivotOf(const FrameRecord& frame) {
    // An empty frame would divide by zero below, so its pivot counts as the top left corner.
    if (frame.w <= 0 || frame.h <= 0) return {};
    return {static_cast<float>(frame.cx + frame.px) / frame.w, static_cast<float>(frame.cy + frame.py) / frame.h};
}

}  // namespace

void Graphics::SetShake() {
    shakeMode = kShakeBoth;
    shakeCount = 20;
}

Point2D Graphics::Shaken(float x, float y) const {
    // Runs through -2, -1, 0 and 1 as the timer counts up. Both axes get the same jolt, so a shake
    // on both moves the picture diagonally.
    const int jolt = g_ProcTimer % 4 - 2;
    if (shakeMode == kShakeX || shakeMode == kShakeBoth) x += jolt;
    if (shakeMode == kShakeY || shakeMode == kShakeBoth) y += jolt;
    return {x, y};
}

// Puts the frame's hot spot at the given point, with the shake added, and applies the mirroring
// and the pending rotation.
void Graphics::PlaceByHotSpot(FrameRecord& frame, float x, float y, int flip) {
    const Point2D at = Shaken(x, y);
    platform::Sprite& picture = frame.picture;
    SetFlip(picture, flip);
    // This changes the member itself, so it must happen once per draw; Finish then sets it back to
    // 0.
    if (picture.flipX && rotation != 0) rotation = 360 - rotation;  // a mirrored picture turns the other way

    if (rotation == 0) {
        // A mirrored frame has its hot spot at the same distance from the other edge. With w 100,
        // cx 30 and x 200, the left edge is at 170 plain and at 130 mirrored, and the hot spot
        // stays at 200 in both.
        const float left = picture.flipX ? at.x - (frame.w - frame.cx) : at.x - frame.cx;
        return Place(picture, AnchorPoint(ANCHOR_TOP_LEFT), left, at.y - frame.cy);
    }
    const auto [u, v] = PivotOf(frame);
    // A turned frame is anchored at its pivot instead of its corner, so the position has to be the
    // pivot's too. With w 100, cx 40 and px 10, u is 0.5 and x moves by -40 + 50 = 10. The anchor
    // counts upwards, hence 1 - v.
    Place(picture, {picture.flipX ? 1 - u : u, 1 - v}, at.x - frame.cx + u * frame.w,
          at.y - frame.cy + v * frame.h - 1);
    picture.rotation = rotation;
}

// Scaled and turned about the pivot. The small terms put it up to a point right of and above the plain placement.
void Graphics::PlaceScaled(FrameRecord& frame, float x, float y, float sx, float sy) {
    const auto [u, v] = PivotOf(frame);
    // The last term takes half of the growth off again, so the frame grows about its middle
    // wherever the pivot lies. At 100 wide and a scale of 1.5 that is 25 to the left.
    Place(frame.picture, {u, 1 - v}, x - frame.cx + u * frame.w * sx + sx - u - (frame.w * sx - frame.w) / 2,
          y - frame.cy + v * frame.h * sy - 1 - v - (frame.h * sy - frame.h) / 2);
    frame.picture.scale = {sx, sy};
    frame.picture.rotation = rotation;
}

// Draws the children behind, the picture, then the children in front. A picture with an empty
// source is skipped, but its children still appear. Callers pass the record's own picture, because
// RenderAttached finds the children by its address.
void Graphics::Render(const platform::Sprite& picture) {
    RenderAttached(picture, true);
    if (picture.source.width > 0 && picture.source.height > 0) TheRenderer().Draw(picture);
    RenderAttached(picture, false);
}

// Clearing the rotation makes it last for one draw: it has to be set again before the next one.
void Graphics::Finish(FrameRecord& frame) {
    ResetPose(frame.picture);
    rotation = 0;
}

void Graphics::SpriteBlt(int slot, int frame, float x, float y, int flip) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    PlaceByHotSpot(*record, x, y, flip);
    Render(record->picture);
    Finish(*record);
}

void Graphics::SpriteBlt(int slot, int frame, float x, float y, int r, int g, int b) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    record->picture.color = ToColor({r, g, b});
    // The plain overload fetches the same record, so the colour set here is the one it draws with.
    SpriteBlt(slot, frame, x, y);
}

void Graphics::SpriteBlt(int slot, int frame, float x, float y, int r, int g, int b, int alpha) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    // Opacity is set here, colour in the next overload and the position in the last. Opacity is
    // put back afterwards, as the record outlives this draw.
    record->picture.opacity = static_cast<uint8_t>(alpha);
    SpriteBlt(slot, frame, x, y, r, g, b);
    record->picture.opacity = kOpaque;
}

// Turns by its own angle about the middle of the frame, moved by px and py, and not by the
// rotation member.
void Graphics::SpriteBlt(int slot, int frame, float x, float y, int r, int g, int b, int alpha, int angle) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    platform::Sprite& picture = record->picture;
    const Point2D at = Shaken(x, y);
    const Point axis{record->w / 2 + record->px, record->h / 2 + record->py};
    // The lower limit of 1 keeps an empty frame from dividing by zero.
    const platform::Vec2 anchor{static_cast<float>(axis.x) / std::max<int>(record->w, 1),
                                1 - static_cast<float>(axis.y) / std::max<int>(record->h, 1)};
    Place(picture, anchor, at.x + record->px - record->cx, at.y + record->py + record->cy - 1);
    picture.rotation = angle;
    // A negative r leaves the colour as it is.
    if (r >= 0) picture.color = ToColor({r, g, b});
    Paint(picture, {alpha});
    picture.opacity = kOpaque;
    Finish(*record);
}

// Puts the middle of the frame at the point. The hot spot, the shake and the pending rotation play
// no part, though Finish still clears that rotation.
void Graphics::SpriteBltCenter(int slot, int frame, float x, float y) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    Place(record->picture, AnchorPoint(ANCHOR_CENTRE), x, y);
    Render(record->picture);
    Finish(*record);
}

void Graphics::SpriteBltAdd(int slot, int frame, float x, float y, int flip) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    // Swaps in additive blending and keeps the former mode, so that the frame returns to it after
    // the draw.
    savedBlend = std::exchange(record->picture.blend, platform::Blend::Additive);
    SpriteBlt(slot, frame, x, y, flip);
    record->picture.blend = savedBlend;
}

void Graphics::SpriteBltH(int slot, int frame, float x, float y, int alpha) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    record->picture.opacity = static_cast<uint8_t>(alpha);
    SpriteBlt(slot, frame, x, y, FLIP_H);
    record->picture.opacity = kOpaque;
}

// Adds a tint to the mirrored draw above and returns the colour to its default afterwards.
void Graphics::SpriteBltH(int slot, int frame, float x, float y, int alpha, int r, int g, int b) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    record->picture.color = ToColor({r, g, b});
    SpriteBltH(slot, frame, x, y, alpha);
    record->picture.color = {};
}

void Graphics::SpriteBltH2(int slot, int frame, float x, float y, int colorFlags, int colorValue) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    // Drops a rotation that was pending, so this variant is drawn upright.
    rotation = 0;
    PlaceByHotSpot(*record, x, y, FLIP_H);
    Paint(record->picture, {.flags = colorFlags, .value = colorValue, .honoursAdditive = true, .restoresShader = true});
    Finish(*record);
}

void Graphics::SpriteBltR(int slot, int frame, int x, int y, int alpha, int r, int g, int b) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    record->picture.color = ToColor({r, g, b});
    SpriteBlt2(slot, frame, x, y, alpha);
    record->picture.color = {};
}

void Graphics::SpriteBlt2(int slot, int frame, int x, int y, int alpha, int colorFlags, int colorValue, int flip) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    PlaceByHotSpot(*record, x, y, flip);
    Paint(record->picture,
          {.alpha = alpha, .flags = colorFlags, .value = colorValue, .honoursAdditive = true, .restoresShader = true});
    // Puts the opacity back to full, so that the alpha of this draw does not carry over to the
    // next one.
    record->picture.opacity = kOpaque;
    Finish(*record);
}

void Graphics::SpriteBlt3(int slot, int frame, float x, float y, float sx, float sy) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    const Point2D at = Shaken(x, y);
    if (rotation != 0) {
        PlaceScaled(*record, at.x, at.y, sx, sy);
    } else {
        // Moves the corner back by half the growth, so the frame is enlarged about its middle. At
        // 100 wide and a scale of 1.15 it starts 7.5 further left.
        PlaceTopLeft(*record, {at.x - (record->w * sx - record->w) / 2, at.y - (record->h * sy - record->h) / 2});
        record->picture.scale = {sx, sy};
    }
    Paint(record->picture, {kOpaque});
    Finish(*record);
}

void Graphics::SpriteBlt3(int slot, int frame, float x, float y, float sx, float sy, int alpha, int colorFlags,
                          int colorValue, int flip) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    // The shake begun by SetShake acts on both axes and is passed over here; only a shake on a
    // single axis moves this variant.
    const Point2D at = shakeMode == kShakeBoth ? Point2D{x, y} : Shaken(x, y);
    SetFlip(record->picture, flip);
    if (record->picture.flipX && rotation != 0) rotation = 360 - rotation;
    PlaceScaled(*record, at.x, at.y, sx, sy);
    Paint(record->picture, {.alpha = alpha, .flags = colorFlags, .value = colorValue, .honoursAdditive = true});
    Finish(*record);
}

// Sets the tint on the shared record and leaves all the rest to the overload above.
void Graphics::SpriteBlt3(int slot, int frame, float x, float y, float sx, float sy, int alpha, int colorFlags,
                          int colorValue, int r, int g, int b, int flip) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    record->picture.color = ToColor({r, g, b});
    SpriteBlt3(slot, frame, x, y, sx, sy, alpha, colorFlags, colorValue, flip);
}

// Draws a cut of the frame that starts at (dx, dy) and is w by h in size, with the cut's corner
// taking the place of the frame's corner.
void Graphics::SpriteBlt4(int slot, int frame, int x, int y, int dx, int dy, int w, int h, int alpha, int colorFlags,
                          int colorValue, int flip) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr || w < 0) return;
    platform::Sprite& picture = record->picture;
    const platform::Box whole = picture.source;

    // The cut never shows a neighbouring frame.
    const float left = std::max(dx, 0);
    // The cut is trimmed to the frame on all four sides. With a frame 100 wide, dx -10 and w 50,
    // left is 0 and right is 40, so 40 columns remain.
    const float top = std::max(dy, 0);
    const float right = std::min(static_cast<float>(dx) + w, whole.width);
    const float bottom = std::min(static_cast<float>(dy) + h, whole.height);
    picture.source = {whole.x + left, whole.y + top, right - left, bottom - top};

    SetFlip(picture, flip);
    // What was trimmed on the left or top is added to the position, so the rest stays where it
    // would be in the full cut. In the example above that is 10 to the right.
    PlaceTopLeft(*record, Shaken(x + left - dx, y + top - dy));
    Paint(picture, {alpha, colorFlags, colorValue});
    // The record must get its whole source back, or later draws of this frame would show only the
    // cut.
    picture.source = whole;
    picture.opacity = kOpaque;
    Finish(*record);
}

void Graphics::SpriteBlt5(int slot, int frame, int x, int y, int angle, int flip) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    SetFlip(record->picture, flip);
    PlaceTopLeft(*record, Shaken(x, y));
    // Has to follow PlaceTopLeft, which sets the anchor itself. The position stays, so the middle
    // of the frame now lands where its top left corner would have been, and the turn is about that
    // middle.
    record->picture.anchor = AnchorPoint(ANCHOR_CENTRE);
    record->picture.rotation = angle;
    Render(record->picture);
    Finish(*record);
}

void Graphics::SpriteBlt6(int slot, int frame, int x, int y, int alpha, int colorFlags, int colorValue, int angle,
                          int flip) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    SetFlip(record->picture, flip);
    PlaceTopLeft(*record, Shaken(x, y));
    // The anchor is still the top left corner here, so the frame turns about that corner and not
    // about its middle.
    record->picture.rotation = angle;
    Paint(record->picture, {alpha, colorFlags, colorValue});
    record->picture.opacity = kOpaque;
    Finish(*record);
}

void Graphics::SpriteBltSize(int slot, int frame, float x, float y, float sx, float sy) {
    const FrameRecord* record = FrameToDraw(slot, frame);
    // Passes on the opacity the record has at the moment and asks for no colour effect.
    if (record != nullptr) SpriteBltSize(slot, frame, x, y, sx, sy, record->picture.opacity, CF_NONE, 0);
}

void Graphics::SpriteBltSize(int slot, int frame, float x, float y, float sx, float sy, int alpha, int colorFlags,
                             int colorValue) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    // No shake is added, and the corner is not moved back for the growth as in SpriteBlt3, so the
    // frame grows to the right and downwards from its top left corner. A pending rotation turns it
    // about that same corner.
    PlaceTopLeft(*record, {x, y});
    record->picture.scale = {sx, sy};
    record->picture.rotation = rotation;
    Paint(record->picture, {.alpha = alpha, .flags = colorFlags, .value = colorValue, .honoursAdditive = true});
    Finish(*record);
}

void Graphics::SpriteBltSize(int slot, int frame, float x, float y, float sx, float sy, int alpha, int colorFlags,
                             int colorValue, int r, int g, int b) {
    FrameRecord* record = FrameToDraw(slot, frame);
    if (record == nullptr) return;
    // A negative r means no tint, so the frame keeps the colour it has.
    if (r >= 0) record->picture.color = ToColor({r, g, b});
    SpriteBltSize(slot, frame, x, y, sx, sy, alpha, colorFlags, colorValue);
}
