// Dates, times of day and the spans between them, as plain values with millisecond resolution.
// A DateTime is what a calendar and a clock on the wall show: it has no zone, and every day has 24 hours.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMillis(int64_t millis) { return TimeSpan(millis); }
    // These round to the nearest millisecond, and throw std::out_of_range for a span longer than the calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    // The components, as a count-down shows them. Those of a negative span are negative.
    constexpr int Days() const { return static_cast<int>(m_Millis / kDay); }
    constexpr int Hours() const { return static_cast<int>(m_Millis % kDay / kHour); }
    constexpr int Minutes() const { return static_cast<int>(m_Millis % kHour / kMinute); }
    constexpr int Seconds() const { return static_cast<int>(m_Millis % kMinute / kSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Millis % kSecond); }

    // The whole span in one unit, fraction included.
    constexpr int64_t TotalMillis() const { return m_Millis; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Millis) / kSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Millis) / kMinute; }
    constexpr double TotalHours() const { return static_cast<double>(m_Millis) / kHour; }
    constexpr double TotalDays() const { return static_cast<double>(m_Millis) / kDay; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Millis + other.m_Millis); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Millis - other.m_Millis); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Millis); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr int64_t kSecond = 1000;
    static constexpr int64_t kMinute = 60 * kSecond;
    static constexpr int64_t kHour = 60 * kMinute;
    static constexpr int64_t kDay = 24 * kHour;

    constexpr explicit TimeSpan(int64_t millis) : m_Millis(millis) {}

    int64_t m_Millis = 0;
};

// The calendar runs through the years 1 to 9999. Whatever would leave it throws std::out_of_range.
class DateTime {
public:
    // The earliest date, 0001-01-01 00:00:00, which serves as "never".
    constexpr DateTime() = default;
    // Throws std::out_of_range when there is no such date or time of day.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Milliseconds since 1970-01-01 00:00:00, with no zone conversion.
    static DateTime FromEpochMillis(int64_t millis);
    constexpr int64_t EpochMillis() const { return m_EpochMillis; }

    // Reads "2024-03-07", "2024/3/7" or "3/7/2024", optionally followed by "T" or blanks and a time: "18:05",
    // "18:05:09", "18:05:09.250" or "6:05:09 PM". A time with a zone ("Z", "+02:00") is converted to local time.
    static std::optional<DateTime> Parse(std::string_view text);

    // Replaces yyyy, yy, MMMM ("March"), MMM ("Mar"), MM, M, dd, d, HH, H, mm, m, ss, s and fff; anything else, and
    // whatever stands in single quotes, is copied. Parse reads the default form back.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    static bool IsValid(int year, int month, int day);
    static bool IsValidTime(int hour, int minute, int second);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfWeek() const;  // 0 is Sunday

    // The midnight that began this day, and the time since.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    // A day that the new month lacks becomes that month's last.
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    [[nodiscard]] DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    [[nodiscard]] DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const {
        return TimeSpan::FromMillis(m_EpochMillis - other.m_EpochMillis);
    }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t kFirstMillis = -62'135'596'800'000;
    static constexpr int64_t kLastMillis = 253'402'300'799'999;

    int64_t m_EpochMillis = kFirstMillis;
};

// Between a moment (milliseconds since 1970 in UTC) and what clocks show then in the system's time zone.
DateTime ToLocal(int64_t utcMillis);
int64_t FromLocal(DateTime local);

}  // namespace engine
