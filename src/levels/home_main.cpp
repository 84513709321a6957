// The home screen's life cycle, messages and buttons.
#include "levels/home_main.h"

#include "core/app_facade.h"
#include "core/prelude.h"
#include "levels/level_manager.h"
#include "levels/player_guide.h"
#include "modes/daily/daily_score_util.h"
#include "modes/tournament/weekend_event_manager.h"
#include "promo/fortello_entrance.h"
#include "promo/fortello_helper.h"
#include "promo/gift_entrance_controller.h"
#include "promo/info_flow_controller.h"
#include "promo/mini_window_reward_dialog.h"
#include "store/ad_manager.h"
#include "store/billing_manager.h"

namespace lexivo {
namespace {

constexpr float kNewsOfferDelay = 1;
// In game seconds.
constexpr double kDateCheckSeconds = 30;
constexpr int kDeveloperTaps = 3;
constexpr int kPiggyBankFromHome = 1;

// Chapters that were finished before chapter rewards existed pay none.
void NoteWhereChapterRewardsBegin() {
    GameData& data = GameData::GetInstance();
    // OnShow calls this at each show of the screen. Without the flag the mark would move up with
    // the player's progress and pass over rewards still to be paid.
    if (data.GetBool(KeyDef::GD_CHECK_LEVEL_REWARD)) return;
    data.SetBool(KeyDef::GD_CHECK_LEVEL_REWARD, true);
    // The level before the unlocked one is the last finished: a save with level 12 unlocked stores
    // 11.
    data.SetInt(KeyDef::GD_GOT_REWARD_LEVEL_ID, data.GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID) - 1);
}

// The positive button stays in the game and just closes the dialog; the negative one leaves.
void OnQuitDialogClick(Dialog& dialog, Object& button) {
    if (button.Name() == GeneralDialog::BUTTON_POSITIVE) {
        dialog.Dissmiss();
    } else if (button.Name() == GeneralDialog::BUTTON_NEGATIVE) {
        // Closing this advert ends the game.
        if (AdManager::canShowQuitGameFullScreen())
            return AdManager::ShowFullScreenAd(AdManager::AD_QUIT_GAME_FULL_SCREEN);
        // Reached when no quit advert can be shown; otherwise the return above leaves the ending
        // to the advert.
        engine::Quit();
    }
}

}  // namespace

void HomeMain::Bind(Fields& fields) {
    LayerMain::Bind(fields);
    fields("m_GiftEntrance", m_GiftEntrance);
    fields("m_FortelloEntrance", m_FortelloEntrance);
    fields("m_CoinText", m_CoinText);
    fields("m_EventButton", m_EventButton);
    fields("eventDefaultEntrance", eventDefaultEntrance);
    fields("newLevelMark", newLevelMark);
}

void HomeMain::Expose(Methods& methods) {
    // The name the host calls leads to HandleHostMessage, not to the HandleMessage override, which
    // takes the messages sent inside the game.
    methods.Add("HandleMessage", this, &HomeMain::HandleHostMessage);
}

// The host may address the screen, but none of its messages asks anything of it.
void HomeMain::HandleHostMessage(const std::string& msgString) {
    Message::Obtain(msgString);
}

void HomeMain::OnCreate() {
    LayerMain::OnCreate();
    AdManager::AddADUpdateListener({this, &HomeMain::OnADUpdate});
    BillingManager::AddPurchaseUpdateListener({this, &HomeMain::OnPurchaseUpdate});
    // The optional is empty until here, and ExecuteStartAction dereferences it unchecked, so this
    // must come before the start-up chain.
    versionUpdateNotify.emplace(*m_GameMain);
}

void HomeMain::OnStart() {
    GameData& data = GameData::GetInstance();
    m_FortelloEntrance->GetObject().SetActive(APPFacade::Instance().IsFortelloOpen());
    Object& news = Child("game_news");
    news.SetActive(AppUtils::canShowInfoFlowEntrance());
    // A sign-in reward not yet taken today stands for a new day, so the news counts as unopened
    // again. This has to precede the next line, which reads the flag to set the mark.
    if (!CheckGetLoginReward()) data.SetBool(KeyDef::GD_HAS_OPEN_GAME_NEWS_TODAY, false);
    news.Descendant("mark").SetActive(!data.GetBool(KeyDef::GD_HAS_OPEN_GAME_NEWS_TODAY));
    ExecuteStartAction();
    // The answer comes back through HandleMessage as MSG_RESULT_EVENT_RES_CONFIG with kTitleRes in
    // arg1, and ShowEventTitle then puts the title up.
    AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_EVENT_RES_CONFIG, WeekendEventManager::kTitleRes, 0, "");
    // The daily challenge's icon shows today's date, also to a player who stays on this screen past midnight.
    CallRepeating(kDateCheckSeconds, kDateCheckSeconds, [this] { ShowToday(); });
}

