// Checks redeem codes against those in the settings, in any letter case. Each can be used once.
#pragma once

#include <set>
#include <string>

#include "host/base/context.h"

namespace host {

class RedeemDesk {
public:
    explicit RedeemDesk(Context& context);

private:
    Message Redeem(const std::string& code);

    const HostSettings& m_Settings;
    Record<std::set<std::string>> m_Used;
};

}  // namespace host
