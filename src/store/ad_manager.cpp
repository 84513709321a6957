/*
 * Turns the screens' wishes into host messages, and the host's messages into flags of the shared
 * State and events for the listeners. A banner or full-screen advert is loaded first and shown by
 * a second message. A video goes through WatchVideo, which either starts it or opens a waiting
 * dialog that OnVideoReady later resolves. The entrance recorded there has to last until the video
 * ends, because the payment and the listeners are matched against it.
 */
#include "store/ad_manager.h"

#include "core/outside_counts.h"
#include "core/prelude.h"
#include "store/awing_chest_controller.h"
#include "store/billing_manager.h"

namespace lexivo {
namespace {

// In a listener's argument that the event says nothing about.
constexpr int kUnchanged = -1;
constexpr int kShopVideoCoins = 25;
// The adverts that are not needed at once load later, so as not to slow the start.
constexpr double kLateLoadDelay = 10;
// Used both to open the dialog and to find out whether it is already attached.
constexpr char kWaitingDialog[] = "RewardVideoLodingDialog";

bool IsPastFirstLevels() {
    return GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID) >= AdManager::SHOW_FULLSCREEN_SINCE_LEVEL_INDEX;
}

void Load(std::initializer_list<int> moduleIds) {
    for (const int moduleId : moduleIds) AppUtils::SendHostMessage(MsgCode::MSG_START_LOAD_AD, moduleId);
}

void Show(int moduleId) {
    AppUtils::SendHostMessage(MsgCode::MSG_START_SHOW_AD, moduleId, moduleId);
}

void ReportVideo(int state) {
    AdManager::Shared().mADUpdateListeners.Notify(state, kUnchanged, kUnchanged);
}

// The flag is set first because getBannerState reads it. A banner shown at height 120 is reported
// as (-1, 0, 120), a closed one as (-1, 1, -1).
void ReportBanner(bool closed, int height = kUnchanged) {
    AdManager::Shared().bannerClose = closed;
    AdManager::Shared().mADUpdateListeners.Notify(kUnchanged, AdManager::getBannerState(), height);
}

void OnModuleLoaded(int moduleId) {
    AdManager::State& state = AdManager::Shared();
    switch (moduleId) {
        case AdManager::AD_START_GAME_FULL_SCREEN:
            state.isStartGameFullScreenReady = true;
            // The wish is cleared as it is met, so a later load does not show the advert unasked.
            if (std::exchange(state.shouldShowFullScreen, false)) AdManager::ShowFullScreenAd(moduleId);
            break;
        case AdManager::AD_QUIT_GAME_FULL_SCREEN: state.isQuitGameFullScreenReady = true; break;
        case AdManager::AD_GAME_BOTTOM_BANNER:
            // Set before ShowBanner, which would otherwise take a closed banner for a used one and
            // ask for another load.
            state.bannerReady = true;
            AdManager::ShowBanner();
            break;
    }
}

void OnModuleClosed(int moduleId) {
    if (moduleId != AdManager::AD_QUIT_GAME_FULL_SCREEN) return;
    AdManager::Shared().isQuitGameFullScreenReady = false;
    engine::Quit();
}

void OnVideoFinished() {
    // Sent directly and not through CheckVideo, which would clear the flag of a video reported
    // ready since this one started.
    AppUtils::SendHostMessage(MsgCode::MSG_CHECK_REWARDED_VIDEO_STATE);
    // The shop has closed by the time its video ends, so it cannot pay for it.
    if (AdManager::Shared().videoEntrance == AdManager::VIDEO_ENTRANCE_SHOP)
        OutsideCounts::CreditCoins(kShopVideoCoins);
    ReportVideo(AdManager::REWARD_VIDEO_STATE_FINISH);
}

}  // namespace

void AdManager::Bind(Fields& fields) {
    fields("m_GameMain", m_GameMain);
}

void AdManager::Expose(Methods& methods) {
    methods.Add("HandleMessage", this, &AdManager::HandleMessage);
}

void AdManager::OnCreate() {
    Instance() = this;
    StartLoadAd();
}

void AdManager::StartLoadAd() {
    if (BillingManager::isRemovedAd()) return;
    Load({AD_START_GAME_FULL_SCREEN, AD_GAME_BOTTOM_BANNER, AD_LEVEL_START_FULL_SCREEN});
    CallLater(kLateLoadDelay, [this] { LoadFullScreenAdDelay(); });
}

// These load even when the adverts have been bought away meanwhile; none of them is shown then.
void AdManager::LoadFullScreenAdDelay() {
    Load({AD_LEVEL_OVER_FULLSCREEN, AD_QUIT_GAME_FULL_SCREEN, AD_BACK_GAME_FULL_SCREEN});
}

void AdManager::HandleMessage(const std::string& msgString) {
    const std::optional<Message> msg = Message::Obtain(msgString);
    if (!msg) return;
    switch (msg->what) {
        case MsgCode::MSG_NOTIFY_TO_HOLVEN_AD_MODULE_LOADED: return OnModuleLoaded(msg->arg1);
        case MsgCode::MSG_NOTIFY_TO_HOLVEN_AD_MODULE_SHOWN:
            if (msg->arg1 == AD_GAME_BOTTOM_BANNER) ReportBanner(false, msg->arg2);
            return;
        case MsgCode::MSG_NOTIFY_TO_HOLVEN_AD_MODULE_CLOSED: return OnModuleClosed(msg->arg1);
        case MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_READY: return OnVideoReady();
        // The video that starts is used up, so the ready flag is cleared and the host is asked
        // about the next.
        case MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_STARTED: return CheckVideo();
        case MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_FINISHED: return OnVideoFinished();
        case MsgCode::MSG_NOTIFY_TO_HOLVEN_BANNER_CLOSE: return ReportBanner(true);
        case MsgCode::MSG_NOTIFY_TO_HOLVEN_SHOW_RESUME_GAME_INTERSTITIAL:
            return ShowFullScreenAd(AD_BACK_GAME_FULL_SCREEN);
    }
}

