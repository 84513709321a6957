// Stands in for a prize draw and for the rewards of finished chapters. Its cash is play money that buys nothing, and
// every panel says so.
#pragma once

#include <set>

#include "host/base/context.h"

namespace host {

class PrizeSlot {
public:
    struct Wallet {
        int cents = 0;
        int points = 0;
        // The last level of each chapter whose reward has been paid.
        std::set<int> rewardedLevels;
    };

    explicit PrizeSlot(Context& context);

private:
    bool ShowDraw();
    void Draw(Panel& panel);
    void ShowBalance();
    void RewardChapter(int cashId, int levelId);

    Context& m_Context;
    Record<Wallet> m_Wallet;
};

}  // namespace host
