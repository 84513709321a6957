// The props that a rank earns. They travel as a reward text: all the names and then all the counts, joined by '|', so
// that "hint|discoball|3|1" is three hints and one super hint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common.h"

namespace lexivo {

struct RankReward {
    std::string name;
    int count = 0;

    // Leaves out a name whose count is not a positive number.
    static std::vector<RankReward> Parse(std::string_view rewardText);
};

// Every reward has a picture in three sizes.
enum class RewardIcon { Row, Own, Dialog };

// Replaces the children of `parent` with one item for each reward. The template has the children "icon" and "count".
void ShowRewards(Object& parent, const TemplatePtr& itemTemplate, std::string_view rewardText, RewardIcon size);

}  // namespace lexivo
