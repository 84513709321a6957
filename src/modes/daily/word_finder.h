// Finds a word that can be dragged on a board, for the hint and to check a shuffle. It looks for what a player sees
// most easily: a common word, on a path with few turns.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "modes/daily/letter_grid.h"
#include "modes/daily/word_lists.h"

namespace lexivo {

class WordFinder {
public:
    // Both must outlive the finder.
    WordFinder(const WordLists& words, engine::Random& random) : m_Words(words), m_Random(random) {}

    // Whether the board holds any word. Of each length, the straightest one is kept for RetraceWord.
    bool Search(const LetterGrid& grid);
    // The cells of one word that the last search found, in order; none when it found nothing.
    std::vector<GridCell> RetraceWord();

private:
    struct Path {
        std::array<GridCell, WordLists::MAX_WORD_LENGTH> cells;
        int length = 0;
        int dirChanges = 0;

        bool Visits(GridCell cell) const;
    };

    bool Search(const LetterGrid& grid, const TrieTree& tree);
    void SearchWord(const LetterGrid& grid, const TrieTree& tree, GridCell cell, int dir, int dirChanges,
                    const TrieNode& node);
    void KeepIfStraighter(const Path& path);
    int ChooseLength();

    const WordLists& m_Words;
    engine::Random& m_Random;

    // The way that the search has come, and the best word from its start cell.
    Path m_Walked;
    std::optional<Path> m_BestFromCell;
    // By length.
    std::array<std::optional<Path>, WordLists::MAX_WORD_LENGTH + 1> m_Results;
};

}  // namespace lexivo
