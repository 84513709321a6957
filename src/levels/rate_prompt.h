// Asks whether the player is having fun, and leads on to the store's page or to a feedback form. The level-complete
// screen and the daily challenge each decide for themselves when to ask.
#pragma once

#include "core/common.h"

namespace lexivo {

class GameMain;

namespace RatePrompt {

// Whether the host has a store and a network.
bool CanRate();

// False when the dialog could not be opened. `onClosed` runs when the prompt ends in any way but by sending feedback.
bool Show(GameMain& gameMain, Callback<> onClosed = {});

}  // namespace RatePrompt
}  // namespace lexivo
