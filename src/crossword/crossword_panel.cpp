#include "crossword/crossword_panel.h"

#include "crossword/puzzle.h"

namespace lexivo {

std::vector<std::string> CrosswordPanel::FindWordsInMap(std::string_view jsonString) {
    const Json json = ParseJson(jsonString).value_or(Json());
    std::vector<std::string> words;
    for (const WordItem& slot : Puzzle::FindSlots(engine::Split(JsonText(json, "map"), '|')))
        words.push_back(slot.mWord);
    return words;
}

}  // namespace lexivo
