// Everything that can be bought or collected in the store, played with the desktop host.
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/host_steps.h"
#include "support/piggy_bank_steps.h"

namespace {

using support::ReachHome;
using support::TapTo;
using support::WaitForLayer;
using testing::ElementsAre;

class Shopping : public support::GameTest {
protected:
    Shopping() { support::UseDesktopHost(*this); }

    void Buy(std::string_view button) {
        Tap(button);
        support::ConfirmPurchase(*this);
        Wait(2);
    }
    void ExpectCoinsAlsoAfterRestart(int coins) {
        EXPECT_EQ(GetInt("coins"), coins);
        Restart();
        ReachHome(*this);
        EXPECT_EQ(GetInt("coins"), coins);
        EXPECT_EQ(TextOf("coin_bar"), std::to_string(coins));
    }
    // With the redeem code WELCOME worth 500 coins, and the chapter list as the way to the levels. Gives the coins.
    int ReachHomeWithACode() {
        Options().settings.host.redeemCodes["WELCOME"].coins = 500;
        Options().settings.host.ab.chaptersFirst = true;
        support::SetUnlockedLevel(*this, 2);
        ReachHome(*this);
        return GetInt("coins");
    }
    // From the chapter list.
    void EnterCode() {
        TapTo(*this, "settings", "Settings");
        TapTo(*this, "about_us", "AboutUsDialog");
        TapTo(*this, "support", "SupportDialog");
        Tap("code");
        Type("welcome");
        Tap("ok");
    }
    // Gives its id. No gift offer will get in the way of the levels that follow.
    int PrepareFirstBankLevel() {
        constexpr int kLevelId = 9;
        support::PrepareLevel(*this, kLevelId);
        for (const char* offer : {"growth_gift_lv1_dialog_shown", "growth_gift_lv2_dialog_shown"}) Set(offer, 1);
        return kLevelId;
    }
    void FinishLevelIntoBank(int levelId) {
        support::OpenLevel(*this, levelId);
        support::SolveLevel(*this);
        support::WaitForPiggyBank(*this);
    }
};

TEST_F(Shopping, PacksTheRemovalOfAdvertsAndASubscriptionArePaidOnce) {
    Options().settings.host.paidChannel = true;
    ReachHome(*this);
    const int coins = GetInt("coins");
    TapTo(*this, "shop", "Shop");
    Tap("button_coins_3");
    support::CancelPurchase(*this);
    EXPECT_EQ(GetInt("coins"), coins);

    Buy("button_coins_2");
    Buy("button_starter_pack");
    Buy("button_remove_ads");
    ExpectCoinsAlsoAfterRestart(coins + 600 + 900);
    EXPECT_EQ(GetInt("remove_ads"), 1);

    TapTo(*this, "shop", "Shop");
    EXPECT_TRUE(IsVisible("starter_pack/owned") && IsVisible("remove_ads/owned"));
    EXPECT_FALSE(IsVisible("button_starter_pack") || IsVisible("button_remove_ads"));
    TapTo(*this, "btn_sub", "Subscription");
    Buy("sub_1_month");
    TapTo(*this, "button_positive", "Shop");
    EXPECT_EQ(TextOf("Shop/coin_bar"), std::to_string(coins + 600 + 900 + 2000));
    ExpectCoinsAlsoAfterRestart(coins + 600 + 900 + 2000);
    EXPECT_EQ(GetInt("subscribed_sku_index"), 11);
}

TEST_F(Shopping, TheLeavingVideoAndARedeemCodePayTheirCoins) {
    const int coins = ReachHomeWithACode();
    TapTo(*this, "shop", "Shop");
    TapTo(*this, "close", "RewardVideoDialog");
    Tap("button_negative");
    support::WatchVideo(*this);
    ExpectCoinsAlsoAfterRestart(coins + 25);

    TapTo(*this, "play", "TopLevels");
    EnterCode();
    for (int open = 0; open < 4; ++open) {
        Wait(1.5);
        if (Top() != "RedeemCoinDialog") Back();
    }
    TapTo(*this, "button_positive", "TopLevels");
    ExpectCoinsAlsoAfterRestart(coins + 25 + 500);
}

TEST_F(Shopping, LevelsFillThePiggyBankAndItIsEmptiedBothWays) {
    int levelId = PrepareFirstBankLevel();
    ReachHome(*this);
    for (const bool buys : {false, true}) {
        while (GetInt("piggy_bank_coin") < 25) {
            ASSERT_LT(levelId, 36);
            const int before = GetInt("piggy_bank_coin");
            const int scoreBefore = GetInt("total_score");
            FinishLevelIntoBank(levelId++);
            EXPECT_EQ(GetInt("piggy_bank_coin"), std::min(50, before + (GetInt("total_score") - scoreBefore) / 4));
            Restart();
            ReachHome(*this);
        }
        const int bank = GetInt("piggy_bank_coin");
        const int coins = GetInt("coins");
        TapTo(*this, "pig_bank", "PiggyBankComplete");
        Tap("btn_get_coins");
        Wait(1);
        buys ? Buy("btn_buy_item1") : Tap("btn_get_free");
        WaitForLayer(*this, "Home");
        EXPECT_EQ(GetInt("piggy_bank_coin"), 0);
        ExpectCoinsAlsoAfterRestart(coins + bank * (buys ? 8 : 1));
    }
}

TEST_F(Shopping, EveryWayOutOfThePiggyBankLeadsToTheLevelCompleteScreen) {
    const auto collect = [&] {
        Tap("btn_get_coins");
        Wait(1);
        Tap("btn_get_free");
    };
    const std::pair<int, std::function<void()>> waysOut[] = {
        {0, [&] { Tap("btn_ok"); }},
        {0, [&] { Tap("btn_close"); }},
        {0, [&] { Back(), Wait(0.5), Back(); }},
        {30, collect},
        {30, [&] { collect(), Wait(0.3), Back(); }},
        {30, [&] { Buy("item2/btn_buy"); }},
    };
    int levelId = PrepareFirstBankLevel();
    for (const auto& [bank, leave] : waysOut) {
        SCOPED_TRACE(levelId);
        Set("piggy_bank_coin", bank);
        ReachHome(*this);
        support::OpenLevel(*this, levelId++);
        support::SolveLevel(*this);
        Back();
        Wait(1);
        EXPECT_EQ(Top(), "PiggyBankDialog");
        support::WaitForPiggyBank(*this);
        leave();
        WaitFor("Complete");
        Wait(2);
        std::vector<std::string> stack = Stack();
        std::erase(stack, "GuideHavingFun");  // Some levels end by asking for a rating.
        EXPECT_THAT(stack, ElementsAre("Home", "Crossword", "Complete"));
        Restart();
    }
}

// The host records a redeem code as used only once the game's save holds its coins, and the game's save refuses a code
// whose coins it holds. However soon after OK the game ends, by frames or -1 for a game that goes on, trying the code
// once more at the next start pays it exactly once.
class RedeemEnded : public Shopping, public testing::WithParamInterface<int> {
protected:
    // Whatever has come of the code by now, back on the chapter list.
    void CollectPendingCoins() {
        for (Wait(2); Top() != "TopLevels"; Wait(1)) Top() == "RedeemCoinDialog" ? Tap("button_positive") : Back();
    }
};

TEST_P(RedeemEnded, PaysTheCodeOnceWhenTriedAgain) {
    const int coins = ReachHomeWithACode();
    TapTo(*this, "play", "TopLevels");
    EnterCode();
    if (const int frames = GetParam(); frames >= 0) {
        Step(frames);
        Restart();
        ReachHome(*this);
        Tap("play");
    }
    CollectPendingCoins();
    EnterCode();
    CollectPendingCoins();
    EXPECT_EQ(GetInt("coins"), coins + 500);
}

// From OK to the frame whose save the host waits for to record the code.
INSTANTIATE_TEST_SUITE_P(Frames, RedeemEnded, testing::Range(-1, 9));

// The shop makes no room for the banner. The VIP Club's close asks for a banner anew, and one that loads while the shop
// is open waits until the shop has closed.
class ShopBanner : public Shopping, public testing::WithParamInterface<engine::Vec2i> {};

TEST_P(ShopBanner, StaysOffTheShopAfterTheVipClub) {
    const engine::Vec2i window = GetParam();
    Options().size = window;
    Options().settings.host.banner = true;
    Options().settings.host.paidChannel = true;
    support::SetUnlockedLevel(*this, 5);
    ReachHome(*this);
    ASSERT_TRUE(IsVisible("HostBanner"));
    TapTo(*this, "shop", "Shop");
    TapTo(*this, "btn_sub", "Subscription");
    Back();
    WaitForLayer(*this, "Shop");
    Wait(1);

    for (const playtest::Seen& seen : Tree()) EXPECT_FALSE(seen.path.starts_with("/HostCanvas/strips/")) << seen.path;
    const engine::Rect screen{{0, 0}, engine::Vec2(window)};
    for (const char* name : {"small_print/terms", "button_coins_5"})
        EXPECT_EQ(See(name).rect.Intersection(screen), See(name).rect) << name;
    TapTo(*this, "close", "Home");
    WaitUntil([&] { return IsVisible("HostBanner"); });
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopBanner, testing::Values(engine::Vec2i{1080, 1920}, engine::Vec2i{1600, 1000}),
                         [](const auto& window) { return fmt::format("{}x{}", window.param.x, window.param.y); });

}  // namespace
