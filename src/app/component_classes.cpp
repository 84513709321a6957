/*
 * Fills one registry by handing it to the registration function of each module in turn. Game calls
 * this once its engine exists and before it loads the scene. A module with components of its own
 * needs its call added here, or templates cannot name them.
 */
#include "app/component_classes.h"

#include "core/components.h"
#include "core/ui/components.h"
#include "crossword/components.h"
#include "host/components.h"
#include "levels/components.h"
#include "modes/daily/components.h"
#include "modes/tournament/components.h"
#include "promo/components.h"
#include "store/components.h"
#include "vg/components.h"

namespace lexivo {

void RegisterAllComponents(engine::ComponentRegistry& registry) {
    VG::RegisterComponents(registry);
    RegisterCoreComponents(registry);
    RegisterCoreUiComponents(registry);
    RegisterCrosswordComponents(registry);
    RegisterLevelsComponents(registry);
    RegisterDailyComponents(registry);
    RegisterTournamentComponents(registry);
    RegisterStoreComponents(registry);
    RegisterPromoComponents(registry);
    host::RegisterHostComponents(registry);
}

}  // namespace lexivo
