/*
 * Joins the daily challenge screen to its template and to the rest of the app: bound fields and
 * exposed methods, messages, buttons, the back key and the banner. A start message carries the
 * date's hash into StartGame, and from then on OnClick routes presses by button name. Two flags
 * share the gate on input: mIsEnterGame opens it when the target dialog appears, and mGameOver
 * shuts it. The pause and resume handlers only set flags, which OnUpdate reads to hold the clock.
 */
#include "modes/daily/matrix_mode_main.h"

#include "core/prelude.h"
#include "core/time_util.h"
#include "core/ui/mask_progress_bar.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "modes/daily/free_prop_anim_controller.h"
#include "modes/daily/letter_matrix.h"
#include "store/ad_manager.h"
#include "store/awing_chest_controller.h"
#include "store/billing_manager.h"
#include "store/support_main.h"

namespace lexivo {
namespace {

// Without a banner the props' prices keep this much of the screen's foot clear. A taller banner lifts the props by the
// difference, and the board's foot with them.
constexpr float kClearBelowProps = 122;

}  // namespace

void MatrixModeMain::Bind(Fields& fields) {
    LayerMain::Bind(fields);
    fields("gameTimeNormal", gameTimeNormal);
    fields("gameTimeGuide", gameTimeGuide);
    fields("m_PropAddTime", m_PropAddTime);
    // Builds five field names from one stem, so the template must keep to the pattern: "Time"
    // gives m_TimeCost, m_PriceTime, m_IconTime, m_PropTimeFree and mAnimatorTime.
    const auto bindProp = [&fields](const std::string& name, Prop& prop) {
        fields("m_" + name + "Cost", prop.cost);
        fields("m_Price" + name, prop.price);
        fields("m_Icon" + name, prop.icon);
        fields("m_Prop" + name + "Free", prop.badge);
        fields("mAnimator" + name, prop.animator);
    };
    bindProp("Time", m_PropTime);
    bindProp("Shuffle", m_PropShuffle);
    bindProp("Hint", m_PropHint);
    fields("m_LetterMatrix", m_LetterMatrix);
    fields("m_ScoreText", m_ScoreText);
    fields("m_TargetScoreText", m_TargetScoreText);
    fields("m_RestTimeText", m_RestTimeText);
    fields("m_ScoreBar", m_ScoreBar);
    fields("m_CountDownAnimator", m_CountDownAnimator);
    fields("m_TimeUpAnimator", m_TimeUpAnimator);
    fields("m_RewardWordBg", m_RewardWordBg);
    fields("m_RewardWord", m_RewardWord);
    fields("m_Particle", m_Particle);
    fields("m_CoinIcon", m_CoinIcon);
    fields("m_CoinText", m_CoinText);
    fields("m_AwingCoin", m_AwingCoin);
    fields("m_AwingChest", m_AwingChest);
    fields("m_FinishButton", m_FinishButton);
    fields("m_TargetComplete", m_TargetComplete);
    fields("m_MoveStar", m_MoveStar);
    fields("m_SeedText", m_SeedText);
}

// The game depends on these names being found: until OnAddTimeAnimationEnd runs, m_AddingTime
// holds the clock still, and the other two lead to the result screen.
void MatrixModeMain::Expose(Methods& methods) {
    methods.Add("OnTimeUpAnimationEnd", this, &MatrixModeMain::OnTimeUpAnimationEnd);
    methods.Add("OnCompleteAnimationEnd", this, &MatrixModeMain::OnCompleteAnimationEnd);
    methods.Add("OnAddTimeAnimationEnd", this, &MatrixModeMain::OnAddTimeAnimationEnd);
}

void MatrixModeMain::OnStart() {
    BillingManager::AddPurchaseUpdateListener({this, &MatrixModeMain::OnPurchaseUpdate});
    AdManager::AddADUpdateListener({this, &MatrixModeMain::OnADUpdate});
    // The remainder keeps the seed within 32 bits. The board has a seed of its own, set from the
    // date in StartBoard.
    engine::GetRandom().Seed(TimeUtil::ConvertToTimeStamp(engine::Now()) % std::numeric_limits<int32_t>::max());
}

void MatrixModeMain::OnShow() {
    // Shuts out clicks until ShowTargetDialog sets the flag again, so this has to run before the
    // game's target dialog opens.
    mIsEnterGame = false;
    UpdateCoinText();
    DestroyAwingChest();
    GameMain::PlayBgm(ResourceDef::MUSIC_DAILY_CHALLENGE_BGM);
    ClearFreePropState();
}

void MatrixModeMain::OnTranslucentShow() {
    // Lifts the hold on the clock that ResetGame and OnTranslucentHide put on.
    mLayerPausing = false;
    SupportMain::CheckRedeem(*m_GameMain, {this, &MatrixModeMain::OnRedeem});
}

void MatrixModeMain::OnHide() {
    // Tutorial games hide the banner, so leaving the screen has to bring it back.
    AdManager::ShowBanner();
}

void MatrixModeMain::OnAppPause() {
    if (IsVisible()) mAppPausing = true;
}

// Also when hidden meanwhile, or the next game's clock would never run.
void MatrixModeMain::OnAppResume(float) {
    mAppPausing = false;
}

void MatrixModeMain::OnCreate() {
    LayerMain::OnCreate();
    // Must be read before OnBannerChange first moves the row, or that lift would become part of
    // the resting height.
    mPropsY = Child("props").AnchoredPosition().y;
}

// Works from the resting height and not from the present one, so repeated calls don't add up. A
// banner of 150 gives a lift of 28; one of 100 gives 0 and puts everything back. The finish row
// takes the same height as the props.
bool MatrixModeMain::OnBannerChange(int bannerHeight) {
    const float lift = std::max(0.0f, static_cast<float>(bannerHeight) - kClearBelowProps);
    for (Object* row : {&Child("props"), &Child("finish_row")})
        row->SetAnchoredPosition({row->AnchoredPosition().x, mPropsY + lift});
    Object& board = m_LetterMatrix->GetObject();
    board.SetOffsetMin({board.OffsetMin().x, lift});
    return true;
}

bool MatrixModeMain::HandleMessage(const Message& msg) {
    switch (msg.what) {
        case MsgCode::MSG_DAILY_CHALLENGE_START_GAME: StartGame(msg.arg1); return true;
        case MsgCode::MSG_DAILYCHALLENGE_FINISH: ShowContinueDialog(); return true;
        default: return false;
    }
}

void MatrixModeMain::OnClick(Object& button) {
    // While the first guide runs mIsEnterGame is still false, so none of these buttons respond
    // until FinishGuide.
    if (!CanClick() || !mIsEnterGame || mGameOver) return;
    const std::string& name = button.Name();
    if (name == "prop_time" || name == "Item_time") {
        OnTimeClick();
    } else if (name == "prop_shuffle" || name == "Item_shuffle") {
        OnShuffleClick();
    } else if (name == "prop_hint") {
        OnHintClick();
    } else if (name == "pause") {
        OnBackPressed();
    } else if (name == "coin_add") {
        ShowShop();
    } else if (name == "AwingChest(Clone)") {
        ShowAwingChestDialog(AdManager::VIDEO_ENTRANCE_MATRIXMODE_AWING_CHEST, *mAwingChest);
    } else if (name == "Finish") {
        FinishEarly(StatCode::WORD_DAILY_FINISHWINDOW);
    } else if (name == "editor_play") {
        PlayFromTestPanel();
    }
}

void MatrixModeMain::OnBackPressed() {
    // Has to come before the mIsEnterGame test, which fails during the guide and would swallow the
    // key.
    if (mGuideOn) return RepeatGuideStep();
    if (!mIsEnterGame) return;
    m_GameMain->PushLayer(LayerDef::DIALOG_DAILY_CHALLENGE_PAUSE,
                          Message::Obtain(MsgCode::MSG_SHOW_DAILYCHALLENGE_PAUSE, IsTargetReached() ? 1 : 0));
}

void MatrixModeMain::Report(const char* statistic, const std::string& object) const {
    AppUtils::Upload101(statistic, object, "", m_Challenge.DifficultyTabId());
}

// Restarts only the board; score, clock and target run on. Text that is no number, such as "abc",
// is passed on as the map itself. With "42" the board takes seed 42 and the size from the
// dropdowns; left empty, it keeps its last seed.
void MatrixModeMain::PlayFromTestPanel() {
    const auto chosen = [this](std::string_view dropdown) {
        // A selection that isn't a number counts as 0.
        return engine::ParseInt(Child<engine::Dropdown>(dropdown).SelectedText()).value_or(0);
    };
    LetterMatrix& board = *m_LetterMatrix;
    const std::string_view text = engine::Trim(m_SeedText->GetText());
    const std::optional<int> seed = engine::ParseInt(text);
    if (!seed && !text.empty()) return board.StartGame(text);
    board.m_Rows = chosen("row_dropdown");
    board.m_Cols = chosen("col_dropdown");
    board.m_Seed = seed.value_or(board.m_Seed);
    board.StartGame("");
}

}  // namespace lexivo
