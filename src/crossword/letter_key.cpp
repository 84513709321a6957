/*
 * Drives a key's highlight and a word's coming and going through its animator's triggers and one
 * integer.
 */
#include "crossword/letter_key.h"

namespace lexivo {
namespace {

constexpr char kWordHideState[] = "WordHideState";

}  // namespace

bool LetterKey::Inside(Vec2 point) const {
    return engine::Length(point - Position()) <= m_Size * GetObject().Scale().x / 2;
}

void LetterKey::SetKeyboardActive(bool active) {
    if (std::exchange(mKeyboardActive, active) != active)
        m_Animator->SetTrigger(active ? "KeyboardDown" : "KeyboardUp");
}

bool LetterKey::IsHidingWord() const {
    return m_Animator->GetInteger(kWordHideState) != 0;
}

void LetterKey::PlayWordShow(Animator& animator) {
    animator.SetInteger(kWordHideState, 0);
    animator.SetTrigger("WordShow");
}

void LetterKey::PlayWordHide(Animator& animator, int selectResult) {
    // Set before the trigger, which a running animator matches at once against the integer's
    // present value; the other way round, the previous result would pick the state.
    animator.SetInteger(kWordHideState, selectResult);
    animator.SetTrigger("WordHide");
}

}  // namespace lexivo
