// The game's version, what the version service says about it, and the way to the store page. With a newer version
// announced in the settings, the player can pretend to install it, and gets the update's reward at the next start.
#pragma once

#include <optional>
#include <string>

#include "host/base/context.h"

namespace host {

class Updates {
public:
    explicit Updates(Context& context);

    // The version service's reply.
    static std::string Announcement(const HostSettings& settings);

private:
    bool RunsNewerVersion();
    void OpenStorePage(bool toUpdate);

    Context& m_Context;
    Record<bool> m_PretendedUpdate;
    // Settled when first asked, since a running game never changes its version.
    std::optional<bool> m_RunsNewerVersion;
};

}  // namespace host
