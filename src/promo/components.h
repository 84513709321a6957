// The component classes of this folder, by the names under which templates know them.
#pragma once

#include "engine/scene/component_registry.h"

namespace lexivo {

void RegisterPromoComponents(engine::ComponentRegistry& registry);

}  // namespace lexivo
