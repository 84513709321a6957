// What the promotions' tests share: a few steps, and a way to see what the player has gained.
#pragma once

#include "core/prelude.h"
#include "store/prop_util.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/store_steps.h"

namespace lexivo {

using support::HostMessage;
using support::Statistic;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Coins and free props.
struct Purse {
    int coins = 0;
    int hints = 0;
    int superHints = 0;
    int specialHints = 0;

    static Purse Now() {
        const auto free = [](int type) { return GameData::GetInstance().GetInt(PropUtil::FreeCountKey(type)); };
        return {CoinUtil::GetCoins(), free(PropUtil::kHint), free(PropUtil::kSuperHint), free(PropUtil::kSpecialHint)};
    }
    // What has been added since.
    Purse Gain() const {
        const Purse now = Now();
        return {now.coins - coins, now.hints - hints, now.superHints - superHints, now.specialHints - specialHints};
    }
    bool operator==(const Purse&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Purse& p) {
        return out << fmt::format("{} coins, props {}/{}/{}", p.coins, p.hints, p.superHints, p.specialHints);
    }
};

class PromoTest : public support::GameTest {
protected:
    static constexpr double kDay = 24 * 60 * 60;
    static constexpr char kHome[] = "Home";
    static constexpr char kSignIn[] = "DailyRewardDialog";

    void Await(std::string_view layer) { support::WaitForLayer(*this, layer); }
    void TapTo(std::string_view button, std::string_view layer) { support::TapTo(*this, button, layer); }
    void BackTo(std::string_view layer) {
        Back();
        Await(layer);
    }
    void StartAgain(double secondsLater = 0) {
        Restart();
        Skip(secondsLater);
    }
    // Long enough for any dialog of the start-up chain to have come up.
    std::string TopAfterAWhile() {
        Wait(3);
        return Top();
    }
};

}  // namespace lexivo
