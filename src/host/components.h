// The component classes of this folder, by the names under which templates know them.
#pragma once

#include "engine/scene/component_registry.h"

namespace host {

void RegisterHostComponents(engine::ComponentRegistry& registry);

}  // namespace host
