// From the tenth level on, the piggy bank's two dialogs stand between a newly solved board and the level-complete
// screen.
#pragma once

#include "playtest/player.h"

namespace support {

// Sits through the counting of the score, until the bank takes clicks.
void WaitForPiggyBank(playtest::Player& game);
// Goes on from a solved board until the level-complete screen has appeared, leaving the bank's coins in it. It also
// serves for a level that leads there directly.
void PassPiggyBank(playtest::Player& game);

}  // namespace support
