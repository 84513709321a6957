// One crossword board.
#pragma once

#include "core/common.h"

namespace lexivo {

class CrosswordPanel : public Component {
public:
    // The text of every slot in a puzzle's JSON; none for a text that is no puzzle.
    static std::vector<std::string> FindWordsInMap(std::string_view jsonString);
};

}  // namespace lexivo
