// The reward for every fifth extra word, which a video doubles. There is no way out of it without the coins.
#pragma once

#include "store/coin_reward_dialog.h"

namespace lexivo {

class ExtraDialog : public CoinRewardDialog {
public:
    static constexpr char kName[] = "ExtraDialog";
    static constexpr int GETCOIN = 25;

    ExtraDialog();

    void OnClick(Object& button) override;
    void OnBackPressed() override { CollectCoins(); }

private:
    void DoubleReward() override;
    void OnCollect() override;
    void Close() override { StartRoutine(CloseWhenUncovered()); }
    Routine CloseWhenUncovered();
};

}  // namespace lexivo
