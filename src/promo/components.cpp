#include "promo/components.h"

#include "promo/fortello_entrance.h"
#include "promo/gift_entrance_controller.h"

namespace lexivo {

void RegisterPromoComponents(engine::ComponentRegistry& registry) {
    registry.Add<FortelloEntrance>("FortelloEntrance");
    registry.Add<GiftEntranceController>("GiftEntranceController");
}

}  // namespace lexivo
