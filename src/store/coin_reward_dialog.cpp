/*
 * Pays a dialog's coins by one of two routes, directly or after a finished video that first
 * doubles them, and both end in CollectCoins. The flag isGetReawrdFinish is shared by the two
 * routes, so whichever comes first shuts out the other. Derived dialogs set mCoinNum and supply
 * the doubling, and PayReward gets Close as its callback.
 */
#include "store/coin_reward_dialog.h"

#include "core/prelude.h"
#include "store/ad_manager.h"

namespace lexivo {

CoinRewardDialog::CoinRewardDialog(int videoEntrance, int coinLayer)
    : m_VideoEntrance(videoEntrance), m_CoinLayer(coinLayer) {
    m_DestroyOnClose = true;
}

void CoinRewardDialog::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_AwingCoin", m_AwingCoin);
    fields("m_CoinIcon", m_CoinIcon);
    fields("m_CoinText", m_CoinText);
}

void CoinRewardDialog::OnCreate() {
    Dialog::OnCreate();
    AdManager::AddADUpdateListener({this, &CoinRewardDialog::OnADUpdate});
}

void CoinRewardDialog::OnShow() {
    m_CoinText->SetText(std::to_string(CoinUtil::GetCoins()));
}

void CoinRewardDialog::WatchVideo() {
    if (isGetReawrdFinish) return;
    AdManager::Instance()->WatchVideo(m_VideoEntrance, GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID));
}

void CoinRewardDialog::OnADUpdate(int rewardVideoState, int /*bannerState*/, int /*bannerSize*/) {
    if (isGetReawrdFinish || !AdManager::IsVideoFinished(rewardVideoState, m_VideoEntrance)) return;
    // Doubling has to come first, since CollectCoins hands the current mCoinNum to the payment.
    DoubleReward();
    CollectCoins();
}

void CoinRewardDialog::CollectCoins() {
    // Sets the flag and reads its old value in one step, so a second call leaves before anything
    // is paid.
    if (std::exchange(isGetReawrdFinish, true)) return;
    OnCollect();
    CoinUtil::PayReward(mCoinNum, Child("btn_get"), {m_CoinIcon, m_CoinText, m_AwingCoin, m_CoinLayer},
                        {this, &CoinRewardDialog::Close});
}

void CoinRewardDialog::Close() {
    DissmissWhenOnTop();
    std::exchange(OnDialogClose, nullptr)();
}

}  // namespace lexivo
