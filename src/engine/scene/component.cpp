/*
 * Drives the life-cycle hooks of a component by comparing what has already been called with what
 * its present state asks for. Routines and delayed calls go to the scene's scheduler with the
 * component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/assets/markup.h"
#include "engine/base/errors.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (Change(m_Enabled, enabled)) SyncLifeCycle();
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && IsAlive() && m_Object->IsActive();
}

void Component::Destroy() {
    GetScene().DestroyAtEndOfFrame(*this);
}

Job Component::StartRoutine(Routine routine) {
    return m_Object->IsActive() ? GetScene().GetScheduler().Start(*this, std::move(routine)) : Job();
}

Job Component::CallLater(double seconds, std::function<void()> action) {
    return CallRepeating(seconds, 0, std::move(action));
}

Job Component::CallRepeating(double firstSeconds, double interval, std::function<void()> action) {
    return GetScene().GetScheduler().Call(*this, firstSeconds, interval, std::move(action));
}

void Component::ReadMarkup(const Markup& element, const BindContext&) {
    if (!element.text.empty()) element.Fail("<" + element.name + "> holds no text");
    if (!element.children.empty())
        element.children.front().Fail("unexpected element <" + element.children.front().name + ">");
}

void Component::MarkChanged() const {
    if (m_Object) m_Object->MarkChanged();
}

void Component::SyncLifeCycle() {
    // Creation needs an active object but not an enabled component. The flag is set before the
    // hook runs, so a hook that leads back here does not create twice.
    if (!m_Created && IsAlive() && m_Object->IsActive()) {
        m_Created = true;
        Guard(this, [this] { OnCreate(); });
    }
    // Evaluated after OnCreate, which may itself have disabled the component.
    if (m_Running == IsActiveAndEnabled()) return;
    m_Running = !m_Running;
    Guard(this, [this] { m_Running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    // Each flag is cleared before its hook, so a second Finish calls nothing, and a component that
    // was never created gets neither hook.
    if (std::exchange(m_Running, false)) Guard(this, [this] { OnDisable(); });
    if (std::exchange(m_Created, false)) Guard(this, [this] { OnDestroy(); });
}

}  // namespace engine
