/*
 * Supplies clock readings, calendar arithmetic, animation steps, number text and pseudo-random
 * draws. The calendar methods first copy the platform's local time into the object's date fields
 * through GetDate; PseudoSeconds then folds those fields into one number, from which the ticket
 * methods subtract a start. Text handed back as a pointer lives in the single global commanumbuff,
 * so the next such call overwrites it and callers must use or copy it before then. The random
 * draws walk a table that the constructor fills once.
 */
#include "core/Util.h"

#include <charconv>
#include <utility>

#include "core/FileManager.h"
#include "core/Globals.h"
#include "core/Process.h"
#include "core/Sound.h"
#include "platform/Platform.h"
#include "server/Account.h"

DEFINE_GLOBAL(g_Util);
DEFINE_GLOBAL(g_bPause);
DEFINE_GLOBAL(commanumbuff);

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kPseudoMonth = 30 * kDay;
constexpr int kPseudoYear = 12 * kPseudoMonth;
constexpr int kMs = 1000;

constexpr int kMinFrameMs = 34;
constexpr int kRandomRange = 2000;
constexpr int kRandomWalk = 1000;  // the walks never reach the table's last entries

struct Abbreviation {
    int64_t divisor;
    std::string_view suffix;
};
// Ordered from the largest divisor down, because MakeCommaNumber stops at the first unit that
// fits.
constexpr Abbreviation kAbbreviations[] = {
    {1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};

void Output(int* destination, int64_t value) {
    if (destination != nullptr) *destination = static_cast<int>(value);
}

// Returns the old position and stores the new one. Adding kRandomWalk before the remainder keeps a
// backward step in range: from 0 with `by` -1 it stores 999, where a plain remainder would store
// -1.
int Step(int32_t& position, int by) { return std::exchange(position, (position + by + kRandomWalk) % kRandomWalk); }

}  // namespace

int64_t PseudoSeconds(int year, int month, int day, int hour, int minute, int second) {
    // Unsigned arithmetic makes an overflow wrap, where signed overflow would be undefined. A year
    // of 124 alone weighs 3,856,896,000, which the cast to int32_t below turns into -438,071,296.
    const auto weighted = [](int value, int weight) {
        return static_cast<uint32_t>(value) * static_cast<uint32_t>(weight);
    };
    const uint32_t sum = weighted(year, kPseudoYear) + weighted(month, kPseudoMonth) + weighted(day, kDay) +
                         weighted(hour, kHour) + weighted(minute, kMinute);
    return int64_t{static_cast<int32_t>(sum)} + second;
}

CUtil::CUtil() : startMs(platform::Get().clock->NowMs()) {
    for (int16_t& entry : randomTable) entry = static_cast<int16_t>(platform::Random() % kRandomRange);
}

uint64_t CUtil::_TimeGetTime() const { return platform::Get().clock->NowMs() - baseMs; }

int CUtil::GetDate() {
    const std::tm now = platform::Get().clock->LocalTime();
    year = now.tm_year;
    month = now.tm_mon;
    day = now.tm_mday;
    hour = now.tm_hour;
    minute = now.tm_min;
    second = now.tm_sec;
    weekday = now.tm_wday;
    yearday = now.tm_yday;
    return 0;
}

void CUtil::GetDate(_TIMERDATA* record) {
    GetDate();
    const auto byte = [](int value) { return static_cast<int8_t>(value); };
    *record = {byte(year), byte(month), byte(day), byte(hour), byte(minute), byte(second)};
}

int64_t CUtil::GetCurTimeLong() {
    GetDate();
    return PseudoSeconds(year, month, day, hour, minute, second);
}

// Passes 0 for the year, so the value starts over each January. A start that is compared with it
// must be on the same yearless scale.
int64_t CUtil::MakeCurDatelong() {
    GetDate();
    return PseudoSeconds(0, month, day, hour, minute, second);
}

// Answers 1 while the frame is still too early and 0 when it is due. After a frame at 100 ms, a
// call at 133 gets 1 and a call at 134 gets 0.
int CUtil::setFPS(unsigned long /*unused*/) {
    const auto now = static_cast<int64_t>(_TimeGetTime());
    if (now - lastTickMs < kMinFrameMs) return 1;
    lastTickMs = now;
    return 0;
}

// The first ticket counts from the start itself. With 650 seconds elapsed and a period of 300, the
// result is 650 / 300 + 1 = 3 and the next ticket is 250,000 ms away.
int CUtil::AccountTicket(long long* remainMs, int64_t start, int64_t period) {
    const int64_t elapsed = MakeCurDatelong() - start;
    // Before the start, the remaining time is the wait until it. Testing the period here also
    // keeps zero out of the divisions below.
    if (elapsed < 0 || period <= 0) {
        *remainMs = -elapsed * kMs;
        return 0;
    }
    *remainMs = (period - elapsed % period) * kMs;
    return static_cast<int>(elapsed / period + 1);
}

