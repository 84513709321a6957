// A task that runs once, after a delay in game time. Unlike Component::CallLater, it is lost when its owner's object is
// deactivated first, as a layer is when it is popped.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lexivo::Timer {

using Task = std::function<void()>;

void Schedule(engine::Component& behaviour, double delay, Task task);

}  // namespace lexivo::Timer
