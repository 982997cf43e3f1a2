/*
 * Supplies the time from the system or from a value set by hand, and both clocks turn milliseconds
 * into local time through ToLocalTime.
 */
#include "platform/Clocks.h"

#include <chrono>

namespace platform {
namespace {

constexpr int64_t kMsPerSecond = 1000;

std::tm ToLocalTime(int64_t ms) {
    const std::time_t seconds = ms / kMsPerSecond;
    std::tm local{};
    // Fills the caller's own struct, where localtime would share one between threads.
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

int64_t SystemClock::NowMs() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::tm SystemClock::LocalTime() { return ToLocalTime(NowMs()); }

std::tm SettableClock::LocalTime() { return ToLocalTime(now); }

bool SettableClock::SetLocalTime(const std::string& text) {
    // Lets mktime work out whether daylight saving applies.
    std::tm local{.tm_isdst = -1};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &local);
    // Text left over after the seconds is refused too, before `now` is touched.
    if (rest == nullptr || *rest != '\0') return false;
    now = std::mktime(&local) * kMsPerSecond;
    return true;
}

}  // namespace platform
