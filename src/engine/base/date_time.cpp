/*
 * Does the calendar arithmetic on top of std::chrono. A DateTime holds one count of milliseconds,
 * and its year, month, day and weekday are worked out from that on demand. Results are built
 * through FromEpochMillis or the checking constructor, which throw for a time outside the
 * calendar. ToLocal and FromLocal take the time zone's rules from the C library.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

namespace chrono = std::chrono;
using Moment = chrono::sys_time<chrono::milliseconds>;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr int kYearOffsetOfTm = 1900;
// A little more than the whole calendar, and far too little to overflow.
constexpr int64_t kMaxSpanMillis = 400'000'000'000'000;

[[noreturn]] void ThrowOutsideCalendar() {
    throw std::out_of_range("The time lies outside the years 1 to 9999");
}

TimeSpan Rounded(double count, chrono::milliseconds unit) {
    const double millis = count * static_cast<double>(unit.count());
    // This has to come before llround, whose result is unspecified when the value does not fit.
    // NaN needs a test of its own because it compares false with everything.
    if (std::isnan(millis) || std::abs(millis) > kMaxSpanMillis) ThrowOutsideCalendar();
    return TimeSpan::FromMillis(std::llround(millis));
}

int64_t MillisOf(Moment moment) {
    return moment.time_since_epoch().count();
}

// Floors instead of truncating, so that times before 1970 fall on their own day: -1 ms belongs to
// 1969-12-31. This also keeps TimeOfDay from being negative.
chrono::sys_days DayOf(DateTime time) {
    return chrono::floor<chrono::days>(Moment(chrono::milliseconds(time.EpochMillis())));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Rounded(seconds, chrono::seconds(1));
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Rounded(minutes, chrono::minutes(1));
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Rounded(hours, chrono::hours(1));
}

TimeSpan TimeSpan::FromDays(double days) {
    return Rounded(days, chrono::days(1));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The conversion to sys_days below does not reject a bad day: February 30 of 2024 would
    // quietly become March 1.
    if (!IsValid(year, month, day) || !IsValidTime(hour, minute, second)) {
        throw std::out_of_range(
            fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} is not a date", year, month, day, hour, minute, second));
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    m_EpochMillis = MillisOf(date + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second));
}

DateTime DateTime::FromEpochMillis(int64_t millis) {
    if (millis < kFirstMillis || millis > kLastMillis) ThrowOutsideCalendar();
    DateTime time;
    time.m_EpochMillis = millis;
    return time;
}

bool DateTime::IsValid(int year, int month, int day) {
    // The month is tested before DaysInMonth is called, because that throws for a month outside 1
    // to 12.
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

bool DateTime::IsValidTime(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range(fmt::format("{} is not a month", month));
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int DateTime::Year() const {
    return int{chrono::year_month_day(DayOf(*this)).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()});
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::Date() const {
    return FromEpochMillis(MillisOf(DayOf(*this)));
}

DateTime DateTime::AddMonths(int months) const {
    // One running count of months lets the year carry either way. 2024-01-31 plus 1 month is 2024
    // * 12 + 0 + 1 = 24289, which splits into year 2024 and month 2, and the day is cut to 29. A
    // count that falls before year 1 ends in std::out_of_range.
    const int64_t monthsSinceYearZero = int64_t{Year()} * 12 + (Month() - 1) + months;
    const int year = static_cast<int>(monthsSinceYearZero / 12);
    const int month = static_cast<int>(monthsSinceYearZero % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    // FromMillis accepts any count, so the span is limited first to keep the sum below from
    // overflowing.
    if (span.TotalMillis() < -kMaxSpanMillis || span.TotalMillis() > kMaxSpanMillis) ThrowOutsideCalendar();
    return FromEpochMillis(m_EpochMillis + span.TotalMillis());
}

DateTime ToLocal(int64_t utcMillis) {
    const DateTime utc = DateTime::FromEpochMillis(utcMillis);
    const std::time_t seconds = chrono::floor<chrono::seconds>(chrono::milliseconds(utcMillis)).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the offset from UTC in seconds, daylight saving included. Adding it to the full
    // moment keeps the milliseconds, which std::tm cannot hold.
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

int64_t FromLocal(DateTime local) {
    std::tm fields{.tm_sec = local.Second(),
                   .tm_min = local.Minute(),
                   .tm_hour = local.Hour(),
                   .tm_mday = local.Day(),
                   .tm_mon = local.Month() - 1,
                   .tm_year = local.Year() - kYearOffsetOfTm,
                   .tm_isdst = -1};  // the zone's rules decide
    // mktime counts whole seconds, so the milliseconds are added back afterwards.
    return MillisOf(chrono::sys_seconds(chrono::seconds(std::mktime(&fields)))) + local.Millisecond();
}

}  // namespace engine