// Works like AccountTicket, but takes the period in milliseconds, adds `base` and caps the count
// at `max`.
void CUtil::AccountTicketTimer(int* count, long long* remainMs, int64_t start, int64_t periodMs, int base, int max) {
    const int64_t elapsedMs = (MakeCurDatelong() - start) * kMs;
    const bool begun = elapsedMs >= 0 && periodMs > 0;
    const int64_t tickets = base + (begun ? elapsedMs / periodMs + 1 : 0);
    *remainMs = begun ? periodMs - elapsedMs % periodMs : -elapsedMs;
    // At the cap no ticket is on its way, so the wait shows a whole period instead of running
    // down.
    if (tickets >= max) *remainMs = periodMs;
    *count = static_cast<int>(std::min<int64_t>(tickets, max));
}

void CUtil::SetPause() {
    g_bPause = 1;
    if (g_Sound && g_GameOption[OPTION_MUSIC] != 0) g_Sound->Stop(SND_MUSIC);
}

void CUtil::SetResume() {
    g_bPause = 0;
    if (g_Sound && g_GameOption[OPTION_MUSIC] != 0) g_Sound->Play(SND_MUSIC, true);
}

void CUtil::MakeTimeFormat(uint64_t ms, int* hours, int* minutes, int* seconds) const {
    MakeTimeFormat2(static_cast<int32_t>(ms / kMs), hours, minutes, seconds);
}

void CUtil::MakeTimeFormat2(int64_t totalSeconds, int* hours, int* minutes, int* seconds) const {
    Output(hours, totalSeconds / kHour);
    Output(minutes, totalSeconds % kHour / kMinute);
    Output(seconds, totalSeconds % kMinute);
}

// Counts down to the end of a day that began `ms` ago. Past that end it winds g_gameTime back by a
// day and answers 1. The new remainder comes from g_gameTime, so `ms` should be that same clock:
// at 86,401,000 the clock becomes 1,000 and 86,399 seconds are left.
int CUtil::MakeTimeFormat3(uint64_t ms, int* hours, int* minutes, int* seconds) const {
    int64_t left = kDay - static_cast<int64_t>(ms / kMs);
    const bool rolledOver = left < 0;
    if (rolledOver) {
        g_gameTime -= int64_t{kDay} * kMs;
        left = kDay - g_gameTime / kMs;
    }
    MakeTimeFormat2(left, hours, minutes, seconds);
    return rolledOver ? 1 : 0;
}

FixedText<100> CUtil::MakeTimeString(int minutes, int seconds) const { return Format("%02d:%02d", minutes, seconds); }

FixedText<100> CUtil::MakeTimeString(int hours, int minutes, int seconds) const {
    return Format("%02d:%02d:%02d", hours, minutes, seconds);
}

const char* CUtil::MakeCurTimeString() {
    GetDate();
    commanumbuff = Format("%02d-%02d %02d:%02d:%02d", month + 1, day, hour, minute, second);
    return commanumbuff.c_str();
}

const char* CUtil::MakeCurTimeString2() {
    GetDate();
    commanumbuff = Format("%02d_%02d_%02d_%02d_%02d", month, day, hour, minute, second);
    return commanumbuff.c_str();
}

const char* CUtil::MakeCommaNumber(int64_t value, bool abbreviate) const {
    std::string_view suffix;
    for (const Abbreviation& unit : kAbbreviations) {
        // A unit applies only above ten times its divisor, so 10,000 stays "10,000", 10,001
        // becomes "10K" and 5,000,000 becomes "5,000K". Negative values are never shortened.
        if (!abbreviate || value <= 10 * unit.divisor) continue;
        value /= unit.divisor;
        suffix = unit.suffix;
        break;
    }

    // The longest int64_t, the minimum with its sign, takes exactly 20 characters. to_chars writes
    // no terminator, hence the view.
    std::array<char, 20> buffer{};
    const std::string_view digits(buffer.data(),
                                  std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr);
    commanumbuff.clear();
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits from itself to the
        // end. The sign test keeps -123 from becoming "-,123".
        if (i > 0 && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0) commanumbuff.Append(",");
        commanumbuff.Append(digits.substr(i, 1));
    }
    return commanumbuff.Append(suffix).c_str();
}

int CUtil::GetDelay(int steps, int ticksPerStep, bool pingPong) const {
    return GetFrame(g_ProcTimer, steps, ticksPerStep, pingPong);
}

int CUtil::GetFrame(int tick, int steps, int ticksPerStep, bool pingPong) const {
    if (steps <= 0 || ticksPerStep <= 0) return 0;
    const int forward = tick / ticksPerStep % steps;
    if (!pingPong) return forward;
    // With 4 steps the raw count runs 0 to 7 and differs from `forward` only in its second half,
    // where it is mirrored: 0 1 2 3 4 3 2 1.
    const int thereAndBack = tick / ticksPerStep % (2 * steps);
    return thereAndBack > forward ? 2 * steps - thereAndBack : thereAndBack;
}

// The three walks share the table but keep separate positions, so drawing from one does not
// advance the others. Each repeats after 1000 draws.
int CUtil::Rand(int /*unused*/) { return randomTable[Step(randomPos, 1)]; }
int CUtil::Rand2(int /*unused*/) { return randomTable[Step(randomPos2, 1)]; }
int CUtil::Rand3(int /*unused*/) { return randomTable[Step(randomPos3, -1)]; }
