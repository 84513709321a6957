// The base of a dialog that pays its reward once, doubled after a video, and closes when the last coin has landed.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class CoinRewardDialog : public Dialog {
public:
    void OnShow() override;
    void Bind(Fields& fields) override;

protected:
    // The dialog's VIDEO_ENTRANCE and AWING_COIN_LAYER numbers.
    CoinRewardDialog(int videoEntrance, int coinLayer);

    void OnCreate() override;

    void WatchVideo();
    void CollectCoins();

    virtual void DoubleReward() { mCoinNum *= 2; }
    // As the coins set off, and after the last has landed.
    virtual void OnCollect() = 0;
    virtual void Close() = 0;

    int mCoinNum = 0;

private:
    int m_VideoEntrance;
    int m_CoinLayer;
    TemplatePtr m_AwingCoin;
    Ref<Object> m_CoinIcon;
    Ref<Text> m_CoinText;
    bool isGetReawrdFinish = false;
};

}  // namespace lexivo
