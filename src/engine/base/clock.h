// The one source of time. The game runs on the system's clock, and tests on one that they move by hand.
// Every clock may be read from any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "engine/base/date_time.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since the clock was made. They never jump or run backwards.
    virtual double RealSeconds() const = 0;
    // Milliseconds since 1970 in UTC. They jump when the player sets the date.
    virtual int64_t WallMillis() const = 0;

    DateTime LocalNow() const { return ToLocal(WallMillis()); }
    DateTime UtcNow() const { return DateTime::FromEpochMillis(WallMillis()); }
};

class SystemClock final : public Clock {
public:
    double RealSeconds() const override;
    int64_t WallMillis() const override;

private:
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t wallMillis) : m_WallAtStart(wallMillis) {}

    double RealSeconds() const override;
    int64_t WallMillis() const override;

    // Lets time pass. Sixty steps of 1/60 make exactly one second.
    void Advance(double seconds);
    // Moves the wall clock alone, either way, as setting the date or a night's suspend does.
    void SkipWall(double seconds);

private:
    std::atomic<int64_t> m_WallAtStart;
    std::atomic<int64_t> m_Ticks = 0;
};

}  // namespace engine
