/*
 * Leads the player through a tutorial on the daily board, one dialog per step. Opening a step
 * limits touches to its word, if it has one, and lays a mask over the board, with a moving hand to
 * trace the word. While the board is at rest the layout is checked again, and redone when the
 * board's rectangle has changed. The last step has no such layout, and leaving it ends the guide.
 */
#include "modes/daily/matrix_mode_guide_dialog.h"

#include "core/prelude.h"
#include "modes/daily/hand_stroke.h"
#include "modes/daily/letter_matrix.h"
#include "modes/daily/matrix_mode_main.h"

namespace lexivo {
namespace {

// Indexed by step, and steps count from 1.
constexpr std::array GUIDE_DIALOGS{
    "", "MatrixModeGuide1", "MatrixModeGuide2", "MatrixModeGuide3", "MatrixModeGuide4", "MatrixModeGuide5"};

// WORD, CAT and GAME on the first tutorial board.
constexpr GridCell kRightwards[]{{5, 1}, {5, 2}, {5, 3}, {5, 4}};
constexpr GridCell kLeftwards[]{{4, 3}, {4, 2}, {4, 1}};
// Each word lies below the one before it, so taking that one out moves none of these tiles.
constexpr GridCell kDownwards[]{{3, 2}, {2, 3}, {1, 3}, {0, 4}};

// A stroke along a row has two stops, the word's first and last tile, so a single step covers the
// whole word.
constexpr StrokeTiming kAlongRow{.delay = 0.5f, .step = 1, .pause = 1};
constexpr StrokeTiming kTileByTile{.delay = 0.5f, .step = 0.6f, .pause = 1};

// Empty for the steps that leave the whole board free.
std::span<const GridCell> WordOfStep(int step) {
    switch (step) {
        case 1: return kRightwards;
        case 2: return kLeftwards;
        case 3: return kDownwards;
        default: return {};
    }
}

}  // namespace

MatrixModeGuideDialog* MatrixModeGuideDialog::ShowGuideDialog(int state, MatrixModeMain& matrixModeMain,
                                                              LetterMatrix& letterMatrix,
                                                              OnDialogClickDelegate onClick) {
    if (state < 1 || state > kLastStep) return nullptr;
    auto& dialog = dynamic_cast<MatrixModeGuideDialog&>(
        *ShowGeneralDialog(GUIDE_DIALOGS[state], *matrixModeMain.m_GameMain, std::move(onClick)));
    dialog.mMatrixModeMain = matrixModeMain;
    dialog.m_Board = letterMatrix;
    dialog.m_Step = state;

    letterMatrix.guideShowing = !WordOfStep(state).empty();
    // These cells must hold tiles by now, for SetCellTouchable does not check for an empty one.
    for (const GridCell cell : WordOfStep(state)) letterMatrix.SetCellTouchable(cell);
    dialog.FollowBoard();
    return &dialog;
}

void MatrixModeGuideDialog::OnBackPressed() {
    if (!CanClick()) return;
    Dissmiss();
    if (m_Step == kLastStep && mMatrixModeMain) mMatrixModeMain->FinishGuide();
}

void MatrixModeGuideDialog::OnLateUpdate() {
    // In other states a tile of the word may be missing or on the move, and the mask and the
    // stroke are built from the tiles.
    if (m_Board && CanClick() && m_Board->State() == LetterMatrix::GameState::Normal) FollowBoard();
}

// The board moves when the banner goes or the window is resized.
void MatrixModeGuideDialog::FollowBoard() {
    if (m_Step == kLastStep) return;
    const Rect rect = m_Board->GetLettersRect().RectIn(GetObject());
    // Stores the new rectangle and compares it with the old. Without this early return the mask
    // and the hand would be rebuilt at each update, and the stroke would keep starting over.
    if (std::exchange(m_BoardRect, rect) == rect) return;

    Object& board = Child("board");
    board.SetLocalPosition(rect.Center());
    board.SetSize(rect.Size());
    SceneUtil::DestroyChildren(Child("mask"));
    if (WordOfStep(m_Step).empty()) return AddMaskAround(m_Board->GetLettersRect(), Vec2(0));
    MaskAroundWord();
    ShowStroke();
}

// The word never climbs, so each of its rows is masked beside its outermost tiles.
void MatrixModeGuideDialog::MaskAroundWord() {
    const std::span<const GridCell> word = WordOfStep(m_Step);
    const auto mask = [this](GridCell cell, MaskType side) { AddMask(m_Board->GetCell(cell), Vec2(0), side); };
    mask(word.front(), MaskType::Top);
    for (const GridCell cell : word) {
        // WORD gets its left mask at (5, 1) and its right one at (5, 4); in GAME each tile is
        // alone in its row and gets both.
        if (std::ranges::count(word, GridCell{cell.row, cell.col - 1}) == 0) mask(cell, MaskType::Left);
        if (std::ranges::count(word, GridCell{cell.row, cell.col + 1}) == 0) mask(cell, MaskType::Right);
    }
    mask(word.back(), MaskType::Bottom);
}

void MatrixModeGuideDialog::ShowStroke() {
    // A stroke ends only with its hand, so a fresh hand takes over.
    Object& old = Child("hand");
    Object& hand = Instantiate(old, *old.Parent());
    // The name must carry over, since Child("hand") looks for it the next time.
    hand.SetName(old.Name());
    old.DestroyNow();

    const std::span<const GridCell> word = WordOfStep(m_Step);
    const bool alongRow = word.front().row == word.back().row;
    std::vector<const Object*> tiles;
    for (const GridCell cell : word) {
        if (!alongRow || cell == word.front() || cell == word.back()) tiles.push_back(&m_Board->GetCell(cell));
    }
    RepeatHandStroke(hand, tiles, alongRow ? kAlongRow : kTileByTile);
}

}  // namespace lexivo
