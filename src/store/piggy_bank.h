// What the piggy bank's two dialogs share: the saved coins, and the pause that follows each of them after a level.
#pragma once

#include <algorithm>

#include "core/game_data.h"

namespace lexivo::PiggyBank {

// Seconds from the closing of a dialog to the next layer.
inline constexpr double kPauseAfterClosing = 1;
// A level's points that make a coin in the bank.
inline constexpr int kPointsPerCoin = 4;

inline int Coins() {
    return GameData::GetInstance().GetInt(KeyDef::GD_PIGGY_BANK_COINS);
}

inline int PercentFull(int coins) {
    return std::clamp(coins, 0, KeyDef::GD_PIGGY_BANK_MAX_COINS) * 100 / KeyDef::GD_PIGGY_BANK_MAX_COINS;
}

// The points of a newly completed level belong to the bank from the frame in which the level is recorded, though its
// dialog takes them only a moment later.
void AwaitLevelPoints(int levelId);
// The bank takes a completed level's points, which leave the running score: they join the total, and each `rate` of
// them makes a coin, as far as the bank has room. Gives the coins that found no room.
int BankLevelPoints(int points, int levelId, int rate);
// The bank takes the running score if a level's points still await it: the game ended before the dialog could take
// them.
void BankAwaitedPoints();

}  // namespace lexivo::PiggyBank
