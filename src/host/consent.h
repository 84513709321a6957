// Whether the player has to agree before anything is logged, and the erasure of the host's records when they refuse.
#pragma once

#include "host/base/context.h"

namespace host {

class Consent {
public:
    explicit Consent(Context& context);

    bool AllowsLogging() { return !m_Refused && !IsAwaited(); }

private:
    bool IsAwaited() { return m_Context.settings.consentRequired && !m_Agreed.Get(); }
    void Agree();
    void Refuse();

    Context& m_Context;
    Record<bool> m_Agreed;
    // In this run. It is not saved, since a refusal must leave nothing behind.
    bool m_Refused = false;
};

}  // namespace host
