#include "crossword/components.h"

#include "crossword/dictionary_dialog.h"
#include "crossword/extra_words_main.h"

namespace lexivo {

void RegisterCrosswordComponents(engine::ComponentRegistry& registry) {
    registry.Add<DictionaryDialog>("DictionaryDialog");
    registry.Add<ExtraWordsMain>("ExtraWordsMain");
}

}  // namespace lexivo
