#include "modes/daily/daily_challenge_main.h"

#include "core/prelude.h"
#include "levels/rate_prompt.h"
#include "modes/daily/challenge_calendar.h"
#include "modes/daily/daily_challenge_chests_controller.h"
#include "modes/daily/daily_score_util.h"
#include "modes/tournament/general_rank_dialog.h"
#include "store/ad_manager.h"
#include "store/billing_manager.h"

namespace lexivo {
namespace {

constexpr char kShopEntrance[] = "5";
constexpr int kCrosswordEntrance = 4;
constexpr int kRateTab = 1;
// Without a banner the row of the play button keeps this much of the column's foot clear. A taller banner lifts the row
// by the difference.
constexpr float kClearBelowRow = 106;
// Kept between that row and the calendar above it.
constexpr float kRowGap = 20;
constexpr double kPromptDelay = 0.5;
constexpr int kWinsBeforePrompts = 2;

}  // namespace

void DailyChallengeMain::Bind(Fields& fields) {
    LayerMain::Bind(fields);
    fields("m_ChallengeCalendar", m_ChallengeCalendar);
    fields("m_TotalPointText", m_TotalPointText);
    fields("m_ChestsController", m_ChestsController);
    fields("m_StartButton", m_StartButton);
    fields("m_Complete", m_Complete);
}

void DailyChallengeMain::OnStart() {
    BillingManager::AddPurchaseUpdateListener({this, &DailyChallengeMain::OnPurchaseUpdate});
    AdManager::AddADUpdateListener({this, &DailyChallengeMain::OnADUpdate});
    m_ChallengeCalendar->Init();
}

void DailyChallengeMain::OnShow() {
    const int today = DailyScoreUtil::DateToDayHash(engine::Now());
    m_TotalPointText->SetText(std::to_string(DailyScoreUtil::GetMonthlyScore(today)));
    m_ChestsController->OnShow(GameData::GetInstance().GetInt(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM));
    m_ChallengeCalendar->ShowCurrentMonth();
    UpdateCoinText();
    CallLater(kPromptDelay, [this] { CheckShowRateGuide(); });
    // A game ended on the result screen leaves its star to be added here, once the bar has been drawn.
    CallLater(0, [this] { AddUncountedStar(); });
}

void DailyChallengeMain::OnClick(Object& button) {
    const std::string& name = button.Name();
    if (name == "start") {
        const int dayHash = m_ChallengeCalendar->GetCurrentChooseDayHash();
        m_GameMain->PushLayer(LayerDef::LAYER_MATRIX_MODE, false,
                              Message::Obtain(MsgCode::MSG_DAILY_CHALLENGE_START_GAME, dayHash));
    } else if (name == "back") {
        OnBackPressed();
    } else if (name == "coin_add") {
        PushLayer(LayerDef::DIALOG_SHOP);
        AppUtils::Upload101WithEntrance(StatCode::WORD_SHOP_ENTER, "", kShopEntrance);
    } else if (name == "ranking") {
        GeneralRankDialog::OpenDailyTab(*m_GameMain);
    }
}

bool DailyChallengeMain::HandleMessage(const Message& msg) {
    if (msg.what == MsgCode::MSG_ON_DAILY_CHALLENGE_COMPLETE_HIDE) OnDailyLevelSuccess(msg.arg1);
    if (msg.what == MsgCode::MSG_DAILY_CHALLENGE_GUIDE_MAIN) ShowStartGuide();
    return true;
}

void DailyChallengeMain::OnCreate() {
    LayerMain::OnCreate();
    mSheetY = Child("sheet").AnchoredPosition().y;
    mChestsY = Child("chests").AnchoredPosition().y;
}

bool DailyChallengeMain::OnBannerChange(int bannerHeight) {
    // A window taller than the column has room for the banner below it.
    const Object& column = Child("column");
    const float room = (GetObject().Size().y - column.Size().y) / 2;
    const float lift = std::max(0.0f, static_cast<float>(bannerHeight) - kClearBelowRow - room);
    Child("start_and_ranking1").SetAnchoredPosition({0, lift});

    // Where the lifted row would reach the calendar, the calendar and the chests shrink towards the top bar. Heights
    // here are from the middle of the column.
    Object& sheet = Child("sheet");
    Object& chests = Child("chests");
    const Object& ranking = Child("ranking");
    const float foot = -column.Size().y / 2;
    const float rowTop = foot + lift + ranking.AnchoredPosition().y + ranking.Size().y / 2;
    const float top = mChestsY + chests.Size().y / 2;
    const float bottom = mSheetY - sheet.Size().y / 2;
    const float scale = std::clamp((top - rowTop - kRowGap) / (top - bottom), 0.0f, 1.0f);
    for (const auto& [object, y] : {std::pair{&sheet, mSheetY}, {&chests, mChestsY}}) {
        object->SetScale(scale);
        object->SetAnchoredPosition({object->AnchoredPosition().x, top + (y - top) * scale});
    }
    return true;
}

void DailyChallengeMain::UpdateStartButton(int dayHash) {
    const bool won = DailyScoreUtil::GetDailyChallengeResult(dayHash);
    m_StartButton->SetActive(!won);
    m_Complete->SetActive(won);
}

// The result has recorded the win already, so that it outlives a game ended there; the star is added here, once.
void DailyChallengeMain::OnDailyLevelSuccess(int /*dayHash*/) {
    AddUncountedStar();
}

void DailyChallengeMain::AddUncountedStar() {
    const int dayHash = DailyScoreUtil::TakeUncountedStar();
    if (dayHash == 0) return;
    m_ChestsController->AddStars(1);
    // Otherwise the calendar has chosen another day since, and already shows this one's star.
    if (dayHash == m_ChallengeCalendar->GetCurrentChooseDayHash()) m_ChallengeCalendar->PlayCalendarStarAnim(dayHash);
    m_ChallengeCalendar->OnChallengeSuccess(dayHash);
}

void DailyChallengeMain::ShowStartGuide() {
    GeneralDialog& guide = *GeneralDialog::ShowGeneralDialog("GuideDailyChallenge3", *m_GameMain);
    guide.AddMaskAround(*m_StartButton, Vec2(0));
    guide.Child("spot").SetWorldPosition(m_StartButton->WorldPosition());
}

void DailyChallengeMain::CheckShowRateGuide() {
    GameData& data = GameData::GetInstance();
    // A quick player may be in the next game by now.
    if (!IsVisible() || data.GetInt(KeyDef::GD_DAILY_CHALLENGE_COMPLETE_COUNT) < kWinsBeforePrompts) return;

    const bool asked =
        data.GetBool(KeyDef::GD_DAILY_CHALLENGE_RATE_GUIDE_SHOWN) || data.GetInt(KeyDef::GD_GUIDE_RATE_SHOW_COUNT) > 0;
    if (asked || !RatePrompt::CanRate()) return OnShowBackCrossWordDialog();
    data.SetBool(KeyDef::GD_DAILY_CHALLENGE_RATE_GUIDE_SHOWN, true);
    if (RatePrompt::Show(*m_GameMain, {this, &DailyChallengeMain::OnShowBackCrossWordDialog}))
        AppUtils::Upload101WithTab(StatCode::WORD_RATE_SHOW, kRateTab);
}

void DailyChallengeMain::OnShowBackCrossWordDialog() {
    GameData& data = GameData::GetInstance();
    if (data.GetBool(KeyDef::GD_DAILY_CHALLENGE_BACK_TO_CROSSWORD)) return;
    data.SetBool(KeyDef::GD_DAILY_CHALLENGE_BACK_TO_CROSSWORD, true);

    const auto playCrossword = [this](Dialog& dialog, Object&) {
        dialog.Dissmiss();
        m_GameMain->PlayLevel(GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID), false, kCrosswordEntrance);
    };
    GeneralDialog& offer = *GeneralDialog::ShowGeneralDialog("BackToCrossword", *m_GameMain, {this, playCrossword});
    offer.Child("close").SetActive(false);
}

void DailyChallengeMain::OnPurchaseUpdate(bool, int addCoin, int, bool userBuy) {
    if (addCoin > 0 && userBuy) UpdateCoinText();
}

void DailyChallengeMain::OnADUpdate(int rewardVideoState, int, int) {
    if (rewardVideoState == AdManager::REWARD_VIDEO_STATE_FINISH) UpdateCoinText();
}

void DailyChallengeMain::UpdateCoinText() {
    CoinUtil::UpdateCoins(GetObject());
}

}  // namespace lexivo
