/*
 * Buys products in a running game and checks what is credited, what the listener hears and what
 * survives a restart. A purchase has two halves: the game asks the host to begin, and the host's
 * later notice, message 4005, leads to the payment. The game may be restarted between the two, so
 * some tests repeat a notice or send it to a game that has just come up. The subscription tests
 * also move the clock, because those rewards go by the calendar.
 */
#include "store/billing_manager.h"

#include "core/prelude.h"
#include "modes/daily/day_hash.h"
#include "promo/promotional_gift.h"
#include "store/prop_util.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/store_steps.h"

namespace lexivo {
namespace {

using support::HostMessage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char kRewardDialog[] = "SubscriptionRewardDialog";
constexpr double kDay = 86400;
constexpr double kPastTheSplash = 8;

class Purchases : public support::GameTest {
protected:
    using Notice = std::tuple<bool, int, int, bool>;

    void Listen() {
        // The canvas has to exist before the listener can hang on it. A restart ends the
        // registration, so a test that still wants notices calls this again.
        Start();
        m_Listener = FindObject("Canvas").AddChild("listener");
        BillingManager::AddPurchaseUpdateListener(
            {m_Listener.Get(), [this](bool removeAd, int coins, int index, bool userBuy) {
                 m_Notices.emplace_back(removeAd, coins, index, userBuy);
             }});
    }
    void Buy(int index, int itemType = 0) {
        Start();
        BillingManager::StartPurchaseSku(index, ProductTable::At(index).id, itemType);
        Step();
    }
    void Tell(int what, int arg1 = 0, int arg2 = 0, const std::string& extra = "") {
        SendMessage("BillingManager", {what, arg1, arg2, extra});
    }
    // Zero days means a second visit on the same day. The wait gives a reward dialog time to
    // appear.
    void ComeBackAfter(int days) {
        Restart();
        Skip(days * kDay);
        Wait(kPastTheSplash);
    }

    Ref<Object> m_Listener;
    std::vector<Notice> m_Notices;
};

TEST_F(Purchases, EveryProductHasItsOwnIdAndAPriceAndIsQueriedAtTheStart) {
    Start();
    // The tests name products by their place in the table, so a row put in or moved would change
    // what index 3 or 11 buys.
    ASSERT_EQ(ProductTable::All().size(), 23);
    for (int index = 0; const Product& product : ProductTable::All()) {
        EXPECT_EQ(ProductTable::IndexOf(product.id), index);
        EXPECT_THAT(product.price, testing::MatchesRegex(R"(\$[0-9]+\.[0-9][0-9])"));
        EXPECT_THAT(SentMessages(4006), Contains(HostMessage{4006, index++, 0, product.id}));
    }
}

TEST_F(Purchases, OnePurchasePaysExactlyOnce) {
    Listen();
    support::ReportOwned(*this, 3);
    Buy(3);
    EXPECT_EQ(support::CompletePurchase(*this), (HostMessage{4004, 3, 0, "lexivo.coins_600"}));
    support::ReportOwned(*this, 3);
    EXPECT_EQ(GetInt("coins"), 725);

    // This purchase is cut off by the restart before its notice arrives. The first notice
    // afterwards pays 600, from 725 to 1325, and the second pays nothing.
    Buy(3);
    Restart();
    Listen();
    support::ReportOwned(*this, 3);
    Restart();
    support::ReportOwned(*this, 3);
    EXPECT_EQ(GetInt("coins"), 1325);
    const Notice unpaid{false, 0, 3, false}, paid{false, 600, 3, true};
    // The last notice came after a restart with no listener registered, hence four entries and not
    // five.
    EXPECT_THAT(m_Notices, ElementsAre(unpaid, paid, unpaid, paid));
}

TEST_F(Purchases, ANoticeGoesByItsProductIdAndOneThatFitsNothingIsIgnored) {
    Listen();
    Buy(9);
    // An unknown id leaves only the index to go by: 64 is ignored here, while 63 below still
    // reaches the listener.
    for (const int index : {-1, -7, 64, 100000}) Tell(4005, index, 1, "unknown");
    Tell(4005, 9, 0, ProductTable::At(9).id);
    EXPECT_THAT(m_Notices, IsEmpty());

    // The id wins over the impossible index 100000, and the pending purchase of product 9 pays its
    // 1200.
    Tell(4005, 100000, 1, ProductTable::At(9).id);
    Tell(4005, 63, 1, "unknown");
    m_Listener->DestroyNow();
    support::ReportOwned(*this, 2);
    EXPECT_THAT(m_Notices, ElementsAre(Notice{false, 1200, 9, true}, Notice{false, 0, 63, false}));
    EXPECT_EQ(GetInt("growth_gift_lv2_buyed"), 1);
}

TEST_F(Purchases, AGiftPackGrantsExactlyItsContentsOnceEvenBeforeItsArtworkIsReady) {
    Buy(11, BillingManager::ITEM_TPE_SUBS);
    support::CompletePurchase(*this);
    // Takes back the subscription's own first reward.
    Set("coins", 125);
    for (const char* key : {"free_super_hint_count", "free_special_hint_count"}) Set(key, 0);
    Listen();
    PromotionalGift::Instance().OnGetPromotionalGiftConfig(R"(gift_activity_4,{"Packlet":{
        "gift_id":"spring", "sku_id":"spring.pack", "file_name":"spring.zip", "start_time":"2027-03-01", "end_time":"2027-03-09",
        "add_coin":700, "add_hint":2, "add_discoball":-1, "add_magicwand":5, "remove_ad":false}})");
    BillingManager::StartPurchasePromotionalGiftSku();
    // A pack has no row in the product table: it travels with index -1 and is known by its sku_id.
    EXPECT_EQ(support::CompletePurchase(*this), (HostMessage{4004, -1, 0, "spring.pack"}));
    Tell(4005, -1, 1, "spring.pack");

