// A piece of behaviour or appearance attached to an object. Subclasses override the life-cycle hooks they need,
// list the fields that a template may set in Bind, and the methods that can be called by name in Expose.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/methods.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Camera;
class Fields;
class Graphic;
class Object;
struct BindContext;
struct DrawState;
struct Markup;

// The steps in which one object is laid out: Constrain before its children, the other two after them.
enum class LayoutPhase { Constrain, Measure, Arrange };

class Component : public Referable {
public:
    Object& GetObject() const { return *m_Object; }

    // A disabled component is not started, updated or drawn and takes no input.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Removes this component from its object at the end of the frame.
    void Destroy();

    // Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed, and does
    // not begin on an inactive object.
    Job StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_RoutineGeneration; }

    // Delayed calls, in game time. They still fire on a deactivated object, and die only with this component.
    Job CallLater(double seconds, std::function<void()> action);
    Job CallRepeating(double firstSeconds, double interval, std::function<void()> action);
    void CancelDelayedCalls() { ++m_CallGeneration; }

    // Names the fields that a template sets. They are also all that a copy of the object takes over. An override
    // calls its base class first.
    virtual void Bind(Fields&) {}
    // Names the methods that the host or an event in a template may call.
    virtual void Expose(Methods&) {}

    // For the engine's own widgets.
    virtual void ReadMarkup(const Markup& element, const BindContext& context);
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual const Camera* AsCamera() const { return nullptr; }
    virtual void ModifyDrawState(DrawState&) const {}
    virtual void OnLayout(LayoutPhase) {}
    virtual std::optional<Vec2> PreferredSize() const { return std::nullopt; }

protected:
    // As soon as the object is first active, after all fields of its template are bound.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    // After all updates, routines and delayed calls of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only if OnCreate ran, and not when the whole game ends.
    virtual void OnDestroy() {}
    // The object's rectangle has changed its size. Only between OnCreate and OnDestroy.
    virtual void OnRectChanged() {}

    // Asks for the next frame to be laid out and drawn anew.
    void MarkChanged() const;

    // The body of a setter: stores a value that differs, marks the change and says whether there was one.
    template <class T>
    bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return false;
        field = value;
        MarkChanged();
        return true;
    }

private:
    friend class Object;
    friend class Scene;
    friend class Scheduler;
    friend struct ScheduledTask;

    // Makes whichever of the create, enable and disable calls the present state asks for.
    void SyncLifeCycle();
    void Finish();

    Object* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    uint32_t m_RoutineGeneration = 0;
    uint32_t m_CallGeneration = 0;
};

}  // namespace engine
