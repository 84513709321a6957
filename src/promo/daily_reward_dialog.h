// The daily sign-in: a route of 28 days that climbs from the bottom of a list, of which the player collects one a day.
// It keeps its rows between showings, and makes them anew whenever a reward is waiting.
#pragma once

#include "core/dialog.h"
#include "promo/daily_reward.h"

namespace engine {
class ScrollView;
}

namespace lexivo {

class DailyRewardDialog : public Dialog {
public:
    static constexpr int kCycleDays = 28;
    static constexpr int ITEM_HEIGHT = 151;
    // What the second day gives once the super hint no longer needs introducing.
    static constexpr char DAIY_30_REWARD[] = "hint|1";

    static bool CanGetReward();
    bool IsSuperPropUnlock() const { return totalSignInDay > 1; }

    void OnShow() override;
    void OnClick(Object& button) override;
    void OnADUpdate(int rewardVideoState, int bannerState, int bannerSize);
    void UpdateBottonState(bool canGetReward, bool isDouble);
    void ShowSusbcriptionDialog();

    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    enum RowStyle { kCollected, kToday, kSeventhDay, kOtherDay };

    void UpdateAllItem();
    void FillRow(Object& row, int day);
    void AddRewardItem(Object& row, int day, const DailyReward::Item& item);
    RowStyle StyleOf(int day) const;
    void ScrollToToday();

    DailyReward& curRewardInfo() { return mDailyReward.at(curDay - 1); }
    Object& TodaysRow() const;
    void DoubleReward();
    void GetDailyReward();
    void Celebrate();

    TemplatePtr m_RowTemplate;
    TemplatePtr m_ItemTemplate;
    Ref<engine::ScrollView> m_Scroll;
    Ref<Object> contentRect;
    Ref<Object> btnDouble;
    Ref<Object> btnCollect;
    Ref<Object> btnClose;
    Ref<ParticleSystem> m_Confetti;

    std::vector<DailyReward> mDailyReward;
    // The day of the cycle that is shown as today, from 1.
    int curDay = -1;
    // The date on which the dialog was shown.
    std::string mCurrentTime;
    // The rewards collected so far.
    int totalSignInDay = 0;
    bool m_RewardWaiting = false;
};

}  // namespace lexivo
