/*
 * Builds a puzzle from JSON, finds the word slots in its grid by scanning, and rejects what breaks
 * the limits. Read fills the fields, derives the slots from the rows and checks the whole last, so
 * the scan has to cope with rows that are not yet checked. The list helpers at the end share the
 * map's separator.
 */
#include "crossword/puzzle.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace lexivo {
namespace {

constexpr char kSeparator = '|';
constexpr int kMinSlotLength = 2;

// Squares outside the grid, or past the end of a short row, count as empty, so callers can step
// over an edge without a check.
char LetterAt(const std::vector<std::string>& rows, Square square) {
    const auto [row, col] = square;
    const bool inside = row >= 0 && row < std::ssize(rows) && col >= 0 && col < std::ssize(rows[row]);
    return inside ? rows[row][col] : Puzzle::kNoCell;
}

void CheckFormat(const Puzzle& puzzle) {
    if (puzzle.letters.size() < kMinSlotLength || puzzle.letters.size() > Puzzle::kMaxLetters)
        throw PuzzleError(fmt::format("A wheel of {} letters", puzzle.letters.size()));
    if (puzzle.rows.size() > Puzzle::kMaxRows) throw PuzzleError(fmt::format("A map of {} rows", puzzle.rows.size()));
    for (const std::string& row : puzzle.rows) {
        if (row.size() != puzzle.rows.front().size()) throw PuzzleError("The map's rows differ in length");
    }
    // This also catches an empty map, which passes the row checks above.
    if (puzzle.slots.empty()) throw PuzzleError("The map holds no word");

    // The views point into the slots' words, which must not change while the set is in use.
    std::set<std::string_view> seen;
    for (const WordItem& slot : puzzle.slots) {
        if (slot.mLength > Puzzle::kMaxWordLength) throw PuzzleError("Word too long: " + slot.mWord);
        if (!seen.insert(slot.mWord).second) throw PuzzleError("Duplicate word: " + slot.mWord);
    }
}

}  // namespace

// Compares against the box between first and last square, which works because across and down both
// run towards higher indexes. A down slot of length 3 from row 2, column 1 ends at row 4 and
// covers row 3, column 1.
bool WordItem::Covers(Square square) const {
    const Square last = SquareAt(mLength - 1);
    return square.row >= mRow && square.row <= last.row && square.col >= mCol && square.col <= last.col;
}

Puzzle Puzzle::Read(const Json& json) {
    Puzzle puzzle;
    puzzle.letters = JsonText(json, "letters");
    puzzle.special = JsonText(json, "special");
    puzzle.bonus = SplitWordList(JsonText(json, "bonus"));
    puzzle.rows = engine::Split(JsonText(json, "map"), kSeparator);
    puzzle.slots = FindSlots(puzzle.rows);
    CheckFormat(puzzle);
    return puzzle;
}

std::vector<WordItem> Puzzle::FindSlots(const std::vector<std::string>& rows) {
    std::vector<WordItem> slots;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int col = 0; col < std::ssize(rows[row]); ++col) {
            for (const int direction : {WordItem::kAcross, WordItem::kDown}) {
                WordItem slot{.mDirection = direction, .mRow = row, .mCol = col};
                // A letter just before this square means that the run began earlier. In "cat#"
                // only the "c" starts an across slot, of length 3; without this test "at" would
                // become a slot too.
                if (LetterAt(rows, slot.SquareAt(-1)) != kNoCell) continue;
                for (char letter; (letter = LetterAt(rows, slot.SquareAt(slot.mLength))) != kNoCell; ++slot.mLength)
                    slot.mWord += letter;
                // Drops single letters, and empty squares, whose length stays 0.
                if (slot.mLength >= kMinSlotLength) slots.push_back(std::move(slot));
            }
        }
    }
    return slots;
}

std::vector<std::string> SplitWordList(std::string_view list) {
    std::vector<std::string> words = engine::Split(list, kSeparator);
    std::erase(words, "");
    return words;
}

std::string AppendToWordList(std::string_view list, std::string_view word) {
    return list.empty() ? std::string(word) : fmt::format("{}{}{}", list, kSeparator, word);
}

}  // namespace lexivo
