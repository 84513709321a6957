#include "crossword/components.h"

#include "crossword/extra_words_main.h"

namespace lexivo {

void RegisterCrosswordComponents(engine::ComponentRegistry& registry) {
    registry.Add<ExtraWordsMain>("ExtraWordsMain");
}

}  // namespace lexivo
