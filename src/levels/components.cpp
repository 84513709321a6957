#include "levels/components.h"

#include "levels/guide_level_reward.h"
#include "levels/guide_new_player.h"
#include "levels/home_main.h"
#include "levels/landmark_data.h"
#include "levels/level_download_dialog.h"
#include "levels/level_manager.h"
#include "levels/spotlight.h"

namespace lexivo {

void RegisterLevelsComponents(engine::ComponentRegistry& registry) {
    registry.Add<GuideLevelReward>("GuideLevelReward");
    registry.Add<GuideNewPlayer>("GuideNewPlayer");
    registry.Add<HomeMain>("HomeMain");
    registry.Add<LandmarkData>("LandmarkData");
    registry.Add<LevelDownloadDialog>("LevelDownloadDialog");
    registry.Add<LevelManager>("LevelManager");
    registry.Add<Spotlight>("Spotlight");
}

}  // namespace lexivo
