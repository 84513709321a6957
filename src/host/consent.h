// Whether the player has to agree before the host keeps anything about them, and the erasure of the host's records
// when they refuse.
#pragma once

#include <functional>
#include <vector>

#include "host/base/context.h"

namespace host {

class Consent {
public:
    explicit Consent(Context& context);

    // Whether what the host learns of the player, such as events and scores, may be written down.
    bool AllowsKeeping() { return !m_Refused && !IsAwaited(); }
    // Runs once the player's agreement has been saved.
    void OnAgreed(std::function<void()> action) { m_OnAgreed.push_back(std::move(action)); }

private:
    bool IsAwaited() { return m_Context.settings.consentRequired && !m_Agreed.Get(); }
    void Agree();
    void Refuse();

    Context& m_Context;
    Record<bool> m_Agreed;
    // In this run. It is not saved, since a refusal must leave nothing behind.
    bool m_Refused = false;
    std::vector<std::function<void()>> m_OnAgreed;
};

}  // namespace host
