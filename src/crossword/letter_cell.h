// One cell of the board: its letter and the background of its state, and the marks that it may carry.
#pragma once

#include "crossword/letter_view.h"
#include "crossword/puzzle.h"

namespace lexivo {

// A cell never goes back to an earlier state, and only a hidden one is hinted or given the tournament's gift.
enum class LetterState { Invisible, Hint, Visible, HAS_GIFT };

class LetterCell : public LetterView {
public:
    Square square;

    LetterState State() const { return mLetterState; }
    bool IsHidden() const { return mLetterState == LetterState::Invisible; }
    // The state holds at once; its animation begins after the delay.
    void SetState(LetterState state, float delay = 0);

    bool HasCoin() const { return mCoin; }
    void SetCoin(bool coin);
    // The coin is on its way to the player: the cell no longer carries it, though it shows it until it changes state.
    void TakeCoin() { mCoin = false; }
    // A highlighted cell can be picked for the special hint, unless it is lit only for a guide.
    void SetHighlight(bool highlight, bool pickable = true);
    void SetSelected(bool selected);
    // Lifts the cell, with the gift on it, above a guide's mask.
    void SetRaised(bool raised);

    void SetPositionAndSize(Vec2 position, Vec2 size);
    // Pops onto a new board.
    void Appear(float delay);
    // The pulse of a word that was found before.
    void ShowExist();
    void Shake();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override { SetState(LetterState::Invisible); }

private:
    // Hidden or hinted; shown by a found word; with a coin.
    SpritePtr mBgImage1;
    SpritePtr mBgImage2;
    SpritePtr mBgImageSpecial;
    Ref<Object> m_LetterWrapper;
    Ref<Image> m_Background;
    Ref<Image> m_CoinImage;

    LetterState mLetterState = LetterState::Invisible;
    bool mCoin = false;
};

}  // namespace lexivo
