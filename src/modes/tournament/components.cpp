#include "modes/tournament/components.h"

namespace lexivo {

void RegisterTournamentComponents(engine::ComponentRegistry&) {}

}  // namespace lexivo
