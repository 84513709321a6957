/*
 * Shows a letter by giving each bound renderer the picture at its place in the alphabet.
 */
#include "crossword/letter_view.h"

namespace lexivo {

void LetterView::Bind(Fields& fields) {
    fields("m_Size", m_Size);
    fields("m_Animator", m_Animator);
    fields("m_LetterSprites", m_LetterSprites);
}

void LetterView::SetLetter(char letter, const LetterSprites& images) {
    // "c" gives 2; "C" gives -30, which leaves the old letter standing.
    const int index = letter - 'a';
    if (index < 0 || index >= std::ssize(images)) return;
    mLetter = letter;
    GetObject().SetName({letter});
    for (const auto& renderer : m_LetterSprites) renderer->SetSprite(images[index]);
}

}  // namespace lexivo
