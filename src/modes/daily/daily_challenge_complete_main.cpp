/*
 * Turns the message about a finished daily game into a verdict, records and a way onward.
 * HandleMessage fills the score, target, day and tab first, and the other methods work from these
 * fields. It records a win straight away, before the player can go back, as the calendar looks up
 * the stored results when it picks the next open day. Going back after a win then sends the day's
 * hash to the calendar's layer.
 */
#include "modes/daily/daily_challenge_complete_main.h"

#include "core/prelude.h"
#include "modes/daily/daily_rules.h"
#include "modes/daily/daily_score_util.h"
#include "modes/tournament/general_rank_dialog.h"
#include "store/ad_manager.h"
#include "store/billing_manager.h"

namespace lexivo {
namespace {

constexpr char kShopEntrance[] = "7";
constexpr double kBarStepTime = 0.02;

}  // namespace

void DailyChallengeCompleteMain::Bind(Fields& fields) {
    LayerMain::Bind(fields);
    fields("m_Progressbar", m_Progressbar);
    fields("m_Complete", m_Complete);
    fields("m_TryAagin", m_TryAagin);
    fields("m_Leave", m_Leave);
    fields("m_StarComplete", m_StarComplete);
    fields("m_StarFail", m_StarFail);
    fields("m_TotalPointsText", m_TotalPointsText);
    fields("m_TodayPointsText", m_TodayPointsText);
    fields("m_TotalText", m_TotalText);
    fields("m_TodayText", m_TodayText);
    fields("m_StarGrayMaterial", m_StarGrayMaterial);
    fields("m_StarLightMaterial", m_StarLightMaterial);
}

void DailyChallengeCompleteMain::OnStart() {
    BillingManager::AddPurchaseUpdateListener({this, &DailyChallengeCompleteMain::OnPurchaseUpdate});
}

void DailyChallengeCompleteMain::OnShow() {
    CoinUtil::UpdateCoins(GetObject());
    m_TotalText->SetText("TOTAL SCORE OF " + CalendarDays::GetMonthShortName(engine::Now().Month()) + ":");
}

bool DailyChallengeCompleteMain::HandleMessage(const Message& msg) {
    if (msg.what != MsgCode::MSG_ON_DAILY_CHALLENGE_COMPLETE_SHOW) return true;
    mScore = msg.arg1;
    mTargetPoints = msg.arg2;
    // The day is required, and value() throws if the text is not a number; a tab that cannot be
    // read becomes 0 instead.
    mDayHash = engine::ParseInt(msg.Obj<std::string>()).value();
    mDifficultyTabId = engine::ParseInt(msg.extra).value_or(0);
    // Must be set before ShowVerdict and IsWon, which both depend on it.
    mProgress = DailyRules::PercentOfTarget(mScore, mTargetPoints);

    ShowVerdict();
    if (IsWon()) {
        DailyScoreUtil::RecordWin(mDayHash);
        GameData::GetInstance().AddInt(KeyDef::GD_DAILY_CHALLENGE_COMPLETE_COUNT, 1);
        AppUtils::Upload101(StatCode::WORD_DAILY_WIN, std::to_string(mScore), "", mDifficultyTabId);
    }
    // Runs after a lost game too, so its points are also handed to UpdateMonthlyScore.
    RecordScore();
    const bool largeBoard = mDifficultyTabId < DailyRules::kFirstTabOfSmallBoard;
    AppUtils::Upload101(StatCode::WORD_DAILY_END, std::to_string(mScore), "", largeBoard ? "1" : "2");
    return true;
}

bool DailyChallengeCompleteMain::IsWon() const {
    // The test for equality relies on PercentOfTarget stopping at kFullPercent, however far the
    // score goes past the target.
    return mProgress == DailyRules::kFullPercent;
}

void DailyChallengeCompleteMain::ShowVerdict() {
    const bool won = IsWon();
    for (const auto& part : {m_Complete, m_StarComplete}) part->SetActive(won);
    for (const auto& part : {m_Leave, m_TryAagin, m_StarFail}) part->SetActive(!won);
    for (const char* sparks : {"trail1", "unlockparticle1 (2)"}) m_Progressbar->Descendant(sparks).SetActive(won);
    SceneUtil::SetImageMaterial(m_Progressbar->Descendant("star_success"),
                                won ? m_StarLightMaterial : m_StarGrayMaterial);
    Child<Text>("score_text").SetText(fmt::format("{} / {}", mScore, mTargetPoints));

    auto& animator = m_Progressbar->Get<Animator>();
    animator.Play(won ? "full" : "idle");
    // After a loss the animator is off and FillBar sets the fill step by step; after a win the
    // "full" animation plays and no routine is started.
    animator.SetEnabled(won);
    // Clears the fill that an earlier game may have left.
    SetBarFill(0);
    if (won) {
        GameMain::PlaySound(ResourceDef::MUSIC_GAME_SETTLEMENT);
    } else {
        StartRoutine(FillBar());
    }
}

void DailyChallengeCompleteMain::SetBarFill(int percent) {
    // The cast keeps the fraction, as the fill runs from 0 to 1.
    m_Progressbar->Descendant("bar").Get<Image>().SetFillAmount(static_cast<float>(percent) / DailyRules::kFullPercent);
}

Routine DailyChallengeCompleteMain::FillBar() {
    // A result of 40 percent takes 40 steps of 0.02 seconds, so about 0.8 seconds; at 0 percent
    // the bar stays empty.
    for (int percent = 0; percent < mProgress; ++percent) {
        SetBarFill(percent);
        co_await Seconds(kBarStepTime);
    }
}

void DailyChallengeCompleteMain::RecordScore() {
    // Throws if the hash stands for no date, so the message must carry a real day.
    const DateTime day = CalendarDays::GetDateFromHash(mDayHash).value();
    m_TodayText->SetText(day == engine::Now().Date() ? "TODAY" : day.Format("MMM d"));
    // Read before UpdateMonthlyScore has been given this game, hence the maximum: a stored best of
    // 300 and a score of 420 show 420, while a score of 200 shows 300.
    m_TodayPointsText->SetText(std::to_string(std::max(mScore, DailyScoreUtil::GetDailyHightestScore(mDayHash))));
    DailyScoreUtil::UpdateMonthlyScore(mDayHash, mScore);
    // Read after the update, so that the total takes this game into account.
    m_TotalPointsText->SetText(std::to_string(DailyScoreUtil::GetMonthlyScore(mDayHash)));
}

void DailyChallengeCompleteMain::OnClick(Object& button) {
    const std::string& name = button.Name();
    // The ad is requested before the layer changes, and only for the buttons that end the result;
    // the shop and the ranking open without one.
    if (name == "complete" || name == "try_again" || name == "leave")
        AdManager::ShowFullScreenAd(AdManager::AD_LEVEL_OVER_FULLSCREEN);

    if (name == "complete") {
        OnBackPressed();
    } else if (name == "try_again") {
        TryAgain();
    } else if (name == "leave") {
        // This button is shown only after a loss, so there is no star to announce and a plain push
        // is enough.
        PushLayer(LayerDef::LAYER_DAILLY_CHALLENGE);
    } else if (name == "coin_add") {
        PushLayer(LayerDef::DIALOG_SHOP);
        AppUtils::Upload101WithEntrance(StatCode::WORD_SHOP_ENTER, "", kShopEntrance);
    } else if (name == "ranking") {
        // Only a day that was won is passed on; after a loss kNone takes its place.
        GeneralRankDialog::OpenDailyTab(*m_GameMain, IsWon() ? mDayHash : GeneralRankDialog::kNone);
    }
}

void DailyChallengeCompleteMain::TryAgain() {
    // The new game gets the same day hash, so the player repeats this day even if midnight has
    // passed.
    m_GameMain->PushLayer(LayerDef::LAYER_MATRIX_MODE, false,
                          Message::Obtain(MsgCode::MSG_DAILY_CHALLENGE_START_GAME, mDayHash));
    AppUtils::Upload101(StatCode::WORD_DAILY_REPLAY, "", "", mDifficultyTabId);
}

// The pop is tried first, whether the game was won or lost. The message follows only if the pop
// succeeded and the game was won.
void DailyChallengeCompleteMain::OnBackPressed() {
    // During a transition the stack refuses, and the calendar could not show its star.
    if (!PopToLayer(LayerDef::LAYER_DAILLY_CHALLENGE) || !IsWon()) return;
    m_GameMain->DispatchMessage(LayerDef::LAYER_DAILLY_CHALLENGE,
                                Message::Obtain(MsgCode::MSG_ON_DAILY_CHALLENGE_COMPLETE_HIDE, mDayHash));
}

void DailyChallengeCompleteMain::OnPurchaseUpdate(bool, int addCoin, int, bool userBuy) {
    // Only redraws the counter, and only for coins from a purchase the player made.
    if (addCoin > 0 && userBuy) CoinUtil::UpdateCoins(GetObject());
}

}  // namespace lexivo
