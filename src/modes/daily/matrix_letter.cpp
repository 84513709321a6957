/*
 * Turns what the board does to a tile into animator triggers. The board sets the state, the hint
 * and the dimming, which are kept apart from one another but share one animator; a hard landing is
 * read from the tile's speed and plays on a second one.
 */
#include "modes/daily/matrix_letter.h"

namespace lexivo {
namespace {

// A tile that falls at least this fast and then loses half its speed has hit something.
constexpr float kImpactSpeed = 12;

// Null where nothing is played: a tile that falls, lands or is set back after a wrong word changes
// state without a trigger, and so does a hinted one in a wrong word.
const char* TriggerOf(MatrixLetterState from, MatrixLetterState to) {
    using enum MatrixLetterState;
    if (from == Normal && to == Touching) return "KeyboardDown";
    if (from != Touching) return nullptr;
    switch (to) {
        case Normal: return "KeyboardUp";
        case Fading: return "CorrectWord";
        case WrongWord: return "WrongWord";
        default: return nullptr;
    }
}

}  // namespace

void MatrixLetter::Bind(Fields& fields) {
    fields("m_LetterSprites", m_LetterSprites);
    fields("m_Animator", m_Animator);
    fields("m_ImpactAnimator", m_ImpactAnimator);
    fields("m_Link", m_Link);
}

void MatrixLetter::SetLetter(char letter) {
    mLetter = letter;
    GetObject().SetName(std::string(1, letter));
    // 'c' gives index 2. A character without an image is still stored, but the old picture stays.
    const int index = letter - 'a';
    if (index < 0 || index >= std::ssize(mLetterImages)) return;
    for (const auto& image : m_LetterSprites) image->SetSprite(mLetterImages[index]);
}

void MatrixLetter::SetState(MatrixLetterState state) {
    if (state == MatrixLetterState::Landed) SetPosition(Position());
    if (const char* trigger = TriggerOf(mState, state)) m_Animator->SetTrigger(trigger);
    mState = state;
}

void MatrixLetter::SetHint(bool hint) {
    mHint = hint;
    m_Animator->SetTrigger(hint ? "Hint" : "Normal");
}

// Only a change counts: "Normal" would also put out a hint that has been lit since the tile brightened.
void MatrixLetter::SetDim(bool dim) {
    if (std::exchange(m_Dim, dim) != dim) m_Animator->SetTrigger(dim ? "Dim" : "Normal");
}

void MatrixLetter::LinkTo(const MatrixLetter* previous) {
    m_Link->SetActive(previous != nullptr);
    if (!previous) return;
    const Vec2 way = previous->Position() - Position();
    // The link lies midway between the two tiles. If the previous one is 160 units to the left, it
    // sits at (-80, 0), turned by 180 degrees; for a tile 160 wide its scale is 1, and about 1.41
    // on a diagonal.
    m_Link->SetAnchoredPosition(way / 2.0f);
    m_Link->SetRotation(std::atan2(way.y, way.x) / engine::Radians(1));
    m_Link->SetScale({engine::Length(way) / static_cast<float>(m_Width), 1});
}

void MatrixLetter::UpdateUIPosition() {
    AABox::UpdateUIPosition();
    const float speed = -Velocity().y;
    // A peak of 20 followed by 9 counts as an impact, as 9 is under half of 20. Clearing the peak
    // keeps the landing from playing again until the tile has regained speed.
    if (m_FallSpeed >= kImpactSpeed && speed < m_FallSpeed / 2) {
        m_ImpactAnimator->Play("land");
        m_FallSpeed = 0;
    } else {
        m_FallSpeed = std::max(m_FallSpeed, speed);
    }
}

}  // namespace lexivo
