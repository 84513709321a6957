// How the gift offers and the sale on props write the time that they have left.
#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/base/date_time.h"

namespace lexivo::GiftCountDown {

enum class Units { DaysAndHours, HoursAndMinutes };

// The finer units for the last day.
inline Units UnitsFor(engine::TimeSpan left) {
    return left.Days() > 0 ? Units::DaysAndHours : Units::HoursAndMinutes;
}

inline std::string Format(engine::TimeSpan left, Units units, std::string_view separator) {
    if (units == Units::DaysAndHours) return fmt::format("{}D{}{}H", left.Days(), separator, left.Hours());
    return fmt::format("{}H{}{}M", left.Hours(), separator, left.Minutes());
}

// "2D 5H".
inline std::string ForBadge(engine::TimeSpan left, Units units) {
    return Format(left, units, " ");
}

// "OFFER ENDS IN: 2D, 5H".
inline std::string ForDialog(engine::TimeSpan left, Units units) {
    return "OFFER ENDS IN: " + Format(left, units, ", ");
}

}  // namespace lexivo::GiftCountDown
