#include "host/components.h"

namespace host {

void RegisterHostComponents(engine::ComponentRegistry&) {}

}  // namespace host
