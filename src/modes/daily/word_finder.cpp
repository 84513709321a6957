/*
 * Searches the board depth first from its cells, following neighbours as long as the trie has a
 * matching branch. The best path from a start cell goes into m_Results under its length, where it
 * competes with paths from other cells. The common words are tried first, and the full list if
 * they give nothing. RetraceWord reads what the last search left, so it has to come after Search.
 */
#include "modes/daily/word_finder.h"

#include <algorithm>

namespace lexivo {
namespace {

// Differs from every real direction, so the first step brings the count of turns from -1 to 0.
constexpr int kNoDirection = GridCell::kDirections;
constexpr int kFavouriteLength = 4;
constexpr float kEvenChance = 0.5f;

}  // namespace

bool WordFinder::Path::Visits(GridCell cell) const {
    return std::count(cells.begin(), cells.begin() + length, cell) > 0;
}

bool WordFinder::Search(const LetterGrid& grid) {
    return Search(grid, m_Words.Common()) || Search(grid, m_Words.All());
}

bool WordFinder::Search(const LetterGrid& grid, const TrieTree& tree) {
    m_Results = {};
    bool found = false;
    for (const GridCell start : grid.ShuffleIndices(m_Random)) {
        m_BestFromCell.reset();
        SearchWord(grid, tree, start, kNoDirection, -1, tree.GetRoot());
        if (!m_BestFromCell) continue;
        KeepIfStraighter(*m_BestFromCell);
        found = true;
    }
    return found;
}

// Goes no deeper than a complete word, so along one path only the shortest is found.
void WordFinder::SearchWord(const LetterGrid& grid, const TrieTree& tree, GridCell cell, int dir, int dirChanges,
                            const TrieNode& node) {
    const TrieNode* child = grid[cell] == LetterGrid::SPACE ? nullptr : tree.GetChild(node, grid[cell]);
    if (!child) return;

    // Added here and taken off at the end of the method. The return above comes before this line,
    // so the two stay paired.
    m_Walked.cells[m_Walked.length++] = cell;
    m_Walked.dirChanges = dirChanges;
    if (child->mIsEnd) {
        // Fewer turns win, then more letters: with one turn each, five letters give (1, -5), which
        // ranks before (1, -4).
        const auto rank = [](const Path& path) { return std::pair(path.dirChanges, -path.length); };
        if (!m_BestFromCell || rank(m_Walked) < rank(*m_BestFromCell)) m_BestFromCell = m_Walked;
    } else {
        // About half the time the search tries to go straight on first, otherwise it begins at a
        // random direction. Of equally ranked paths the first one met is kept, so this order
        // varies the result.
        const int first = m_Random.Value() < kEvenChance ? dir : m_Random.Range(0, GridCell::kDirections);
        for (int i = 0; i < GridCell::kDirections; ++i) {
            const int nextDir = (first + i) % GridCell::kDirections;
            const GridCell next = cell.Step8(nextDir);
            if (grid.Contains(next) && !m_Walked.Visits(next))
                SearchWord(grid, tree, next, nextDir, dirChanges + (nextDir != dir ? 1 : 0), *child);
        }
    }
    --m_Walked.length;
}

void WordFinder::KeepIfStraighter(const Path& path) {
    std::optional<Path>& kept = m_Results[path.length];
    if (!kept || path.dirChanges < kept->dirChanges ||
        (path.dirChanges == kept->dirChanges && m_Random.Value() < kEvenChance)) {
        kept = path;
    }
}

// Prefers four letters, then three. Among longer words, if 5 and 7 were found, 5 is taken first
// and 7 displaces it half the time. Returns 0 for none, an entry that stays empty because the
// lists hold no word that short.
int WordFinder::ChooseLength() {
    for (const int length : {kFavouriteLength, WordLists::MIN_WORD_LENGTH}) {
        if (m_Results[length]) return length;
    }
    int chosen = 0;
    for (int length = kFavouriteLength + 1; length <= WordLists::MAX_WORD_LENGTH; ++length) {
        if (m_Results[length] && (m_Random.Value() < kEvenChance || chosen == 0)) chosen = length;
    }
    return chosen;
}

std::vector<GridCell> WordFinder::RetraceWord() {
    const std::optional<Path>& path = m_Results[ChooseLength()];
    if (!path) return {};
    return {path->cells.begin(), path->cells.begin() + path->length};
}

}  // namespace lexivo
