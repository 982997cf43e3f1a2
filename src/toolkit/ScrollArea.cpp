/*
 * Moves scroll areas by finger and by momentum, and gives CUICtrl the calls to set them up. Grab
 * remembers where finger and content were, Drag derives the position from that pair, and Release
 * turns the last travel into a fling. CUICtrl::Process then calls Step, which clamps a held area,
 * runs a fling, or settles the area back into range. Positions fall as the content moves on, from
 * -min down to -max. The calls that take an id reach the record through the control's scrollIndex,
 * so the control must be created first.
 */
#include "toolkit/ScrollArea.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/Numbers.h"
#include "core/Util.h"
#include "toolkit/UICtrl.h"

namespace {

// A finger flings when it leaves this soon after its last move.
constexpr int kFlingWindowMs = 2;
// The answer of GetSlingPos when the id has no scroll or the axis is invalid.
constexpr float kNoPosition = -1000;

int Coordinate(Point point, int axis) { return axis == AXIS_X ? point.x : point.y; }

}  // namespace

// Lets the content pass either end by the margin: with min 0, max 300 and edge 12 the position
// stays within -312 and 12.
void ScrollRecord::Track::ClampToDragRange() {
    position = std::max<float>(std::min<float>(position, edge - min), -(max + edge));
}

// One step towards rest. A pending bounce pushes outward by edge while the range check pulls back
// by edge, so the content lingers at the margin: with min 0, edge 12, position 12 and bounce 24 it
// stays at 12 for two steps and reaches 0 on the third.
void ScrollRecord::Track::Settle() {
    if (bounce > 0) {
        position += edge;
        bounce -= edge;
    }
    if (bounce < 0) {
        position -= edge;
        bounce += edge;
    }
    if (position > -min) position = std::max<float>(position - edge, -min);
    if (position < -max) position = std::min<float>(position + edge, -max);
}

void ScrollRecord::Grab(Point touch) {
    for (const int each : {AXIS_X, AXIS_Y}) {
        Track& track = tracks[each];
        track.grab = track.position;
        track.touchDown = Coordinate(touch, each);
        // Forgetting the earlier moves keeps the travel of the last gesture out of the next
        // Release.
        track.previousMove.reset();
        track.lastMove.reset();
    }
    held = true;
    // Touching a moving area stops its fling.
    flingAxis = -1;
}

void ScrollRecord::Drag(Point touch) {
    for (Track& track : tracks) track.previousMove = track.lastMove;
    if (!held) return;
    for (const int each : {AXIS_X, AXIS_Y}) {
        Track& track = tracks[each];
        track.lastMove = Coordinate(touch, each);
        // Measured from the grab, not from the last move, so clamping loses nothing: grabbed at
        // -40 with the finger at 200, a finger at 170 gives -70.
        track.position = track.grab + (*track.lastMove - track.touchDown);
        if (each == axis) track.ClampToDragRange();
    }
    lastMoveTime = g_Util->_TimeGetTime();
}

void ScrollRecord::Release(Point touch, int verticalThreshold) {
    // The exchange comes first, so the area is let go even when one of the later tests rules out a
    // fling.
    if (!std::exchange(held, false) || !HasIndex(tracks, axis) || !lastMoveTime) return;
    if (static_cast<int32_t>(g_Util->_TimeGetTime() - *lastMoveTime) > kFlingWindowMs) return;

    Track& track = tracks[axis];
    // Travel runs from the move before the last to the release point. After a single move there is
    // no such point, so travel is 0 and no fling starts.
    const int travel = track.previousMove ? Coordinate(touch, axis) - Truncate(*track.previousMove) : 0;
    if (axis == AXIS_Y && std::abs(travel) < verticalThreshold) return;
    if (travel != 0) {
        flingAxis = axis;
        flingSign = travel > 0 ? 1 : -1;
        // With the default acceleration of 20, a travel of 2 gives speed 40; a travel of 3 gives
        // 60, which the cap below cuts to 50.
        flingSpeed = acceleration * std::abs(travel);
    }
    flingSpeed = std::min(flingSpeed, maxSpeed);
    track.bounce = 0;
}

// One step of momentum. Starting at 50 and losing 2 a step, an area moves 50, 48 and so on down to
// 2, which is 650 in 25 steps unless an end stops it.
void ScrollRecord::Fling(Track& track) {
    const auto stop = [&](int bounce) {
        flingAxis = -1;
        track.bounce += bounce;
    };
    if (flingAxis == axis) track.position += flingSign * flingSpeed;
    flingSpeed -= reduction;
    if (flingSpeed <= 0) stop(0);

    // Passing the margin bounces, and so does reaching the end itself.
    if (track.position > track.edge - track.min) stop(track.edge);
    if (track.position < -(track.max + track.edge)) stop(-track.edge);
    track.ClampToDragRange();
    if (track.position >= -track.min) stop(track.edge);
    if (track.position <= -track.max) stop(-track.edge);
}

