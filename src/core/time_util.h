// The device's and the server's time, conversions between timestamps and dates, and count-down texts.
// A timestamp is in milliseconds since 1970-01-01 00:00 UTC.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/date_time.h"

namespace lexivo::TimeUtil {

// By the device's clock.
int64_t GetCurrentTimeStamp();
// By the server's clock, whatever the player does to the device's; by the device's until the server has answered.
int64_t GetServiceTimestamp();
// The server's time at this moment, and the last one set. 0 means none.
void SetServiceTimestamp(int64_t timestamp);
int64_t ReceivedServiceTimestamp();

// Neither converts between time zones.
int64_t ConvertToTimeStamp(engine::DateTime date);
engine::DateTime ConvertToDateTime(int64_t timestamp);

// Days from b's date to a's, whatever their times of day; positive when a is later.
int GetCalendarDaysOffset(engine::DateTime a, engine::DateTime b);
// Until `interval` milliseconds after the start, by the device's clock; negative once that has passed.
double GetSecondLeft(int64_t startTimestamp, int64_t interval);

// The local date, as in "2027-03-09". Counters that reset with the day save it and compare it as text.
std::string TodayText();

// "1H2M", "2M" or "45S".
std::string GetFormatTimeStr(int64_t seconds);
// In `digital` units: "1H 2M 5S" in 3, "2M 5S" or "2M" in 2, and "5S" in 1 or under a minute.
std::string GetFormatTimeStr(int64_t seconds, int digital);
// "1H2M", "1H", "2M" or "45S".
std::string SimpleFormatTime(int64_t milliseconds);
// "1:05" or "72:40".
std::string SimpleFormatMinute(int64_t milliseconds);

}  // namespace lexivo::TimeUtil
