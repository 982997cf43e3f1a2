/*
 * Moves a point along a list of waypoints, one position per Step, for a control that owns a single
 * such record. An id of -1 marks the record as free, and the other calls act only when given the
 * id it was created with. Start loads the route, Step works out each leg when it is first needed,
 * and the getters report position and progress.
 */
#include "core/Numbers.h"
#include "core/Util.h"
#include "toolkit/UICtrl.h"

void MovePointRecord::Start(Point from, const int* xs, const int* ys, const int* steps, int count) {
    waypoints.clear();
    for (int i = 0; i < count; ++i) waypoints.push_back({{xs[i], ys[i]}, steps[i]});
    position = from;
    current = 0;
    legReady = false;
    // An empty route is finished at once, so Step never indexes an empty list.
    done = waypoints.empty() ? 1 : 0;
}

void MovePointRecord::Step() {
    if (id == -1 || done == 1) return;
    if (!legReady) {
        const Waypoint& goal = waypoints[current];
        // The leg starts from where the point stands now, not from the previous waypoint.
        g_Util->PointMove(leg, position.x, position.y, goal.at.x, goal.at.y, goal.step, &legCount);
        legIndex = 0;
        legReady = true;
    }
    if (legIndex < legCount) {
        position = {Truncate(leg[legIndex].x), Truncate(leg[legIndex].y)};
        ++legIndex;
        return;
    }
    // Closing a leg takes a call of its own without movement: a leg of 3 points moves on calls 1
    // to 3, ends on call 4, and the next leg starts on call 5.
    legReady = false;
    if (++current == waypoints.size()) done = 1;
}

void CUICtrl::CreateMovePoint(int id, int x, int y, const int* xs, const int* ys, const int* steps, int count) {
    if (movePoint.id != -1) return;
    movePoint.id = id;
    movePoint.Start({x, y}, xs, ys, steps, count);
}

void CUICtrl::ReMovePoint(int id, int x, int y, const int* xs, const int* ys, const int* steps, int count) {
    if (movePoint.id == id) movePoint.Start({x, y}, xs, ys, steps, count);
}

Point2D CUICtrl::GetMovePoint(int id) const {
    if (movePoint.id != id) return {-1000, -1000};
    return {static_cast<float>(movePoint.position.x), static_cast<float>(movePoint.position.y)};
}

// Gives 1 when finished, 0 while moving and -1 for an id that is not the current one.
int CUICtrl::GetMoveState(int id) const { return movePoint.id == id ? movePoint.done : -1; }

void CUICtrl::DestroyMovePoint(int id) {
    if (movePoint.id == id) movePoint.id = -1;
}
