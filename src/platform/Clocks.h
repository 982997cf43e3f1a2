#pragma once

#include <atomic>
#include <random>

#include "platform/Platform.h"

namespace platform {

class SystemClock : public Clock {
public:
    int64_t NowMs() override;
    std::tm LocalTime() override;
};

// Stands still until it is moved. Any thread may read it.
class SettableClock : public Clock {
public:
    int64_t NowMs() override { return now; }
    std::tm LocalTime() override;

    void Set(int64_t ms) { now = ms; }
    // "YYYY-MM-DD HH:MM:SS". False, and no change, for anything else.
    bool SetLocalTime(const std::string& text);
    void Advance(int64_t ms) { now += ms; }

private:
    std::atomic<int64_t> now = 0;
};

// The same seed gives the same numbers on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine(seed) {}
    int Next() override { return static_cast<int>(engine() >> 1); }

private:
    std::mt19937 engine;
};

}  // namespace platform