void HomeMain::OnShow() {
    const GameData& data = GameData::GetInstance();
    UpdateRedDot();
    GameMain::PlayBgm(ResourceDef::MUSIC_HOME_BGM);
    Child<Text>("score").SetText(std::to_string(data.GetInt(KeyDef::GD_SCORE)));
    UpdateCoins();
    // The comparison is strict: a player whose unlocked level equals the constant does not see the
    // piggy bank yet.
    Child("pig_bank").SetActive(data.GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID) > KeyDef::GD_PIGGY_BANK_START_LEVEL);
    UpdateDailyChallenge();
    UpdateEventText();
    Child("event_lock").SetActive(!WeekendEventManager::HasEventUnlock());
    // The first show just clears the flag; an ended event is settled from the second show on, when
    // the player comes back to this screen.
    if (!std::exchange(isFirstShow, false)) SettleEndedEvent();
    m_FortelloEntrance->CheckLockState();
    m_FortelloEntrance->ResetCashText();
    NoteWhereChapterRewardsBegin();

    constexpr char kRewardGuide[] = "GuideLevelReward";
    const bool guideIsDue = APPFacade::Instance().IsFortelloOpen() && !data.GetBool(KeyDef::GD_GUIDE_LEVEL_REWARD);
    // The guide saves its flag in its own OnShow. The check of the stack covers the time before
    // that, when the guide is already attached but the flag is still false, and keeps a second
    // copy from being pushed.
    if (guideIsDue && !Stack().IsLayerAttached(kRewardGuide)) PlayerGuide::ShowGuideDialog(kRewardGuide, *m_GameMain);
}

void HomeMain::UpdateCoins() {
    m_CoinText->SetText(std::to_string(CoinUtil::GetCoins()));
}

void HomeMain::UpdateRedDot() {
    // Two things can hide the dot: the member, set once the settings were opened in this run, and
    // the game's own answer on whether the update is unseen.
    GetObject().Find("title/setting/dot").SetActive(!dot && m_GameMain->IsUpdateUnseen(KeyDef::GD_REDDOT_HOME));
}

void HomeMain::UpdateDailyChallenge() {
    Child("coming_soon").SetActive(!DailyScoreUtil::IsDailyChallengeUnlock());
    Child<Text>("daily_challenge_text").SetText(fmt::format("LV {} TO UNLOCK", KeyDef::GD_DAILY_CHALLENGE_MIN_LEVEL));
    ShowToday();
}

void HomeMain::ShowToday() {
    Child<Text>("today").SetText(std::to_string(engine::Now().Day()));
}

void HomeMain::OnAppResume(float /*pauseDuration*/) {
    // OpenGameNews sets the flag and this takes it back, so the offer follows a return from the
    // news and not an ordinary pause.
    if (std::exchange(isBackFromInfoFlow, false)) CallLater(kNewsOfferDelay, [this] { ShowInfoDialog(); });
    m_FortelloEntrance->ResetCashText();
}

bool HomeMain::OnBannerChange(int bannerHeight) {
    Object& table = Child("table");
    // The height replaces the old y and is not added to it, so repeated calls do not pile up and a
    // height of 0 brings the table back to y 0.
    table.SetAnchoredPosition({table.AnchoredPosition().x, bannerHeight});
    return true;
}

