// The daily challenge's front page: the calendar on which a day is chosen, the month's total and the star chests. It
// is also where a won day's star is added to the bar.
#pragma once

#include "core/layer_main.h"

namespace lexivo {

class ChallengeCalendar;
class DailyChallengeChestsController;

class DailyChallengeMain : public LayerMain {
public:
    // A day that is won cannot be started again.
    void UpdateStartButton(int dayHash);

    void OnShow() override;
    void OnClick(Object& button) override;
    bool HandleMessage(const Message& msg) override;
    void OnBackPressed() override { PopToLayer(LayerDef::LAYER_HOME); }
    void OnCreate() override;
    bool OnBannerChange(int bannerHeight) override;
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void OnDailyLevelSuccess(int dayHash);
    void AddUncountedStar();
    void ShowStartGuide();
    void CheckShowRateGuide();
    void OnShowBackCrossWordDialog();
    void OnPurchaseUpdate(bool removeAd, int addCoin, int skuIndex, bool userBuy);
    void OnADUpdate(int rewardVideoState, int bannerState, int bannerSize);
    void UpdateCoinText();

    Ref<ChallengeCalendar> m_ChallengeCalendar;
    Ref<Text> m_TotalPointText;
    Ref<DailyChallengeChestsController> m_ChestsController;
    Ref<Object> m_StartButton;
    Ref<Object> m_Complete;
    // Where the template puts the calendar and the chests.
    float mSheetY = 0;
    float mChestsY = 0;
};

}  // namespace lexivo
