// One day of the sign-in cycle: a row of the sheet, and what collecting it gives the player.
#pragma once

#include <string>
#include <vector>

namespace lexivo {

struct DailyReward {
    static constexpr int TYPE_REWARD = 1;
    static constexpr int TYPE_DISCOUNT = 2;

    struct Item {
        // A prop, or else a picture of coins. Also the name of its sprite.
        std::string name;
        // A count, or the minutes that a discount lasts.
        int amount = 0;
        // What a discount leaves of the price.
        float factor = 1;
    };

    int type = TYPE_REWARD;
    std::vector<Item> items;
    // Taken by watching a video, which doubles it.
    bool isDouble = false;

    // In day order.
    static std::vector<DailyReward> LoadCycle();
    // "name|count|..." for a reward, "prop|factor|minutes|..." for a discount.
    static std::vector<Item> ParseItems(int type, const std::string& text);

    void Grant() const;
};

}  // namespace lexivo
