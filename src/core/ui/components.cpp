#include "core/ui/components.h"

namespace lexivo {

void RegisterCoreUiComponents(engine::ComponentRegistry&) {}

}  // namespace lexivo
