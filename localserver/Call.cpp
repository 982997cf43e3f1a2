/*
 * Gives handlers the local time, the local day and a random choice of rows, based on the request's
 * own clock value and generator.
 */
#include "localserver/Call.h"

#include <array>
#include <ctime>

#include "localserver/Rules.h"

namespace localserver {
namespace {

std::tm LocalTime(std::time_t moment) {
    std::tm parts{};
    localtime_r(&moment, &parts);
    return parts;
}

}  // namespace

std::string Call::Time(Int offset) const {
    const std::tm parts = LocalTime(now + offset);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &parts)};
}

// Adding the offset from UTC makes the number change at local midnight.
Int Call::Today() const { return (now + LocalTime(now).tm_gmtoff) / kDay; }

Rows Call::Pick(Rows rows, Int count) {
    Rows picked;
    while (std::ssize(picked) < count && !rows.empty()) {
        // A picked row is erased, so none comes twice.
        const auto row = rows.begin() + Roll(std::ssize(rows));
        picked.push_back(std::move(*row));
        rows.erase(row);
    }
    return picked;
}

}  // namespace localserver
