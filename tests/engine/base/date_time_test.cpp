/*
 * Checks calendar arithmetic, formatting, parsing, time zones and a clock that is moved by hand.
 * Moments are counted in milliseconds from the start of 1970 in UTC, and ToLocal and FromLocal
 * turn them into local calendar time and back. The tests whose results depend on a zone set TZ for
 * their own duration first.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "support/scoped_variable.h"

namespace engine {
namespace {

// Five hours behind UTC, and four in summer; spelt out so that no zone files are needed.
constexpr const char* kEasternZone = "EST5EDT,M3.2.0,M11.1.0";

TEST(DateTime, MapsMomentsToTheCalendarOnBothSidesOf1970) {
    struct Case {
        int64_t millis;
        const char* text;
        int dayOfWeek;
    };
    // Days of the week count from Sunday as 0. Division has to round down before 1970: -1 is the
    // last millisecond of 1969, not part of 1970. A default DateTime is the first moment of year
    // 1.
    for (auto [millis, text, dayOfWeek] : {Case{0, "1970-01-01 00:00:00.000", 4},
                                           {-1, "1969-12-31 23:59:59.999", 3},
                                           {1'709'209'845'006, "2024-02-29 12:30:45.006", 4},
                                           {-2'208'470'400'000, "1900-01-07 00:00:00.000", 0},
                                           {DateTime().EpochMillis(), "0001-01-01 00:00:00.000", 1}}) {
        const DateTime time = DateTime::FromEpochMillis(millis);
        EXPECT_EQ(time.Format("yyyy-MM-dd HH:mm:ss.fff"), text);
        EXPECT_EQ(time.DayOfWeek(), dayOfWeek) << text;
        EXPECT_EQ(DateTime::Parse(text), time) << text;
    }
}

TEST(DateTime, RefusesWhatIsNotOnTheCalendar) {
    // 1900 divides by 100 but not by 400, so it was no leap year.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    // 257 cut down to eight bits is 1, so it would pass for January if it were narrowed before the
    // check.
    EXPECT_THROW(DateTime(2024, 257, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
    EXPECT_THROW((void)DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW((void)DateTime().AddMonths(-20), std::out_of_range);
    // This number fits no integer type, so the range has to be checked before any conversion.
    EXPECT_THROW((void)DateTime().AddDays(1e300), std::out_of_range);
    EXPECT_THROW(DateTime::FromEpochMillis(INT64_MAX), std::out_of_range);
}

TEST(DateTime, AddsMonthsWithoutSpillingIntoTheNext) {
    const DateTime start(2024, 1, 31, 8, 15);
    // The day is cut to the length of the month reached, here 29 in a leap year, and the time of
    // day stays.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 8, 15));
    EXPECT_EQ(start.AddMonths(13), DateTime(2025, 2, 28, 8, 15));
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 8, 15));
}

TEST(TimeSpan, SplitsIntoTheComponentsOfACountDown) {
    // The span crosses 29 February: two days lead to 1 March 22:00, and 3:02:03 remain.
    const TimeSpan left = DateTime(2024, 3, 2, 1, 2, 3) - DateTime(2024, 2, 28, 22, 0, 0);
    const auto components = [](TimeSpan s) { return std::array{s.Days(), s.Hours(), s.Minutes(), s.Seconds()}; };
    EXPECT_EQ(components(left), (std::array{2, 3, 2, 3}));
    // Each component of a negative span carries the sign, so none is rounded down to the next
    // lower day or hour.
    EXPECT_EQ(components(-left), (std::array{-2, -3, -2, -3}));
    EXPECT_DOUBLE_EQ(left.TotalMinutes(), 3062.05);
}

TEST(DateTime, FormatsNamesAndUnpaddedFields) {
    // Quoted text is copied as it stands, so the letters of "days" are not taken for fields.
    EXPECT_EQ(DateTime(2024, 9, 7, 4, 5).Format("MMMM d, yyyy 'days' MMM M/yy H:mm"),
              "September 7, 2024 days Sep 9/24 4:05");
}

TEST(DateTime, ParsesTheUsualFormsAndNothingElse) {
    const support::ScopedVariable zone("TZ", kEasternZone);
    // A text that names its offset is converted to local time: 18:05 at +05:30 is 12:35 in UTC and
    // 7:35 five hours behind. Summer time has not begun on 7 March.
    const std::map<std::string, DateTime> accepted{{"1900-1-1", {1900, 1, 1}},
                                                   {" 2024/3/7  18:05 ", {2024, 3, 7, 18, 5}},
                                                   {"2024-03-07T18:05:09", {2024, 3, 7, 18, 5, 9}},
                                                   {"3/7/2024 6:05:09 pm", {2024, 3, 7, 18, 5, 9}},
                                                   {"03/07/2024 12:05 AM", {2024, 3, 7, 0, 5}},
                                                   {"2024-03-07T18:05:00Z", {2024, 3, 7, 13, 5}},
                                                   {"2024-03-07 18:05 +05:30", {2024, 3, 7, 7, 35}}};
    for (const auto& [text, expected] : accepted) EXPECT_EQ(DateTime::Parse(text), expected) << text;

    // The last text is well-formed, but its local time falls five hours before the earliest
    // DateTime.
    for (const char* text :
         {"", "soon", "2024-03", "2024-02-30", "3/7/24", "2024-03-07T", "2024-03-07 18", "2024-03-07 24:00",
          "2024-03-07 13:00 PM", "2024-03-07 18:05:", "2024-03-07 18:05 x", "99999999999-1-1", "0001-01-01T00:00Z"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

TEST(DateTime, FollowsTheSystemsZoneThroughSummerTime) {
    const support::ScopedVariable zone("TZ", kEasternZone);
    // 3:00 in UTC is 22:00 of the evening before in January and 23:00 in July.
    for (auto [utc, local] : {std::pair{DateTime(2024, 1, 1, 3), DateTime(2023, 12, 31, 22)},
                              {DateTime(2024, 7, 1, 3).AddSeconds(0.25), DateTime(2024, 6, 30, 23).AddSeconds(0.25)}}) {
        EXPECT_EQ(ToLocal(utc.EpochMillis()), local);
        EXPECT_EQ(FromLocal(local), utc.EpochMillis());
    }
}

TEST(ManualClock, AddsUpFramesExactlyAndSkipsOnlyTheWallClock) {
    ManualClock clock(DateTime(2024, 3, 7).EpochMillis());
    // A sixtieth has no exact binary form, so an error would build up over these 216,000 steps if
    // rounded sums were kept; the total must still be exactly 3600.
    for (int frame = 0; frame < 60 * 3600; ++frame) clock.Advance(1.0f / 60);
    // Midnight plus the hour played minus these two gives 23:00 of the day before, while the real
    // seconds stay untouched.
    clock.SkipWall(-2 * 3600);
    EXPECT_EQ(clock.RealSeconds(), 3600);
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 6, 23));
}

}  // namespace
}  // namespace engine