    // The leading true comes from the running subscription; the pack itself has remove_ad false,
    // and remove_ads stays 0.
    EXPECT_THAT(m_Notices, ElementsAre(Notice{true, 700, -1, true}));
    EXPECT_THAT(SentStatistics("word_pay_buy"), ElementsAre(support::Statistic{"word_pay_buy", "0", "2", "7"}));
    for (const auto& [key, expected] : {std::pair{"free_hint_count", 2},
                                        {"free_super_hint_count", 0},
                                        {"free_special_hint_count", 5},
                                        {"coins", 825},
                                        {"remove_ads", 0}})
        EXPECT_EQ(GetInt(key), expected) << key;
}

// What the configuration says is kept within range, and what the player has paid for is credited whole.
TEST_F(Purchases, AGiftPackPaysWhatItsConfigurationSaysWithinRange) {
    Listen();
    // A negative amount pays nothing and 2,000,000 is cut to 1,000,000, but the new balance may
    // pass the cap: 125 + 1,000,000 = 1,000,125.
    for (const auto& [addCoin, balance, paid, expected] :
         {std::tuple{-500, 125, 0, 125}, {2'000'000, 125, 1'000'000, 1'000'125}, {700, 999'900, 700, 1'000'600}}) {
        // Each pack gets its own id, since a second one under the same id would be taken for one
        // already paid.
        const std::string id = "gift" + std::to_string(addCoin);
        Set("coins", balance);
        PromotionalGift::Instance().OnGetPromotionalGiftConfig(
            R"(gift_activity_4,{"Packlet":{"gift_id":")" + id + R"(", "sku_id":")" + id +
            R"(", "file_name":"g.zip", "start_time":"2027-03-01", "end_time":"2027-03-09", "add_hint":5000, "add_coin":)" +
            std::to_string(addCoin) + "}}");
        Tell(4005, -1, 1, id);
        EXPECT_EQ(GetInt("coins"), expected) << addCoin;
        EXPECT_THAT(m_Notices, ElementsAre(Notice{false, paid, -1, true})) << addCoin;
        m_Notices.clear();
    }
    EXPECT_EQ(GetInt("free_hint_count"), 999);
}

