#include "support/piggy_bank_steps.h"

#include "core/game_main.h"

namespace support {
namespace {

namespace LayerDef = lexivo::LayerDef;

// The counting takes longer the higher the score is.
constexpr double kPatience = 90;

bool HasSettledOn(playtest::Player& game, std::string_view layer) {
    return game.Top() == layer && !lexivo::GameMain::Instance()->IsLayerAnimating();
}

}  // namespace

void WaitForPiggyBank(playtest::Player& game) {
    game.WaitUntil([&] { return HasSettledOn(game, LayerDef::DIALOG_PIGGY_BANK_COMPLETE); }, kPatience);
}

void PassPiggyBank(playtest::Player& game) {
    const auto isComplete = [&] { return HasSettledOn(game, LayerDef::LAYER_COMPLETE); };
    game.WaitUntil([&] { return isComplete() || HasSettledOn(game, LayerDef::DIALOG_PIGGY_BANK_COMPLETE); }, kPatience);
    if (isComplete()) return;
    game.Tap("btn_close");
    game.WaitUntil(isComplete);
}

}  // namespace support
