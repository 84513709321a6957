// The result of a daily game: whether the target was reached, the day's best and the month's total. It records the
// score and the win; the calendar adds the day's star once the player goes on to it.
#pragma once

#include "core/layer_main.h"

namespace lexivo {

class DailyChallengeCompleteMain : public LayerMain {
public:
    void OnShow() override;
    void OnClick(Object& button) override;
    bool HandleMessage(const Message& msg) override;
    void OnBackPressed() override;
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    bool IsWon() const;
    void ShowVerdict();
    void SetBarFill(int percent);
    Routine FillBar();
    void RecordScore();
    void TryAgain();
    void OnPurchaseUpdate(bool removeAd, int addCoin, int skuIndex, bool userBuy);

    Ref<Object> m_Progressbar;
    Ref<Object> m_Complete;
    Ref<Object> m_TryAagin;
    Ref<Object> m_Leave;
    Ref<Object> m_StarComplete;
    Ref<Object> m_StarFail;
    Ref<Text> m_TotalPointsText;
    Ref<Text> m_TodayPointsText;
    Ref<Text> m_TotalText;
    Ref<Text> m_TodayText;
    engine::Material m_StarGrayMaterial = engine::Material::Gray;
    engine::Material m_StarLightMaterial = engine::Material::Normal;

    // Of the target, in percent.
    int mProgress = 0;
    int mScore = 0;
    int mTargetPoints = 100;
    int mDayHash = 0;
    int mDifficultyTabId = 0;
};

}  // namespace lexivo
