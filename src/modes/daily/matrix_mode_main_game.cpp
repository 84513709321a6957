// A game of the daily challenge from start to end: the day's board or a tutorial, the target, and the ways it ends.
#include "core/prelude.h"
#include "modes/daily/day_hash.h"
#include "modes/daily/letter_matrix.h"
#include "modes/daily/matrix_mode_main.h"
#include "store/ad_manager.h"

namespace lexivo {
namespace {

constexpr char kTargetDialog[] = "Dialogs/DailyChallenge/DailyChallengeTargetScore";
constexpr char kAchievedDialog[] = "Dialogs/DailyChallenge/DailyChallengeAchieved";

// The first two dates that the player starts become the tutorials, and stay so.
std::optional<int> TakeTutorialSlot(int dayHash) {
    GameData& data = GameData::GetInstance();
    for (int slot = 0; slot < std::ssize(DailyRules::kTutorials); ++slot) {
        // Zero marks a free slot. With A in slot 0 and slot 1 free, A gets 0 again and B takes 1;
        // after that C gets none. Slots fill from the front, so a date never sits behind a free
        // one.
        const int owner = data.GetIntInArray(KeyDef::GD_DAILY_CHALLENGE_DAY_HASHES, slot);
        if (owner == 0) data.SetIntInArray(KeyDef::GD_DAILY_CHALLENGE_DAY_HASHES, slot, dayHash);
        if (owner == 0 || owner == dayHash) return slot;
    }
    return std::nullopt;
}

}  // namespace

// ChooseChallenge must come first: it sets the guide flags tested next, and the challenge whose
// target and size ResetGame and StartBoard use. Games with a guide run on gameTimeGuide and
// without ads.
void MatrixModeMain::StartGame(int dayHash) {
    mDayHash = dayHash;
    m_Challenge = ChooseChallenge(dayHash);
    if (mGuideOn || mShowGuideProps) {
        AdManager::hideBanner();
        ResetGame(gameTimeGuide);
    } else {
        AdManager::ShowBanner();
        AdManager::ShowFullScreenAd(AdManager::AD_LEVEL_START_FULL_SCREEN);
        ResetGame(gameTimeNormal);
    }
    StartBoard();
    // With the dragging guide on, the target dialog waits until FinishGuide opens it.
    if (mGuideOn) {
        ShowNextGuide();
    } else {
        ShowTargetDialog();
    }
    Report(StatCode::WORD_DAILY_START, std::to_string(mScore));
}

// Also sets up the props and the guides that go with it.
DailyRules::Challenge MatrixModeMain::ChooseChallenge(int dayHash) {
    const std::optional<int> slot = TakeTutorialSlot(dayHash);
    mAwingChestEnable = !slot;
    // An empty slot doesn't equal 0, so other dates never turn the guide on. A date in slot 0
    // whose guide is finished plays the tutorial board without it.
    mGuideOn = slot == 0 && !GameData::GetInstance().GetBool(KeyDef::GD_DAILY_CHALLENGE_GUIDE_FINISH);
    mFreeShuffleProps = mFreeHintProps = mUseTimeProp = false;
    // Goes before ShowGuideProp, which changes only some of what this sets up.
    ShowNormalProps();
    if (!slot) return DailyRules::ChallengeOfDay(CalendarDays::GetDayFromHash(dayHash));
    ShowGuideProp(*slot);
    return DailyRules::kTutorials[*slot];
}

void MatrixModeMain::ResetGame(float gameTime) {
    // Also ends a wait for the chest that the last game left running.
    StopAllRoutines();
    for (const auto& effect : {m_FinishButton, m_MoveStar, m_TargetComplete, m_TimeUpAnimator})
        effect->SetActive(false);
    Child("CompleteTip").SetActive(false);

    mRestTime = gameTime;
    mScore = 0;
    mGuideState = 0;
    // The clock is held twice over: by this until OnTranslucentShow, and by mTargetDialogShown
    // until the target dialog is clicked.
    mLayerPausing = true;
    mGameOver = mTargetDialogShown = m_AddingTime = mHasPlayTargetMusic = false;
    m_TargetScoreText->SetText(std::to_string(m_Challenge.targetScore));
    SetCountDownState(COUNT_DOWN_NORMAL);
    // The text and the bar are drawn from the time, score and target, so those have to be set by
    // now.
    UpdateTimeText();
    UpdateScoreBar();
}

void MatrixModeMain::StartBoard() {
    LetterMatrix& board = *m_LetterMatrix;
    // The board gets back the number that OnWordRemoved returns.
    board.onLetterMatrixWordRemoved = [this](const std::string& word) { return OnWordRemoved(word); };
    board.onLetterMatrixStopFalling = {this, &MatrixModeMain::OnLetterMatrixStopFalling};
    board.onLetterMatrixWordFailed = {this, &MatrixModeMain::OnLetterMatrixWordFailed};
    board.onLetterMatrixNoHint = {this, &MatrixModeMain::OnLetterMatrixNoHint};
    // The same date hands the board the same seed each time.
    board.m_Seed = mDayHash;
    board.m_Rows = m_Challenge.rows;
    board.m_Cols = m_Challenge.cols;
    board.SetHintVisible(false);
    board.StartGame(m_Challenge.map);
}

void MatrixModeMain::ShowTargetDialog() {
    // Lets clicks and the back key through from here on, though the clock waits for
    // OnTargetDialogClick.
    mIsEnterGame = true;
    // The cast to a reference throws if the template's layer is not a Dialog.
    auto& dialog = dynamic_cast<Dialog&>(m_GameMain->AddOrRaiseLayer(ResourceManager::LoadUITemplate(kTargetDialog)));
    const std::string month = CalendarDays::GetMonthShortName(CalendarDays::GetMonthFromHash(mDayHash));
    dialog.Child<Text>("date_text").SetText(fmt::format("{} {}", month, CalendarDays::GetDayFromHash(mDayHash)));
    dialog.Child<Text>("difficulty").SetText(std::string(m_Challenge.DifficultyName()));
    dialog.Child<Text>("target_score").SetText(std::to_string(m_Challenge.targetScore));
    dialog.listener = {this, &MatrixModeMain::OnTargetDialogClick};
}

// Whichever button is pressed, the dialog closes and the clock may run.
void MatrixModeMain::OnTargetDialogClick(Dialog& dialog, Object&) {
    mTargetDialogShown = true;
    dialog.Dissmiss();
    if (mShowGuideProps) ShowGuideProp1();
    if (mAwingChestEnable) StartAwingChestTimer(mDayHash);
}

void MatrixModeMain::OnLetterMatrixNoHint() {
    // Set first, so that clock and buttons are dead before the result screen is pushed. No
    // animation comes in between here.
    mGameOver = true;
    OnGameOver();
}

void MatrixModeMain::ShowContinueDialog() {
    // The message may arrive when the game has already ended, and there is nothing left to
    // continue.
    if (mGameOver) return;
    auto& dialog = dynamic_cast<Dialog&>(m_GameMain->AddOrRaiseLayer(ResourceManager::LoadUITemplate(kAchievedDialog)));
    Report(StatCode::WORD_DAILY_ACHIEVED, "");
    dialog.listener = {this, &MatrixModeMain::OnContinueDialogClick};
}

// Other buttons leave the dialog open. Continuing changes nothing in the game; it only reports the
// seconds left.
void MatrixModeMain::OnContinueDialogClick(Dialog& dialog, Object& button) {
    if (button.Name() == "Finish") {
        dialog.Dissmiss();
        FinishEarly(StatCode::WORD_DAILY_FINISH);
    } else if (button.Name() == "Continue") {
        dialog.Dissmiss();
        Report(StatCode::WORD_DAILY_CONTINUE, std::to_string(WholeSeconds()));
    }
}

// Reached from the Finish button on the screen and from the one in the dialog. The result doesn't
// open here: showing "CompleteTip" leads to OnCompleteAnimationEnd, which calls OnGameOver.
// Setting mGameOver at once keeps a second press from starting this again.
void MatrixModeMain::FinishEarly(const char* statistic) {
    mGameOver = true;
    m_LetterMatrix->EndGame();
    // In the last second that animation is running already, and would end the game a second time.
    m_TimeUpAnimator->SetActive(false);
    Child("CompleteTip").SetActive(true);
    Report(statistic, std::to_string(WholeSeconds()));
}

void MatrixModeMain::OnCompleteAnimationEnd() {
    Child("CompleteTip").SetActive(false);
    OnGameOver();
}

// Three paths end here: time up, an early finish and a board without a hint. Each must call it
// once only, as every call pushes a result layer. The score and target go as numbers, the date's
// hash and the difficulty tab as text.
void MatrixModeMain::OnGameOver() {
    Message result = Message::Obtain(MsgCode::MSG_ON_DAILY_CHALLENGE_COMPLETE_SHOW, mScore, m_Challenge.targetScore,
                                     std::to_string(mDayHash));
    result.extra = std::to_string(m_Challenge.DifficultyTabId());
    m_GameMain->PushLayer(LayerDef::LAYER_DAILY_CHALLENGE_COMPLETE, result);
}

}  // namespace lexivo
