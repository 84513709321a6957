#include "store/components.h"

namespace lexivo {

void RegisterStoreComponents(engine::ComponentRegistry&) {}

}  // namespace lexivo
