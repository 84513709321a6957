// Showing a hint, and the shuffle. WordFinder does the looking.
#include "core/prelude.h"
#include "core/ui/tween_animation.h"
#include "modes/daily/hand_stroke.h"
#include "modes/daily/letter_matrix.h"

namespace lexivo {
namespace {

constexpr StrokeTiming kHintStroke{.delay = 0.3f, .step = 0.3f, .pause = 0.8f};
constexpr int kShuffleTries = 3;
constexpr float kShuffleTime = 0.5f;

}  // namespace

// Clears the old hint, then searches the map as it stands. With `shuffling` the finding is only
// reported, and the word stays in the finder for OnShuffleEnd to light up. A call that sets off a
// shuffle still returns false, even if the shuffle then turns up a word.
bool LetterMatrix::Hint(bool shuffling) {
    HideArrows(true);
    const bool found = Finder().Search(Letters());
    if (shuffling) return found;
    if (found) {
        RetraceWord();
    } else {
        ShuffleLetters();
    }
    return found;
}

void LetterMatrix::RetraceWord() {
    m_HintCells = Finder().RetraceWord();
    for (const GridCell cell : m_HintCells) LetterAt(cell)->SetHint(true);
    ShowHandGuide();
}

void LetterMatrix::ShowHandGuide() {
    isInHint = true;
    m_HandContainer->MoveToFront();
    m_Hand = Instantiate(m_HandTemplate, *m_HandContainer);
    m_Hand->SetActive(true);

    std::vector<const Object*> tiles;
    for (const GridCell cell : m_HintCells) tiles.push_back(&GetCell(cell));
    RepeatHandStroke(*m_Hand, tiles, kHintStroke);
}

void LetterMatrix::HideHandGuide() {
    if (m_Hand) m_Hand->DestroyNow();
    m_HintCells.clear();
}

// isInHint is left as it was. That is how a shuffle, whose tries clear the lights, still knows at
// its end that a hint was on show.
void LetterMatrix::HideArrows(bool needNormal) {
    for (Object* arrow : mArrowsContainer->Children()) arrow->SetActive(false);
    if (needNormal) {
        for (MatrixLetter* letter : AllLetters()) letter->SetHint(false);
    }
    HideHandGuide();
}

void LetterMatrix::ShuffleLetters() {
    if (!CanShuffle()) return;
    mGameState = GameState::Shuffling;

    const Tiles before = mMap;
    const LetterGrid grid = Letters();
    for (int attempt = 0; attempt < kShuffleTries; ++attempt) {
        // Each try deals afresh from `before`. Tiles change places in the map alone and stay put
        // on the screen, so putting the map back undoes a failed shuffle.
        std::ranges::transform(grid.ShuffleIndices(engine::GetRandom()), mMap.begin(),
                               [&](GridCell from) { return before[grid.IndexOf(from)]; });
        if (Hint(true)) return SlideLettersToTheirCells();
    }
    mMap = before;
    mGameState = GameState::GameOver;
    onLetterMatrixNoHint();
}

void LetterMatrix::SlideLettersToTheirCells() {
    std::shared_ptr<TweenAnimation> slide;
    for (const GridCell cell : Letters().Cells()) {
        MatrixLetter& letter = *LetterAt(cell);
        slide = std::make_shared<TranslateAnimation>(letter.Position(), CellCentre(cell));
        ResetLetter(letter, cell);
        slide->duration = kShuffleTime;
        slide->Start(letter.GetObject());
    }
    // All slides last equally long, so the last one speaks for the rest.
    slide->endListener.Add(this, [this](UIAnimation&) { OnShuffleEnd(); });
}

void LetterMatrix::OnShuffleEnd() {
    // The state may have changed during the slide, and must then not be turned back to Normal.
    if (mGameState != GameState::Shuffling) return;
    if (isInHint) RetraceWord();
    mGameState = GameState::Normal;
}

}  // namespace lexivo
