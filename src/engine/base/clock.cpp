#include "engine/base/clock.h"

#include <cmath>

namespace engine {
namespace {

// A manual clock counts ticks that divide both a frame and a microsecond exactly, so that steps add up without error.
constexpr int64_t kTicksPerMilli = 3000;
constexpr double kTicksPerSecond = kTicksPerMilli * 1000.0;

}  // namespace

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

int64_t SystemClock::WallMillis() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double ManualClock::RealSeconds() const {
    return static_cast<double>(m_Ticks) / kTicksPerSecond;
}

int64_t ManualClock::WallMillis() const {
    return m_WallAtStart + m_Ticks / kTicksPerMilli;
}

void ManualClock::Advance(double seconds) {
    m_Ticks += std::llround(seconds * kTicksPerSecond);
}

void ManualClock::SkipWall(double seconds) {
    m_WallAtStart += TimeSpan::FromSeconds(seconds).TotalMillis();
}

}  // namespace engine
