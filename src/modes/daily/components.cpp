#include "modes/daily/components.h"

namespace lexivo {

void RegisterDailyComponents(engine::ComponentRegistry&) {}

}  // namespace lexivo
