#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "core/Text.h"

extern uint8_t g_bPause;  // the current state's Process is skipped
extern FixedText<100> commanumbuff;

struct _TIMERDATA {
    int8_t year, month, day, hour, minute, second;
};

struct _LISTDATA {
    int32_t count = 0;
    std::vector<FixedText<200>> items;
};

// The game clock: months of 30 days and years of 360, summed in 32 bits, so only differences mean anything.
// The year counts from 1900 and the month from 0.
int64_t PseudoSeconds(int year, int month, int day, int hour, int minute, int second);

// Clocks, animation timing, paths and formatting.
class CUtil {
public:
    CUtil();

    // Clocks and the calendar
    uint64_t _TimeGetTime() const;  // milliseconds
    int GetDate();                  // refreshes the date fields
    void GetDate(_TIMERDATA* record);
    int64_t GetCurTimeLong();  // pseudo-seconds; refreshes the date fields
    int64_t MakeCurDatelong();
    int setFPS(unsigned long unused);
    int AccountTicket(long long* remainMs, int64_t start, int64_t period);
    void AccountTicketTimer(int* count, long long* remainMs, int64_t start, int64_t periodMs, int base, int max);
    void SetPause();
    void SetResume();

    // Splitting and writing times and numbers. Null outputs are skipped.
    void MakeTimeFormat(uint64_t ms, int* hours, int* minutes, int* seconds) const;
    void MakeTimeFormat2(int64_t totalSeconds, int* hours, int* minutes, int* seconds) const;
    int MakeTimeFormat3(uint64_t ms, int* hours, int* minutes, int* seconds) const;  // time left of the day
    FixedText<100> MakeTimeString(int minutes, int seconds) const;
    FixedText<100> MakeTimeString(int hours, int minutes, int seconds) const;
    const char* MakeCurTimeString();
    const char* MakeCurTimeString2();
    const char* MakeCommaNumber(int64_t value, bool abbreviate) const;

    // Animation steps: 0 to steps - 1, or with pingPong up to `steps` and back down to 1.
    int GetDelay(int steps, int ticksPerStep, bool pingPong) const;
    int GetFrame(int tick, int steps, int ticksPerStep, bool pingPong) const;

    // Straight paths, start and end included. A path longer than `points` skips to its end.
    void PointMove(std::span<Point> points, int x0, int y0, int x1, int y1, int step, int* count) const;
    void PointMove(std::span<Point2D> points, int x0, int y0, int x1, int y1, int step, int* count) const;

    // Paths with a direction in degrees for each point, and curves (UtilPaths.cpp)
    void PointMove(std::span<Point2D> points, std::span<int> dirs, Point from, Point to, int step, int* count);
    void PointMove2(std::span<Point2D> points, std::span<float> dirs, Point from, Point to, int step, int* count);
    void PointMoveScreenOut(std::span<Point2D> points, std::span<int> dirs, Point from, Point to, int* count);
    Point2D PointMoveEdge(std::span<Point2D> points, int x0, int y0, int x1, int y1, int step) const;
    void CycleMove(std::span<Point2D> points, std::span<int> dirs, Point2D from, Point2D target, float turns);
    void PointCycle(std::span<Point2D> points, Point2D target, float radius) const;
    void PointCycle(std::span<Point2D> points, std::span<int> dirs, Point2D target, float radius);
    int GetCrossPoint(Point2D a1, Point2D a2, Point2D b1, Point2D b2, Point2D* out) const;
    Point2D PointOnCubicBezier(std::span<const Point2D, 4> controls, float t) const;
    Point2D PointOnCubicBezier3P(std::span<const Point2D, 3> controls, float t) const;
    void ComputeBezier(std::span<const Point2D, 4> controls, int count, Point2D* out, int* dirs);
    void ComputeBezier3P(std::span<const Point2D, 3> controls, int count, Point2D* out, int* dirs);
    void ComputeBezier3P(std::span<const Point2D, 3> controls, int count, Point2D* out) const;

    // Lists of items that each end in a separator (UtilLists.cpp). A length of -1 reads to the terminator.
    void LoadListData(_LISTDATA* list, std::string_view name) const;
    void ParseListData(_LISTDATA* list, const char* text, int length) const;
    void ParseListData2(_LISTDATA* list, const char* text, int length) const;
    int GetParseValue(const _LISTDATA* list, int index) const;
    void ParseListFree(_LISTDATA* list) const { *list = {}; }

    // Three walks through one table of random values from 0 to 1999
    int Rand(int unused);
    int Rand2(int unused);
    int Rand3(int unused);
    void SetSeed(long long /*unused*/) { seed = 0; }

    int KeyDown(int /*key*/) const { return 0; }
    int KeyUp(int /*key*/) const { return 1; }
    int _absI(int value) const { return value < 0 ? -value : value; }
    float _absF(float value) const { return value < 0 ? -value : value; }

    int32_t angleOffset = 0;  // added to the directions of the next path
    int64_t lastTickMs = 0;
    int64_t baseMs = 0;
    int32_t seed = 0;
    int32_t year = 0;   // since 1900
    int32_t month = 0;  // 0 to 11
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t weekday = 0;
    int32_t yearday = 0;
    std::array<int16_t, 1024> randomTable{};
    int32_t randomPos = 0;
    int32_t randomPos2 = 999;
    int32_t randomPos3 = 500;
    int64_t startMs = 0;
};

extern std::unique_ptr<CUtil> g_Util;
