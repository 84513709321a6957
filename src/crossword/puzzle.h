// A level's puzzle as read from its JSON: the wheel's letters, the grid, and the word slots that the grid holds.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/json.h"

namespace lexivo {

struct PuzzleError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Square {
    int row = 0;
    int col = 0;

    bool operator==(const Square&) const = default;
};

// One word slot: a run of two or more cells.
struct WordItem {
    // A direction indexes these steps of row and column.
    static constexpr int DR[] = {0, -1, 0, 1};
    static constexpr int DC[] = {1, 0, -1, 0};
    static constexpr int kAcross = 0;
    static constexpr int kDown = 3;

    std::string mWord;
    int mDirection = kAcross;
    int mRow = 0;
    int mCol = 0;
    int mLength = 0;
    // The player has found it.
    bool mSelected = false;

    Square SquareAt(int position) const { return {mRow + position * DR[mDirection], mCol + position * DC[mDirection]}; }
    bool Covers(Square square) const;
};

struct Puzzle {
    static constexpr char kNoCell = '#';
    static constexpr int kMaxRows = 15;
    static constexpr int kMaxLetters = 8;
    static constexpr int kMaxWordLength = 10;

    std::string letters;
    // Empty when there is none.
    std::string special;
    std::vector<std::string> bonus;
    // Top first, all of one length.
    std::vector<std::string> rows;
    std::vector<WordItem> slots;

    // Throws PuzzleError for anything outside the format.
    static Puzzle Read(const Json& json);
    // By their first squares in reading order, across before down. Any grid will do, even a ragged one.
    static std::vector<WordItem> FindSlots(const std::vector<std::string>& rows);
};

// Lists of words are kept as one text, joined by "|". Empty parts are dropped.
std::vector<std::string> SplitWordList(std::string_view list);
std::string AppendToWordList(std::string_view list, std::string_view word);

}  // namespace lexivo