void ScrollRecord::Step() {
    // With no usable axis nothing moves, but a fling left over still runs down and ends.
    if (!HasIndex(tracks, axis)) {
        if (flingAxis != -1) flingSpeed -= reduction;
        if (flingSpeed <= 0) flingAxis = -1;
        return;
    }
    Track& track = tracks[axis];
    if (held) return track.ClampToDragRange();
    if (flingAxis == -1) return track.Settle();
    Fling(track);
}

// Prefers the record already bound to this id. Destroying a control does not unbind it, so a
// control created again under the id finds its old margin, reduction and top speed. When no record
// is free the result is -1 and ScrollOf yields null.
int CUICtrl::BindScroll(int id) {
    auto record = std::ranges::find(scrolls, id, &ScrollRecord::ownerId);
    if (record == scrolls.end()) record = std::ranges::find(scrolls, -1, &ScrollRecord::ownerId);
    if (record == scrolls.end()) return -1;
    record->ownerId = id;
    return static_cast<int>(record - scrolls.begin());
}

ScrollRecord* CUICtrl::ScrollOf(const ControlRecord& control) {
    // The type must be checked as well, because Create leaves scrollIndex alone for other types
    // and a reused slot may hold an old one.
    return control.type == CT_SCROLL && control.scrollIndex != -1 ? &scrolls[control.scrollIndex] : nullptr;
}

const ScrollRecord* CUICtrl::FindScroll(int id) const { return const_cast<CUICtrl*>(this)->FindScroll(id); }

ScrollRecord* CUICtrl::FindScroll(int id) {
    const ControlRecord* control = Find(id);
    return control != nullptr ? ScrollOf(*control) : nullptr;
}

ScrollRecord::Track* CUICtrl::FindTrack(int id, int axis) {
    ScrollRecord* scroll = FindScroll(id);
    return scroll != nullptr && HasIndex(scroll->tracks, axis) ? &scroll->tracks[axis] : nullptr;
}

void CUICtrl::CreateScroll(int id, const Rect& area, int axis, int max) {
    // Must come first, since the setters below look the control up by id and do nothing when it is
    // missing.
    Create(CT_SCROLL, id, area.x, area.y, area.width, area.height);
    SetSlingDir(id, axis);
    SetSlingMin(id, axis, 0);
    SetSlingAccelSpeed(id, ScrollRecord{}.acceleration);
    SetSlingPos(id, axis, 0);
    SetSlingMax(id, axis, max);
}

int CUICtrl::ScrollOffset(int id) const {
    const ScrollRecord* scroll = FindScroll(id);
    // Zero or negative within the range of an area whose min is 0, so callers can add it to a
    // content coordinate.
    return scroll != nullptr && HasIndex(scroll->tracks, scroll->axis) ? Truncate(scroll->tracks[scroll->axis].position)
                                                                       : 0;
}

void CUICtrl::SetSlingDir(int id, int axis) {
    if (ScrollRecord* scroll = FindScroll(id)) scroll->axis = axis;
}

void CUICtrl::SetSlingMin(int id, int axis, int value) {
    if (auto* track = FindTrack(id, axis)) track->min = value;
}

void CUICtrl::SetSlingMax(int id, int axis, int value) {
    if (auto* track = FindTrack(id, axis)) track->max = std::max(value, 0);
}

int CUICtrl::GetSlingMax(int id, int axis) const {
    const ScrollRecord* scroll = FindScroll(id);
    return scroll != nullptr && axis == AXIS_Y ? scroll->tracks[AXIS_Y].max : 0;
}

void CUICtrl::SetSlingPos(int id, int axis, float position) {
    auto* track = FindTrack(id, axis);
    if (track == nullptr) return;
    // Stored without a range check; the following Step calls clamp it while held, or walk it back
    // by edge at a time.
    track->position = position;
    if (axis == AXIS_Y) track->grab = position;  // a vertical drag under way goes on from here
}

float CUICtrl::GetSlingPos(int id, int axis) const {
    const ScrollRecord* scroll = FindScroll(id);
    return scroll != nullptr && HasIndex(scroll->tracks, axis) ? scroll->tracks[axis].position : kNoPosition;
}

void CUICtrl::SetSlingEdgeSet(int id, int axis, int value) {
    if (auto* track = FindTrack(id, axis)) track->edge = value;
}

void CUICtrl::SetSlingAccelSpeed(int id, int value) {
    if (ScrollRecord* scroll = FindScroll(id)) scroll->acceleration = value;
}

void CUICtrl::SetSlingReduceSpeed(int id, int value) {
    if (ScrollRecord* scroll = FindScroll(id)) scroll->reduction = value;
}

void CUICtrl::SetSlingMaxSpeed(int id, int value) {
    if (ScrollRecord* scroll = FindScroll(id)) scroll->maxSpeed = value;
}