// Returns true for each message listed here, even one that asks for no action, and false for the
// rest.
bool HomeMain::HandleMessage(const Message& msg) {
    const auto showQuizReward = [&](const std::string& answer) {
        MiniWindowRewardDialog::ShowMiniWindowRewardDialog(*m_GameMain, {this, &HomeMain::UpdateCoins}, msg.arg1,
                                                           answer);
    };
    switch (msg.what) {
        case MsgCode::MSG_RESULT_LEVEL_RES_CONFIG: newLevelMark->SetActive(true); break;
        case MsgCode::MSG_UPDATE_EVENT_TIME: UpdateEntranceTimer(); break;
        case MsgCode::MSG_RESULT_EVENT_RES_CONFIG:
            // One message code serves both downloads, and arg1 tells them apart: the entrance is
            // rebuilt from what the event manager holds, while the title's bundle file travels in
            // the message itself.
            if (msg.arg1 == WeekendEventManager::kEventRes) RebuildEventEntrance();
            if (msg.arg1 == WeekendEventManager::kTitleRes) ShowEventTitle(msg.Obj<std::string>());
            break;
        case MsgCode::MSG_DAILY_CHALLENGE_GUIDE_HOME:
            // The flag has two readers: OnInfoClose holds the sign-in dialog back while it is set,
            // and OpenDailyChallenge clears it and carries the guide on there.
            mHasShowGuideDailyChallenge = true;
            GeneralDialog::ShowGeneralDialog("GuideDailyChallenge2", *m_GameMain);
            break;
        case MsgCode::MSG_TO_HOME_MINI_WINDOW_GAME_GET_REWARD: showQuizReward(""); break;
        case MsgCode::MSG_TO_HOME_MINI_WINDOW_GAME_GET_ANSWER: showQuizReward(msg.Obj<std::string>()); break;
        case MsgCode::MSG_TO_HOME_MINI_WINDOW_NOTIFICATION: break;
        case MsgCode::MSG_UPDATE_COIN:
            InfoFlowController::PayNewsReward(msg, m_CoinText);
            // Paying the news reward also ends the news step, so the start-up chain goes on from
            // here to the sign-in reward or the super hint's guide.
            OnInfoClose();
            break;
        case MsgCode::MSG_WEEKEND_EVENT_GUIDE_HOME:
            // Kept so that OpenEvent can close the guide when the player follows it.
            m_GuideEventUnlockDialog = GeneralDialog::ShowWeekendEventDialog("GuideEventUnlock2", *m_GameMain);
            break;
        case MsgCode::MSG_TO_SUBSCRIPTION_BACK_EXECUTE_START_ACTION: ExecuteStartAction(); break;
        default: return false;
    }
    return true;
}

void HomeMain::OnClick(Object& button) {
    if (!CanClick()) return;
    AdManager::Shared().isEnterGame = true;
    const std::string& name = button.Name();
    if (name == "play") {
        Play();
    } else if (name == "coin_add" || name == "shop") {
        PushLayer(LayerDef::DIALOG_SHOP);
    } else if (name == "gift_entrance(Clone)") {
        GiftUtil::getInstance().ShowPromotionalGiftDialog();
    } else if (name == "daily_challenge") {
        OpenDailyChallenge();
    } else if (name == "pig_bank") {
        Stack().PushLayer(LayerDef::DIALOG_PIGGY_BANK_COMPLETE,
                          Message::Obtain(MsgCode::MSG_PIGGY_BANK_ENTRANCE, kPiggyBankFromHome));
    } else if (name == "game_news") {
        OpenGameNews();
    } else if (name == "setting") {
        OpenSettings();
    } else if (name == "event") {
        OpenEvent();
    } else if (name == "rank") {
        Stack().PushLayer(LayerDef::DIALOG_GENERAL_RANK,
                          Message::Obtain(MsgCode::MSG_SHOW_GENERAL_RANK, WeekendEventManager::TYPE_ZELK, -1));
        AppUtils::Upload101WithTab(StatCode::WORD_RANK_CLICK, 1);
    } else if (name == "daily_reward") {
        AppUtils::Upload101WithTab(StatCode::WORD_NEWLOGIN_CLICK, 0);
        PushLayer(LayerDef::DIALOG_DAILY_REWARD);
    } else if (name == "Fortello") {
        OpenFortello();
    }
}

// Tries three things in order. While the new-level mark shows, a press hides it and starts the
// download without opening a level, so it takes another press to play. After that, a player who
// has read the first guide may be sent to the top levels; the others go straight to the level that
// is next to play.
void HomeMain::Play() {
    if (newLevelMark->IsActiveSelf()) {
        newLevelMark->SetActive(false);
        LevelManager::Instance()->StartDownloadNewRes();
    } else if (GameData::GetInstance().GetBool(KeyDef::GD_GUIDE_NEW_PLAYER) && AppUtils::ShowLevelChapterOnFirst()) {
        PushLayer(LayerDef::LAYER_TOP_LEVELS);
    } else {
        m_GameMain->PlayLevel(LevelManager::Instance()->LevelToPlay(), true, GameMain::kFromHome);
    }
}

