/*
 * Registers nine component types, each under a string equal to its class name, so a renamed class
 * needs its string checked here. LetterCell and LetterKey have no include of their own and come in
 * through the other headers.
 */
#include "crossword/components.h"

#include "crossword/combo_ani_event.h"
#include "crossword/crossword_main.h"
#include "crossword/crossword_panel.h"
#include "crossword/dictionary_dialog.h"
#include "crossword/extra_dialog.h"
#include "crossword/extra_words_main.h"
#include "crossword/keyboard.h"

namespace lexivo {

void RegisterCrosswordComponents(engine::ComponentRegistry& registry) {
    registry.Add<ComboAniEvent>("ComboAniEvent");
    registry.Add<CrosswordMain>("CrosswordMain");
    registry.Add<CrosswordPanel>("CrosswordPanel");
    registry.Add<DictionaryDialog>("DictionaryDialog");
    registry.Add<ExtraDialog>("ExtraDialog");
    registry.Add<ExtraWordsMain>("ExtraWordsMain");
    registry.Add<Keyboard>("Keyboard");
    registry.Add<LetterCell>("LetterCell");
    registry.Add<LetterKey>("LetterKey");
}

}  // namespace lexivo
