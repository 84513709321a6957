/*
 * Checks the clock that follows the server, the counting of calendar days and the texts of
 * count-downs. The first test moves a fake clock; the others are plain calculations.
 */
#include "core/time_util.h"

#include "support/engine_test.h"

namespace lexivo {
namespace {

using namespace TimeUtil;
using TimeUtilTest = support::EngineTest;

TEST_F(TimeUtilTest, TheServersTimeRunsOnWhateverTheDevicesClockDoes) {
    Wait(3);
    // Until a server time is set, the device's clock stands in for it.
    EXPECT_EQ(GetServiceTimestamp(), m_Clock.WallMillis());
    SetServiceTimestamp(1'000'000);
    m_Clock.SkipWall(86'400);
    Wait(7);
    // The 7 seconds waited add 7000 ms, and the day skipped on the device's clock adds nothing.
    EXPECT_EQ(GetServiceTimestamp(), 1'007'000);
    // The date still follows the device's clock, as 1,007,000 ms would lie in 1970.
    EXPECT_EQ(TodayText(), "2027-03-11");
    // Begun 2000 ms ago and lasting 500 ms, it ended 1500 ms ago.
    EXPECT_EQ(GetSecondLeft(m_Clock.WallMillis() - 2000, 500), -1.5);
}

TEST(TimeUtil, CountsCalendarDaysRatherThanHours) {
    const engine::DateTime late(2027, 12, 31, 23, 59), early(2028, 1, 1, 0, 1);
    EXPECT_EQ(GetCalendarDaysOffset(early, late), 1);
    EXPECT_EQ(GetCalendarDaysOffset(late, early), -1);
    EXPECT_EQ(GetCalendarDaysOffset(early.AddHours(23), early), 0);
}

// GetFormatTimeStr() takes seconds: 3725 is 1 hour, 2 minutes and 5 seconds. Hours don't turn into
// days, and a negative time puts the sign on each part. The second argument picks the units, from
// seconds alone (1) to all three (3), and 0 or 4 gives empty text.
TEST(TimeUtil, WritesCountDowns) {
    // The Simple functions take milliseconds and round to whole seconds first: 3'599'600 becomes
    // 3600 s and so "1H", and 64'600 becomes 65 s and so "1:05".
    const std::pair<std::string, const char*> cases[] = {{GetFormatTimeStr(3725), "1H2M"},
                                                         {GetFormatTimeStr(90'000), "25H0M"},
                                                         {GetFormatTimeStr(125), "2M"},
                                                         {GetFormatTimeStr(59), "59S"},
                                                         {GetFormatTimeStr(-3725), "-1H-2M"},
                                                         {GetFormatTimeStr(3725, 3), "1H 2M 5S"},
                                                         {GetFormatTimeStr(45, 3), "45S"},
                                                         {GetFormatTimeStr(3725, 2), "2M 5S"},
                                                         {GetFormatTimeStr(120, 2), "2M"},
                                                         {GetFormatTimeStr(125, 1), "5S"},
                                                         {GetFormatTimeStr(125, 4), ""},
                                                         {GetFormatTimeStr(5, 0), ""},
                                                         {SimpleFormatTime(3'599'600), "1H"},
                                                         {SimpleFormatTime(3'725'000), "1H2M"},
                                                         {SimpleFormatTime(59'400), "59S"},
                                                         {SimpleFormatMinute(64'600), "1:05"},
                                                         {SimpleFormatMinute(4'360'000), "72:40"},
                                                         {SimpleFormatMinute(-65'000), "-1:-05"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace lexivo
