// The base of a component of which the scene holds only one. The first to be created is the instance, and any later one
// removes itself. When the scene has none, Instance makes one on a top-level object named T::NAME_OBJ.
#pragma once

#include "engine/scene/scene.h"
#include "engine/services.h"

namespace lexivo {

template <class T>
class SceneSingleton : public engine::Component {
public:
    // Main thread only.
    static T& Instance() {
        if (!Current()) engine::GetScene().Root().AddChild(T::NAME_OBJ).template Add<T>();
        return *Current();
    }

protected:
    void OnCreate() override {
        if (Current()) return Destroy();
        Current() = static_cast<T*>(this);
    }

private:
    static engine::Ref<T>& Current() { return engine::Global<engine::Ref<T>>(); }
};

}  // namespace lexivo
