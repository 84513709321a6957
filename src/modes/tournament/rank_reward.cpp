/*
 * Turns a reward text into name and count pairs, and those into items with an icon and a count.
 * ShowRewards does both steps anew on each call, so a recycled row can be refilled with it.
 */
#include "modes/tournament/rank_reward.h"

#include "core/prelude.h"
#include "store/prop_util.h"

namespace lexivo {
namespace {

// The name comes from the server, so only a known one goes into the path. Any other is paid as hints, and shown so.
SpritePtr LoadIcon(std::string_view name, RewardIcon size) {
    const std::string_view prop = PropUtil::TypeOfName(name) == PropUtil::kNoProp ? "hint" : name;
    // A hint is thus loaded as "hint" for a list row, "hint_big" for the player's own place and
    // "hint2" for a dialog.
    const std::string_view suffix = size == RewardIcon::Own ? "_big" : size == RewardIcon::Dialog ? "2" : "";
    return ResourceManager::LoadSprite(fmt::format("UIRes/WeekendEvent/{}{}", prop, suffix));
}

}  // namespace

std::vector<RankReward> RankReward::Parse(std::string_view rewardText) {
    const std::vector<std::string> parts = engine::Split(rewardText, '|');
    const size_t names = parts.size() / 2;
    std::vector<RankReward> rewards;
    for (size_t i = 0; i < names; ++i) {
        // The count of name i stands `names` places further on: of four parts, name 0 pairs with
        // part 2 and name 1 with part 3. An unreadable count becomes 0 and drops its name.
        const int count = engine::ParseInt(parts[names + i]).value_or(0);
        if (count > 0) rewards.push_back({parts[i], count});
    }
    return rewards;
}

void ShowRewards(Object& parent, const TemplatePtr& itemTemplate, std::string_view rewardText, RewardIcon size) {
    SceneUtil::DestroyChildren(parent);
    for (const RankReward& reward : RankReward::Parse(rewardText)) {
        Object& item = Instantiate(itemTemplate, parent);
        auto& icon = item.Descendant("icon").Get<Image>();
        icon.SetSprite(LoadIcon(reward.name, size));
        // The sizes differ by picture, so the image has to be fitted after its sprite is set.
        icon.SetNativeSize();
        SceneUtil::SetText(item.Descendant("count"), fmt::format("x{}", reward.count));
    }
}

}  // namespace lexivo
