/*
 * Converts between map text, whose top row comes first, and the stored letters, whose bottom row
 * comes first, and lists the cells in a fixed or a shuffled order.
 */
#include "modes/daily/letter_grid.h"

#include "engine/base/strings.h"

namespace lexivo {

LetterGrid LetterGrid::FromMap(std::string_view mapString) {
    const std::vector<std::string> pieces = engine::Split(engine::ToLower(engine::Trim(mapString)), WORD_SPLITOR);
    LetterGrid grid(static_cast<int>(pieces.size()), static_cast<int>(pieces.front().size()));
    for (const GridCell cell : grid.Cells()) {
        // Flips the rows: of six pieces, row 0 takes the last, piece 5.
        const std::string& piece = pieces[grid.m_Rows - 1 - cell.row];
        // The blank is not a letter, so the next line turns it into "z".
        const char letter = cell.col < std::ssize(piece) ? piece[cell.col] : SPACE;
        grid[cell] = letter >= 'a' && letter <= 'z' ? letter : 'z';
    }
    return grid;
}

std::string LetterGrid::ToMap() const {
    std::string map;
    for (int row = m_Rows - 1; row >= 0; --row) {
        // Copies one row's run of letters; with five columns, row 2 starts at index 10.
        map.append(m_Letters, IndexOf({row, 0}), m_Cols);
        if (row > 0) map += WORD_SPLITOR;
    }
    return map;
}

std::vector<GridCell> LetterGrid::Cells() const {
    std::vector<GridCell> cells;
    cells.reserve(m_Letters.size());
    for (int row = 0; row < m_Rows; ++row) {
        for (int col = 0; col < m_Cols; ++col) cells.push_back({row, col});
    }
    return cells;
}

std::vector<GridCell> LetterGrid::ShuffleIndices(engine::Random& random) const {
    std::vector<GridCell> cells = Cells();
    random.Shuffle(cells);
    return cells;
}

}  // namespace lexivo
