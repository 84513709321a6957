// Steps for journeys that play crosswords:
//
//     support::StartLevel(*this, 9);  // a fresh game, on level 10 with no guide to come
//     support::SolveLevel(*this);     // now on the piggy bank
#pragma once

#include "playtest/player.h"

namespace support {

// Before the start: the save of a player who has reached the level with this id, has been paid for the chapters before
// it and has seen every guide of the play screen, but for those of the tournament.
void PrepareLevel(playtest::Player& player, int levelId);

// PrepareLevel, and then from the start of the game to that level's board.
void StartLevel(playtest::Player& player, int levelId);

// From wherever the game is to the board of that level, with its guides still open.
void OpenLevel(playtest::Player& player, int levelId);

// Waits for a level that is starting, and does what each of its guides asks until the wheel is free. Gives the names
// of the guides that it met.
std::vector<std::string> PassGuides(playtest::Player& player);

// Gets past the guides, and spells the board's words in the order of its slots until it is full.
void SpellBoard(playtest::Player& player);

// SpellBoard, and then waits until the layer that follows the level takes clicks.
void SolveLevel(playtest::Player& player);

}  // namespace support
