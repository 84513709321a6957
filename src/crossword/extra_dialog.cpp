#include "crossword/extra_dialog.h"

#include "core/prelude.h"
#include "store/ad_manager.h"
#include "store/awing_coin_controller.h"

namespace lexivo {

void ExtraDialog::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_AwingCoin", m_AwingCoin);
    fields("m_CoinIcon", m_CoinIcon);
    fields("m_CoinText", m_CoinText);
}

void ExtraDialog::OnCreate() {
    Dialog::OnCreate();
    AdManager::AddADUpdateListener({this, &ExtraDialog::OnADUpdate});
}

void ExtraDialog::OnShow() {
    m_CoinText->SetText(std::to_string(CoinUtil::GetCoins()));
}

void ExtraDialog::OnClick(Object& button) {
    if (isGetReawrdFinish) return;
    if (button.Name() == "btn_get") {
        AdManager::Instance()->WatchVideo(AdManager::VIDEO_ENTRANCE_EXTRAWORD,
                                          GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID));
    } else if (button.Name() == "close") {
        OnBackPressed();
    }
}

void ExtraDialog::OnADUpdate(int rewardVideoState, int, int) {
    if (isGetReawrdFinish || !AdManager::IsVideoFinished(rewardVideoState, AdManager::VIDEO_ENTRANCE_EXTRAWORD)) return;
    mCoinNum *= 2;
    SceneUtil::SetText(Child("amount"), fmt::format("+{}", mCoinNum));
    CollectCoins();
}

void ExtraDialog::CollectCoins() {
    if (std::exchange(isGetReawrdFinish, true)) return;
    // Saved with the coins, or quitting while they fly would earn them again.
    GameData::GetInstance().SetBool(KeyDef::GD_NEED_SHOW_EXTRA, false);
    const CoinUtil::Counter counter{m_CoinIcon, m_CoinText, m_AwingCoin,
                                    AwingCoinController::AWING_COIN_LAYER_EXTRAWORD_DIALOG};
    CoinUtil::PayReward(mCoinNum, Child("body").Find("btn_get"), counter, {this, [this] { StartRoutine(Close()); }});
}

Routine ExtraDialog::Close() {
    // A guide may have opened on top meanwhile.
    while (Stack().GetCurrentLayer() != this || !CanClick()) co_await NextFrame();
    Dissmiss();
    std::exchange(OnDialogClose, nullptr)();
}

}  // namespace lexivo
