// The chain of start-up dialogs: the version notice, the gift pack, the news offer, and the sign-in reward or else the
// super hint's guide.
#include "core/prelude.h"
#include "core/time_util.h"
#include "levels/home_main.h"
#include "promo/gift_entrance_controller.h"
#include "promo/info_flow_controller.h"
#include "promo/super_prop_guide.h"

namespace lexivo {

bool HomeMain::CheckGetLoginReward() {
    return GameData::GetInstance().GetString(KeyDef::GD_LAST_SIGN_IN_REWARD_TIME) >= TimeUtil::TodayText();
}

void HomeMain::ExecuteStartAction() {
    const auto onAnswer = [this](bool success) {
        if (!success) return ShowPromotion();
        versionUpdateNotify->Try2ShowVersionUpdate(false, {this, &HomeMain::ShowPromotion}, true);
        UpdateRedDot();
    };
    versionUpdateNotify->GetVersionInfo({this, onAnswer});
}

void HomeMain::ShowPromotion() {
    m_GiftEntrance->OnShow();
    if (std::exchange(m_ListensToGifts, true)) return;
    GiftEntranceController::AddPromotionalDialogCloseListener({this, &HomeMain::OnPromotionalGiftDialogClose});
    GiftEntranceController::AddOnNotNeedShowPromotionalGiftDialogListener(
        {this, &HomeMain::OnPromotionalGiftDialogNotShow});
}

void HomeMain::OnPromotionalGiftDialogClose() {
    InfoFlowController::CheckInfoDialog(*m_GameMain, {this, &HomeMain::OnInfoClose}, false);
}

// The play screen's gift entrance reports here too, so the rest of the chain can run while this screen is hidden.
void HomeMain::OnPromotionalGiftDialogNotShow() {
    OnPromotionalGiftDialogClose();
}

void HomeMain::ShowInfoDialog() {
    InfoFlowController::CheckInfoDialog(*m_GameMain, {this, &HomeMain::OnInfoClose}, true);
}

void HomeMain::OnInfoClose() {
    bool& hasShown = Shared().mHasShowLoginRewardDialog;
    if (CheckGetLoginReward() || hasShown || !GetObject().IsActive() || mHasShowGuideDailyChallenge)
        return ShowSuperGuide();
    hasShown = true;
    PushLayer(LayerDef::DIALOG_DAILY_REWARD);
    AppUtils::SendHostMessage(MsgCode::MSG_CHECK_MINI_WINDOW);
}

void HomeMain::ShowSuperGuide() {
    if (GameData::GetInstance().GetInt(KeyDef::GD_TOTAL_SIGN_IN) > 1) ShowSuperPropGuideOnce(*m_GameMain);
}

}  // namespace lexivo
