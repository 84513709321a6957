// The tree of live objects, and the order of one frame within it: starts, updates, routines and delayed calls,
// late updates, destruction, layout. Components are called in tree order.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();

    // The unnamed parent of all top-level objects. Its local space is world space.
    Object& Root() { return m_Root; }
    // Takes over the children of `objects` all at once, so that each OnCreate finds the others in place.
    void Load(Object& objects);

    void Step();

    // Grows with every change that can alter the picture.
    uint64_t Revision() const { return m_Revision; }
    void MarkChanged() { ++m_Revision; }

    Scheduler& GetScheduler() { return m_Scheduler; }
    // After the late updates; what is destroyed meanwhile in some other way is skipped.
    void DestroyAtEndOfFrame(Object& object) { m_DoomedObjects.emplace_back(object); }
    void DestroyAtEndOfFrame(Component& component) { m_DoomedComponents.emplace_back(component); }
    // Holds the memory of what has been taken out of the tree until the frame ends, so that a caller still inside
    // one of its hooks may return safely. Whatever is destroyed as that memory is freed waits for the next frame.
    void KeepUntilEndOfFrame(std::unique_ptr<Referable> destroyed) { m_Remains.push_back(std::move(destroyed)); }

private:
    void CollectRunning(const Object& object);
    void StartNewComponents();
    void CallStarted(void (Component::*hook)());
    void DestroyDoomed();

    Object m_Root{""};
    Scheduler m_Scheduler;
    uint64_t m_Revision = 1;
    uint64_t m_LaidOutRevision = 0;
    std::vector<Component*> m_Running;
    std::vector<Ref<Object>> m_DoomedObjects;
    std::vector<Ref<Component>> m_DoomedComponents;
    std::vector<std::unique_ptr<Referable>> m_Remains;
};

}  // namespace engine
