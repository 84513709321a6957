#include "crossword/components.h"

namespace lexivo {

void RegisterCrosswordComponents(engine::ComponentRegistry&) {}

}  // namespace lexivo
