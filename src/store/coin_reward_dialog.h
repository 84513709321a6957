// The base of a dialog that pays its reward once, doubled after a video, and closes when the last coin has landed.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class CoinRewardDialog : public Dialog {
public:
    // Runs once, when the reward has been paid.
    Callback<> OnDialogClose;

    void OnShow() override;
    void Bind(Fields& fields) override;

protected:
    // The dialog's VIDEO_ENTRANCE and AWING_COIN_LAYER numbers.
    CoinRewardDialog(int videoEntrance, int coinLayer);

    void OnCreate() override;

    void WatchVideo();
    void CollectCoins();

    virtual void DoubleReward() = 0;
    // As the coins set off, and after the last has landed.
    virtual void OnCollect() = 0;
    virtual void Close();

    int mCoinNum = 0;
    bool isGetReawrdFinish = false;

private:
    void OnADUpdate(int rewardVideoState, int bannerState, int bannerSize);

    int m_VideoEntrance;
    int m_CoinLayer;
    TemplatePtr m_AwingCoin;
    Ref<Object> m_CoinIcon;
    Ref<Text> m_CoinText;
};

}  // namespace lexivo
