/*
 * Reduces a moment or an id to the Saturday that stands for its weekend.
 */
#include "host/tournament/weekend.h"

#include "engine/base/strings.h"

namespace host {
namespace {

constexpr int kSunday = 0;
constexpr int kSaturday = 6;
constexpr int kDaysInWeek = 7;

}  // namespace

Weekend Weekend::At(engine::DateTime time) {
    // Sunday goes back a day; the others go forward, Wednesday (3) by 6 - 3 = 3 days and Saturday
    // by none.
    return Weekend(time.Date().AddDays(time.DayOfWeek() == kSunday ? -1 : kSaturday - time.DayOfWeek()));
}

std::optional<Weekend> Weekend::FromId(std::string_view id) {
    const int number = engine::ParseInt(id).value_or(0);
    const int year = number / 10000, month = number / 100 % 100, day = number % 100;
    if (!engine::DateTime::IsValid(year, month, day)) return std::nullopt;
    // The date of a Sunday or a weekday also ends up at a Saturday.
    return At({year, month, day});
}

int64_t Weekend::Id() const {
    return m_Start.Year() * 10000 + m_Start.Month() * 100 + m_Start.Day();
}

int Weekend::Number() const {
    return (m_Start - engine::DateTime()).Days() / kDaysInWeek;
}

}  // namespace host
