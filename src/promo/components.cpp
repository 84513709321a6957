#include "promo/components.h"

namespace lexivo {

void RegisterPromoComponents(engine::ComponentRegistry&) {}

}  // namespace lexivo
