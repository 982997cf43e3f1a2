/*
 * Builds point paths for moving things: straight lines on the integer grid, spirals, circles and
 * Bezier curves. WalkLine steps along a line and StridePath thins its points out into the caller's
 * buffer, while the curve methods compute each point from its index. Overloads that take a
 * direction array finish with FillDirections, which needs the points already in place and resets
 * `angleOffset`; set the offset again before each path that should use it. Buffers belong to the
 * caller.
 */
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/Numbers.h"
#include "core/Util.h"

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr Rect kFieldEdge = Rect::Between(169, 969, 80, 560);

// Visits every grid point of the line but its start.
template <typename Visit>
void WalkLine(Point from, Point to, Visit visit) {
    const bool alongX = std::abs(to.x - from.x) > std::abs(to.y - from.y);
    // Member pointers let one loop serve both axes: the major one moves by a grid point every
    // round, the minor one only when the error calls for it.
    const auto major = alongX ? &Point::x : &Point::y;
    const auto minor = alongX ? &Point::y : &Point::x;
    const int length = std::abs(to.*major - from.*major);
    const int rise = std::abs(to.*minor - from.*minor);

    // Integer line stepping in the manner of Bresenham. From (0, 0) to (4, 2) the error starts at
    // 0 and the visits are (1, 1), (2, 1), (3, 2) and (4, 2). With equal ends the loop never runs.
    int error = 2 * rise - length;
    for (Point at = from; at.*major != to.*major;) {
        if (error >= 0) {
            at.*minor += to.*minor >= from.*minor ? 1 : -1;
            error -= 2 * length;
        }
        error += 2 * rise;
        at.*major += to.*major >= from.*major ? 1 : -1;
        visit(at);
    }
}

template <typename PathPoint>
PathPoint As(Point point) {
    return {static_cast<decltype(PathPoint::x)>(point.x), static_cast<decltype(PathPoint::y)>(point.y)};
}

// The first stride is `step` grid points long, every later one `step` + 1.
template <typename PathPoint>
int StridePath(std::span<PathPoint> points, Point from, Point to, int step) {
    if (points.empty()) return 0;
    size_t count = 0;
    const auto store = [&](Point point) {
        // Once the buffer is full, the count stays and the last slot is overwritten, so the final
        // store of `to` still lands there.
        if (count < points.size()) ++count;
        points[count - 1] = As<PathPoint>(point);
    };
    store(from);
    // With a step of 3, a line from x = 0 to 10 stores 0, 3, 7 and 10. With a step of 0 the
    // countdown goes straight below zero and only the two ends are stored.
    int countdown = step;
    WalkLine(from, to, [&](Point at) {
        if (--countdown != 0) return;
        store(at);
        countdown = step + 1;
    });
    // Adds the end unless a stride already landed on it; a path with equal ends therefore keeps a
    // single point.
    if (points[count - 1] != As<PathPoint>(to)) store(to);
    return static_cast<int>(count);
}

// Each point gets the direction to the next, 0 to 359; the last repeats the one before. Uses up `angleOffset`.
template <typename Degrees>
void FillDirections(std::span<const Point2D> points, std::span<Degrees> dirs, int32_t& angleOffset) {
    // A path of one point has no next point and keeps this 0.
    float direction = 0;
    for (size_t i = 0; i < points.size() && i < dirs.size(); ++i) {
        if (i + 1 < points.size()) {
            const float radians = std::atan2(points[i + 1].y - points[i].y, points[i + 1].x - points[i].x);
            // Without an offset, motion towards greater y gives 0 and towards greater x gives 270.
            // The inner fmod can be negative when the offset is, so 360 is added before the outer
            // one.
            direction = std::fmod(std::fmod(radians * 360 / kFullTurn + angleOffset + 270, 360.0F) + 360, 360.0F);
        }
        dirs[i] = static_cast<Degrees>(direction);
    }
    angleOffset = 0;
}

