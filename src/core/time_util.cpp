/*
 * Keeps a clock based on the server's time and turns spans of time into text. SetServiceTimestamp
 * stores the server's time with the moment it was set, and GetServiceTimestamp adds the real time
 * passed since. The formatting functions all split whole seconds through one helper or by the same
 * division.
 */
#include "core/time_util.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/services.h"

namespace lexivo::TimeUtil {
namespace {

constexpr double kMillisPerSecond = 1000;
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;

struct ServerClock {
    int64_t serviceTimestamp = 0;
    // The real time since start-up at which the timestamp was set, in milliseconds.
    int64_t localTimeOffset = 0;
};

// Those of a negative span are negative.
struct Units {
    int64_t hours, minutes, seconds;
};

// 3725 seconds become 1 hour, 2 minutes and 5 seconds.
Units SplitSeconds(int64_t seconds) {
    return {seconds / kHour, seconds % kHour / kMinute, seconds % kMinute};
}

// Halves round away from zero: 1500 gives 2 and -1500 gives -2.
int64_t NearestSecond(int64_t milliseconds) {
    return std::llround(static_cast<double>(milliseconds) / kMillisPerSecond);
}

int64_t MillisSinceStartUp() {
    return static_cast<int64_t>(engine::RealTime() * kMillisPerSecond);
}

}  // namespace

int64_t GetCurrentTimeStamp() {
    return engine::GetClock().WallMillis();
}

int64_t GetServiceTimestamp() {
    const ServerClock& server = engine::Global<ServerClock>();
    // Zero stands for "not set", and the device's clock answers instead.
    if (server.serviceTimestamp == 0) return GetCurrentTimeStamp();
    // A timestamp of 1000000 set at 5000 ms reads 1003000 at 8000 ms.
    return server.serviceTimestamp + (MillisSinceStartUp() - server.localTimeOffset);
}

void SetServiceTimestamp(int64_t timestamp) {
    engine::Global<ServerClock>() = {timestamp, MillisSinceStartUp()};
}

int64_t ReceivedServiceTimestamp() {
    return engine::Global<ServerClock>().serviceTimestamp;
}

int64_t ConvertToTimeStamp(engine::DateTime date) {
    return date.EpochMillis();
}

engine::DateTime ConvertToDateTime(int64_t timestamp) {
    return engine::DateTime::FromEpochMillis(timestamp);
}

// Counts dates, not spans of 24 hours: from 23:59 to 00:01 is one day. Positive when `a` is later.
int GetCalendarDaysOffset(engine::DateTime a, engine::DateTime b) {
    return (a.Date() - b.Date()).Days();
}

// Measured on the device's clock, not the server's; negative once the interval is over.
double GetSecondLeft(int64_t startTimestamp, int64_t interval) {
    return static_cast<double>(startTimestamp + interval - GetCurrentTimeStamp()) / kMillisPerSecond;
}

std::string TodayText() {
    return engine::Now().Format("yyyy-MM-dd");
}

// Drops the smaller units: 3725 gives "1H2M", 125 gives "2M" and 0 gives "0S".
std::string GetFormatTimeStr(int64_t seconds) {
    const Units left = SplitSeconds(seconds);
    if (left.hours != 0) return fmt::format("{}H{}M", left.hours, left.minutes);
    return left.minutes != 0 ? fmt::format("{}M", left.minutes) : fmt::format("{}S", left.seconds);
}

std::string GetFormatTimeStr(int64_t seconds, int digital) {
    const Units left = SplitSeconds(seconds);
    // Under a minute only seconds are shown: 45 with three units gives "45S", not "0H 0M 45S".
    if (digital > 1 && seconds / kMinute == 0) digital = 1;
    switch (digital) {
        case 3: return fmt::format("{}H {}M {}S", left.hours, left.minutes, left.seconds);
        case 2:
            if (left.seconds == 0) return fmt::format("{}M", left.minutes);
            return fmt::format("{}M {}S", left.minutes, left.seconds);
        case 1: return fmt::format("{}S", left.seconds);
        default: return "";
    }
}

std::string SimpleFormatTime(int64_t milliseconds) {
    const int64_t seconds = NearestSecond(milliseconds);
    const Units left = SplitSeconds(seconds);
    // Two full hours give "2H" instead of "2H0M".
    return left.hours != 0 && left.minutes == 0 ? fmt::format("{}H", left.hours) : GetFormatTimeStr(seconds);
}

std::string SimpleFormatMinute(int64_t milliseconds) {
    const int64_t seconds = NearestSecond(milliseconds);
    const int64_t rest = seconds % kMinute;
    // Minutes do not roll over into hours: 3725000 ms gives "62:05".
    return fmt::format("{}:{}{:02}", seconds / kMinute, rest < 0 ? "-" : "", std::abs(rest));
}

}  // namespace lexivo::TimeUtil
