// Tells the player, in a small window of its own, why the game has to end. It needs neither the game's window nor a
// renderer, so it serves also when those are what failed, and it reaches a player who started the game from a menu,
// with no terminal to read.
#pragma once

#include <string>

namespace engine {

// Waits until the player closes the box. Where no display can be opened, or the game was told to draw off screen, it
// returns at once and shows nothing.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
