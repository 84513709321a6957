/*
 * Animator events come in through methods exposed by name and go out as calls, by the names bound
 * to the fields, on the object in m_Callback.
 */
#include "core/ui/animator_event_holder.h"

namespace lexivo {

void AnimatorEventHolder::Bind(Fields& fields) {
    fields("m_Callback", m_Callback);
    fields("m_OnAnimatorStart", m_OnAnimatorStart);
    fields("m_OnAnimatorEnd", m_OnAnimatorEnd);
    fields("m_OnAnimatorEvent", m_OnAnimatorEvent);
}

void AnimatorEventHolder::Expose(Methods& methods) {
    methods.Add("OnAnimatorStart", this, &AnimatorEventHolder::OnAnimatorStart);
    methods.Add("OnAnimatorEnd", this, &AnimatorEventHolder::OnAnimatorEnd);
    methods.Add("OnAnimatorEvent", this, &AnimatorEventHolder::OnAnimatorEvent);
}

void AnimatorEventHolder::Relay(const std::string& method) const {
    // The name is tested first, so m_Callback is not touched for a dropped event.
    if (!method.empty() && !m_Callback->Call(method))
        engine::ReportError(m_Callback.Get(), "Nothing here has the method " + method);
}

}  // namespace lexivo
