// What a word brings: points, praise, and at the target the button that ends the game.
#include "core/prelude.h"
#include "core/ui/mask_progress_bar.h"
#include "crossword/motivate_word_util.h"
#include "engine/animation/path_tween.h"
#include "modes/daily/letter_matrix.h"
#include "modes/daily/matrix_mode_main.h"

namespace lexivo {
namespace {

// Grades of MotivateWordUtil.
constexpr int REWARD_WORD_TYPE_LAST_WORD = 0;
constexpr int REWARD_WORD_TYPE_LETTER_MAX = 1;
constexpr int REWARD_WORD_TYPE_SPECIAL_WORD = 2;
constexpr int REWARD_WORD_TYPE_FIRST_WORD = 3;
constexpr int REWARD_WORD_TYPE_FINISH_FIVE_WORD = 4;

constexpr float kLastSeconds = 10;
constexpr size_t kSpecialWordLength = 5;
constexpr int kPraisedWordCount = 5;

// Counted in frames, so the duration follows the frame rate: at 60 frames a second, 24 frames last
// 0.4 seconds.
constexpr int kScoreGlideFrames = 24;
constexpr float kTargetCompleteTime = 2;
constexpr float kStarFlightTime = 1;

}  // namespace

// Returns the points of the word, which are 0 during the guide. The score is raised before the bar
// and the praise are updated, as both ask whether the target is reached.
int MatrixModeMain::OnWordRemoved(const std::string& word) {
    const int points = mGuideOn ? 0 : DailyRules::PointsOfWord(static_cast<int>(word.size()));
    mScore += points;
    UpdateScoreBar();
    m_LetterMatrix->SetHintVisible(false);
    Close(mGuideDialog);
    if (!mGameOver) ShowMotivateWord(word);
    if (mShowGuideProps) CountPropsGuideWord();
    return points;
}

void MatrixModeMain::OnLetterMatrixWordFailed(const std::string&) {
    GameMain::PlaySound(ResourceDef::MUSIC_DAILY_CHALLENGE_ERROR);
}

void MatrixModeMain::OnLetterMatrixStopFalling() {
    ShowNextGuide();
    // The entrance takes about three seconds, and the button stays inactive until its end. Without
    // the check for a pending routine, another fall in that time would start it again.
    if (IsTargetReached() && !m_FinishButton->IsActiveSelf() && !m_FinishButtonEntrance.IsPending())
        m_FinishButtonEntrance = StartRoutine(ShowFinishButton());
}

void MatrixModeMain::UpdateScoreBar() {
    // Read before SetProgress, so that the glide can start from the old value.
    const int before = m_ScoreBar->m_Progress;
    const int percent = DailyRules::PercentOfTarget(mScore, m_Challenge.targetScore);
    m_ScoreBar->SetProgress(percent);
    m_ScoreText->SetText(std::to_string(mScore));
    Child("thumb_success").SetActive(IsTargetReached());
    Child("thumb_fail").SetActive(!IsTargetReached());

    // A glide left over from an earlier word is stopped first, so that two do not move the bar at
    // once. A percentage that has not risen starts none.
    m_ScoreGlide.Cancel();
    if (percent > before) m_ScoreGlide = StartRoutine(GlideScoreBar(before, percent));
}

Routine MatrixModeMain::GlideScoreBar(int from, int to) {
    // Counts from 1, so that the last frame has the fraction 24/24 = 1 and the bar ends on its new
    // value.
    for (int frame = 1; frame <= kScoreGlideFrames; ++frame) {
        const float t = engine::ApplyEase(engine::Ease::Out, static_cast<float>(frame) / kScoreGlideFrames);
        m_ScoreBar->SetFloatProgress(engine::Lerp<float>(from, to, t));
        co_await NextFrame();
    }
}

std::optional<int> MatrixModeMain::ChoosePraise(const std::string& word) {
    ++mCorrectWordSuccessive;
    // The order of the checks is their priority: a first word of seven letters gets the first-word
    // grade, not the one for long words.
    if (std::exchange(mFirstSelectWord, false)) return REWARD_WORD_TYPE_FIRST_WORD;
    // The time is tested before the exchange, so the flag stays untouched until ten seconds or
    // fewer remain, and then lets a single word through.
    if (mRestTime <= kLastSeconds && !std::exchange(mHasShowLast10seconds, true)) return REWARD_WORD_TYPE_LAST_WORD;
    if (word.size() > kSpecialWordLength) return REWARD_WORD_TYPE_LETTER_MAX;
    if (word.size() == kSpecialWordLength) return REWARD_WORD_TYPE_SPECIAL_WORD;
    if (mCorrectWordSuccessive != kPraisedWordCount) return std::nullopt;
    mCorrectWordSuccessive = 0;
    return REWARD_WORD_TYPE_FINISH_FIVE_WORD;
}

// The guide skips ChoosePraise, so its words do not use up the first-word or last-seconds grade.
// Once the target is reached, the first word without praise finds mHasPlayTargetMusic false and
// stays silent; later ones play the sound again.
void MatrixModeMain::ShowMotivateWord(const std::string& word) {
    if (const std::optional<int> type = mGuideOn ? std::nullopt : ChoosePraise(word)) {
        MotivateWordUtil::ShowMotivateWord(*type, GetObject(), *m_RewardWordBg, *m_RewardWord, *m_Particle);
    } else if (!IsTargetReached() || std::exchange(mHasPlayTargetMusic, true)) {
        // The word that reaches the target leaves the stage to the fanfare.
        GameMain::PlaySound(ResourceDef::MUSIC_DAILY_CHALLENGE_SUCCESS);
    }
}

// Shows the banner for two seconds, lets the star fly for one from the banner to the button's
// place, and only then activates the button.
Routine MatrixModeMain::ShowFinishButton() {
    m_TargetComplete->SetActive(true);
    GameMain::PlaySound(ResourceDef::MUSIC_DAILY_CHALLENGE_TARGET);
    co_await Seconds(kTargetCompleteTime);

    m_TargetComplete->SetActive(false);
    m_MoveStar->SetActive(true);
    std::vector<Vec2> flight{m_TargetComplete->WorldPosition(), m_FinishButton->WorldPosition()};
    co_await engine::MoveAlongPath(m_MoveStar, std::move(flight), kStarFlightTime, engine::Ease::Smooth);
    m_MoveStar->SetActive(false);
    m_FinishButton->SetActive(true);
}

}  // namespace lexivo
