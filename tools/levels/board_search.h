// Chooses a board's words and lays them out in one search: again and again it takes a few words off a board and fills
// it up, keeping what is better. A good board has appealing words, closed loops, and a small frame a little wider than
// it is high. All arithmetic is in whole numbers, so that every machine finds the same board.
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "levels/board.h"
#include "words/vocabulary.h"

namespace tools {

struct Candidate {
    const Word* word = nullptr;
    // How much the board gains from the word, in the search's points; an ordinary word is worth about 100.
    int appeal = 0;
};

// A board around `wheelWord`, which is not among the candidates. It has `wordCount` words unless they cannot be fitted.
Board SearchBoard(const Word& wheelWord, const std::vector<Candidate>& candidates, int wordCount,
                  engine::Random& random);

}  // namespace tools
