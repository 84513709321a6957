// The tournament's gift, which sits on a hidden cell until a word through that cell takes it.
#include "core/prelude.h"
#include "crossword/crossword_main.h"
#include "crossword/crossword_panel.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo {
namespace {

// The width of the cell for which a gift is drawn.
constexpr float kGiftCellSize = 156;
constexpr double kGiftExitTime = 0.8;
constexpr int kMissesBeforeReminder = 3;

}  // namespace

void CrosswordPanel::ResumeCar() {
    const std::vector<std::string> saved =
        engine::Split(GameData::GetInstance().GetString(KeyDef::GD_WEEKEND_EVENT_LAST_CAR_POS), '|');
    const auto number = [&saved](size_t i) { return i < saved.size() ? engine::ParseInt(saved[i]) : std::nullopt; };
    if (!number(0) || !number(1)) return FindEventCar();

    LetterCell* cell = CellAt({*number(0), *number(1)});
    if (!cell) return;
    // The cell is shown when the player left just after taking its gift.
    cell->IsHidden() ? ShowEventCar(*cell) : FindEventCar();
}

void CrosswordPanel::FindEventCar() {
    std::vector<Ref<LetterCell>> hidden = mCells;
    std::erase_if(hidden, [](const auto& cell) { return !cell->IsHidden(); });
    if (!hidden.empty()) ShowEventCar(*hidden[GetRandomIndex(hidden.size())]);
}

void CrosswordPanel::ShowEventCar(LetterCell& cell) {
    cell.SetState(LetterState::HAS_GIFT);
    for (const WordItem& slot : mWords) {
        if (slot.Covers(cell.square)) m_CarWords.push_back(slot.mWord);
    }
    GameData::GetInstance().SetString(KeyDef::GD_WEEKEND_EVENT_LAST_CAR_POS,
                                      fmt::format("{}|{}", cell.square.row, cell.square.col));
    m_ActGift = Instantiate(WeekendEventManager::Instance()->PickTemplate("gift", m_GiftTemplate), cell.GetObject());
    FitGift();
}

void CrosswordPanel::FitGift() {
    if (m_ActGift) m_ActGift->SetScale(mCellSize / kGiftCellSize);
}

bool CrosswordPanel::PassGift(const WordItem& slot) {
    if (std::ranges::count(m_CarWords, slot.mWord) > 0) {
        ++m_CarCount;
        StartRoutine(DismissCar());
        return true;
    }
    if (++m_UnCarCount == kMissesBeforeReminder) {
        m_CrosswordMain->ShowWeekendEventGuide2(CrosswordMain::kGiftReminderGuide);
        m_UnCarCount = 0;
    }
    m_CrosswordMain->HideGuideWeekendEventDialog1();
    return false;
}

Routine CrosswordPanel::DismissCar() {
    // At once, or a crossing word could take the same gift again while it leaves.
    m_CarWords.clear();
    m_ActGift->Descendant("car02anm").Get<Animator>().SetTrigger("Disappear");
    co_await Seconds(kGiftExitTime);
    m_UnCarCount = 0;
    m_ActGift->Destroy();
    FindEventCar();
    m_CrosswordMain->HideGuideWeekendEventDialog1();
}

std::string CrosswordPanel::ShowLetterHighlight() {
    if (m_CarWords.empty()) return {};
    for (LetterCell* cell : GetWordCells(m_CarWords.front())) {
        cell->SetRaised(true);
        cell->SetHighlight(cell->IsHidden() || cell->State() == LetterState::HAS_GIFT, false);
    }
    return m_CarWords.front();
}

void CrosswordPanel::HideLetterHighLight() {
    for (const auto& cell : mCells) {
        cell->SetRaised(false);
        cell->SetHighlight(false);
    }
}

}  // namespace lexivo
