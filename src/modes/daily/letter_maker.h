// Chooses the letters of a daily board. A new board is strewn with common words and their beginnings, so that there is
// plenty to find. Every player gets the same board on a date, so the order of the random draws must never change.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "modes/daily/letter_grid.h"

namespace lexivo::LetterMaker {

// The word that may be planted from a cell, and the straight direction in which it sets out.
struct Candidate {
    std::string_view candidateWord;
    int candidateDirection = 0;
};

// The word points into the list.
Candidate DrawCandidate(std::span<const std::string> layoutWords, engine::Random& random);

// Fills every blank cell. There is one candidate to a cell, in the order of LetterGrid::Cells.
void MakeLetters(LetterGrid& grid, std::span<const Candidate> candidates, engine::Random& random);

// Plants the word from the cell on, with up to two turns. When it does not fit, the letters planted so far stay.
bool MakeWord(LetterGrid& grid, std::string_view word, int dir, int dirChanges, GridCell cell, engine::Random& random);

// As often as each letter occurs in English words.
char RandomLetter(engine::Random& random);

}  // namespace lexivo::LetterMaker
