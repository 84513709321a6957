#include "store/components.h"

#include "store/awing_coin_controller.h"

namespace lexivo {

void RegisterStoreComponents(engine::ComponentRegistry& registry) {
    registry.Add<AwingCoinController>("AwingCoinController");
}

}  // namespace lexivo
