// One tile of the daily board: a box with a letter, whose animator shows what is happening to it.
#pragma once

#include <span>

#include "modes/daily/aa_box.h"
#include "modes/daily/letter_maker.h"

namespace lexivo {

enum class MatrixLetterState { Normal, Touching, Fading, WrongWordHint, WrongWord, Falling, Landed };

class MatrixLetter : public AABox {
public:
    GridCell cell{-1, -1};
    // In the order of creation within a game.
    int id = 0;
    // May be touched while the guide restricts the board.
    bool guideTouchable = false;
    LetterMaker::Candidate candidate;
    // From a to z; they are the board's.
    std::span<const SpritePtr> mLetterImages;

    char Letter() const { return mLetter; }
    // Also names the tile's object.
    void SetLetter(char letter);
    MatrixLetterState State() const { return mState; }
    bool Is(MatrixLetterState state) const { return mState == state; }
    void SetState(MatrixLetterState state);
    bool IsHint() const { return mHint; }
    void SetHint(bool hint);
    void SetDim(bool dim);
    // While it is touched, a tile is joined to the one before it in the word, if there is one.
    void LinkTo(const MatrixLetter* previous);

    void UpdateUIPosition() override;
    void Bind(Fields& fields) override;

private:
    std::vector<Ref<Image>> m_LetterSprites;
    Ref<Animator> m_Animator;
    // Squashes the tile when it lands, whatever else it is showing.
    Ref<Animator> m_ImpactAnimator;
    Ref<Object> m_Link;

    char mLetter = LetterGrid::SPACE;
    MatrixLetterState mState = MatrixLetterState::Normal;
    bool mHint = false;
    bool m_Dim = false;
    // The greatest speed since the tile last hit something, in units per step.
    float m_FallSpeed = 0;
};

}  // namespace lexivo
