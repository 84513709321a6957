// Answers the game's plain questions about the machine and about the A/B flags, and opens its social page.
#pragma once

#include <map>
#include <string>

#include "host/base/context.h"

namespace host {

class Device {
public:
    Device(Context& context, std::string socialPage);

private:
    Record<std::map<std::string, int64_t>> m_Preferences;
};

}  // namespace host
