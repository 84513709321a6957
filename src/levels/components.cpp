#include "levels/components.h"

namespace lexivo {

void RegisterLevelsComponents(engine::ComponentRegistry&) {}

}  // namespace lexivo
