// Pauses the game while its window is out of focus or one of the host's panels covers it, so that no clock runs out
// behind the player's back. There is no splash screen to wait for.
#pragma once

#include "host/base/context.h"

namespace host {

class LifeCycle {
public:
    explicit LifeCycle(Context& context);

    void SetFocused(bool focused);

private:
    void Sync();

    Context& m_Context;
    bool m_Focused = true;
    bool m_Paused = false;
};

}  // namespace host
