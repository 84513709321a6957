// One weekend tournament, from Saturday morning's midnight to Monday's by the local clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/date_time.h"

namespace host {

class Weekend {
public:
    // The one that is running at that time, or else the next.
    static Weekend At(engine::DateTime time);
    static std::optional<Weekend> FromId(std::string_view id);

    // Its Saturday's date, as in 20270313.
    int64_t Id() const;
    // Counts up by one each week.
    int Number() const;
    engine::DateTime Start() const { return m_Start; }
    engine::DateTime End() const { return m_Start.AddDays(2); }
    bool IsRunningAt(engine::DateTime time) const { return Start() <= time && time < End(); }
    bool HasArtwork() const { return Number() % 2 == 0; }

private:
    explicit Weekend(engine::DateTime start) : m_Start(start) {}

    engine::DateTime m_Start;
};

}  // namespace host
