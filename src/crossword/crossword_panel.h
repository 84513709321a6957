// One crossword board. It builds the cells of a puzzle, checks every word that is spelled, reveals hinted cells, and
// writes the lists from which an unfinished level resumes. On tournament levels it also moves the event's gift from
// cell to cell. The play screen owns it and hears of every result.
#pragma once

#include "crossword/letter_cell.h"

namespace lexivo {

class CrosswordMain;

class CrosswordPanel : public Component {
public:
    // The word points of all slots.
    int score = 0;
    // Words of three or more letters that were tried, and those of them that were found nowhere.
    int cross = 0;
    int crossFail = 0;
    // Gifts taken.
    int m_CarCount = 0;
    bool m_isSuperHintInProcess = false;

    // The board and its words (crossword_panel.cpp).

    // The text of every slot in a puzzle's JSON; none for a text that is no puzzle.
    static std::vector<std::string> FindWordsInMap(std::string_view jsonString);

    void SetPuzzle(const Puzzle& puzzle, const LetterSprites& letterSprites, bool showSpecialWordCoin);
    // Drops the cells, and every effect that is on its way to one.
    void Reset();
    // `isUserInput` is false for a word that is replayed; it earns nothing and is not saved.
    void SelectWord(const std::string& word, bool isUserInput);
    // The developer's way to solve the board.
    void GolderFinger();
    void OnClick(Object& button);

    const std::vector<WordItem>& Words() const { return mWords; }
    bool HasSlot(std::string_view word) const { return FindSlot(word) != mWords.end(); }
    // First to last; none when the word is no slot.
    std::vector<LetterCell*> GetWordCells(std::string_view word) const;
    const std::string& GetSpecialWord() const { return mSpecialWord; }
    // Null for a square outside the grid or without a cell.
    LetterCell* CellAt(Square square) const;
    int CountCells(LetterState state) const;

    void reLayout() { Layout(); }

    // Hints (crossword_panel_hints.cpp). The first two are false only when the balance cannot pay.

    bool Hint(bool videoHint);
    bool SuperHint();
    // Lets the player choose a cell. The screen charges for it on confirmation.
    bool SpecialHint();
    bool CanSpecialHint(bool isFree) const;
    bool HasPickedCell() const { return m_SelectedLetter && m_SelectedLetter->IsHidden(); }
    void OnConfirmHint();
    void OnCancelHint();
    void HintWord(LetterCell& cell);
    // A hint that is paid for is saved at once, and its cell's coin owed, though the cell shows it later.
    bool PromiseHint(LetterCell& cell);
    void RevealHint(LetterCell& cell, bool coinPromised);
    void ResumeHint(int row, int col);
    void HideDisco();

    // The tournament's gift (crossword_panel_gift.cpp).

    void ResumeCar();
    void FindEventCar();
    void ShowEventCar(LetterCell& cell);
    // Lights the first word through the gift for a guide, and gives its text; empty when there is no gift.
    std::string ShowLetterHighlight();
    void HideLetterHighLight();

    void Bind(Fields& fields) override;

protected:
    void OnRectChanged() override { reLayout(); }

private:
    void AddCell(char letter, Square square, const LetterSprites& letterSprites);
    void Layout();
    void SetCellPosition(LetterCell& cell, int row, int col);
    std::vector<WordItem>::const_iterator FindSlot(std::string_view word) const;
    std::vector<LetterCell*> CellsOf(const WordItem& slot) const;
    void OnNewSlot(WordItem& slot, bool isUserInput);
    void OpenDictionaryAt(const LetterCell& cell);

    static int GetRandomIndex(size_t length);
    LetterCell* ChooseHintCell() const;
    void ScatterTrails(const std::vector<std::pair<LetterCell*, bool>>& targets);
    void SendTrail(LetterCell& cell, bool coinPromised);
    void PickCell(LetterCell& picked);

    // True when the slot took the gift.
    bool PassGift(const WordItem& slot);
    Routine DismissCar();
    void FitGift();

    Ref<CrosswordMain> m_CrosswordMain;
    TemplatePtr m_CellTemplate;
    TemplatePtr m_GiftTemplate;
    TemplatePtr mTrailTemplate;
    TemplatePtr m_StarEffect;
    Ref<Object> m_Disco;

    int mRows = 0;
    int mCols = 0;
    // Both row by row; the map has an empty place for each square without a cell.
    std::vector<Ref<LetterCell>> mCellMap;
    std::vector<Ref<LetterCell>> mCells;
    std::vector<WordItem> mWords;
    std::string mSpecialWord;
    std::vector<std::string> mExtraWords;

    float mCellSize = 0;
    float mCellsGap = 0;
    // The edges of the block of cells, from the board's centre.
    float mCellsLeft = 0;
    float mCellsTop = 0;

    Ref<LetterCell> m_SelectedLetter;

    Ref<Object> m_ActGift;
    // The slots through the gift's cell.
    std::vector<std::string> m_CarWords;
    // New slots in a row that missed the gift.
    int m_UnCarCount = 0;
};

}  // namespace lexivo
