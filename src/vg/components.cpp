/*
 * Registers Path under the name by which templates ask for it.
 */
#include "vg/components.h"

#include "engine/scene/component_registry.h"
#include "vg/path.h"

namespace VG {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<Path>("Path");
}

}  // namespace VG
