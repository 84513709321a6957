// A crossword under construction. Words are added one at a time, each crossing an earlier one and touching nothing
// else, so a board is always connected and every run of its cells is one of its words.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct Placement {
    // The text outlives the board.
    std::string_view word;
    int row = 0;
    int column = 0;
    bool across = true;
};

// What adding a word would do to a board.
struct Fit {
    Placement placement;
    int crossings = 0;
    int rows = 0;
    int columns = 0;
};

class Board {
public:
    static constexpr int kMaxRows = 9;
    static constexpr int kMaxColumns = 10;

    Board(std::string_view firstWord, bool across);

    // Nothing when the word would clash with others, cross none, or make the board too large.
    std::optional<Fit> Try(const Placement& placement) const;
    // Every way to add the word; one that crosses several words is listed once for each.
    std::vector<Fit> Fits(std::string_view word) const;
    void Add(const Fit& fit);

    const std::vector<Placement>& Words() const { return m_Words; }
    int Rows() const { return m_Bounds.Rows(); }
    int Columns() const { return m_Bounds.Columns(); }
    int Crossings() const { return m_Crossings; }

    // The rows joined by "|", with "#" where there is no cell.
    std::string Map() const;

private:
    // The first word starts in the middle, which leaves room for a full board and an empty rim on every side.
    static constexpr int kOrigin = kMaxColumns;
    static constexpr int kSide = 2 * kOrigin + 1;

    struct Square {
        char letter = 0;
        bool across = false;
        bool down = false;
    };

    // Inclusive.
    struct Bounds {
        int top = kOrigin;
        int left = kOrigin;
        int bottom = kOrigin;
        int right = kOrigin;

        int Rows() const { return bottom - top + 1; }
        int Columns() const { return right - left + 1; }
        Bounds With(const Placement& placement) const;
    };

    static int IndexOf(int row, int column) { return row * kSide + column; }

    std::array<Square, kSide * kSide> m_Squares{};
    std::vector<Placement> m_Words;
    Bounds m_Bounds;
    int m_Crossings = 0;
};

}  // namespace tools
