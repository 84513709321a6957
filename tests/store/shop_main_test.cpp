/*
 * Drives the shop in a running game by tapping its buttons, then checks the screen, the saved
 * coins and what was sent to the host. The fixture brings the game from home to the shop, starts
 * the growth gifts and reads the carousel. Changes to the save or the clock are followed by
 * ReopenShop, because the tests look for their effect in a shop opened afresh.
 */
#include "core/msg_code.h"
#include "engine/ui/text.h"
#include "store/product_table.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/host_steps.h"
#include "support/store_steps.h"

namespace lexivo {
namespace {

using support::HostMessage;
using support::Statistic;
using testing::ElementsAre;
using testing::IsEmpty;

// StartGrowthGifts stamps the gifts with Options().now, so a test that wants another day has to
// set that first.
class ShopTest : public support::GameTest {
protected:
    void OpenShop() {
        support::ReachHome(*this);
        support::TapTo(*this, "shop", "Shop");
    }
    void StartGrowthGifts() {
        for (const char* step : {"1", "2", "3"})
            Set(fmt::format("growth_gift_lv{}_start_time", step), Options().now->Format());
    }
    // The titles of the carousel's items, from left to right.
    std::vector<std::string> Gifts() {
        std::vector<std::string> titles;
        // A hidden carousel counts as no gifts, so callers can compare with an empty list instead
        // of failing on the lookup.
        if (!IsVisible("gifts")) return titles;
        for (engine::Object* item : FindObject("gift_content").Children())
            titles.push_back(item->GetAllInTree<engine::Text>().front()->GetText());
        return titles;
    }
    void ReopenShop() {
        Back();
        Wait(1);
        // Leaving the shop untouched may bring up the video offer in place of home. It has to be
        // declined before the shop button can be reached.
        if (Top() == "RewardVideoDialog") support::TapTo(*this, "decline", "Home");
        support::TapTo(*this, "shop", "Shop");
    }
};

TEST_F(ShopTest, EachCoinPackSellsWhatItsCardShows) {
    OpenShop();
    // Cards are named after their reward and buttons are numbered one below the sku: sku 2 is sold
    // by button_coins_1, sku 6 by button_coins_5.
    for (int sku = 2; sku <= 6; ++sku) {
        const Product product = ProductTable::At(sku);
        const std::string card = fmt::format("coin_{}", product.reward);
        const std::string button = fmt::format("{}/button_coins_{}", card, sku - 1);
        const int before = GetInt("coins");
        EXPECT_EQ(TextOf(card), std::to_string(product.reward));
        EXPECT_EQ(TextOf(button), product.price);

        Tap(button);
        Wait(0.5);
        // Checked before the purchase is completed, so the statistic has to come from the tap
        // alone.
        EXPECT_THAT(SentStatistics("word_pay_click"),
                    ElementsAre(Statistic{"word_pay_click", "", "1", std::to_string(sku)}));
        EXPECT_EQ(support::CompletePurchase(*this), (HostMessage{4004, sku, 0, product.id}));
        EXPECT_TRUE(IsVisible("FlyingCoin(Clone)"));
        Wait(2);
        EXPECT_EQ(GetInt("coins"), before + product.reward);
        EXPECT_EQ(TextOf("Shop/coin_bar"), std::to_string(before + product.reward));
    }
}

TEST_F(ShopTest, OffersAVideoOnlyToWhoeverLeavesWithoutTryingAnything) {
    Answer("isFromBuyChannel", true);
    // The empty name stands for leaving without a tap, the one case that ends on the video offer.
    for (const std::string tried : {"", "button_coins_1", "btn_sub"}) {
        SCOPED_TRACE(tried);
        OpenShop();
        if (!tried.empty()) Tap(tried);
        Wait(1);
        // This button opens a layer over the shop, which has to go before the shop's own close
        // button can be tapped.
        if (tried == "btn_sub") support::TapTo(*this, "close_normal", "Shop");
        Tap("close");
        Wait(1);
        EXPECT_EQ(Top(), tried.empty() ? "RewardVideoDialog" : "Home");
        Restart();
    }
}

TEST_F(ShopTest, TellsASubscriberThatThereIsNothingMoreToSubscribeTo) {
    Answer("isFromBuyChannel", true);
    Set("subscribed_sku_index", 11);
    OpenShop();
    support::TapTo(*this, "btn_sub", "SubscriptionWarning");
    support::TapTo(*this, "close", "Shop");
}

TEST_F(ShopTest, ShowsTheGrowthGiftsThatTheLastLevelHasReachedWhileTheyLast) {
    StartGrowthGifts();
    OpenShop();
    using Titles = std::vector<std::string>;
    // Levels 13 and 14 lie on either side of the first gift's threshold, 35 and 36 on either side
    // of the third's. A newly reached gift goes to the left of the older ones.
    for (const auto& [level, titles] : {std::pair{13, Titles{}},
                                        {14, {"New York Gift"}},
                                        {35, {"Paris Gift", "New York Gift"}},
                                        {36, {"Sydney Gift", "Paris Gift", "New York Gift"}}}) {
        Set("last_level_id", level);
        ReopenShop();
        EXPECT_EQ(Gifts(), titles) << level;
    }
    // The gifts last two days from their start. After one day and the few moments of play,
    // slightly less than 24 hours remain, which the label rounds down to 0D, 23H. The second skip
    // passes the end.
    Skip(24 * 3600);
    ReopenShop();
    EXPECT_TRUE(ShowsText("OFFER ENDS IN: 0D, 23H"));
    Skip(24 * 3600);
    ReopenShop();
    EXPECT_THAT(Gifts(), IsEmpty());
}

TEST_F(ShopTest, SellsItsGiftsInOrderUntilTheCarouselIsGone) {
    // The day has to be set before StartGrowthGifts, which copies it into the start times.
    Options().now = support::kGiftDay;
    support::UseDesktopHost(*this);
    StartGrowthGifts();
    OpenShop();
    Set("last_level_id", 40);
    ReopenShop();
    Wait(1);
    ASSERT_THAT(Gifts(), ElementsAre("Sydney Gift", "VOYAGER PACK", "Paris Gift", "New York Gift"));

    int coins = GetInt("coins");
    // Each sale removes the front gift and brings the next one forward, so the count runs 4, 3, 2,
    // 1. The three growth gifts are all sold by a button of the same name, and only the reward
    // tells them apart.
    for (int left = 4; const auto& [button, reward] : {std::pair{"button_growth_lv1", 3000},
                                                       {"button_promotional_gift", 1500},
                                                       {"button_growth_lv1", 1200},
                                                       {"button_growth_lv1", 500}}) {
        EXPECT_EQ(TextOf("gift_content_title"), fmt::format("OFFER 1/{}", left--));
        Tap(button);
        support::ConfirmPurchase(*this);
        Wait(2);
        // The assignment keeps the running total for the next round; the macro evaluates it once.
        EXPECT_EQ(GetInt("coins"), coins += reward);
    }
    EXPECT_FALSE(IsVisible("gifts"));
}

}  // namespace
}  // namespace lexivo