Point2D Between(Point2D a, Point2D b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Point2D OnCircle(Point2D centre, float radius, float radians) {
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

// How far along point i of `count` lies, 0 to 1.
float Progress(size_t i, size_t count) { return count > 1 ? static_cast<float>(i) / (count - 1) : 0; }

}  // namespace

void CUtil::PointMove(std::span<Point> points, int x0, int y0, int x1, int y1, int step, int* count) const {
    *count = StridePath(points, {x0, y0}, {x1, y1}, step);
}

void CUtil::PointMove(std::span<Point2D> points, int x0, int y0, int x1, int y1, int step, int* count) const {
    *count = StridePath(points, {x0, y0}, {x1, y1}, step);
}

void CUtil::PointMove(std::span<Point2D> points, std::span<int> dirs, Point from, Point to, int step, int* count) {
    *count = StridePath(points, from, to, step);
    // Only the filled part of the buffer gets directions; the slots after it hold no path.
    FillDirections(points.first(*count), dirs, angleOffset);
}

void CUtil::PointMove2(std::span<Point2D> points, std::span<float> dirs, Point from, Point to, int step, int* count) {
    *count = StridePath(points, from, to, step);
    FillDirections(points.first(*count), dirs, angleOffset);
}

// Stores each grid point after the start without thinning. Points beyond the buffer are dropped,
// so unlike StridePath a full buffer does not keep the end.
void CUtil::PointMoveScreenOut(std::span<Point2D> points, std::span<int> dirs, Point from, Point to, int* count) {
    *count = 0;
    WalkLine(from, to, [&](Point at) {
        if (HasIndex(points, *count)) points[(*count)++] = As<Point2D>(at);
    });
    FillDirections(points.first(*count), dirs, angleOffset);
}

// A path that never meets the edge answers its end.
Point2D CUtil::PointMoveEdge(std::span<Point2D> points, int x0, int y0, int x1, int y1, int step) const {
    Point end{x1, y1};
    bool met = false;
    WalkLine({x0, y0}, end, [&](Point at) {
        // WalkLine cannot be stopped early, so the flag ignores everything after the first hit.
        if (met) return;
        // Testing for equality is enough because a step moves each axis by at most one grid point
        // and cannot jump over an edge. The start itself is not tested, since the walk skips it.
        met = at.x == kFieldEdge.x || at.x == kFieldEdge.x + kFieldEdge.width || at.y == kFieldEdge.y ||
              at.y == kFieldEdge.y + kFieldEdge.height;
        // Changing `end` during the walk is harmless to it, as WalkLine holds its own copy.
        end = at;
    });
    StridePath(points, {x0, y0}, end, step);
    return As<Point2D>(end);
}

// Spirals from `from` into `target`: the radius shrinks evenly to 0 while the angle sweeps `turns`
// full circles. With 5 points, one turn and a radius of 100, the middle point lies half a turn on
// at radius 50.
void CUtil::CycleMove(std::span<Point2D> points, std::span<int> dirs, Point2D from, Point2D target, float turns) {
    const float radius = std::hypot(from.x - target.x, from.y - target.y);
    const float start = std::atan2(from.y - target.y, from.x - target.x);
    for (size_t i = 0; i < points.size(); ++i) {
        const float t = Progress(i, points.size());
        points[i] = OnCircle(target, radius * (1 - t), start + t * turns * kFullTurn);
    }
    FillDirections(points, dirs, angleOffset);
}

void CUtil::PointCycle(std::span<Point2D> points, Point2D target, float radius) const {
    // Divides by the size, not the size minus one, so the circle's first point is not repeated: 4
    // points lie at 0, 90, 180 and 270 degrees.
    for (size_t i = 0; i < points.size(); ++i) points[i] = OnCircle(target, radius, kFullTurn * i / points.size());
}

void CUtil::PointCycle(std::span<Point2D> points, std::span<int> dirs, Point2D target, float radius) {
    PointCycle(points, target, radius);
    FillDirections(points, dirs, angleOffset);
}

int CUtil::GetCrossPoint(Point2D a1, Point2D a2, Point2D b1, Point2D b2, Point2D* out) const {
    const float determinant = (b2.y - b1.y) * (a2.x - a1.x) - (b2.x - b1.x) * (a2.y - a1.y);
    // Parallel segments have a zero determinant and count as not crossing, even where they
    // overlap.
    if (determinant == 0) return 0;
    const float alongA = ((b2.x - b1.x) * (a1.y - b1.y) - (b2.y - b1.y) * (a1.x - b1.x)) / determinant;
    const float alongB = ((a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x)) / determinant;
    // Both fractions must lie within their segments, ends included. On a result of 0, `out` is
    // left untouched.
    if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1) return 0;
    *out = Between(a1, a2, alongA);
    return 1;
}

// Three control points make a quadratic curve: blend both legs by t, then blend the two results.
Point2D CUtil::PointOnCubicBezier3P(std::span<const Point2D, 3> controls, float t) const {
    return Between(Between(controls[0], controls[1], t), Between(controls[1], controls[2], t), t);
}

Point2D CUtil::PointOnCubicBezier(std::span<const Point2D, 4> controls, float t) const {
    // The cubic is the blend of two quadratics over overlapping triples of control points.
    return Between(PointOnCubicBezier3P(controls.first<3>(), t), PointOnCubicBezier3P(controls.last<3>(), t), t);
}

void CUtil::ComputeBezier(std::span<const Point2D, 4> controls, int count, Point2D* out, int* dirs) {
    for (int i = 0; i < count; ++i) out[i] = PointOnCubicBezier(controls, Progress(i, count));
    // A negative count would become a huge span size, so it is kept out here. With no points,
    // `angleOffset` stays set for a later path.
    if (count > 0) FillDirections(std::span(out, count), std::span(dirs, count), angleOffset);
}

void CUtil::ComputeBezier3P(std::span<const Point2D, 3> controls, int count, Point2D* out) const {
    for (int i = 0; i < count; ++i) out[i] = PointOnCubicBezier3P(controls, Progress(i, count));
}

void CUtil::ComputeBezier3P(std::span<const Point2D, 3> controls, int count, Point2D* out, int* dirs) {
    ComputeBezier3P(controls, count, out);
    if (count > 0) FillDirections(std::span(out, count), std::span(dirs, count), angleOffset);
}
