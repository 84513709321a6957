/*
 * Turns a puzzle into a grid of cells and decides what each spelled word means for the board and
 * the screen. SetPuzzle clears the old board, copies the word lists, fills the grid row by row and
 * only then lays it out. SelectWord sorts a word into too short, extra, unknown, already found or
 * new, and a new one goes on to OnNewSlot, which reveals it, pays, saves and checks for the end of
 * the level. That end is judged by visible cells, not by found slots, so crossing words can finish
 * a board before every slot is spelled.
 */
#include "crossword/crossword_panel.h"

#include "core/prelude.h"
#include "crossword/crossword_main.h"
#include "crossword/letter_key.h"

namespace lexivo {
namespace {

constexpr size_t kMinWordLength = 3;

// By the number of rows.
constexpr std::array<float, Puzzle::kMaxRows + 1> CELL_SIZE{198, 198, 198, 198, 180, 156, 132, 114,
                                                            102, 90,  81,  72,  72,  72,  72,  72};
// Like the cell sizes, indexed directly by the row count. Eight rows take cells of 102 with gaps
// of 5, a block 8 * 107 - 5 = 851 high before scaling.
constexpr std::array<float, Puzzle::kMaxRows + 1> GAP_SIZE{12, 12, 12, 12, 12, 12, 6, 6, 5, 5, 4, 4, 4, 4, 4, 4};

// Seconds that the wave takes over a new board, and between the cells of a found word.
constexpr float kEntranceWaveTime = 0.3f;
constexpr float kRevealStep = 0.06f;

}  // namespace

void CrosswordPanel::Bind(Fields& fields) {
    fields("m_CrosswordMain", m_CrosswordMain);
    fields("m_CellTemplate", m_CellTemplate);
    fields("m_GiftTemplate", m_GiftTemplate);
    fields("mTrailTemplate", mTrailTemplate);
    fields("m_StarEffect", m_StarEffect);
    fields("m_Disco", m_Disco);
}

std::vector<std::string> CrosswordPanel::FindWordsInMap(std::string_view jsonString) {
    const Json json = ParseJson(jsonString).value_or(Json());
    std::vector<std::string> words;
    for (const WordItem& slot : Puzzle::FindSlots(engine::Split(JsonText(json, "map"), '|')))
        words.push_back(slot.mWord);
    return words;
}

void CrosswordPanel::Reset() {
    // Routines and delayed calls hold on to cells and effects, so they must stop before those are
    // dropped below.
    StopAllRoutines();
    CancelDelayedCalls();
    // The delayed call that would have hidden the disco has just been cancelled, so it is hidden
    // here, which also ends the super hint.
    HideDisco();
    SceneUtil::DestroyChildrenByTag(GetObject(), TagDef::TAG_DYNAMIC_ATTACH);
    mCellMap.clear();
    mCells.clear();
    mWords.clear();
    mSpecialWord.clear();
    mExtraWords.clear();
    m_CarWords.clear();
    mRows = mCols = 0;
    score = cross = crossFail = m_CarCount = m_UnCarCount = 0;
}

// The puzzle needs at least one row, and every row must be as long as the first, which sets the
// column count. Coins come after the cells, since GetWordCells looks them up in the finished grid.
void CrosswordPanel::SetPuzzle(const Puzzle& puzzle, const LetterSprites& letterSprites, bool showSpecialWordCoin) {
    Reset();
    mSpecialWord = puzzle.special;
    mExtraWords = puzzle.bonus;
    mWords = puzzle.slots;
    for (const WordItem& slot : mWords) score += CrosswordMain::WordPoints(slot.mWord);

    mRows = static_cast<int>(puzzle.rows.size());
    mCols = static_cast<int>(puzzle.rows.front().size());
    for (int row = 0; row < mRows; ++row) {
        for (int col = 0; col < mCols; ++col) AddCell(puzzle.rows[row][col], {row, col}, letterSprites);
    }
    if (showSpecialWordCoin) {
        for (LetterCell* cell : GetWordCells(mSpecialWord)) cell->SetCoin(true);
    }
    Layout();
}

void CrosswordPanel::AddCell(char letter, Square square, const LetterSprites& letterSprites) {
    // The place is added even for a square without a cell. CellAt computes row * mCols + col, and
    // a skipped place would shift every cell after it.
    Ref<LetterCell>& cell = mCellMap.emplace_back();
    if (letter == Puzzle::kNoCell) return;
    Object& object = Instantiate(m_CellTemplate, GetObject());
    SceneUtil::AttachTapoButtonsInViewTree(object, {this, &CrosswordPanel::OnClick});
    cell = object.Get<LetterCell>();
    cell->square = square;
    cell->SetLetter(letter, letterSprites);
    // The wave runs diagonally from the top left. On a 5 by 5 board the cell at row 2, column 3
    // waits 0.3 * 5 / 10 = 0.15 seconds.
    cell->Appear(kEntranceWaveTime * static_cast<float>(square.row + square.col) / static_cast<float>(mRows + mCols));
    mCells.push_back(cell);
}

void CrosswordPanel::Layout() {
    // A change of the rectangle can ask for a layout while the board is empty, when there is no
    // block to measure.
    if (mRows == 0 || mCols == 0) return;
    // A line of n cells has n - 1 gaps, so one gap is taken off again. Five rows of six columns
    // give 6 * 168 - 12 = 996 by 5 * 168 - 12 = 828.
    const Vec2 block = Vec2(mCols, mRows) * (CELL_SIZE[mRows] + GAP_SIZE[mRows]) - GAP_SIZE[mRows];
    const Vec2 room = GetObject().Size() / block;
    // The tighter direction decides, and the board only ever shrinks: the 996 wide block in 498 of
    // width is drawn at half size.
    const float scale = std::min({1.0f, room.x, room.y});
    mCellSize = CELL_SIZE[mRows] * scale;
    mCellsGap = GAP_SIZE[mRows] * scale;
    mCellsLeft = -block.x * scale / 2;
    mCellsTop = block.y * scale / 2;
    for (const auto& cell : mCells) SetCellPosition(*cell, cell->square.row, cell->square.col);
    FitGift();
}

void CrosswordPanel::SetCellPosition(LetterCell& cell, int row, int col) {
    // Gives the middle of the cell, measured from the block's top left corner. Rows count
    // downwards while y grows upwards, hence the subtraction below.
    const Vec2 fromCorner = Vec2(col, row) * (mCellSize + mCellsGap) + mCellSize / 2;
    cell.SetPositionAndSize({mCellsLeft + fromCorner.x, mCellsTop - fromCorner.y}, Vec2(mCellSize));
}

LetterCell* CrosswordPanel::CellAt(Square square) const {
    const auto [row, col] = square;
    return row >= 0 && row < mRows && col >= 0 && col < mCols ? mCellMap[row * mCols + col].Get() : nullptr;
}

// Matches one exact state, so a cell in the Hint state does not count as Visible and a hinted
// board is not complete yet.
int CrosswordPanel::CountCells(LetterState state) const {
    return static_cast<int>(std::ranges::count(mCells, state, [](const auto& cell) { return cell->State(); }));
}

std::vector<WordItem>::const_iterator CrosswordPanel::FindSlot(std::string_view word) const {
    return std::ranges::find(mWords, word, &WordItem::mWord);
}

std::vector<LetterCell*> CrosswordPanel::CellsOf(const WordItem& slot) const {
    std::vector<LetterCell*> cells;
    for (int i = 0; i < slot.mLength; ++i) cells.push_back(CellAt(slot.SquareAt(i)));
    return cells;
}

std::vector<LetterCell*> CrosswordPanel::GetWordCells(std::string_view word) const {
    return HasSlot(word) ? CellsOf(*FindSlot(word)) : std::vector<LetterCell*>();
}

// Extra words are looked up before slots. Only a word found in neither list breaks the combo; a
// word that is too short is rejected before it is even counted as a try.
void CrosswordPanel::SelectWord(const std::string& word, bool isUserInput) {
    CrosswordMain& screen = *m_CrosswordMain;
    if (word.size() < kMinWordLength) return screen.OnSelectWordResult(LetterKey::SELECT_RESULT_WRONG, true);
    ++cross;
    if (std::ranges::count(mExtraWords, word) > 0) return screen.OnExtraWord(word, isUserInput);

    // Searched here rather than through FindSlot, which gives a constant slot, because OnNewSlot
    // has to mark it as found.
    const auto slot = std::ranges::find(mWords, word, &WordItem::mWord);
    if (slot == mWords.end()) {
        ++crossFail;
        screen.OnSelectWordResult(LetterKey::SELECT_RESULT_WRONG, true);
        screen.OnComboFail();
    } else if (slot->mSelected) {
        for (LetterCell* cell : CellsOf(*slot)) cell->ShowExist();
        screen.OnSelectWordResult(LetterKey::SELECT_RESULT_EXIST, true);
    } else {
        OnNewSlot(*slot, isUserInput);
    }
}

void CrosswordPanel::OnNewSlot(WordItem& slot, bool isUserInput) {
    CrosswordMain& screen = *m_CrosswordMain;
    // A word whose cells other words have shown already can still be spelled while the level ends.
    const bool wasComplete = CountCells(LetterState::Visible) == std::ssize(mCells);
    slot.mSelected = true;
    std::vector<Vec2> positions;
    std::vector<bool> hasCoin;
    for (LetterCell* cell : CellsOf(slot)) {
        // Noted before the cell is revealed, in step with positions, since OnSpecialWord reads
        // both lists by the same index.
        hasCoin.push_back(cell->HasCoin());
        // The count of letters so far sets the delay, so they show at 0, 0.06, 0.12 seconds and so
        // on.
        cell->SetState(LetterState::Visible, kRevealStep * static_cast<float>(positions.size()));
        positions.push_back(cell->GetObject().WorldPosition());
    }
    // The board was finished by an earlier word. Leaving here keeps this one from scoring or
    // completing the level a second time.
    if (wasComplete) return screen.OnSelectWordResult(LetterKey::SELECT_RESULT_RIGHT, true);

    // Settled before the combo is scored, because a gift raises the points of this same word.
    const bool tookGift = screen.m_IsOnWeekendEvent && PassGift(slot);
    screen.ShowDictionaryEntrance();
    if (isUserInput) screen.CheckIsComboo(tookGift);
    screen.OnSelectWordResult(LetterKey::SELECT_RESULT_RIGHT, true);

    // Saved before anything can complete the level, which reads the list and clears it.
    if (const auto keys = screen.GetResumeKeys(); keys && isUserInput) {
        GameData& data = GameData::GetInstance();
        data.SetString(keys->words, AppendToWordList(data.GetString(keys->words), slot.mWord));
    }
    // Counted again right after the reveal, so SetState must change the state at once and let the
    // delay affect only what is seen.
    const bool complete = CountCells(LetterState::Visible) == std::ssize(mCells);
    // The special word passes completion on to OnSpecialWord, which may hold it back until the
    // coins land. Just one of the two branches may finish the level.
    if (isUserInput && screen.IsUnlockedLevel() && slot.mWord == mSpecialWord) {
        screen.OnSpecialWord(positions, hasCoin, complete);
    } else if (complete) {
        screen.OnPuzzleCompleted();
    }
}

void CrosswordPanel::GolderFinger() {
    // Sent as replayed words, so no combo is scored and nothing is added to the saved list, yet
    // the last revealed cell still completes the level.
    for (const WordItem& slot : mWords) SelectWord(slot.mWord, false);
}

void CrosswordPanel::OnClick(Object& button) {
    LetterCell& cell = *button.TryGetInParents<LetterCell>();
    // The names must match the buttons inside the cell template; a click on a button with another
    // name does nothing.
    if (button.Name() == "bg") OpenDictionaryAt(cell);
    if (button.Name() == "bg_special") PickCell(cell);
}

void CrosswordPanel::OpenDictionaryAt(const LetterCell& cell) {
    if (!m_CrosswordMain->canShowDictionaryEntrance() || cell.State() != LetterState::Visible) return;
    // Where two found words cross, the one that comes first in mWords opens. A word that was never
    // spelled does not count, even if crossing words have shown all its letters.
    const auto slot = std::ranges::find_if(
        mWords, [&cell](const WordItem& word) { return word.mSelected && word.Covers(cell.square); });
    if (slot != mWords.end()) m_CrosswordMain->ShowDictionary(slot->mWord);
}

}  // namespace lexivo
