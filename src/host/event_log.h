// Writes the game's statistics events and the player's feedback to two files in the host's folder, one JSON array a
// line. A full file replaces the one before it, so the logs never grow beyond twice that size.
#pragma once

#include <string>

#include "host/base/context.h"
#include "host/consent.h"

namespace host {

class EventLog {
public:
    static constexpr uintmax_t kFullBytes = 256 << 10;

    EventLog(Context& context, Consent& consent);

private:
    void Append(const std::string& name, nlohmann::json fields);

    const Records& m_Records;
    Consent& m_Consent;
};

}  // namespace host