void AdManager::LoadBanner() {
    if (!BillingManager::isRemovedAd()) Load({AD_GAME_BOTTOM_BANNER});
}

void AdManager::ShowBanner() {
    if (BillingManager::isRemovedAd()) return;
    State& state = Shared();
    // A banner that was closed is used up; the next is shown when it has loaded.
    if (!state.bannerReady && state.bannerClose) return LoadBanner();
    // Leaving here keeps bannerReady, so a banner that loaded while the shop was open can be shown
    // by a later call.
    if (!state.canShowBanner || state.shopIsOpen || !IsPastFirstLevels()) return;

    AppUtils::Upload103(StatCode::WORD_BANNER_TRIGGER);
    Show(AD_GAME_BOTTOM_BANNER);
    // With both flags false, a further call asks to show again. After hideBanner has set
    // bannerClose, the next call loads instead, and the loaded banner then comes back here with
    // bannerReady true.
    state.bannerReady = false;
    state.bannerClose = false;
}

void AdManager::hideBanner() {
    AppUtils::SendHostMessage(MsgCode::MSG_START_HIDE_AD, AD_GAME_BOTTOM_BANNER);
    ReportBanner(true);
}

void AdManager::ShowFullScreenAd(int moduleId) {
    if (BillingManager::isRemovedAd()) return;
    if (moduleId == AD_START_GAME_FULL_SCREEN || IsPastFirstLevels()) Show(moduleId);
}

bool AdManager::canShowQuitGameFullScreen() {
    // The closing of this advert is what quits the game, so the caller needs to know beforehand
    // that it can be shown.
    return IsPastFirstLevels() && Shared().isQuitGameFullScreenReady && !BillingManager::isRemovedAd();
}

void AdManager::CheckVideo() {
    // Cleared before asking, so no video counts as ready until the host reports one anew.
    Shared().RewardVedioReady = false;
    AppUtils::SendHostMessage(MsgCode::MSG_CHECK_REWARDED_VIDEO_STATE);
}

void AdManager::ShowRewardVedio(int entrance, int levelId) {
    AppUtils::SendHostMessage(MsgCode::MSG_START_SHOW_REWARDED_VIDEO, entrance, levelId);
}

bool AdManager::WatchVideo(int entrance, int currentLevelId, AwingChestController* controler) {
    // Recorded on both paths: a waiting request is started from these values, and the end of the
    // video is matched by its entrance.
    Shared().videoEntrance = entrance;
    Shared().videoLevelId = currentLevelId;
    if (!isRewardVedioReady()) {
        showWatchVideoLoadingDialog(controler);
        return false;
    }
    ShowRewardVedio(entrance, currentLevelId);
    return true;
}

void AdManager::showWatchVideoLoadingDialog(AwingChestController* controler) {
    // Replaced even when the dialog is already open, so the chest belongs to the latest request,
    // as the entrance and level do.
    awingChestControler = controler;
    if (m_GameMain->IsLayerAttached(kWaitingDialog)) return;
    const auto onClick = [this](Dialog&, Object& button) {
        if (button.Name() != GeneralDialog::BUTTON_NEGATIVE) return;
        if (const auto chest = StopWaitingForVideo()) chest->playAnim();
    };
    rewardVideoLoadingialog = GeneralDialog::ShowGeneralDialog(kWaitingDialog, *m_GameMain, {this, onClick});
}

Ref<AwingChestController> AdManager::StopWaitingForVideo() {
    // The field is emptied before the dialog is told to go, so a video that becomes ready
    // afterwards finds nobody waiting and does not start by itself.
    if (const auto dialog = std::exchange(rewardVideoLoadingialog, nullptr)) dialog->DissmissWhenOnTop();
    return std::exchange(awingChestControler, nullptr);
}

void AdManager::OnVideoReady() {
    State& state = Shared();
    state.RewardVedioReady = true;
    ReportVideo(REWARD_VIDEO_STATE_READY);
    if (!rewardVideoLoadingialog) return;

    // OnAnimFinish destroys the chest, whereas giving up in the dialog resumes it with playAnim.
    if (const auto chest = StopWaitingForVideo()) chest->OnAnimFinish();
    // The level is used up and becomes -1, but the entrance stays for OnVideoFinished and
    // IsVideoFinished.
    ShowRewardVedio(state.videoEntrance, std::exchange(state.videoLevelId, -1));
}

void AdManager::showWatchVideoDialog(int entrance, int currentLevelId) {
    const auto onClick = [this, entrance, currentLevelId](Dialog& dialog, Object& button) {
        // Here the negative button accepts the video, while in the waiting dialog it gives up.
        // This dialog is dismissed first because WatchVideo may open the waiting one.
        if (button.Name() == GeneralDialog::BUTTON_NEGATIVE) {
            dialog.Dissmiss();
            WatchVideo(entrance, currentLevelId);
        } else {
            dialog.OnBackPressed();
            AppUtils::Upload103(StatCode::WORD_VIDEO_EXIT);
        }
    };
    GeneralDialog* dialog = GeneralDialog::ShowGeneralDialog("RewardVideoDialog", *m_GameMain, {this, onClick});
    dialog->Child("close").SetActive(GameMain::GetDevice().isIphone);
}

}  // namespace lexivo
