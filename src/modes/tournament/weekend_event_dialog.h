// The tournament's screen: the time that is left, the ranking with each rank's reward, the player's own place, and the
// way into the next event level. Its body is built anew at every show, from the event's artwork when there is some.
#pragma once

#include <string_view>

#include "modes/tournament/event_replies.h"
#include "modes/tournament/ranking_dialog.h"

namespace lexivo {

class RecyclingList;

class WeekendEventDialog : public RankingDialog {
public:
    void OnShow() override;
    bool HandleMessage(const Message& msg) override;
    void OnBackPressed() override;
    bool OnBannerChange(int bannerHeight) override;
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnOtherClick(const std::string& name) override;

private:
    void BuildBody();
    void InitViewObjects(Object& content);
    void FitStage();
    void SetLoading(bool loading);
    void UpdateTimerText();
    void LoadLevels(std::string_view levelString);
    void HandleRankInfo(std::string_view rankInfo);
    void ShowOwnPlace();
    void CacheOwnReward() const;
    void UpdateItem(Object& row, const RankEntry& entry, int rank) const;
    void Play();
    void OnADUpdate(int rewardVideoState, int bannerState, int bannerSize);

    TemplatePtr contentTemplate;
    TemplatePtr rowTemplate;
    // A reward in a row, and in the player's own reward.
    TemplatePtr rewardTemplate;
    TemplatePtr rewardTemplate2;
    Vec2 spacing{0};

    // Parts of the body; null until it is first built.
    Ref<Object> m_Stage;
    Ref<Object> m_EndTime;
    Ref<Object> m_StartTime;
    Ref<Object> m_ComingSoonText;
    Ref<Object> m_MyRankInfo;
    Ref<Object> m_MyRank;
    Ref<Object> m_MyReward;
    Ref<Object> m_Loading;
    Ref<Object> playButtons;
    Ref<Object> btnComplete;
    Ref<Object> levelInfo;
    Ref<Object> finishText;
    Ref<RecyclingList> m_List;
    // In the layers' units; 0 without a banner.
    float m_BannerHeight = 0;

    RankInfo m_Ranking;
    // Of this event; 0 until its levels have arrived.
    int m_LevelCount = 0;
};

}  // namespace lexivo
