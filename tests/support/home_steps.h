// Steps that bring a journey to the home screen, from which all others are reached.
#pragma once

#include "playtest/player.h"

namespace support {

// Before the start: the save of a player who has completed every level before the one with this id.
void SetUnlockedLevel(playtest::Player& player, int levelId);

// Starts the game and waits until the start-up chain has run and the home screen takes clicks. The sign-in reward
// counts as taken for good, so no coins or props change hands; any other dialog is closed with the back key.
void ReachHome(playtest::Player& player);

// Waits until that layer is on top and takes clicks.
void WaitForLayer(playtest::Player& player, std::string_view layer);

// Taps a button and waits for the layer that it leads to.
void TapTo(playtest::Player& player, std::string_view button, std::string_view layer);

}  // namespace support
