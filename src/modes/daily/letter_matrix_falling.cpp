// The fall after a word: tiles are boxes under gravity that push each other apart, and snap into their cells when they
// come to rest.
#include "core/prelude.h"
#include "modes/daily/letter_matrix.h"

namespace lexivo {
namespace {

using enum MatrixLetterState;

constexpr int COLLIDE_TEST_PASS = 4;
// How near its cell's centre a tile must stop to land.
constexpr float kSnapDistance = 2;

}  // namespace

void LetterMatrix::UpdateFalling(float dt) {
    DropUnsupportedLetters();
    PrepareTopRow();
    for (MatrixLetter* letter : AllLetters()) {
        if (letter->Is(Falling)) letter->UpdatePosition(dt);
    }
    for (int pass = 0; pass < COLLIDE_TEST_PASS; ++pass) Collide();
    MoveLettersToNearestCells();

    bool allLanded = true;
    for (MatrixLetter* letter : AllLetters()) {
        if (letter->Is(Falling) && !TryToLand(*letter)) allLanded = false;
        letter->UpdateUIPosition();
    }
    if (allLanded) Settle();
}

void LetterMatrix::StartFalling(MatrixLetter& letter) {
    letter.SetState(Falling);
    letter.accerlation = mGravity;
    letter.m_InvMass = m_LetterInvMass;
}

// From the bottom up, so that everything above a gap starts in the same step.
void LetterMatrix::DropUnsupportedLetters() {
    for (MatrixLetter* letter : AllLetters()) {
        const auto [row, col] = letter->cell;
        if (row == 0 || row >= m_Rows || !letter->Is(Normal)) continue;
        const MatrixLetter* below = LetterAt({row - 1, col});
        if (!below || below->Is(Falling)) StartFalling(*letter);
    }
}

// A new tile follows a sinking column at the speed of the tile below it.
void LetterMatrix::PrepareTopRow() {
    for (int col = 0; col < m_Cols; ++col) {
        const MatrixLetter* top = LetterAt({m_Rows - 1, col});
        if (top && (!top->Is(Falling) || top->Position().y > CellCentre(top->cell).y)) continue;

        const GridCell hiddenCell{m_Rows, col};
        MatrixLetter*& hidden = Slot(hiddenCell);
        if (!hidden) {
            hidden = &AcquireLetter();
            hidden->SetLetter(LetterMaker::RandomLetter(engine::GetRandom()));
        }
        if (hidden->Is(Falling)) continue;
        ResetLetter(*hidden, hiddenCell);
        hidden->SetVelocity(top ? top->Velocity() : Vec2(0));
        StartFalling(*hidden);
    }
}

void LetterMatrix::Collide() {
    for (int row = m_Rows; row >= 0; --row) {
        for (int col = 0; col < m_Cols; ++col) {
            MatrixLetter* letter = LetterAt({row, col});
            if (!letter) continue;
            for (MatrixLetter* other : AllLetters()) {
                const bool eitherMoves = letter->Is(Falling) || other->Is(Falling);
                if (eitherMoves && other->id < letter->id) letter->CollisionTest(*other);
            }
            letter->CollisionTest(*m_Ground);
        }
    }
}

// A tile never moves up a cell, however it bounces.
void LetterMatrix::MoveLettersToNearestCells() {
    const Vec2 cellSize(m_LetterWidth, m_LetterHeight);
    for (MatrixLetter* letter : AllLetters()) {
        const Vec2 place = (letter->Position() - CellCentre({0, 0})) / cellSize;
        const GridCell nearest{static_cast<int>(std::lrint(place.y)), static_cast<int>(std::lrint(place.x))};
        if (!IsVisible(nearest) || nearest.row > letter->cell.row || LetterAt(nearest)) continue;
        std::swap(Slot(letter->cell), Slot(nearest));
        letter->cell = nearest;
    }
}

bool LetterMatrix::TryToLand(MatrixLetter& letter) {
    const Vec2 target = CellCentre(letter.cell);
    if (!letter.IsStopped() || engine::Length(letter.Position() - target) >= kSnapDistance) return false;
    letter.SetState(Landed);
    RestInCell(letter);
    return true;
}

void LetterMatrix::Settle() {
    mGameState = GameState::Normal;
    for (MatrixLetter* letter : AllLetters()) {
        letter->SetState(Normal);
        letter->SetDim(false);
    }
    onLetterMatrixStopFalling();
}

}  // namespace lexivo
