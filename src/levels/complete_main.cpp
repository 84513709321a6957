// The level-complete screen's life cycle, and the dialogs and screens to which it leads.
#include "levels/complete_main.h"

#include "core/app_facade.h"
#include "core/prelude.h"
#include "core/time_util.h"
#include "core/ui/drag_handler.h"
#include "levels/rate_prompt.h"
#include "modes/daily/daily_score_util.h"
#include "modes/tournament/weekend_event_manager.h"
#include "promo/fortello_helper.h"
#include "store/ad_manager.h"
#include "store/billing_manager.h"
#include "store/subscription_offer.h"

namespace lexivo {
namespace {

// All three delays count from the same OnShow, so the rate prompt's check comes first, then the
// subscription's, then Fortello's.
constexpr float kRatePromptDelay = 0.5f;
constexpr float kSubscriptionDelay = 0.75f;
constexpr float kFortelloDelay = 1;

// Without a banner the lowest button keeps this much of the screen's foot clear; a taller banner lifts the buttons by
// the difference.
constexpr float kClearBelowButtons = 148;
constexpr float kButtonsOverBanner = 40;
// Kept between the buttons and the chapter's card above them.
constexpr float kGapUnderCard = 60;

constexpr int kMostRatePrompts = 3;
// Two days, or 172,800,000 ms. The product is worked out as an int, which 25 days would overflow.
constexpr int64_t kRatePromptIntervalMs = 2 * 24 * 60 * 60 * 1000;

// Every condition must hold. A start time of 0 keeps the prompt back, and the interval counts as
// over at exactly two days.
bool IsRatePromptDue(int64_t now) {
    const GameData& data = GameData::GetInstance();
    return data.GetInt(KeyDef::GD_GUIDE_RATE_SHOW_COUNT) < kMostRatePrompts &&
           data.GetLong(KeyDef::GD_GUIDE_RATE_START_TIME) > 0 && RatePrompt::CanRate() &&
           data.GetLong(KeyDef::GD_GUIDE_RATE_LAST_SHOW_TIME) <= now - kRatePromptIntervalMs &&
           !data.GetBool(KeyDef::GD_GUIDE_RATE_FINISHED);
}

}  // namespace

void CompleteMain::Bind(Fields& fields) {
    LayerMain::Bind(fields);
    fields("m_ScoreText", m_ScoreText);
    fields("m_CoinText", m_CoinText);
    fields("m_CoinIcon", m_CoinIcon);
    fields("m_Blast", m_Blast);
    fields("m_ChestTemplate", m_ChestTemplate);
    fields("m_AwingCoin", m_AwingCoin);
}

void CompleteMain::OnCreate() {
    LayerMain::OnCreate();
    // OnBannerChange works from these recorded positions, not the current ones, so repeated banner
    // changes do not add up.
    mAwardY = Child("award").AnchoredPosition().y;
    mTripY = Child("trip").AnchoredPosition().y;
    Object& buttons = Child("buttons");
    mButtonsY = buttons.AnchoredPosition().y;
    const Object& next = buttons.Descendant("next");
    const Object& collect = buttons.Descendant("btn_collect");
    // Each term is a button's upper edge above the middle of "buttons". For btn_collect one
    // parent's offset is added, so nesting it deeper would need another term. With "next" at 0 and
    // 100 high, and btn_collect at 20 + 10 and 80 high, the reach is max(50, 70) = 70.
    mButtonsReach =
        std::max(next.AnchoredPosition().y + next.Size().y / 2,
                 collect.Parent()->AnchoredPosition().y + collect.AnchoredPosition().y + collect.Size().y / 2);
    AdManager::AddADUpdateListener({this, &CompleteMain::OnADUpdate});
    BillingManager::AddPurchaseUpdateListener({this, &CompleteMain::OnPurchaseUpdate});
}

void CompleteMain::OnStart() {
    Child<DragHandler>("dictionary").onDragEvent = {this, &CompleteMain::ShowDictionary};
}

void CompleteMain::OnShow() {
    isAfterVideo = false;
    UpdateCoins();
    CallLater(kRatePromptDelay, [this] { ShowGuideRate(); });
    CallLater(kSubscriptionDelay, [this] { CheckSubscription(); });
    CallLater(kFortelloDelay, [this] { ShowFortello(); });
    // The flag is cleared as it is read, so a later show without a new message does not play the
    // result again.
    if (std::exchange(m_ResultIsWaiting, false)) ShowResult();
}

// Takes the finished level's data even while the layer is hidden. The result is then left for
// OnShow, which first resets the video flag and the coins; a visible layer shows it at once.
bool CompleteMain::HandleMessage(const Message& msg) {
    if (msg.what != MsgCode::MSG_COMPLETE_CROSSWORD) return false;
    levelId = msg.arg1;
    Child("dictionary").SetActive(msg.arg2 == 1);
    selectedWordCache = msg.Obj<std::string>();
    m_ResultIsWaiting = !IsVisible();
    if (IsVisible()) ShowResult();
    return true;
}

bool CompleteMain::OnBannerChange(int bannerHeight) {
    Object& buttons = Child("buttons");
    // A banner of up to 108 lifts nothing; one of 150 lifts the buttons by 150 + 40 - 148 = 42.
    const float lift = std::max(0.0f, static_cast<float>(bannerHeight) + kButtonsOverBanner - kClearBelowButtons);
    buttons.SetAnchoredPosition({buttons.AnchoredPosition().x, mButtonsY + lift});

    // Where the lifted buttons would reach the chapter's card, the award and the card shrink towards the title's top.
    // Heights here are from the middle of the screen.
    Object& award = Child("award");
    Object& trip = Child("trip");
    const Object& ribbon = award.Descendant("ribbon");
    // The buttons' position is counted from the screen's foot, which lies half the height below
    // the middle.
    const float buttonsTop = -GetObject().Size().y / 2 + mButtonsY + lift + mButtonsReach;
    const float top = mAwardY + ribbon.AnchoredPosition().y + ribbon.Size().y / 2;
    const float bottom = mTripY - trip.Size().y / 2;
    // The room left above the buttons, as a share of the full height of award and card. With top
    // 600, bottom -600 and buttonsTop -600 it is (600 + 600 - 60) / 1200 = 0.95. The clamp keeps
    // them from growing when there is room to spare, and from turning over when there is none.
    const float scale = std::clamp((top - buttonsTop - kGapUnderCard) / (top - bottom), 0.0f, 1.0f);
    for (const auto& [object, y] : {std::pair{&award, mAwardY}, {&trip, mTripY}}) {
        object->SetScale(scale);
        // Distances from the top shrink by the same scale, so the two keep their arrangement: at
        // 0.95, an object at 200 moves to 600 - 400 * 0.95 = 220.
        object->SetAnchoredPosition({object->AnchoredPosition().x, top + (y - top) * scale});
    }
    return true;
}

void CompleteMain::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == "next") {
        OnNext();
    } else if (name == "next2") {
        // Unlike "next", this passes by the full-screen ad and the guides in OnNext.
        m_GameMain->PlayNextLevel(true);
    } else if (name == "btn_collect") {
        AdManager::Instance()->WatchVideo(AdManager::VIDEO_ENTRANCE_CROSSWARD_COMPLETE_BONUS, levelId);
    } else if (name == "coin_add") {
        PushLayer(LayerDef::DIALOG_SHOP);
        AppUtils::Upload101WithEntrance(StatCode::WORD_SHOP_ENTER, "", "3");
    } else if (name == "dictionary") {
        ShowDictionary("");
    }
}