TEST_F(Purchases, BoughtCoinsAreCreditedWholeAlsoPastTheCap) {
    Listen();
    // The 6500 coins of product 6 and the 600 of product 3 are added in full; only at INT_MAX,
    // where the sum would overflow, does the balance stop.
    for (const auto& [index, balance, expected] : {std::tuple{6, 999'000, 1'005'500},
                                                   {6, 1'000, 7'500},
                                                   {3, 1'005'500, 1'006'100},
                                                   {3, INT_MAX - 100, INT_MAX}}) {
        Set("coins", balance);
        Buy(index);
        support::CompletePurchase(*this);
        EXPECT_EQ(GetInt("coins"), expected) << balance;
    }
    const Notice large{false, 6500, 6, true}, small{false, 600, 3, true};
    EXPECT_THAT(m_Notices, ElementsAre(large, large, small, small));

    Set("coins", 999'000);
    Buy(11, BillingManager::ITEM_TPE_SUBS);
    support::CompletePurchase(*this);
    EXPECT_EQ(GetInt("coins"), 1'001'000);
}

TEST_F(Purchases, RemovedAdvertsStayAwayUntilTheHostWithdrawsThat) {
    Buy(1);
    support::CompletePurchase(*this);
    EXPECT_THAT(SentMessages(4302), Not(IsEmpty()));
    Restart();
    Start();
    EXPECT_TRUE(BillingManager::isRemovedAd());
    Tell(4020);
    EXPECT_FALSE(BillingManager::isRemovedAd());
    EXPECT_EQ(GetInt("remove_ads"), 0);
}

TEST_F(Purchases, TheHostsReportBecomesAStatistic) {
    Wait(1);
    Set("unlocked_level_id", 12);
    Tell(4010, 5);
    EXPECT_THAT(SentStatistics("word_pay_buy"), ElementsAre(support::Statistic{"word_pay_buy", "12", "", "5"}));
}

TEST_F(Purchases, ASubscriptionPaysForEachCalendarDayFromItsFirstToItsEnd) {
    // Set before the game starts, so that the subscription begins on the last day of a year and
    // its day count has to run on into the next.
    Options().now = DateTime(2027, 12, 31, 10);
    support::ReachHome(*this);
    Buy(12, BillingManager::ITEM_TPE_SUBS);
    support::CompletePurchase(*this);
    support::ReportOwned(*this, 11);
    EXPECT_EQ(GetInt("subscribed_sku_index"), 12);
    EXPECT_EQ(GetInt("subscribe_start_dayhash"), CalendarDays::DayHash(2027, 12, 31));
    EXPECT_EQ(PropUtil::getInstance().mPropCost[PropUtil::kSuperHint], 280);

    Wait(kPastTheSplash);
    EXPECT_EQ(TextOf("ribbon/Text"), "REWARDS");
    EXPECT_EQ(TextOf("coin_text"), "125");
    Tap("button_positive");
    Wait(1);
    EXPECT_THAT(Stack(), Not(Contains(kRewardDialog)));
    ComeBackAfter(0);
    EXPECT_THAT(Stack(), Not(Contains(kRewardDialog)));
    EXPECT_EQ(GetInt("free_super_hint_count"), 1);

    // Four super hints a day: 1 January gives 4, and coming back on the 4th gives 3 * 4 = 12 for
    // the days since.
    for (const auto& [days, shown] : {std::pair{1, "x4"}, {3, "x12"}}) {
        ComeBackAfter(days);
        EXPECT_EQ(TextOf("ribbon/Text"), "VIP GIFT");
        EXPECT_EQ(TextOf("super_hint_num"), shown);
        EXPECT_FALSE(IsVisible("rewards/coin") || IsVisible("rewards/special_hint"));
    }

    // The last reward is still on show.
    support::ReportSubscriptionEnded(*this, 12, {2028, 1, 9, 12});
    // The end, 9 January, is reported on the 4th, and the 5 days still owed are paid at once: 5 *
    // 4 = 20.
    EXPECT_EQ(TextOf("super_hint_num"), "x20");
    // 13 January lies past the end, so this visit adds nothing.
    ComeBackAfter(9);
    EXPECT_FALSE(BillingManager::isRemovedAd());
    EXPECT_EQ(GetInt("free_super_hint_count"), 1 + 4 + 12 + 20);
    EXPECT_EQ(GetInt("free_special_hint_count"), 3);
    EXPECT_EQ(GetInt("coins"), 2125);
    for (const char* key : {"subscribed_sku_index", "subscribe_end_dayhash", "subscribe_recent_reward_dayhash"})
        EXPECT_EQ(GetInt(key), 0) << key;
    EXPECT_NE(GetString("cancel_subscription"), "");
}

TEST_F(Purchases, OnlyAReadableNoticeAboutTheRunningSubscriptionEndsIt) {
    Set("subscribed_sku_index", 11);
    support::ReportSubscriptionEnded(*this, 13, {2027, 3, 1});
    // The end belongs behind the id, after a bar. None of these has one that can be read, so the
    // subscription runs on.
    for (const char* end : {"", "|", "|soon"}) Tell(4005, 11, 0, ProductTable::At(11).id + end);
    EXPECT_TRUE(BillingManager::IsInSubsciption());
}

}  // namespace
}  // namespace lexivo
