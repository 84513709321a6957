#include "modes/tournament/components.h"

#include "engine/scene/component_registry.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo {

void RegisterTournamentComponents(engine::ComponentRegistry& registry) {
    registry.Add<WeekendEventManager>("WeekendEventManager");
}

}  // namespace lexivo
