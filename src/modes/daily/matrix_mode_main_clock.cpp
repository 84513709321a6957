// The count-down, and the time that the time prop adds to it.
#include "core/prelude.h"
#include "core/time_util.h"
#include "modes/daily/matrix_mode_main.h"

namespace lexivo {
namespace {

constexpr int kLastMinute = 60;
constexpr int kTickingSeconds = 5;

}  // namespace

// Whole seconds are cut off, not rounded, so 0:00 shows before the time is used up. A step from
// 1.01 to 0.99 calls OnSecondPassed(0) and starts the time-up animation, but mGameOver waits for
// 0.0. In between, props can still be bought.
void MatrixModeMain::OnUpdate() {
    if (mGameOver || mAppPausing || mLayerPausing || m_AddingTime || !mTargetDialogShown) return;
    const int before = WholeSeconds();
    mRestTime = std::max(mRestTime - engine::kDeltaTime, 0.0f);
    mGameOver = mRestTime <= 0;
    if (WholeSeconds() != before) OnSecondPassed(WholeSeconds());
}

void MatrixModeMain::OnSecondPassed(int seconds) {
    UpdateTimeText();
    // Compared for equality, so each state is set just as its second comes up.
    if (seconds == kLastMinute) SetCountDownState(COUNT_DOWN_REST_1_MIN);
    if (seconds == kTickingSeconds) SetCountDownState(COUNT_DOWN_REST_5_SEC);
    if (seconds == 0) {
        SetCountDownState(COUNT_DOWN_TIME_UP);
        GameMain::PlaySound(ResourceDef::MUSIC_DAILY_CHALLENGE_TIME_OUT);
        m_TimeUpAnimator->SetActive(true);
    } else if (seconds <= kTickingSeconds) {
        GameMain::PlaySound(ResourceDef::MUSIC_DAILY_CHALLENGE_LAST_5_SECONDS);
    }
}

void MatrixModeMain::UpdateTimeText() {
    m_RestTimeText->SetText(TimeUtil::SimpleFormatMinute(TimeSpan::FromSeconds(WholeSeconds()).TotalMillis()));
}

void MatrixModeMain::SetCountDownState(CountDownState state) {
    // The value is set before the trigger, so that the animator finds the new state when it
    // reacts.
    m_CountDownAnimator->SetInteger("state", state);
    m_CountDownAnimator->SetTrigger("state_trigger");
}

// Time that has been paid for always arrives, even when it is bought as the clock shows 0:00.
void MatrixModeMain::AddTime() {
    // Stops the count in OnUpdate until OnAddTimeAnimationEnd adds the seconds.
    m_AddingTime = true;
    m_TimeUpAnimator->SetActive(false);
    SetCountDownState(COUNT_DOWN_ADD_TIME);
}

void MatrixModeMain::OnAddTimeAnimationEnd() {
    m_AddingTime = false;
    mRestTime += m_PropAddTime;
    // OnUpdate writes the text only when a second passes, so the new total is shown here: 0.4 left
    // plus 60 reads 1:00.
    UpdateTimeText();
}

void MatrixModeMain::OnTimeUpAnimationEnd() {
    // The animation starts with up to a second left, so the clock may not have set this yet.
    mGameOver = true;
    m_TimeUpAnimator->SetActive(false);
    Report(StatCode::WORD_DAILY_ENDTIME, std::to_string(mScore));
    OnGameOver();
}

}  // namespace lexivo
