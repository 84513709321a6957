/*
 * Sets up the board of letter tiles and places it on the screen. OnCreate starts the parsing of
 * the word lists on a worker, and StartGame then settles the size, clears the old board, seeds the
 * random numbers, fits the container and deals the tiles. The map holds a pointer for each cell,
 * including extra rows above the visible ones, and each tile knows its own cell. Letters copies
 * the visible part into a plain grid for rules that need no tiles.
 */
#include "modes/daily/letter_matrix.h"

#include "core/prelude.h"
#include "core/ui/camera_scissor.h"
#include "engine/base/worker_pool.h"

namespace lexivo {
namespace {

constexpr float kLargestScale = 1.5f;
// The time step of one frame's fall.
constexpr float kFallingStep = 0.16f;
// In rows; deep enough that nothing falls through in one step.
constexpr int kGroundDepth = 4;

}  // namespace

void LetterMatrix::Bind(Fields& fields) {
    fields("m_Rows", m_Rows);
    fields("m_Cols", m_Cols);
    fields("m_Seed", m_Seed);
    fields("m_ExtTopRows", m_ExtTopRows);
    fields("m_LetterWidth", m_LetterWidth);
    fields("m_LetterHeight", m_LetterHeight);
    fields("m_FallingTime", m_FallingTime);
    fields("m_LetterInvMass", m_LetterInvMass);
    fields("m_LetterTemplate", m_LetterTemplate);
    fields("m_LetterContainer", m_LetterContainer);
    fields("m_LetterImages", m_LetterImages);
    fields("m_CurrentWord", m_CurrentWord);
    fields("m_ScoreTextContainer", m_ScoreTextContainer);
    fields("m_ScoreTextAnimator", m_ScoreTextAnimator);
    fields("m_LetterCameraScissor", m_LetterCameraScissor);
    fields("m_DictionaryText", m_DictionaryText);
    fields("m_LargeDictionaryText", m_LargeDictionaryText);
    fields("m_HandTemplate", m_HandTemplate);
    fields("m_HandContainer", m_HandContainer);
}

void LetterMatrix::Expose(Methods& methods) {
    methods.Add("OnScoreTextAnimationEnd", this, &LetterMatrix::OnScoreTextAnimationEnd);
}

void LetterMatrix::OnCreate() {
    mGravity = {0, -std::sqrt(2.0f * static_cast<float>(m_LetterHeight)) / m_FallingTime};
    m_Ground = GetObject().AddChild("ground_box").Add<AABox>();
    mArrowsContainer = GetObject().Descendant("arrows");
    mLettersRect = GetObject().Descendant("letters_rect");
    // Kept from before the first fit, because FitContainer moves the lower edge.
    m_ContainerOffsets = {m_LetterContainer->OffsetMin(), m_LetterContainer->OffsetMax()};
    // The task holds both texts and not this object, so parsing does not depend on the matrix
    // staying alive. The posted closure shares ownership of the task, which therefore outlives
    // this method.
    auto building = std::make_shared<std::packaged_task<WordLists()>>(
        [common = m_DictionaryText, all = m_LargeDictionaryText] { return WordLists(common->text, all->text); });
    m_Words = building->get_future().share();
    engine::GetWorkers().Post([building] { (*building)(); });
}

WordFinder& LetterMatrix::Finder() {
    // Built on first use, so that OnCreate need not have the word lists at hand right after
    // posting their parsing.
    if (!m_Finder) m_Finder.emplace(Words(), engine::GetRandom());
    return *m_Finder;
}

void LetterMatrix::OnUpdate() {
    if (mGameState == GameState::Falling) UpdateFalling(kFallingStep);
}

void LetterMatrix::OnRectChanged() {
    if (mGameState != GameState::Ready) FitContainer();
}

void LetterMatrix::StartGame(std::string_view mapString) {
    isInHint = false;
    HideHandGuide();

    std::optional<LetterGrid> preset;
    if (!mapString.empty()) {
        preset = LetterGrid::FromMap(mapString);
        // A board without columns would have no width to divide by in FitContainer. The old board
        // stays as it was.
        if (preset->Cols() == 0) return;
        m_Rows = preset->Rows();
        m_Cols = preset->Cols();
    }

    // Comes after the size is settled, since the map is allocated from the rows and columns.
    ClearBoard();
    // Seeded before the first draw of the deal, so the same seed, size and word list give the same
    // letters.
    engine::GetRandom().Seed(m_Seed);
    FitContainer();
    PlaceGround();
    DealLetters(std::move(preset));
}

void LetterMatrix::EndGame() {
    CancelDelayedCalls();
    mGameState = GameState::GameOver;
}

void LetterMatrix::ClearBoard() {
    CancelDelayedCalls();
    SceneUtil::DestroyChildrenByTag(*m_LetterContainer, TagDef::TAG_DYNAMIC_ATTACH);
    m_ExtTopRows = std::max(1, m_ExtTopRows);
    // Six rows and one extra row of five columns make 35 slots.
    mMap.assign(static_cast<size_t>(m_Rows + m_ExtTopRows) * m_Cols, nullptr);
    // These lists point to tiles of the old board and must not outlive it.
    mLetterPool.clear();
    mTouchingLetters.clear();
    mCurrentWord.clear();
    mLetterId = 0;
    mDimming = false;
    guideShowing = false;
    mGameState = GameState::Normal;
    m_CurrentWord->SetActive(false);
    m_ScoreTextContainer->SetActive(false);
}

void LetterMatrix::ResetContainer() {
    m_LetterContainer->SetOffsets(m_ContainerOffsets.min, m_ContainerOffsets.max);
}

// As large as the container's room allows, and in the middle of it.
void LetterMatrix::FitContainer() {
    // The room has to be measured with the original offsets, or each fit would start from the
    // previous one's result.
    ResetContainer();
    const Vec2 room = m_LetterContainer->Size();
    const Vec2 board = BoardSize();
    // A board of 500 by 600 in a room of 600 by 900 allows 1.2 across and 1.5 upwards, so the
    // scale is 1.2.
    const float scale = std::min({room.x / board.x, room.y / board.y, kLargestScale});
    m_LetterContainer->SetScale(scale);
    // In that example the scaled board is 720 high, and raising the lower edge by 90 leaves equal
    // space above and below.
    m_LetterContainer->SetOffsetMin(m_ContainerOffsets.min + Vec2(0, (room.y - scale * board.y) / 2));

    m_LetterCameraScissor->SetScissorRect(*m_LetterContainer, Rect::FromSize({-board.x / 2, 0}, board));
    mLettersRect->SetAnchoredPosition(Vec2(0));
    mLettersRect->SetSize(board);
}

void LetterMatrix::PlaceGround() {
    m_Ground->m_Width = m_LetterWidth * m_Cols;
    m_Ground->m_Height = kGroundDepth * m_LetterHeight;
    // The position is the box's centre, so half its height below zero puts its top at 0, where row
    // 0 rests.
    m_Ground->SetPosition({0, -m_Ground->m_Height / 2});
}

void LetterMatrix::DealLetters(std::optional<LetterGrid> preset) {
    LetterGrid grid = preset.value_or(LetterGrid(m_Rows, m_Cols));
    std::vector<LetterMaker::Candidate> candidates;
    for (const GridCell cell : grid.Cells()) {
        // Each tile draws its candidate here, in the order of the cells, which is the order
        // MakeLetters expects. The draws are made for a preset board too.
        MatrixLetter& letter = AcquireLetter();
        ResetLetter(letter, cell);
        Slot(cell) = &letter;
        candidates.push_back(letter.candidate);
    }
    if (!preset) LetterMaker::MakeLetters(grid, candidates, engine::GetRandom());
    // Shown only when the grid is complete, since a word started in one cell also fills others.
    for (MatrixLetter* letter : AllLetters()) letter->SetLetter(grid[letter->cell]);
}

MatrixLetter& LetterMatrix::AcquireLetter() {
    MatrixLetter* letter = nullptr;
    if (mLetterPool.empty()) {
        letter = &Instantiate(m_LetterTemplate, *m_LetterContainer).Get<MatrixLetter>();
        letter->mLetterImages = m_LetterImages;
        letter->id = mLetterId++;
        letter->m_Width = m_LetterWidth;
        letter->m_Height = m_LetterHeight;
    } else {
        // A pooled tile keeps its id, images and size, so only its state needs resetting.
        letter = mLetterPool.back();
        mLetterPool.pop_back();
        letter->SetState(MatrixLetterState::Normal);
    }
    // New and pooled tiles alike draw a fresh candidate, so the number of draws does not depend on
    // the pool.
    letter->candidate = LetterMaker::DrawCandidate(Words().LayoutWords(), engine::GetRandom());
    letter->SetLetter(LetterGrid::SPACE);
    letter->GetObject().SetActive(true);
    // A tile may join the board while the others are dimmed.
    letter->SetDim(mDimming);
    return *letter;
}

void LetterMatrix::ResetLetter(MatrixLetter& letter, GridCell cell) {
    letter.cell = cell;
    letter.guideTouchable = false;
    RestInCell(letter);
}

void LetterMatrix::RestInCell(MatrixLetter& letter) {
    letter.SetPosition(CellCentre(letter.cell));
    letter.accerlation = Vec2(0);
    // An inverse mass of 0 stands for a body too heavy to be moved.
    letter.m_InvMass = 0;
    // A tile in the extra rows goes to the scissor layer: on a board of six rows, row 6 is the
    // first of these.
    SceneUtil::SetLayerInViewTree(letter.GetObject(), IsVisible(letter.cell) ? UI_LAYER : SCISSOR_LAYER);
}

Vec2 LetterMatrix::CellCentre(GridCell cell) const {
    const Vec2 size(m_LetterWidth, m_LetterHeight);
    // The origin is the middle of the board's lower edge. With five columns of 100, column 0 is
    // centred at -200 and column 2 at 0.
    return (Vec2(cell.col, cell.row) + 0.5f) * size - Vec2(BoardSize().x / 2, 0);
}

bool LetterMatrix::IsVisible(GridCell cell) const {
    return cell.row >= 0 && cell.row < m_Rows && cell.col >= 0 && cell.col < m_Cols;
}

LetterGrid LetterMatrix::Letters() const {
    LetterGrid grid(m_Rows, m_Cols);
    for (const GridCell cell : grid.Cells()) {
        // A cell without a tile stays blank in the copy.
        if (const MatrixLetter* letter = LetterAt(cell)) grid[cell] = letter->Letter();
    }
    return grid;
}

}  // namespace lexivo
