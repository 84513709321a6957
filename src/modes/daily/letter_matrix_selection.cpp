// Dragging a word, and what becomes of it.
#include "core/prelude.h"
#include "modes/daily/letter_matrix.h"

namespace lexivo {
namespace {

using enum MatrixLetterState;

// The finger's direction is taken anew each time it has moved this part of a cell.
constexpr int kTouchSlopDivide = 16;
constexpr float kDegreesPerDirection = 360.0f / GridCell::kDirections;

// Seconds after the word is let go.
constexpr double kFadeTime = 1;
constexpr double kCleanUpTime = 1.66;
constexpr double kWrongWordTime = 0.7;

// Each further tile sounds a note higher, up to this one.
constexpr size_t kHighestNote = 7;

bool AreNeighbours(GridCell a, GridCell b) {
    return std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1;
}

}  // namespace

void LetterMatrix::OnBeginDrag(const engine::PointerEvent& pointer) {
    if (mGameState != GameState::Normal) return;
    mGameState = GameState::Touching;
    // The last word's tiles are kept until now, since the delayed calls of AcceptWord and
    // RejectWord read them.
    ClearTouchingLetters();
    mLastAcceptedTouchPos.reset();
    mTouchDirection = Vec2(0);
    m_FingerMoved = false;
    // The press counts as a first move, so the tile under it lights up at once.
    OnDrag(pointer);
}

void LetterMatrix::OnDrag(const engine::PointerEvent& pointer) {
    if (mGameState != GameState::Touching) return;
    // Measured from the press and not taken back within the drag, so a finger that returns to its
    // start still submits its word.
    if (engine::Length(pointer.position - pointer.pressPosition) >= engine::Input::DragThreshold())
        m_FingerMoved = true;

    const Vec2 touchPos = engine::GetScreen().ToLocal(*m_LetterContainer, pointer.position);
    FollowFinger(touchPos);
    for (MatrixLetter* letter : AllLetters()) {
        if (IsHitLetter(*letter, touchPos)) return Touch(*letter);
    }
}

void LetterMatrix::OnEndDrag(const engine::PointerEvent&) {
    if (mGameState != GameState::Touching) return;
    if (m_FingerMoved) return SubmitWord();

    // A tile lights up at the first touch, but a mere tap is no attempt at a word.
    ClearTouchingLetters();
    m_CurrentWord->SetActive(false);
    mGameState = GameState::Normal;
}

// Blends the newest stretch into the direction so far, both at length 1: heading (1, 0) and then
// moving straight up gives about (0.71, 0.71). With 160-unit tiles a stretch is at least 10 units.
// Two opposite stretches cancel out to zero, which must not be divided by its length.
void LetterMatrix::FollowFinger(Vec2 touchPos) {
    if (!mLastAcceptedTouchPos) mLastAcceptedTouchPos = touchPos;
    const Vec2 step = touchPos - *mLastAcceptedTouchPos;
    const int slop = std::max(m_LetterWidth, m_LetterHeight) / kTouchSlopDivide;
    if (engine::Length(step) < static_cast<float>(slop)) return;

    const auto normalised = [](Vec2 v) { return v == Vec2(0) ? v : v / engine::Length(v); };
    mLastAcceptedTouchPos = touchPos;
    mTouchDirection = normalised(mTouchDirection + normalised(step));
}

bool LetterMatrix::IsHitLetter(const MatrixLetter& letter, Vec2 touchPos) const {
    if (letter.cell.row >= m_Rows || (guideShowing && !letter.guideTouchable)) return false;
    // With 160-unit tiles the circle reaches 80 units. The circles of resting neighbours do not
    // overlap, and the corner where four tiles meet belongs to none, which leaves room for a
    // diagonal.
    const float radius = static_cast<float>(std::max(m_LetterWidth, m_LetterHeight)) / 2;
    return engine::Length(letter.Position() - touchPos) < radius;
}

// Only the neighbour that the finger is heading for counts, so a diagonal stroke may graze the tiles beside it. A
// finger that is heading off the board may take any.
bool LetterMatrix::LiesAhead(const MatrixLetter& letter) const {
    // The angle is counted in whole directions. With eight of them, straight down is -90 degrees,
    // or -2, which wraps round to 6. The word must have a tile already.
    const float angle = std::atan2(mTouchDirection.y, mTouchDirection.x) / engine::Radians(kDegreesPerDirection);
    const int direction = (static_cast<int>(std::lrint(angle)) + GridCell::kDirections) % GridCell::kDirections;
    const GridCell expected = mTouchingLetters.back()->cell.Step8(direction);
    return !IsVisible(expected) || expected == letter.cell;
}

// A tile that does not adjoin the last one ends the word, as does coming back to an earlier tile.
// The exception is the last but one: going back from T to A in CAT takes the T off.
void LetterMatrix::Touch(MatrixLetter& letter) {
    if (mTouchingLetters.empty()) return Select(letter);
    const MatrixLetter& last = *mTouchingLetters.back();
    if (!AreNeighbours(last.cell, letter.cell)) return SubmitWord();
    if (&letter == &last || !LiesAhead(letter)) return;

    if (letter.Is(Normal)) {
        Select(letter);
    } else if (mTouchingLetters.size() >= 2 && &letter == mTouchingLetters[mTouchingLetters.size() - 2]) {
        BackUp();
    } else {
        SubmitWord();
    }
}

void LetterMatrix::Select(MatrixLetter& letter) {
    // Linked before it joins the list, while back() is still the tile before it.
    letter.LinkTo(mTouchingLetters.empty() ? nullptr : mTouchingLetters.back());
    letter.SetState(Touching);
    mTouchingLetters.push_back(&letter);
    // The way to the next tile is judged from the moves made after this one.
    mTouchDirection = Vec2(0);
    mCurrentWord += letter.Letter();
    ShowCurrentWord();
}

void LetterMatrix::BackUp() {
    Release(*mTouchingLetters.back());
    mTouchingLetters.pop_back();
    mCurrentWord.pop_back();
    ShowCurrentWord();
}

void LetterMatrix::Release(MatrixLetter& letter) {
    letter.SetState(Normal);
    if (IsHinted(letter)) letter.SetHint(true);
}

// Tiles of a submitted word may have gone on to fade, or have been set back already, so only those
// still being touched are released.
void LetterMatrix::ClearTouchingLetters() {
    for (MatrixLetter* letter : std::exchange(mTouchingLetters, {})) {
        if (letter->Is(Touching)) Release(*letter);
    }
    mCurrentWord.clear();
}

void LetterMatrix::ShowCurrentWord() {
    SceneUtil::SetTitle(*m_CurrentWord, engine::ToUpper(mCurrentWord));
    m_CurrentWord->SetActive(true);
    GameMain::PlayOtherSound(fmt::format("Piggy/click_letter_{}", std::min(mCurrentWord.size(), kHighestNote)));
}

void LetterMatrix::SubmitWord() {
    // Set before anything else, so that the rest of the drag, its end included, is ignored and the
    // word is not submitted twice.
    mGameState = GameState::Fading;
    if (Words().All().Query(mCurrentWord)) {
        AcceptWord();
    } else {
        RejectWord();
    }
}

// The tiles leave the map after 1 second and reach the pool after 1.66. In between, the board is
// already falling while their objects are still active.
void LetterMatrix::AcceptWord() {
    HideArrows(false);
    isInHint = false;
    for (MatrixLetter* letter : mTouchingLetters) letter->SetState(Fading);
    mDimming = true;
    for (MatrixLetter* letter : AllLetters()) {
        if (letter->Is(Normal)) letter->SetDim(true);
    }

    CallLater(kFadeTime, [this] { OnLetterFadeAnimationEnd(); });
    // By then the board may have settled and the next drag begun, so the word takes its own tiles along.
    CallLater(kCleanUpTime, [this, letters = mTouchingLetters] { RemoveFadedLetters(letters); });
    if (onLetterMatrixWordRemoved) ShowPoints(onLetterMatrixWordRemoved(mCurrentWord));
}

void LetterMatrix::ShowPoints(int points) {
    if (points <= 0) return;
    m_ScoreTextContainer->SetAnchoredPosition(mTouchingLetters.back()->Position());
    SceneUtil::SetTitle(*m_ScoreTextContainer, fmt::format("+{}", points));
    m_ScoreTextContainer->MoveToFront();
    m_ScoreTextContainer->SetActive(true);
    m_ScoreTextAnimator->SetTrigger("show");
}

void LetterMatrix::OnLetterFadeAnimationEnd() {
    // The list of touched tiles is still whole here, for no drag can begin and clear it while the
    // state is Fading. The gaps made here are what UpdateFalling fills.
    for (const MatrixLetter* letter : mTouchingLetters) Slot(letter->cell) = nullptr;
    m_CurrentWord->SetActive(false);
    mGameState = GameState::Falling;
}

void LetterMatrix::RemoveFadedLetters(const Tiles& letters) {
    mDimming = false;
    for (MatrixLetter* letter : AllLetters()) letter->SetDim(false);
    for (MatrixLetter* letter : letters) {
        letter->GetObject().SetActive(false);
        mLetterPool.push_back(letter);
    }
}

void LetterMatrix::RejectWord() {
    // The board stays in Fading for the 0.7 seconds until OnWrongWordAnimationEnd, so no new drag
    // can start on these tiles.
    for (MatrixLetter* letter : mTouchingLetters) letter->SetState(IsHinted(*letter) ? WrongWordHint : WrongWord);
    m_CurrentWord->SetActive(false);
    CallLater(kWrongWordTime, [this] { OnWrongWordAnimationEnd(); });
    onLetterMatrixWordFailed(mCurrentWord);
}

void LetterMatrix::OnWrongWordAnimationEnd() {
    for (MatrixLetter* letter : mTouchingLetters) Release(*letter);
    mGameState = GameState::Normal;
}

}  // namespace lexivo
