// How the play screen records a completed level, pays for it, and moves on to the next screen.
#include "core/prelude.h"
#include "crossword/crossword_main.h"
#include "crossword/crossword_panel.h"
#include "modes/tournament/weekend_event_manager.h"
#include "store/piggy_bank.h"

namespace lexivo {
namespace {

constexpr int kEventLevelCoins = 20;

// In seconds. The longer wait lets the praise of a streak play out.
constexpr double kCompletionWait = 0.7;
constexpr double kCompletionWaitAfterStreak = 1.5;

}  // namespace

void CrosswordMain::OnPuzzleCompleted() {
    GameData& data = GameData::GetInstance();
    mLevelSwitching = true;
    DestroyAwingChest();
    const bool wasUnlockedLevel = IsUnlockedLevel();
    const std::string words = data.GetString(kLevelKeys.words);
    if (wasUnlockedLevel) kLevelKeys.Forget();

    bool firstCompletion = false;
    if (!m_IsOnWeekendEvent) {
        firstCompletion = m_GameMain->OnCompleteLevel(*mCurrentMiddleLevelConfig, mCurrentLevelIndex);
        Report(StatCode::WORD_LEVEL_WIN, CoinUtil::GetCoins());
    }
    Report(m_IsOnWeekendEvent ? StatCode::WORD_WEEK_CROSS : StatCode::WORD_LEVEL_CROSS, m_Panel->cross);
    PayLevelScore(firstCompletion, wasUnlockedLevel);
    if (OpensPiggyBank(firstCompletion)) PiggyBank::AwaitLevelPoints(mCurrentLevelId);
    if (m_IsOnWeekendEvent) {
        data.SetInt(KeyDef::GD_WEEKEND_EVENT_LEVEL_FINISH, mCurrentLevelId + 1);
        data.AddInt(KeyDef::GD_WEEKEND_EVENT_UNPAID_COINS, kEventLevelCoins);
        kEventKeys.Forget();
        data.SetString(KeyDef::GD_WEEKEND_EVENT_LAST_CAR_POS, "");
        RecordEventScore();
    }
    StartRoutine(LeaveCompletedLevel(firstCompletion, words));
}

bool CrosswordMain::OpensPiggyBank(bool firstCompletion) const {
    return !m_IsOnWeekendEvent && firstCompletion && mCurrentLevelId >= KeyDef::GD_PIGGY_BANK_START_LEVEL;
}

void CrosswordMain::PayLevelScore(bool firstCompletion, bool wasUnlockedLevel) {
    if (mNewExtraWordCount > 0) AddCoin(mNewExtraWordCount);
    const int gain = mNewExtraWordScore + (firstCompletion ? m_Panel->score : 0);
    mNewExtraWordCount = mNewExtraWordScore = 0;
    SaveNewExtraWords();

    GameData& data = GameData::GetInstance();
    data.AddInt(KeyDef::GD_SCORE, gain);
    const int total = data.GetInt(KeyDef::GD_SCORE);
    WeekendEventManager::Instance()->UploadScore(WeekendEventManager::TYPE_ZELK, total);
    Shared().addScore = gain;
    if (wasUnlockedLevel) Report(StatCode::WORD_LEVEL_KM, total);
}

Routine CrosswordMain::LeaveCompletedLevel(bool firstCompletion, std::string words) {
    co_await Seconds(m_ComboCount < 2 ? kCompletionWait : kCompletionWaitAfterStreak);
    if (m_IsOnWeekendEvent) {
        ShowEventComplete();
        co_return;
    }
    if (OpensPiggyBank(firstCompletion)) {
        Stack().PushLayer(LayerDef::DIALOG_PIGGY_BANK, Message::Obtain(MsgCode::MSG_PIGGY_BANK_START_EXCHANGE_COIN,
                                                                       m_Score, mCurrentLevelId, words));
    } else {
        Stack().PushLayer(LayerDef::LAYER_COMPLETE,
                          Message::Obtain(MsgCode::MSG_COMPLETE_CROSSWORD, mCurrentLevelId, firstCompletion, words));
    }
    Report(StatCode::WORD_LEVEL_CROSSF, m_Panel->crossFail);
}

void CrosswordMain::ShowEventComplete() {
    Dialog& dialog = ShowEventDialog("EventCompleteDialog");
    SceneUtil::SetText(dialog.Child("level"), fmt::format("LEVEL {}", mCurrentLevelId + 1));
    SceneUtil::SetText(dialog.Child("score_text"), std::to_string(m_Score));
    dialog.listener = {this, [this](Dialog& self, Object&) {
                           self.Dissmiss();
                           PayUnpaidEventCoins();
                           PushLayer(LayerDef::DIALOG_WEEKEND_EVENT);
                           Report(StatCode::WORD_WEEK_CONTINUE);
                       }};
}

// With the level, so that a game that ends before the completion dialog keeps the score too.
void CrosswordMain::RecordEventScore() {
    const WeekendEventManager& event = *WeekendEventManager::Instance();
    if (event.eventFinished) return;
    GameData& data = GameData::GetInstance();
    data.AddInt(KeyDef::GD_WEEKEND_EVENT_TOTAL_SCORE, m_Score);
    const int total = data.GetInt(KeyDef::GD_WEEKEND_EVENT_TOTAL_SCORE);
    Report(StatCode::WORD_WEEK_TOTAL, total);
    Report(StatCode::WORD_WEEK_POINT, m_Score);
    Report(StatCode::WORD_WEEK_CAR, m_Panel->m_CarCount);
    event.UploadScore(WeekendEventManager::TYPE_EVENT, total);
    data.SetInt(KeyDef::GD_WEEKEND_EVENT_CURRENT_SCORE, 0);
}

// Owed from the moment the level is recorded: by the completion dialog, or when the next level starts if the game
// ended before.
void CrosswordMain::PayUnpaidEventCoins() {
    GameData& data = GameData::GetInstance();
    const int owed = data.GetInt(KeyDef::GD_WEEKEND_EVENT_UNPAID_COINS);
    if (owed <= 0) return;
    data.SetInt(KeyDef::GD_WEEKEND_EVENT_UNPAID_COINS, 0);
    AddCoin(owed);
}

Dialog& CrosswordMain::ShowEventDialog(std::string_view name) {
    const TemplatePtr builtIn = ResourceManager::LoadUITemplate(ResourceDef::WEEKEND_EVENT_DIALOG + std::string(name));
    return dynamic_cast<Dialog&>(Stack().AddOrRaiseLayer(WeekendEventManager::Instance()->PickTemplate(name, builtIn)));
}

}  // namespace lexivo
