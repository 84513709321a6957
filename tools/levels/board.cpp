/*
 * Keeps the letters in a flat square grid and the placed words in a list. Fits proposes a
 * placement for each letter that a new word shares with a placed one, Try tests it without
 * changing the board, and Add carries out the resulting Fit. The bounds grow with each added word;
 * they limit the size and frame the text that Map returns.
 */
#include "levels/board.h"

#include <algorithm>

namespace tools {

Board::Bounds Board::Bounds::With(const Placement& placement) const {
    // Bounds are inclusive, so a four-letter word across from column 10 ends at column 13.
    const int reach = static_cast<int>(placement.word.size()) - 1;
    return {.top = std::min(top, placement.row),
            .left = std::min(left, placement.column),
            .bottom = std::max(bottom, placement.row + (placement.across ? 0 : reach)),
            .right = std::max(right, placement.column + (placement.across ? reach : 0))};
}

Board::Board(std::string_view firstWord, bool across) {
    // Bypasses Try, which would refuse a word that crosses nothing. Add does not check the size,
    // so the first word must itself keep within the limits.
    Add({.placement = {firstWord, kOrigin, kOrigin, across}});
}

std::optional<Fit> Board::Try(const Placement& placement) const {
    const Bounds bounds = m_Bounds.With(placement);
    // Must precede any access to the grid. The bounds always include the origin, 10, so at most
    // ten columns lie within 1 to 19 and their neighbours within 0 to 20, the whole width of the
    // grid.
    if (bounds.Rows() > kMaxRows || bounds.Columns() > kMaxColumns) return std::nullopt;

    const int along = placement.across ? 1 : kSide;
    const int beside = placement.across ? kSide : 1;
    int index = IndexOf(placement.row, placement.column);
    // A letter just before the word would lengthen it; the square after its end is tested below
    // the loop.
    if (m_Squares[index - along].letter) return std::nullopt;

    int crossings = 0;
    for (const char letter : placement.word) {
        const Square& square = m_Squares[index];
        if (square.letter) {
            // A shared square needs the same letter and must not yet belong to a word in this
            // direction, so "cats" cannot be laid over "cat".
            if (square.letter != letter || (placement.across ? square.across : square.down)) return std::nullopt;
            ++crossings;
        } else if (m_Squares[index - beside].letter || m_Squares[index + beside].letter) {
            return std::nullopt;
        }
        index += along;
    }
    if (m_Squares[index].letter || crossings == 0) return std::nullopt;
    return Fit{placement, crossings, bounds.Rows(), bounds.Columns()};
}

std::vector<Fit> Board::Fits(std::string_view word) const {
    std::vector<Fit> fits;
    for (const Placement& crossed : m_Words) {
        for (int i = 0; i < std::ssize(crossed.word); ++i) {
            for (int j = 0; j < std::ssize(word); ++j) {
                if (crossed.word[i] != word[j]) continue;
                // Lines up letter j of the new word with letter i of the crossed one. With "cat"
                // across at row 10, column 10, "note" shares the t at i = 2, j = 2 and goes down
                // from row 8, column 12.
                const auto fit = crossed.across ? Try({word, crossed.row - j, crossed.column + i, false})
                                                : Try({word, crossed.row + i, crossed.column - j, true});
                if (fit) fits.push_back(*fit);
            }
        }
    }
    return fits;
}

// Checks nothing, so the fit must come from Try on the board as it is now. Words are kept in the
// order of adding, which the board search relies on to match them with its options.
void Board::Add(const Fit& fit) {
    const Placement& placement = fit.placement;
    int index = IndexOf(placement.row, placement.column);
    for (const char letter : placement.word) {
        Square& square = m_Squares[index];
        square.letter = letter;
        (placement.across ? square.across : square.down) = true;
        index += placement.across ? 1 : kSide;
    }
    m_Bounds = m_Bounds.With(placement);
    m_Crossings += fit.crossings;
    m_Words.push_back(placement);
}

// With "cat" across and "note" down through its t, this gives "##n|##o|cat|##e".
std::string Board::Map() const {
    std::string map;
    for (int row = m_Bounds.top; row <= m_Bounds.bottom; ++row) {
        if (row > m_Bounds.top) map += '|';
        for (int column = m_Bounds.left; column <= m_Bounds.right; ++column) {
            const char letter = m_Squares[IndexOf(row, column)].letter;
            map += letter ? letter : '#';
        }
    }
    return map;
}

}  // namespace tools
