// Every component class that the game's templates may name.
#pragma once

#include "engine/scene/component_registry.h"

namespace lexivo {

void RegisterAllComponents(engine::ComponentRegistry& registry);

}  // namespace lexivo
