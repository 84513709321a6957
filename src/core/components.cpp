#include "core/components.h"

namespace lexivo {

void RegisterCoreComponents(engine::ComponentRegistry&) {}

}  // namespace lexivo