bool CompleteMain::hasGuideDailyChallenge() {
    return GameData::GetInstance().GetBool(KeyDef::GD_GUIDE_DAILY_CHALLENGE);
}

// One click leads to one place: the daily guide goes before the weekend guide, and a level starts
// only when neither is due. If both are due, the first click shows the daily guide, the second the
// weekend one, and the third plays on.
void CompleteMain::OnNext() {
    GameData& data = GameData::GetInstance();
    AdManager::ShowFullScreenAd(AdManager::AD_LEVEL_OVER_FULLSCREEN);
    if (!hasGuideDailyChallenge() && DailyScoreUtil::IsDailyChallengeUnlock()) {
        GeneralDialog::ShowGeneralDialog("GuideDailyChallenge1", *m_GameMain, {this, &CompleteMain::OnDailyGuideClick});
        // Set once the guide has been shown, whatever the player answers, so declining it does not
        // bring it back.
        data.SetBool(KeyDef::GD_GUIDE_DAILY_CHALLENGE, true);
    } else if (!data.GetBool(KeyDef::GD_WEEKEND_EVENT_HAS_GUIDE) && WeekendEventManager::HasEventUnlock()) {
        data.SetBool(KeyDef::GD_WEEKEND_EVENT_HAS_GUIDE, true);
        WeekendEventManager::Instance()->ShowEventUnlock1();
    } else {
        m_GameMain->PlayNextLevel(false);
    }
}

