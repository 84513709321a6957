// The component classes of the vector graphics that templates may name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace VG {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace VG
