/*
 * Turns day hashes back into dates and month numbers into short names.
 */
#include "modes/daily/day_hash.h"

#include "engine/base/strings.h"

namespace lexivo {

std::optional<engine::DateTime> CalendarDays::GetDateFromHash(int hash) {
    const int year = GetYearFromHash(hash), month = GetMonthFromHash(hash), day = GetDayFromHash(hash);
    // The bit fields can also hold month 15 or 31 February.
    if (!engine::DateTime::IsValid(year, month, day)) return std::nullopt;
    return engine::DateTime(year, month, day);
}

std::string CalendarDays::GetMonthShortName(int month) {
    return engine::ToUpper(MONTHS.at(month).substr(0, 3));
}

}  // namespace lexivo