void CompleteMain::OnDailyGuideClick(Dialog& dialog, Object& button) {
    if (button.Name() != GeneralDialog::BUTTON_POSITIVE) return;
    dialog.Dissmiss();
    PushLayer(LayerDef::LAYER_HOME);
    // Sent after the push, so that the home layer has been requested before its message goes out.
    Stack().DispatchMessage(LayerDef::LAYER_HOME, Message::Obtain(MsgCode::MSG_DAILY_CHALLENGE_GUIDE_HOME));
}

void CompleteMain::ShowDictionary(const std::string& word) {
    // A drag on the tab arrives here at each of its steps.
    if (Stack().IsCurrentLayer(LayerDef::DIALOG_DICTIONARY)) return;
    // The dialog gets the level's whole word list as well as the one word, which is empty after a
    // click on the tab.
    Stack().PushLayer(
        LayerDef::DIALOG_DICTIONARY,
        Message{.what = MsgCode::MSG_SHOW_DICTIONARY, .arg1 = levelId, .extra = selectedWordCache, .obj = word});
    AppUtils::Upload101WithTab(StatCode::WORD_DICTIONARY_OUT, levelId);
    AppUtils::Upload101WithTab(StatCode::WORD_DICTIONARY_USE, levelId);
}

void CompleteMain::ShowGuideRate() {
    const int64_t now = TimeUtil::GetCurrentTimeStamp();
    if (!IsRatePromptDue(now)) return;
    AppUtils::Upload101WithTab(StatCode::WORD_RATE_SHOW, 0);
    // The same reading of the clock that passed the test is stored, and before the prompt opens.
    // The next prompt can then come two days later at the earliest, and after the third the count
    // rules out more.
    GameData::GetInstance().SetLong(KeyDef::GD_GUIDE_RATE_LAST_SHOW_TIME, now);
    GameData::GetInstance().AddInt(KeyDef::GD_GUIDE_RATE_SHOW_COUNT, 1);
    RatePrompt::Show(*m_GameMain);
}

void CompleteMain::CheckSubscription() {
    GameData& data = GameData::GetInstance();
    // A player who fails the other two tests keeps the flag, so the offer is considered again at a
    // later show. Only opening it clears the flag.
    if (!data.GetBool(KeyDef::GD_SHOW_SUBS_AFTER_DISCO_UNLOCK) || BillingManager::IsInSubsciption() ||
        !APPFacade::Instance().IsFromBuyChannel()) {
        return;
    }
    SubscriptionOffer::Open(SubscriptionOffer::ENTRANCE_UNLOCK);
    data.SetBool(KeyDef::GD_SHOW_SUBS_AFTER_DISCO_UNLOCK, false);
}

void CompleteMain::ShowFortello() {
    // Reads the level when the delay has run out, so a message that arrives in between decides
    // which level is checked.
    FortelloHelper::GetInstance().Check(levelId);
}

}  // namespace lexivo
