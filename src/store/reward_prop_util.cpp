/*
 * Rolls a number and maps it to a prop by fixed thresholds.
 */
#include "store/reward_prop_util.h"

#include "engine/base/random.h"
#include "engine/services.h"

namespace lexivo::RewardPropUtil {

REWARD_PROP GetRewardRandom(bool timeEnable) {
    constexpr int kHighestRoll = 99;
    return GetRewardOfRoll(engine::GetRandom().Range(1, kHighestRoll + 1), timeEnable);
}

REWARD_PROP GetRewardOfRoll(int roll, bool timeEnable) {
    if (!timeEnable && roll <= PROP_REWARD_RATE_TIME) return REWARD_PROP::PropTime;
    // Without the time prop used, 1 to 30 has already given time, 31 to 50 gives a shuffle and 51
    // to 99 a hint; otherwise the split is after 60.
    const int hintAbove = timeEnable ? PROP_WHITOUT_TIME_REWARD_RATE_HINT : PROP_REWARD_RATE_HINT;
    return roll > hintAbove ? REWARD_PROP::PropHint : REWARD_PROP::PropShuffle;
}

}  // namespace lexivo::RewardPropUtil
