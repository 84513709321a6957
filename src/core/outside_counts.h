// Counts that come from outside the game: from the host, a configuration, the settings or a bundle. Whatever they say,
// a reward is never negative, holds no more than a balance or a free count can, and takes the balance no further than
// the wallet's cap. What the player has paid for is credited whole, also past the cap. A balance above the cap keeps
// what it has.
#pragma once

#include <cstdint>

namespace lexivo::OutsideCounts {

// 0 to GD_MAX_COINS.
int Coins(int64_t count);
// 0 to GD_FREE_HINT_COUNT_MAX.
int Props(int64_t count);

// As many of `count` coins as the saved balance has room for below the cap.
int CoinsRoom(int64_t count);
// Adds that many to the saved balance, and returns how many.
int CreditCoins(int64_t count);
// Adds the coins of a purchase to the saved balance, Coins(count) of them whatever the balance, as far as the saved
// number can hold. Returns how many.
int CreditPurchase(int64_t count);

}  // namespace lexivo::OutsideCounts