void HomeMain::OpenDailyChallenge() {
    if (!DailyScoreUtil::IsDailyChallengeUnlock()) return;
    // Taken after the lock check, so a press on a locked challenge does not use the flag up.
    const bool guided = std::exchange(mHasShowGuideDailyChallenge, false);
    // The guide that pointed here must not be waiting under the challenge when the player comes back.
    if (guided) Stack().DissmissDialogs();
    Stack().PushLayer(LayerDef::LAYER_DAILLY_CHALLENGE, false);
    if (guided) {
        // Sent after the push, since the layer has to be on the stack to receive it.
        Stack().DispatchMessage(LayerDef::LAYER_DAILLY_CHALLENGE,
                                Message::Obtain(MsgCode::MSG_DAILY_CHALLENGE_GUIDE_MAIN));
    }
    AppUtils::Upload101(StatCode::WORD_DAILY_ENTER, "", "", "1");
}

void HomeMain::OpenGameNews() {
    // Set before the host is asked to open the news, so that OnAppResume finds it on the way back.
    isBackFromInfoFlow = true;
    AppUtils::SendHostMessage(MsgCode::MSG_OPEN_GAME_NEWS);
    Child("game_news").Descendant("mark").SetActive(false);
    GameData::GetInstance().SetBool(KeyDef::GD_HAS_OPEN_GAME_NEWS_TODAY, true);
    AppUtils::Upload103(StatCode::WORD_ADNEWS_ENTRANCE);
}

void HomeMain::OpenSettings() {
    GameData::GetInstance().SetBool(KeyDef::GD_REDDOT_HOME, true);
    // Must be set before UpdateRedDot, which reads it to hide the dot.
    dot = true;
    UpdateRedDot();
    PushLayer(LayerDef::DIALOG_SETTINGS);
}

void HomeMain::OpenFortello() {
    AppUtils::Upload101(StatCode::FORTELLO_CASH_ENTER, "", "1", "0");
    // The hint stays on when ShowDetail returns false.
    if (FortelloHelper::GetInstance().ShowDetail(true)) m_FortelloEntrance->SetHint(false);
}

void HomeMain::OnBackPressed() {
    Dialog* dialog = GeneralDialog::ShowGeneralDialog("QuitGameDialog", *m_GameMain, {this, OnQuitDialogClick});
    if (!AppUtils::IsGoldernFingerEnabled()) return;
    // The count starts afresh with each quit dialog, so taps on an earlier one do not add up with
    // these.
    mExitDialogContentClickCount = 0;
    SceneUtil::AttachTapoButton(dialog->Child("golden_finger_click_rect"),
                                {dialog, [this, dialog](Object&) { CountDeveloperTap(*dialog); }});
}

void HomeMain::CountDeveloperTap(Dialog& quitDialog) {
    // Tests for equality, so the action runs once per dialog: taps 1 and 2 return here, tap 3 goes
    // on, and tap 4 returns again.
    if (++mExitDialogContentClickCount != kDeveloperTaps) return;
    log::Info("mExitDialogContentClickCount = {}", mExitDialogContentClickCount);
    quitDialog.Dissmiss();
    AppUtils::SendHostMessage(MsgCode::MSG_SHOW_GOLDEN_FINGER_VIA_HOLVEN);
}

void HomeMain::OnADUpdate(int rewardVideoState, int /*bannerState*/, int /*bannerSize*/) {
    if (rewardVideoState == AdManager::REWARD_VIDEO_STATE_FINISH) UpdateCoins();
}

void HomeMain::OnPurchaseUpdate(bool /*removeAd*/, int addCoin, int skuIndex, bool userBuy) {
    if (addCoin > 0 && userBuy) UpdateCoins();
    // The gifts are hidden whether or not userBuy is set; that flag decides just the coin refresh
    // above. The growth gifts are matched as a range, so their indices must stay in sequence from
    // LV1 to LV3.
    if (skuIndex == BillingManager::PROMOTIONAL_GIFT_INDEX) {
        m_GiftEntrance->HidePromotionalGiftDialog();
    } else if (skuIndex >= BillingManager::GROWTH_GIFT_LV1_SKU_INDEX &&
               skuIndex <= BillingManager::GROWTH_GIFT_LV3_SKU_INDEX) {
        m_GiftEntrance->HideGroewthGiftDialog();
    }
}

}  // namespace lexivo
