// The reward for every fifth extra word, which a video doubles. There is no way out of it without the coins.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class ExtraDialog : public Dialog {
public:
    static constexpr char kName[] = "ExtraDialog";
    static constexpr int GETCOIN = 25;

    // Runs once.
    Callback<> OnDialogClose;

    void OnShow() override;
    void OnClick(Object& button) override;
    void OnBackPressed() override { CollectCoins(); }
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnADUpdate(int rewardVideoState, int bannerState, int bannerSize);
    void CollectCoins();
    Routine Close();

    TemplatePtr m_AwingCoin;
    Ref<Object> m_CoinIcon;
    Ref<Text> m_CoinText;
    int mCoinNum = GETCOIN;
    bool isGetReawrdFinish = false;
};

}  // namespace lexivo
