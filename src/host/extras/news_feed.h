// Stands in for a news feed in a floating window: a panel with a note on words and, once a day, a question that wins
// coins. The game pays them, and is reminded of them until it says that it has.
#pragma once

#include <string>

#include "host/base/context.h"

namespace host {

class NewsFeed {
public:
    struct State {
        bool permitted = false;
        bool switchedOn = true;
        // Days since 1970, by the local calendar.
        int lastQuizDay = 0;
        int unpaidCoins = 0;
        // The right answer, to be shown with the coins; empty when the player knew it.
        std::string answer;
    };

    explicit NewsFeed(Context& context);

private:
    void AskPermission();
    void SetPermission(bool allowed);
    void Open();
    void Settle(bool correct);
    void SendUnpaidReward();

    Context& m_Context;
    Record<State> m_State;
};

}  // namespace host
