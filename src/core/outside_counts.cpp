/*
 * Clamps 64-bit counts to the game's limits and adds coins to the saved balance. CreditCoins stops
 * at the cap by way of CoinsRoom, while CreditPurchase stops only where an int ends.
 */
#include "core/outside_counts.h"

#include <algorithm>
#include <limits>

#include "core/game_data.h"
#include "core/key_def.h"

namespace lexivo::OutsideCounts {

int Coins(int64_t count) {
    // Clamped before the cast, since a count such as 5000000000 does not fit an int.
    return static_cast<int>(std::clamp<int64_t>(count, 0, KeyDef::GD_MAX_COINS));
}

int Props(int64_t count) {
    return static_cast<int>(std::clamp<int64_t>(count, 0, KeyDef::GD_FREE_HINT_COUNT_MAX));
}

int CoinsRoom(int64_t count) {
    // Negative when the balance is above the cap; the lower bound of 0 below then leaves no room.
    const int64_t room = KeyDef::GD_MAX_COINS - int64_t{GameData::GetInstance().GetInt(KeyDef::GD_COINS)};
    return static_cast<int>(std::clamp<int64_t>(count, 0, std::max<int64_t>(room, 0)));
}

int CreditCoins(int64_t count) {
    const int credit = CoinsRoom(count);
    GameData::GetInstance().AddInt(KeyDef::GD_COINS, credit);
    return credit;
}

int CreditPurchase(int64_t count) {
    GameData& data = GameData::GetInstance();
    const int64_t balance = data.GetInt(KeyDef::GD_COINS);
    const int credit = static_cast<int>(std::min<int64_t>(Coins(count), std::numeric_limits<int>::max() - balance));
    data.SetInt(KeyDef::GD_COINS, static_cast<int>(balance + credit));
    return credit;
}

}  // namespace lexivo::OutsideCounts
