// The day hash packs a date into the integer by which the whole game keys a day: year << 9 | month << 5 | day. Later
// dates have larger hashes, but the difference of two is not a number of days.
//
// ChallengeCalendar derives from this class, so its operations are also known as ChallengeCalendar::DayHash and so on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace lexivo {

class CalendarDays {
public:
    // By month number.
    static constexpr std::array<std::string_view, 13> MONTHS{"",        "January",  "February", "March",  "April",
                                                             "May",     "June",     "July",     "August", "September",
                                                             "October", "November", "December"};
    // The cells of a month's grid.
    static constexpr int MAX_DAYS = 42;

    static constexpr int DayHash(int year, int month, int day) { return year << 9 | month << 5 | day; }
    static constexpr int GetDayFromHash(int hash) { return hash & 31; }
    static constexpr int GetMonthFromHash(int hash) { return hash >> 5 & 15; }
    static constexpr int GetYearFromHash(int hash) { return hash >> 9; }
    // Nothing for a hash that is no date.
    static std::optional<engine::DateTime> GetDateFromHash(int hash);

    // "JAN" for 1.
    static std::string GetMonthShortName(int month);
};

}  // namespace lexivo
