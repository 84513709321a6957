// What the piggy bank's two dialogs share: the saved coins, and the pause that follows each of them after a level.
#pragma once

#include <algorithm>

#include "core/game_data.h"

namespace lexivo::PiggyBank {

// Seconds from the closing of a dialog to the next layer.
inline constexpr double kPauseAfterClosing = 1;

inline int Coins() {
    return GameData::GetInstance().GetInt(KeyDef::GD_PIGGY_BANK_COINS);
}

inline int PercentFull(int coins) {
    return std::clamp(coins, 0, KeyDef::GD_PIGGY_BANK_MAX_COINS) * 100 / KeyDef::GD_PIGGY_BANK_MAX_COINS;
}

}  // namespace lexivo::PiggyBank
