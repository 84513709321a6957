// Checks redeem codes against those in the settings, in any letter case. Each can be used once. A code is recorded as
// used only once the game's save holds its coins, so that a game ended in between leaves the code to be used again
// rather than spent for nothing. The game's save keeps the codes that it has taken, and refuses one that a game ended
// after its save, and before the record, offers it again.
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
    // Called at each save of the game.
    void MarkArrivedUsed();

    const HostSettings& m_Settings;
    Record<std::set<std::string>> m_Used;
    // Accepted since the game's last save, and accepted before it, whose answers the game has had by now. Neither is
    // in the record yet, and both are refused all the same.
    std::set<std::string> m_Answered;
    std::set<std::string> m_Arrived;
};

}  // namespace host
