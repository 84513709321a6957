/*
 * Fills a blank grid with words that cross and bend. MakeLetters visits the cells in a shuffled
 * order and starts a word, or just its first letter, from each one still blank. MakeWord lays the
 * word letter by letter and hands the remainder to TurnFrom at a bend, which calls MakeWord again
 * with the turn counted.
 */
#include "modes/daily/letter_maker.h"

#include <algorithm>
#include <cstdlib>

namespace lexivo::LetterMaker {
namespace {

constexpr float kMakeWordProbability = 0.75f;
constexpr float kStraightOnProbability = 0.5f;
constexpr int kMaxTurns = 2;

// Cumulative, from a to z.
constexpr std::array sLetterFrequency{
    0.07545029f, 0.09714758f, 0.1357942f, 0.181531f,  0.3002215f, 0.3168077f, 0.3506427f, 0.377079f,  0.4476269f,
    0.4502324f,  0.4649484f,  0.5181295f, 0.5457368f, 0.6080144f, 0.6682765f, 0.6993064f, 0.7008861f, 0.7740123f,
    0.8573789f,  0.9176865f,  0.9517031f, 0.9621705f, 0.9755065f, 0.9782845f, 0.9970223f, 1.0f};

// A word turns only to a direction with a neighbouring number, so never between right and down.
bool TurnFrom(LetterGrid& grid, std::string_view rest, int dir, int dirChanges, GridCell cell, engine::Random& random) {
    const int first = random.Range(0, GridCell::kStraightDirections);
    for (int i = 0; i < GridCell::kStraightDirections; ++i) {
        const int turned = (first + i) % GridCell::kStraightDirections;
        // From up (1) the word can go right (0) or left (2), from right only up. The test on the
        // direction comes first, so a direction ruled out uses no random draws.
        if (std::abs(turned - dir) == 1 && MakeWord(grid, rest, turned, dirChanges + 1, cell.Step4(turned), random))
            return true;
    }
    return false;
}

}  // namespace

Candidate DrawCandidate(std::span<const std::string> layoutWords, engine::Random& random) {
    const std::string& word = layoutWords[random.Range(0, static_cast<int>(layoutWords.size()))];
    return {word, random.Range(0, GridCell::kStraightDirections)};
}

void MakeLetters(LetterGrid& grid, std::span<const Candidate> candidates, engine::Random& random) {
    for (const GridCell cell : grid.ShuffleIndices(random)) {
        // A word planted from an earlier cell may have run through this one.
        if (grid[cell] != LetterGrid::SPACE) continue;
        // Looked up by the cell's place, not by the order of the visits.
        const auto& [word, direction] = candidates[grid.IndexOf(cell)];
        if (random.Value() < kMakeWordProbability) {
            // The result can be ignored: the cell is blank, so at least the first letter is laid
            // in it.
            MakeWord(grid, word, direction, 0, cell, random);
        } else {
            grid[cell] = word.front();
        }
    }
}

bool MakeWord(LetterGrid& grid, std::string_view word, int dir, int dirChanges, GridCell cell, engine::Random& random) {
    for (; grid.Contains(cell); cell = cell.Step4(dir)) {
        // A cell that already holds the needed letter is shared, which lets words cross.
        if (grid[cell] != LetterGrid::SPACE && grid[cell] != word.front()) return false;
        grid[cell] = word.front();
        word.remove_prefix(1);
        if (word.empty()) return true;

        // Drawn even when no turns are left. Skipping the draw then would shift all later ones and
        // change the board.
        const bool wantsToTurn = random.Value() >= kStraightOnProbability;
        if (wantsToTurn && dirChanges < kMaxTurns) return TurnFrom(grid, word, dir, dirChanges, cell, random);
    }
    return false;
}

char RandomLetter(engine::Random& random) {
    // Finds the first entry not below the draw: 0.08 lies between the first two entries and gives
    // "b". The last entry is 1, so a draw of 1 still finds "z".
    const auto found = std::ranges::lower_bound(sLetterFrequency, random.Value());
    return static_cast<char>('a' + (found - sLetterFrequency.begin()));
}

}  // namespace lexivo::LetterMaker
