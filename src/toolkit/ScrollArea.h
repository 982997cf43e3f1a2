#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/Geometry.h"

enum Axis { AXIS_X = 0, AXIS_Y = 1 };

// The motion of one scroll area: dragging with a rubber-band margin, the fling, and the return into range.
struct ScrollRecord {
    // One coordinate. At rest its position lies between -max and -min.
    struct Track {
        int32_t min = -1;
        int32_t max = 0;
        int32_t edge = 12;  // the margin, and the step of the return
        float position = 0;
        float grab = 0;
        float touchDown = 0;
        float bounce = 0;
        std::optional<float> previousMove;
        std::optional<float> lastMove;

        void ClampToDragRange();
        void Settle();
    };

    void Grab(Point touch);
    void Drag(Point touch);
    // A vertical fling needs a last move of at least `verticalThreshold` points.
    void Release(Point touch, int verticalThreshold);
    void Step();

    int32_t ownerId = -1;
    std::array<Track, 2> tracks;
    int32_t axis = -1;       // any other than AXIS_X and AXIS_Y leaves the area inert
    int32_t flingAxis = -1;  // -1: not flinging
    int32_t flingSign = 0;
    int32_t flingSpeed = 0;
    std::optional<uint64_t> lastMoveTime;
    bool held = false;
    int32_t acceleration = 20;
    int32_t reduction = 2;
    int32_t maxSpeed = 50;

private:
    void Fling(Track& track);
};
