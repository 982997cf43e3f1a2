/*
 * Hangs frames on other frames, so that a child is drawn whenever its parent is and follows the
 * parent's position, scale and turn. AddChild records a link, SetChildRotate changes it and
 * ResetChild removes it. RenderAttached runs twice for each parent, once before and once after the
 * parent itself is drawn.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolkit/Graphics.h"
#include "toolkit/Placement.h"

namespace {

bool IsFrame(FrameRef ref, int slot, int frame) { return ref.sheet == slot && ref.frame == frame; }

// Where a point of the parent's frame, measured from its top left, has landed.
platform::Vec2 PointOnParent(const platform::Sprite& parent, Point point) {
    // Frame points count y downwards while the renderer counts it upwards, hence the reversed sign
    // of dy. With the anchor at the top left and a scale of 2, the point (10, 20) gives dx 20 and
    // dy -40.
    const float dx = (point.x - parent.anchor.x * parent.source.width) * parent.scale.x;
    const float dy = ((1 - parent.anchor.y) * parent.source.height - point.y) * parent.scale.y;
    // Negated because the sprite's rotation runs clockwise, whereas sine and cosine turn
    // anticlockwise.
    const float radians = -parent.rotation * std::numbers::pi_v<float> / 180;
    return {parent.position.x + dx * std::cos(radians) - dy * std::sin(radians),
            parent.position.y + dx * std::sin(radians) + dy * std::cos(radians)};
}

}  // namespace

void Graphics::AddChild(int parentSlot, int parentFrame, int childSlot, int childFrame, int zOrder, int dx, int dy) {
    AddChild(parentSlot, parentFrame, childSlot, childFrame, zOrder, dx, dy, 0, kOpaque, FLIP_NONE);
}

void Graphics::AddChild(int parentSlot, int parentFrame, int childSlot, int childFrame, int zOrder, int dx, int dy,
                        int angle, int opacity, int flip) {
    // RenderAttached looks both frames up without a check, so a link to a frame that does not
    // exist is refused here.
    if (FindFrame(parentSlot, parentFrame) == nullptr || FindFrame(childSlot, childFrame) == nullptr) return;
    const bool mirrored = (flip & FLIP_H) != 0;
    // Brings the angle into 0 to 359, so -30 becomes 330. A mirrored child turns the other way and
    // gets 360 - 330 = 30.
    angle = (angle % 360 + 360) % 360;
    // Keeps the list sorted by z order. Links of equal order stay in the order they were added,
    // and later ones are painted on top.
    attachments.insert(std::ranges::upper_bound(attachments, zOrder, {}, &Attachment::zOrder),
                       {{parentSlot, parentFrame},
                        {childSlot, childFrame},
                        zOrder,
                        {dx, dy},
                        mirrored ? 360 - angle : angle,
                        opacity,
                        mirrored});
}

void Graphics::SetChildRotate(int parentSlot, int parentFrame, int childSlot, int childFrame, int angle, int dx,
                              int dy) {
    for (Attachment& link : attachments) {
        if (!IsFrame(link.parent, parentSlot, parentFrame) || !IsFrame(link.child, childSlot, childFrame)) continue;
        link.offset = {dx, dy};
        link.angle = angle;
        link.aboutPivot = true;
    }
}

// Only links in which the frame is the parent go; those in which it is the child remain.
void Graphics::ResetChild(int slot, int frame) {
    std::erase_if(attachments, [&](const Attachment& link) { return IsFrame(link.parent, slot, frame); });
}

// Children of a negative z order lie behind their parent.
void Graphics::RenderAttached(const platform::Sprite& parent, bool behind) {
    for (const Attachment& link : attachments) {
        const FrameRecord& holder = slots[link.parent.sheet].frames[link.parent.frame];
        const FrameRecord& child = slots[link.child.sheet].frames[link.child.frame];
        // The parent is recognised by the address of its picture, so a copy of the sprite would
        // find no children. The size test also protects the divisions below.
        if (&holder.picture != &parent || (link.zOrder < 0) != behind || child.w <= 0 || child.h <= 0) continue;

        // The pivot goes into both the anchor and the position, so choosing another turning point
        // does not move a child that isn't turned.
        const Point pivot = link.aboutPivot ? Point{child.px, child.py} : Point{};
        const float u = static_cast<float>(child.cx + pivot.x) / child.w;
        // A copy, so the child's own record keeps its pose.
        platform::Sprite picture = child.picture;
        picture.anchor = {link.mirrored ? 1 - u : u, 1 - static_cast<float>(child.cy + pivot.y) / child.h};
        picture.position = PointOnParent(parent, Point{holder.cx, holder.cy} + link.offset + pivot);
        picture.scale = parent.scale;
        picture.rotation = parent.rotation + link.angle;
        picture.flipX = link.mirrored;
        picture.opacity = static_cast<uint8_t>(link.opacity);
        TheRenderer().Draw(picture);
    }
}
