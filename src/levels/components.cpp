#include "levels/components.h"

#include "levels/guide_level_reward.h"
#include "levels/guide_new_player.h"

namespace lexivo {

void RegisterLevelsComponents(engine::ComponentRegistry& registry) {
    registry.Add<GuideLevelReward>("GuideLevelReward");
    registry.Add<GuideNewPlayer>("GuideNewPlayer");
}

}  // namespace lexivo
