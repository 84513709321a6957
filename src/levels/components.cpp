#include "levels/components.h"

#include "levels/guide_level_reward.h"
#include "levels/guide_new_player.h"
#include "levels/landmark_data.h"
#include "levels/level_manager.h"

namespace lexivo {

void RegisterLevelsComponents(engine::ComponentRegistry& registry) {
    registry.Add<GuideLevelReward>("GuideLevelReward");
    registry.Add<GuideNewPlayer>("GuideNewPlayer");
    registry.Add<LandmarkData>("LandmarkData");
    registry.Add<LevelManager>("LevelManager");
}

}  // namespace lexivo
