// One key of the letter wheel, or one tile of the bar that shows the word being spelled.
#pragma once

#include "crossword/letter_view.h"

namespace lexivo {

class LetterKey : public LetterView {
public:
    // What became of a word.
    static constexpr int SELECT_RESULT_WRONG = 1;
    static constexpr int SELECT_RESULT_EXIST = 2;
    static constexpr int SELECT_RESULT_RIGHT = 3;
    static constexpr int SELECT_RESULT_EXTRA = 4;

    // Its centre, in the wheel's space.
    Vec2 Position() const { return GetObject().AnchoredPosition(); }
    void SetPosition(Vec2 position) { GetObject().SetAnchoredPosition(position); }
    // Of the template's size; the touch circle follows.
    void SetScale(float scale) { GetObject().SetScale(scale); }
    bool Inside(Vec2 point) const;

    // Part of the word being spelled.
    bool IsKeyboardActive() const { return mKeyboardActive; }
    void SetKeyboardActive(bool active);

    void KeyboardShuffle() { m_Animator->SetTrigger("KeyboardShuffle"); }
    void WordShow() { PlayWordShow(*m_Animator); }
    void WordHide(int selectResult) { PlayWordHide(*m_Animator, selectResult); }
    bool IsHidingWord() const;

    // The bar itself has the same states as its tiles.
    static void PlayWordShow(Animator& animator);
    static void PlayWordHide(Animator& animator, int selectResult);

private:
    bool mKeyboardActive = false;
};

}  // namespace lexivo
