/*
 * Reads the sign-in cycle from its sheet and pays out a day's reward. LoadCycle turns each row
 * into a DailyReward by way of ParseItems, which clamps every amount as it is read. Grant pays the
 * items as they stand, so a caller that doubles them must do so first. Rewards raise prop counts
 * or coins, while a discount is stored in GameData as a flag, a start time and a text.
 */
#include "promo/daily_reward.h"

#include "core/outside_counts.h"
#include "core/prelude.h"
#include "store/prop_util.h"

namespace lexivo {
namespace {

// Within its range, so that a doubled one stays a number too.
int SaneAmount(int type, const std::string& name, int amount) {
    // Tested first because a discount names a prop too, and its minutes would otherwise be clamped
    // as a prop count.
    if (type == DailyReward::TYPE_DISCOUNT) return std::max(amount, 0);
    const bool isProp = PropUtil::TypeOfName(name) != PropUtil::kNoProp;
    return isProp ? OutsideCounts::Props(amount) : OutsideCounts::Coins(amount);
}

void StartDiscount(const std::vector<DailyReward::Item>& items) {
    std::vector<std::string> fields;
    for (const auto& item : items) fields.push_back(fmt::format("{}|{}|{}", item.name, item.factor, item.amount));

    // The keys hold a single discount, so a new one replaces whatever was stored before.
    GameData& data = GameData::GetInstance();
    data.SetBool(KeyDef::GD_HAS_DISCOUNT, true);
    // Whatever its name, this key holds the discount's beginning.
    data.SetString(KeyDef::GD_DISCOUNT_END_TIME, engine::Now().Format());
    data.SetString(KeyDef::GD_DISCOUNT_REWARD_INFO, fmt::format("{}", fmt::join(fields, "|")));
}

}  // namespace

std::vector<DailyReward> DailyReward::LoadCycle() {
    std::vector<DailyReward> cycle;
    for (const Json& row : ResourceManager::LoadSheet(ResourceDef::DAILY_CONFIG_SHEET)) {
        const int type = JsonInt(row, "type");
        cycle.push_back({type, ParseItems(type, JsonText(row, "reward")), JsonInt(row, "double") == 1});
    }
    return cycle;
}

std::vector<DailyReward::Item> DailyReward::ParseItems(int type, const std::string& text) {
    const std::vector<std::string> fields = engine::Split(text, '|');
    const size_t fieldsPerItem = type == TYPE_DISCOUNT ? 3 : 2;
    std::vector<Item> items;
    // An incomplete item at the end is dropped: "hint|1|hint" yields one item. The amount is the
    // last field of its group, so the discount "hint|0.5|30" gives amount 30 and factor 0.5.
    for (size_t i = 0; i + fieldsPerItem <= fields.size(); i += fieldsPerItem) {
        const std::string& name = fields[i];
        items.push_back({name, SaneAmount(type, name, engine::ParseInt(fields[i + fieldsPerItem - 1]).value())});
        if (type == TYPE_DISCOUNT) items.back().factor = engine::ParseFloat(fields[i + 1]).value();
    }
    return items;
}

void DailyReward::Grant() const {
    if (type == TYPE_DISCOUNT) return StartDiscount(items);
    for (const Item& item : items) {
        // Any name that PropUtil does not know as a prop is paid in coins.
        if (const int prop = PropUtil::TypeOfName(item.name); prop != PropUtil::kNoProp) {
            PropUtil::AddFreePropCount(nullptr, item.amount, prop);
        } else {
            CoinUtil::AddCoin(item.amount, true, nullptr);
        }
    }
}

}  // namespace lexivo
