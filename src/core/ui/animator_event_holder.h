// Relays the events of the animator on its object to methods that the components of another object expose.
#pragma once

#include "core/common.h"

namespace lexivo {

class AnimatorEventHolder : public Component {
public:
    Ref<Object> m_Callback;
    // Method names; an empty one drops its event.
    std::string m_OnAnimatorStart;
    std::string m_OnAnimatorEnd;
    std::string m_OnAnimatorEvent;

    void OnAnimatorStart() { Relay(m_OnAnimatorStart); }
    void OnAnimatorEnd() { Relay(m_OnAnimatorEnd); }
    void OnAnimatorEvent() { Relay(m_OnAnimatorEvent); }

    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

private:
    void Relay(const std::string& method) const;
};

}  // namespace lexivo
