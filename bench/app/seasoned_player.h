// The save that the whole-game benchmarks play on: far enough for every feature, with no guide or gift left to show.
#pragma once

#include "playtest/player.h"

namespace bench {

inline constexpr int kSeasonedLevel = 420;

inline void MakeSeasoned(playtest::Player& player) {
    player.Set("unlocked_level_id", kSeasonedLevel);
    player.Set("last_sign_in_reward_time", "9999-12-31");
    for (const char* done :
         {"update_sign_in", "guide_new_player", "guide_props", "guide_special_word", "guide_extra_words",
          "guide_special_prop", "guide_level_reward", "guide_daily_challenge", "daily_challenge_guide_finish",
          "daily_challenge_prop_guide", "weekend_event_has_guide", "super_prop_unlock", "super_prop_unlock_2"}) {
        player.Set(done, 1);
    }
}

}  // namespace bench
