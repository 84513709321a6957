// The board's three hints: one cell, one cell of every unsolved word, and a cell of the player's choice.
#include "core/prelude.h"
#include "core/ui/ui_animation.h"
#include "crossword/crossword_main.h"
#include "crossword/crossword_panel.h"
#include "crossword/effects.h"
#include "store/prop_util.h"

namespace lexivo {
namespace {

// A hint looks no further into a word than this.
constexpr int kHintPositions = 8;

// In seconds.
constexpr float kDiscoWindUp = 0.8f;
// Long enough for the latest trail: it may start after 1 second and flies for 0.5, and SendTrail
// takes its starting point from the disco.
constexpr float kDiscoTime = 1.5f;
constexpr float kLatestTrail = 1;
constexpr float kTrailTime = 0.5f;
constexpr float kStarFlight = 0.4f;
// A little longer than the star's flight, so the letter shows just after the star has arrived.
constexpr float kStarReveal = 0.5f;

}  // namespace

// The result serves as an index, so the length must be above zero. SuperHint, for one, skips a
// word without hidden cells before it asks.
int CrosswordPanel::GetRandomIndex(size_t length) {
    return engine::GetRandom().Range(0, static_cast<int>(length));
}

// With no invisible cell left it reports success and charges nothing. A video hint skips the
// payment but otherwise takes the same path.
bool CrosswordPanel::Hint(bool videoHint) {
    if (CountCells(LetterState::Invisible) == 0) return true;
    if (!videoHint && !m_CrosswordMain->PayForProp(PropUtil::kHint)) return false;
    GameMain::PlaySound(ResourceDef::MUSIC_HINT_SUCCESS);
    if (LetterCell* cell = ChooseHintCell()) HintWord(*cell);
    return true;
}

// The earliest hidden position of any unsolved word. The special word comes last, as it pays the player to find it.
LetterCell* CrosswordPanel::ChooseHintCell() const {
    // A random start that wraps around keeps the first word from being favoured: with five words
    // and a start of 3 the order is 3, 4, 0, 1, 2.
    const size_t start = GetRandomIndex(mWords.size());
    for (const bool special : {false, true}) {
        // Position is the outer loop, so every word's first letter is tried before any word's
        // second.
        for (int position = 0; position < kHintPositions; ++position) {
            for (size_t i = 0; i < mWords.size(); ++i) {
                const WordItem& slot = mWords[(start + i) % mWords.size()];
                // The first pass leaves out the special word and the second takes nothing else. A
                // slot shorter than the position has no such letter and is passed over.
                if (slot.mSelected || (slot.mWord == mSpecialWord) != special || position >= slot.mLength) continue;
                if (LetterCell* cell = CellAt(slot.SquareAt(position)); cell->IsHidden()) return cell;
            }
        }
    }
    return nullptr;
}

void CrosswordPanel::HintWord(LetterCell& cell) {
    // The argument is worked out before the call, so the hint is saved and its coin owed before
    // the cell changes.
    if (cell.IsHidden()) RevealHint(cell, PromiseHint(cell));
}

// Whether the cell's coin is now owed.
bool CrosswordPanel::PromiseHint(LetterCell& cell) {
    if (const auto keys = m_CrosswordMain->GetResumeKeys()) {
        GameData& data = GameData::GetInstance();
        // Appends the square as two numbers: after "2 3", a hint at row 0, column 4 makes the text
        // "2 3 0 4".
        data.SetString(keys->hints,
                       fmt::format("{} {} {}", data.GetString(keys->hints), cell.square.row, cell.square.col));
    }
    if (!cell.HasCoin()) return false;
    // Taken off the cell now, so that a special word spelled before the hint arrives does not
    // count this coin again.
    cell.TakeCoin();
    CoinUtil::OweCoins(1);
    return true;
}

// A word may have shown the cell meanwhile; its coin is the player's all the same.
void CrosswordPanel::RevealHint(LetterCell& cell, bool coinPromised) {
    if (coinPromised) {
        // The debt is settled just before the coin is paid. If it stayed, the same coin would be
        // both owed and owned.
        CoinUtil::OweCoins(-1);
        // Has to come before the state changes below, because a revealed cell would no longer pass
        // as hidden and its coin would not fly.
        cell.IsHidden() ? m_CrosswordMain->PlayAwingCoinAnim(cell.GetObject().WorldPosition())
                        : void(m_CrosswordMain->AddCoin(1));
    }
    // A cell that a word has shown meanwhile must not fall back to the Hint state, which does not
    // count towards completion.
    if (cell.IsHidden()) cell.SetState(LetterState::Hint);
}

void CrosswordPanel::ResumeHint(int row, int col) {
    // Squares outside the grid and cells that are already shown are passed over. Nothing is saved
    // or paid again, as that happened when the hint was given.
    if (LetterCell* cell = CellAt({row, col}); cell && cell->IsHidden()) cell->SetState(LetterState::Hint);
}

bool CrosswordPanel::SuperHint() {
    if (CountCells(LetterState::Invisible) == 0) return true;
    GameData& data = GameData::GetInstance();
    // The first super hint outside the event is free and uses up the flag. During the event every
    // one is paid for, and the free one stays available.
    if (!data.GetBool(KeyDef::HAS_FIRST_SUPERHINT) && !m_CrosswordMain->m_IsOnWeekendEvent) {
        data.SetBool(KeyDef::HAS_FIRST_SUPERHINT, true);
    } else if (!m_CrosswordMain->PayForProp(PropUtil::kSuperHint)) {
        return false;
    }
    GameMain::PlaySound(ResourceDef::MUSIC_HINT_SUCCESS);

    // A cell of each unsolved word, chosen and saved as it is paid for. Delayed calls, not routines: what is paid for
    // must arrive even if another screen covers this one meanwhile.
    std::vector<std::pair<LetterCell*, bool>> targets;
    for (const WordItem& slot : mWords) {
        std::vector<LetterCell*> cells = CellsOf(slot);
        std::erase_if(cells, std::not_fn(&LetterCell::IsHidden));
        if (cells.empty()) continue;
        LetterCell* cell = cells[GetRandomIndex(cells.size())];
        // Crossing words can pick the same cell. It is kept once, so its square is saved once and
        // its coin owed once.
        if (std::ranges::none_of(targets, [cell](const auto& target) { return target.first == cell; }))
            targets.emplace_back(cell, PromiseHint(*cell));
    }
    m_isSuperHintInProcess = true;
    m_Disco->SetActive(true);
    // The targets are copied into the call, which runs after this method has returned. The cell
    // pointers in them stay usable because Reset cancels the call before it drops the cells.
    CallLater(kDiscoWindUp, [this, targets] { ScatterTrails(targets); });
    return true;
}

void CrosswordPanel::ScatterTrails(const std::vector<std::pair<LetterCell*, bool>>& targets) {
    for (const auto& [cell, coinPromised] : targets) {
        // Each trail starts at its own random moment within the first second, so the letters do
        // not all appear together.
        CallLater(engine::GetRandom().Range(0.0f, kLatestTrail),
                  [this, cell, coinPromised] { SendTrail(*cell, coinPromised); });
    }
    CallLater(kDiscoTime, [this] { HideDisco(); });
}

void CrosswordPanel::SendTrail(LetterCell& cell, bool coinPromised) {
    Object& trail = Instantiate(mTrailTemplate, GetObject());
    const Vec2 target = cell.GetObject().WorldPosition();
    trail.Find("EndPos").SetWorldPosition(target);
    Object& comet = trail.Find("comet");
    comet.SetWorldPosition(m_Disco->WorldPosition());
    FlyTo(comet, target, kTrailTime);
    cell.Shake();
    // The letter shows as the comet arrives. RevealHint checks the cell again, since the player
    // may have spelled a word through it during the flight.
    CallLater(kTrailTime, [this, &cell, &trail, coinPromised] {
        RevealHint(cell, coinPromised);
        trail.Destroy();
    });
}

void CrosswordPanel::HideDisco() {
    m_Disco->SetActive(false);
    // Puts the ball back at its origin, so the next super hint does not begin where this one left
    // it.
    m_Disco->Find("discoball").SetAnchoredPosition(Vec2(0));
    m_isSuperHintInProcess = false;
}

bool CrosswordPanel::CanSpecialHint(bool isFree) const {
    return isFree || GameData::GetInstance().GetInt(KeyDef::GD_FREE_SPECIAL_HINT_COUNT) > 0 ||
           CoinUtil::GetCoins() >= PropUtil::getInstance().mPropCost[PropUtil::kSpecialHint];
}

bool CrosswordPanel::SpecialHint() {
    if (CountCells(LetterState::Invisible) == 0) return true;
    GameMain::PlaySound(ResourceDef::MUSIC_HINT_SUCCESS);
    // Lights the hidden cells and turns the light off on all others, which also clears marks from
    // an earlier round.
    for (const auto& cell : mCells) cell->SetHighlight(cell->IsHidden());
    m_CrosswordMain->ShowHintMask();
    return true;
}

void CrosswordPanel::PickCell(LetterCell& picked) {
    if (!m_CrosswordMain->CheckCanSpeicialHintClick() || !picked.IsHidden()) return;
    m_CrosswordMain->ShowGuideSpecialHintDialog3();
    // Comparing every cell with the picked one moves the mark, so choosing again leaves just one
    // cell selected.
    for (const auto& cell : mCells) cell->SetSelected(cell == &picked);
    m_SelectedLetter = picked;
}

void CrosswordPanel::OnConfirmHint() {
    if (!HasPickedCell()) return;
    LetterCell& cell = *m_SelectedLetter;
    // Clears m_SelectedLetter, so the cell had to be fetched first. It also removes the mask and
    // the marks before the star flies.
    OnCancelHint();

    Object& star = Instantiate(m_StarEffect, m_CrosswordMain->PropButton(PropUtil::kSpecialHint));
    FlyTo(star, cell.GetObject().WorldPosition(), kStarFlight).endListener.Add(&star, [&star](UIAnimation&) {
        star.Destroy();
    });
    // Saved and owed while the star is still in the air, so leaving the level before the reveal
    // does not lose the hint.
    const bool coinPromised = PromiseHint(cell);
    CallLater(kStarReveal, [this, &cell, coinPromised] { RevealHint(cell, coinPromised); });
}

void CrosswordPanel::OnCancelHint() {
    for (const auto& cell : mCells) {
        cell->SetHighlight(false);
        cell->SetSelected(false);
    }
    m_SelectedLetter = nullptr;
    m_CrosswordMain->HideHintMask();
}

}  // namespace lexivo
