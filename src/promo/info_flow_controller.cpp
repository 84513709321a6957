#include "promo/info_flow_controller.h"

#include "core/prelude.h"
#include "promo/add_dialog.h"
#include "store/billing_manager.h"
#include "store/prop_util.h"

namespace lexivo::InfoFlowController {
namespace {

// The entrances of the statistics.
constexpr char kOptInOffer[] = "1";
constexpr char kRewardOffer[] = "2";
constexpr char kOptInOfferUnticked[] = "3";

// The arg2 of a MSG_UPDATE_COIN for a feed that has been switched on.
constexpr int kFeedGranted = 1;

Dialog& ShowOffer(GameMain& gameMain, std::string_view name, const char* entrance) {
    AppUtils::Upload103(StatCode::WORD_ADNEWS_WINDOW_SHOW, "", entrance, AppUtils::hasFloatWindowPermission() ? 1 : 2);
    return *AddDialog<GeneralDialog>(gameMain, ResourceDef::INFOFLOW_DIALOG, name);
}

void SetNewsOn(bool on) {
    GameData::GetInstance().SetBool(KeyDef::GD_GAME_NEWS_CLOSE, !on);
    AppUtils::SendHostMessage(MsgCode::MSG_CHANGE_GAME_NEWS_STATE, on ? 1 : 0, 0);
}

// Without the permission the host asks for it, and its grant brings the same message.
void Accept(GameMain& gameMain, const char* entrance) {
    SetNewsOn(true);
    if (AppUtils::hasFloatWindowPermission()) {
        gameMain.DispatchMessage(
            gameMain.GetCurrentLayer()->Name(),
            Message::Obtain(MsgCode::MSG_UPDATE_COIN, KeyDef::GD_PERMIT_GAME_NEWS_REWARD, kFeedGranted));
    } else {
        AppUtils::checkFloatWindowPermission();
    }
    AppUtils::Upload103(StatCode::WORD_ADNEWS_WINDOW_CLICK, "", entrance);
}

// The box keeps its state in its tag data.
void ToggleTick(Object& box) {
    const bool ticked = !SceneUtil::GetTagData(box);
    SceneUtil::SetTagData(box, ticked);
    SceneUtil::SetImage(
        box, ResourceManager::LoadSprite(ticked ? "UIRes/InfoFlow/clicked" : "UIRes/InfoFlow/unclick", false));
}

void OnOptInClick(Dialog& dialog, Object& button, const Callback<>& onDialogClose) {
    if (button.Name() == "btn_check") return ToggleTick(button);
    dialog.Dissmiss();
    if (button.Name() == "btn_close") {
        ShowInfoFlowRewardDialog(*dialog.m_GameMain, onDialogClose);
        AppUtils::Upload103(StatCode::WORD_ADNEWS_WINDOW_EXIT, "", kOptInOffer);
    } else if (SceneUtil::GetTagData(dialog.Child("btn_check"))) {
        Accept(*dialog.m_GameMain, kOptInOffer);
    } else {
        ShowInfoFlowRewardDialog(*dialog.m_GameMain, onDialogClose);
        AppUtils::Upload103(StatCode::WORD_ADNEWS_WINDOW_CLICK, "", kOptInOfferUnticked);
    }
}

void OnRewardOfferClick(Dialog& dialog, Object& button, const Callback<>& onDialogClose) {
    dialog.Dissmiss();
    if (button.Name() == "btn_enable") return Accept(*dialog.m_GameMain, kRewardOffer);
    SetNewsOn(false);
    onDialogClose();
    AppUtils::Upload103(StatCode::WORD_ADNEWS_WINDOW_EXIT, "", kRewardOffer);
}

bool ShouldOffer(bool needShow) {
    const GameData& data = GameData::GetInstance();
    if (AppUtils::hasFloatWindowPermission() && data.GetBool(KeyDef::GD_GOT_GAME_NEWS_REWARD)) return false;
    const bool due = data.GetInt(KeyDef::GD_NEWS_LAST_OPEN) < PropUtil::GetTodayHash();
    return !BillingManager::isRemovedAd() && AppUtils::isShowInfoFlowDialog() && (needShow || due) &&
           AppUtils::isFromBuyChannel();
}

}  // namespace

void CheckInfoDialog(GameMain& gameMain, Callback<> onDialogClose, bool needShow) {
    if (!ShouldOffer(needShow)) return onDialogClose();
    GameData::GetInstance().SetInt(KeyDef::GD_NEWS_LAST_OPEN, PropUtil::GetTodayHash());
    Dialog& offer = ShowOffer(gameMain, "GuideInfoFlowDialog", kOptInOffer);
    offer.listener = {&offer,
                      [onDialogClose](Dialog& dialog, Object& button) { OnOptInClick(dialog, button, onDialogClose); }};
}

void ShowInfoFlowRewardDialog(GameMain& gameMain, Callback<> onDialogClose) {
    Dialog& offer = ShowOffer(gameMain, "GuideInfoFlowRewardDialog", kRewardOffer);
    offer.listener = {
        &offer, [onDialogClose](Dialog& dialog, Object& button) { OnRewardOfferClick(dialog, button, onDialogClose); }};
}

void PayNewsReward(const Message& msg, const Ref<Text>& coinText) {
    GameData& data = GameData::GetInstance();
    if (msg.arg2 != kFeedGranted || data.GetBool(KeyDef::GD_GOT_GAME_NEWS_REWARD)) return;
    CoinUtil::AddCoin(msg.arg1, coinText);
    data.SetBool(KeyDef::GD_GOT_GAME_NEWS_REWARD, true);
    AppUtils::Upload103(StatCode::WORD_ADNEWS_REWARD, "", AppUtils::isAfterVersionM() ? "2" : "1");
}

}  // namespace lexivo::InfoFlowController
