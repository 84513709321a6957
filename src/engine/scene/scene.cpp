#include "engine/scene/scene.h"

#include "engine/base/errors.h"

namespace engine {

Scene::Scene() {
    m_Root.m_Active = true;
}

Scene::~Scene() {
    m_Scheduler.Clear();
}

void Scene::Load(Object& objects) {
    std::vector<Component*> affected;
    for (Object* object : objects.Children()) {
        m_Root.m_Children.push_back(object->Detach());
        object->m_Parent = &m_Root;
        object->PropagateActivity(affected);
    }
    MarkChanged();
    for (Component* component : affected) component->SyncLifeCycle();
}

void Scene::Step() {
    StartNewComponents();
    CallStarted(&Component::OnUpdate);
    m_Scheduler.Run();
    // What appeared during this frame starts before it is first drawn.
    StartNewComponents();
    CallStarted(&Component::OnLateUpdate);
    DestroyDoomed();
    if (m_LaidOutRevision != m_Revision) {
        // Set first: a layout that moves something is then checked once more in the next frame.
        m_LaidOutRevision = m_Revision;
        Guard(&m_Root, [this] { m_Root.RebuildLayout(); });
    }
    m_Running.clear();
    // A destructor may destroy further objects, which then wait for the end of the next frame.
    const auto remains = std::exchange(m_Remains, {});
}

void Scene::CollectRunning(const Object& object) {
    for (const auto& component : object.m_Components) {
        if (component->m_Running) m_Running.push_back(component.get());
    }
    for (const auto& child : object.m_Children) {
        if (child->m_Active) CollectRunning(*child);
    }
}

// A start may bring up further objects, which then have their turn.
void Scene::StartNewComponents() {
    for (bool anyStarted = true; std::exchange(anyStarted, false);) {
        m_Running.clear();
        CollectRunning(m_Root);
        for (Component* component : m_Running) {
            if (!component->m_Running || std::exchange(component->m_Started, true)) continue;
            anyStarted = true;
            Guard(component, [component] { component->OnStart(); });
        }
    }
}

void Scene::CallStarted(void (Component::*hook)()) {
    for (Component* component : m_Running) {
        if (component->m_Running && component->m_Started) Guard(component, [=] { (component->*hook)(); });
    }
}

void Scene::DestroyDoomed() {
    while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(m_DoomedComponents, {})) {
            if (component) component->GetObject().RemoveComponent(*component);
        }
        for (const Ref<Object>& object : std::exchange(m_DoomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
}

}  // namespace engine
