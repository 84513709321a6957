// The layer "TopLevels": a card for every landmark, with its chapters. The list is made anew each time it is shown,
// which is also when a newly opened chapter is revealed and the host is asked for finished chapters' rewards.
#pragma once

#include "levels/level_config.h"
#include "levels/level_list_main.h"

namespace engine {
class ScrollView;
}

namespace lexivo {

class TopLevelsMain : public LevelListMain {
public:
    TopLevelsMain();

    void OnShow() override;
    void OnBackPressed() override { PushLayer(LayerDef::LAYER_HOME); }
    // The host's entry point, which brings a chapter's reward.
    void HandleAppMessage(const std::string& msgString);

    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

private:
    void Play(const Object& button) override { PlayMiddleLevel(button); }
    void PlayMiddleLevel(const Object& button);

    void InitLevels(const std::deque<TopLevelConfig>& topLevelConfigs);
    void AddTopLevel(const TopLevelConfig& topLevel);
    void AddChapter(const MiddleLevelConfig& chapter, Object& card);
    void RevealIfNew(const MiddleLevelConfig& chapter, Object& item);
    void SetScrollPosition(int topLevel);

    static void ClaimRewardIfDue(const LevelConfig& lastLevel);
    static void CheckLevelReward(int cashRewardId, int levelId);
    Routine ShowReward(Message result);

    // Holds nothing but the cards, by top level.
    Ref<Object> m_TopLevelsContainer;
    Ref<engine::ScrollView> m_ScrollRect;
    TemplatePtr m_TopLevelTemplate;
    TemplatePtr m_UnlockedChapterTemplate;
    TemplatePtr m_LockedChapterTemplate;
    TemplatePtr m_NewMarkTemplate;
};

}  // namespace lexivo
