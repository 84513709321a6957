// Draws the prop that the daily board's chest gives for a video.
#pragma once

namespace lexivo::RewardPropUtil {

enum class REWARD_PROP { PropTime, PropShuffle, PropHint };

// Thresholds for a roll of 1 to 99: time up to the first, a hint above the others, and a shuffle for what remains.
inline constexpr int PROP_REWARD_RATE_TIME = 30;
inline constexpr int PROP_REWARD_RATE_HINT = 50;
inline constexpr int PROP_WHITOUT_TIME_REWARD_RATE_HINT = 60;
// The shares, in percent, that are left over for the shuffle with and without the time prop. They follow from the
// thresholds above and are not read.
inline constexpr int PROP_REWARD_RATE_SHUFFLE = 20;
inline constexpr int PROP_WHITOUT_TIME_REWARD_RATE_SHUFFLE = 40;

// `timeEnable` says that the time prop has been used in this game; it is then not given.
REWARD_PROP GetRewardRandom(bool timeEnable);
REWARD_PROP GetRewardOfRoll(int roll, bool timeEnable);

}  // namespace lexivo::RewardPropUtil
