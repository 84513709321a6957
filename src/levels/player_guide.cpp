/*
 * Answers from saved flags whether a guide was seen, and opens guides by loading a template and
 * adding it as a layer.
 */
#include "levels/player_guide.h"

#include "core/prelude.h"
#include "levels/guide_new_player.h"

namespace lexivo::PlayerGuide {

bool HasNewPlayerGuideShown() {
    const GameData& data = GameData::GetInstance();
    return data.GetBool(KeyDef::GD_GUIDE_NEW_PLAYER) || data.GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID) > 0;
}

bool HasExtraWordsGuideShown() {
    return GameData::GetInstance().GetBool(KeyDef::GD_GUIDE_EXTRA_WORDS);
}

bool HasSpecialWordGuideShown() {
    return GameData::GetInstance().GetBool(KeyDef::GD_GUIDE_SPECIAL_WORD);
}

bool HasPropsGuideShown() {
    return GameData::GetInstance().GetBool(KeyDef::GD_GUIDE_PROPS);
}

Dialog* ShowGuideDialog(std::string_view name, GameMain& gameMain) {
    const std::string path = std::string(ResourceDef::PLAYER_GUIDE_DIALOG).append(name);
    // The layer has been added by the time of the cast, so null tells of its class and not that
    // nothing opened.
    return dynamic_cast<Dialog*>(&gameMain.AddLayer(ResourceManager::LoadUITemplate(path)));
}

Dialog* ShowNewPlayerGuideDialog(GameMain& gameMain, Callback<> onDialogClose) {
    auto* guide = dynamic_cast<GuideNewPlayer*>(ShowGuideDialog(GuideNewPlayer::kName, gameMain));
    // When the guide is null, the callback is dropped and will not run.
    if (guide) guide->onDialogClose = std::move(onDialogClose);
    return guide;
}

}  // namespace lexivo::PlayerGuide
