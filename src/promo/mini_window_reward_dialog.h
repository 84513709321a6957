// Hands over the coins that the player has won in the host's floating-window quiz.
#pragma once

#include "store/coin_reward_dialog.h"

namespace lexivo {

class MiniWindowRewardDialog : public CoinRewardDialog {
public:
    MiniWindowRewardDialog();

    // `onDialogClose` runs when the coins have landed. The answer may be empty.
    static MiniWindowRewardDialog* ShowMiniWindowRewardDialog(GameMain& gameMain, Callback<> onDialogClose, int coinNum,
                                                              const std::string& answer);

    void OnClick(Object& button) override;
    void OnBackPressed() override;
    void Bind(Fields& fields) override;

private:
    void SetCoins(int coinNum);
    void DoubleReward() override { SetCoins(2 * mCoinNum); }
    void OnCollect() override;

    Ref<Text> m_Info;
    Ref<Text> m_CoinNumText;
    std::string mAnwser;
};

}  // namespace lexivo
