// Thanks the player for updating, with the coins and props that the version service names. However it is left, the
// reward is paid.
#pragma once

#include "promo/version_api_service.h"
#include "store/coin_reward_dialog.h"

namespace lexivo {

// Marks one of the four rewards in the template.
class UpdateRewardItem : public Component {};

class UpdateRewardDialog : public CoinRewardDialog {
public:
    UpdateRewardDialog();

    void SetItem(const VersionInfo& info);

    void OnClick(Object& button) override;
    void OnBackPressed() override { CollectCoins(); }

private:
    void ShowCounts();
    void DoubleReward() override;
    void OnCollect() override;

    // Hints, super hints and special hints.
    int hintNum = 0;
    int ANum = 0;
    int BNum = 0;
};

}  // namespace lexivo
