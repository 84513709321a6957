#include "support/home_steps.h"

#include "core/game_main.h"
#include "core/key_def.h"

namespace support {

using namespace lexivo;

void SetUnlockedLevel(playtest::Player& player, int levelId) {
    player.Set(KeyDef::GD_UNLOCKED_LEVEL_ID, levelId);
    player.Set(KeyDef::GD_GUIDE_NEW_PLAYER, 1);
    player.Set(KeyDef::GD_VERSION, KeyDef::GD_CURRENT_VERSION);
}

void ReachHome(playtest::Player& player) {
    // Longer than any pause between two dialogs of the chain.
    constexpr double kChainPause = 1.5;
    constexpr int kMostDialogs = 6;

    player.Set(KeyDef::GD_UPDATE_SIGN_IN, 1);
    player.Set(KeyDef::GD_LAST_SIGN_IN_REWARD_TIME, std::string("9999-12-31"));
    player.Wait(kChainPause);
    for (int i = 0; i < kMostDialogs && player.Top() != LayerDef::LAYER_HOME; ++i) {
        player.Back();
        player.Wait(kChainPause);
    }
    WaitForLayer(player, LayerDef::LAYER_HOME);
}

void WaitForLayer(playtest::Player& player, std::string_view layer) {
    player.WaitUntil([&] { return player.Top() == layer && !GameMain::Instance()->IsLayerAnimating(); });
}

void TapTo(playtest::Player& player, std::string_view button, std::string_view layer) {
    player.Tap(button);
    WaitForLayer(player, layer);
}

}  // namespace support
