// The letters of a daily board as plain data, for the rules that need no tiles. Row 0 is the bottom row.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace lexivo {

struct GridCell {
    int row = 0;
    int col = 0;

    // The neighbour in direction 0 to 3, or 0 to 7, counter-clockwise from the right.
    GridCell Step4(int dir) const { return {row + DR4[dir], col + DC4[dir]}; }
    GridCell Step8(int dir) const { return {row + DR8[dir], col + DC8[dir]}; }
    bool operator==(const GridCell&) const = default;

    static constexpr std::array DR4{0, 1, 0, -1};
    static constexpr std::array DC4{1, 0, -1, 0};
    static constexpr std::array DR8{0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr std::array DC8{1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int kStraightDirections = DR4.size();
    static constexpr int kDirections = DR8.size();
};

class LetterGrid {
public:
    // A cell that has no letter yet.
    static constexpr char SPACE = '#';
    static constexpr char WORD_SPLITOR = '|';

    LetterGrid(int rows, int cols) : m_Rows(rows), m_Cols(cols), m_Letters(rows * cols, SPACE) {}
    // From a map such as "cat|dog", top row first. That row sets the width, and "z" stands wherever another row is
    // short of a letter.
    static LetterGrid FromMap(std::string_view mapString);
    std::string ToMap() const;

    int Rows() const { return m_Rows; }
    int Cols() const { return m_Cols; }
    bool Contains(GridCell cell) const {
        return cell.row >= 0 && cell.row < m_Rows && cell.col >= 0 && cell.col < m_Cols;
    }
    // A cell's place in Cells().
    int IndexOf(GridCell cell) const { return cell.row * m_Cols + cell.col; }
    char operator[](GridCell cell) const { return m_Letters[IndexOf(cell)]; }
    char& operator[](GridCell cell) { return m_Letters[IndexOf(cell)]; }

    // Every cell: row by row from the bottom left, and in a random order.
    std::vector<GridCell> Cells() const;
    std::vector<GridCell> ShuffleIndices(engine::Random& random) const;

private:
    int m_Rows;
    int m_Cols;
    std::string m_Letters;
};

}  // namespace lexivo
