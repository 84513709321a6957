/*
 * Enters the level screens, dialogs and managers in the engine's component registry, each type
 * under a text key that equals its class name.
 */
#include "levels/components.h"

#include "levels/complete_main.h"
#include "levels/guide_level_reward.h"
#include "levels/guide_new_player.h"
#include "levels/home_main.h"
#include "levels/landmark_data.h"
#include "levels/level_download_dialog.h"
#include "levels/level_manager.h"
#include "levels/level_reward_dialog.h"
#include "levels/middle_level_main.h"
#include "levels/pause_main.h"
#include "levels/settings_main.h"
#include "levels/spotlight.h"
#include "levels/top_levels_main.h"

namespace lexivo {

void RegisterLevelsComponents(engine::ComponentRegistry& registry) {
    // The keys are plain strings that the compiler does not compare with the types. Renaming a
    // class leaves its key as it was, so whatever looks the component up by text goes on using the
    // spelling given here.
    registry.Add<CompleteMain>("CompleteMain");
    registry.Add<GuideLevelReward>("GuideLevelReward");
    registry.Add<GuideNewPlayer>("GuideNewPlayer");
    registry.Add<HomeMain>("HomeMain");
    registry.Add<LandmarkData>("LandmarkData");
    registry.Add<LevelDownloadDialog>("LevelDownloadDialog");
    registry.Add<LevelManager>("LevelManager");
    registry.Add<LevelRewardDialog>("LevelRewardDialog");
    registry.Add<MiddleLevelMain>("MiddleLevelMain");
    registry.Add<PauseMain>("PauseMain");
    registry.Add<SettingsMain>("SettingsMain");
    registry.Add<Spotlight>("Spotlight");
    registry.Add<TopLevelsMain>("TopLevelsMain");
}

}  // namespace lexivo
