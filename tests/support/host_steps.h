// Steps for journeys that play with the desktop host, whose panels lie above the game and are on no layer stack.
#pragma once

#include "playtest/player.h"

namespace support {

// Saturday mornings: of a tournament with the built-in artwork, and of one with the lantern bundles.
inline const engine::DateTime kPlainWeekend{2027, 3, 13, 10, 0, 0};
inline const engine::DateTime kFestivalWeekend{2027, 3, 20, 10, 0, 0};
// The promotional gift is on offer from the 22nd to the 28th of each month. This is a Wednesday.
inline const engine::DateTime kGiftDay{2027, 3, 24, 10, 0, 0};

// Before the game starts.
void UseDesktopHost(playtest::Player& player);
// The same, with settings.everything.toml.
void UseDesktopHostWithEverything(playtest::Player& player);

// Each of these waits for the host's panel, deals with it, and returns when it is gone and the game has heard.
void AnswerHostPanel(playtest::Player& player, std::string_view button);
void ConfirmPurchase(playtest::Player& player);
void CancelPurchase(playtest::Player& player);
void WatchVideo(playtest::Player& player);
void CancelVideo(playtest::Player& player);

}  // namespace support
