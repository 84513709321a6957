// The layer "MiddleLevel": one chapter's levels, each shown as its wheel of letters.
#pragma once

#include "levels/level_config.h"
#include "levels/level_list_main.h"

namespace lexivo {

class MiddleLevelMain : public LevelListMain {
public:
    MiddleLevelMain();

    void OnShow() override;
    // Names its destination, so back leads to the list of top levels whichever layer opened this
    // one.
    void OnBackPressed() override { PushLayer(LayerDef::LAYER_TOP_LEVELS); }
    bool HandleMessage(const Message& msg) override;
    void Bind(Fields& fields) override;

private:
    void Play(const Object& button) override { PlayLevel(button); }
    void PlayLevel(const Object& button);

    void Init(const TopLevelConfig& topLevelConfig, int index);
    void AddLevel(const LevelConfig& level);
    void AddLetters(const std::string& letters, Object& wheel) const;

    Ref<Object> m_LevelsContainer;
    TemplatePtr m_UnlockedLevelTemplate;
    TemplatePtr m_LockedLevelTemplate;
    TemplatePtr m_LetterTemplate;
    // The radius for up to four letters; AddLetters adds to it for longer sets.
    float m_LetterRadius = 0;

    // Set by Init together with the index below. Null until the first chapter is shown, which
    // OnShow checks before rebuilding.
    TopLevelRef mCurrentTopLevelConfig;
    int mCurrentMiddleLevelIndex = 0;
};

}  // namespace lexivo
