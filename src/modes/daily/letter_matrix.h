// The daily challenge's board of letter tiles. A word is dragged across neighbouring tiles; they vanish, those above
// fall, and new ones drop in from a hidden row over the top. The board knows nothing of time, points or coins: it tells
// its screen what happens.
//
// Positions are in the units of the letter container, whose origin is the middle of the board's bottom edge. The class
// is spread over letter_matrix.cpp (set-up), _selection.cpp, _falling.cpp and _hint.cpp.
#pragma once

#include <functional>
#include <future>
#include <optional>

#include "modes/daily/matrix_letter.h"
#include "modes/daily/word_finder.h"

namespace lexivo {

class CameraScissor;

class LetterMatrix : public Component, public engine::DragTarget {
public:
    enum class GameState { Ready, Normal, Touching, Fading, Falling, Shuffling, GameOver };

    // The drawing layers of tiles on the board, and of those that are cut off at its top edge.
    static constexpr int UI_LAYER = 5;
    static constexpr int SCISSOR_LAYER = 8;

    // For the next game.
    int m_Rows = 8;
    int m_Cols = 7;
    int m_Seed = 1001;
    // Only the tiles named to SetCellTouchable react.
    bool guideShowing = false;

    // Gives the word's points. It has no owner, so only the screen that holds the board may set it.
    std::function<int(const std::string&)> onLetterMatrixWordRemoved;
    Callback<> onLetterMatrixStopFalling;
    Callback<const std::string&> onLetterMatrixWordFailed;
    // No shuffle gives a word, and the game is over.
    Callback<> onLetterMatrixNoHint;

    // A map (see LetterGrid::FromMap) sets the size and the letters; without one they are generated from the seed.
    void StartGame(std::string_view mapString);
    // Stops the board where it is.
    void EndGame();
    GameState State() const { return mGameState; }

    LetterGrid Letters() const;
    // Null for an empty cell. The hidden row is row m_Rows.
    MatrixLetter* LetterAt(GridCell cell) const { return mMap.at(cell.row * m_Cols + cell.col); }
    Object& GetCell(GridCell cell) const { return LetterAt(cell)->GetObject(); }
    Object& GetLettersRect() const { return *mLettersRect; }
    void SetCellTouchable(GridCell cell) { LetterAt(cell)->guideTouchable = true; }
    Vec2 CellCentre(GridCell cell) const;

    bool CanHint() const { return mGameState == GameState::Normal; }
    bool CanShuffle() const { return mGameState == GameState::Normal; }
    // Whether there is a word. Unless `shuffling`, it is shown, or the board is shuffled for want of one.
    bool Hint(bool shuffling);
    // The cells of the hint on show, in the word's order.
    const std::vector<GridCell>& HintCells() const { return m_HintCells; }
    void SetHintVisible(bool visible) { mArrowsContainer->SetActive(visible); }
    void ShuffleLetters();

    bool BeginsOnPress() const override { return true; }
    void OnBeginDrag(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnEndDrag(const engine::PointerEvent& pointer) override;

    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnRectChanged() override;

private:
    using Tiles = std::vector<MatrixLetter*>;

    void ClearBoard();
    void ResetContainer();
    void FitContainer();
    void PlaceGround();
    void DealLetters(std::optional<LetterGrid> preset);
    MatrixLetter& AcquireLetter();
    void ResetLetter(MatrixLetter& letter, GridCell cell);
    void RestInCell(MatrixLetter& letter);
    MatrixLetter*& Slot(GridCell cell) { return mMap.at(cell.row * m_Cols + cell.col); }
    bool IsVisible(GridCell cell) const;
    Vec2 BoardSize() const { return {m_LetterWidth * m_Cols, m_LetterHeight * m_Rows}; }
    // Every tile of the map, from the bottom left.
    auto AllLetters() const {
        return mMap | std::views::filter([](const MatrixLetter* letter) { return letter != nullptr; });
    }

    void FollowFinger(Vec2 touchPos);
    bool IsHitLetter(const MatrixLetter& letter, Vec2 touchPos) const;
    bool LiesAhead(const MatrixLetter& letter) const;
    void Touch(MatrixLetter& letter);
    void Select(MatrixLetter& letter);
    void BackUp();
    void Release(MatrixLetter& letter);
    void ClearTouchingLetters();
    void ShowCurrentWord();
    void SubmitWord();
    void AcceptWord();
    void RejectWord();
    void ShowPoints(int points);
    void OnLetterFadeAnimationEnd();
    void RemoveFadedLetters(const Tiles& letters);
    void OnWrongWordAnimationEnd();
    void OnScoreTextAnimationEnd() { m_ScoreTextContainer->SetActive(false); }

    void UpdateFalling(float dt);
    void StartFalling(MatrixLetter& letter);
    void DropUnsupportedLetters();
    void PrepareTopRow();
    void Collide();
    void MoveLettersToNearestCells();
    bool TryToLand(MatrixLetter& letter);
    void Settle();

    // A tile keeps its flag after its hint has been played past, but only the hint on show lights up again after a
    // touch or a wrong word.
    bool IsHinted(const MatrixLetter& letter) const { return isInHint && letter.IsHint(); }
    void RetraceWord();
    void ShowHandGuide();
    void HideHandGuide();
    void HideArrows(bool needNormal);
    void SlideLettersToTheirCells();
    void OnShuffleEnd();

    int m_ExtTopRows = 1;
    int m_LetterWidth = 160;
    int m_LetterHeight = 160;
    float m_FallingTime = 0.35f;
    float m_LetterInvMass = 1;
    TemplatePtr m_LetterTemplate;
    Ref<Object> m_LetterContainer;
    std::vector<SpritePtr> m_LetterImages;
    Ref<Object> m_CurrentWord;
    Ref<Object> m_ScoreTextContainer;
    Ref<Animator> m_ScoreTextAnimator;
    Ref<CameraScissor> m_LetterCameraScissor;
    TextAssetPtr m_DictionaryText;
    TextAssetPtr m_LargeDictionaryText;
    TemplatePtr m_HandTemplate;
    Ref<Object> m_HandContainer;

    // The lists are built on a thread of their own while the game starts, for no board is dealt before its first frame.
    const WordLists& Words() const { return m_Words.get(); }
    WordFinder& Finder();

    std::shared_future<WordLists> m_Words;
    std::optional<WordFinder> m_Finder;
    Vec2 mGravity{0};
    Ref<AABox> m_Ground;
    Ref<Object> mArrowsContainer;
    Ref<Object> mLettersRect;
    // The container's offsets in its template.
    Rect m_ContainerOffsets;

    // Tiles belong to the container and are destroyed only by ClearBoard, which also empties these lists.
    Tiles mMap;
    Tiles mLetterPool;
    Tiles mTouchingLetters;
    GameState mGameState = GameState::Ready;
    int mLetterId = 0;
    bool mDimming = false;

    std::string mCurrentWord;
    std::optional<Vec2> mLastAcceptedTouchPos;
    // Smoothed, since the last tile was added.
    Vec2 mTouchDirection{0};
    bool m_FingerMoved = false;

    bool isInHint = false;
    std::vector<GridCell> m_HintCells;
    Ref<Object> m_Hand;
};

}  // namespace lexivo
