/*
 * Opens the subscription offer in its several layouts and checks what it orders, reports, displays
 * and leaves behind when it closes. OpenOffer pushes a layout with a message that holds the
 * entrance it was reached by, and the tests then press plans or links and read the messages sent
 * to the host. Answers such as the style flag are prepared before the offer opens. Where a test
 * goes through several cases it restarts the game between them, and clears by hand whatever the
 * save would carry over.
 */
#include <limits>

#include "core/game_main.h"
#include "core/key_def.h"
#include "core/time_util.h"
#include "store/ad_manager.h"
#include "store/product_table.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/store_steps.h"

namespace lexivo {
namespace {

using support::HostMessage;
using support::Statistic;
using testing::ElementsAre;

class SubscriptionTest : public support::GameTest {
protected:
    // "Subscription" is the scene's; the other layouts are added beside it.
    void OpenOffer(const std::string& layout = "Subscription", int entrance = 2) {
        support::ReachHome(*this);
        // Only a layout that is not attached yet is loaded, so the same one can be opened twice in
        // a game.
        if (!GameMain::Instance()->IsLayerAttached(layout)) Open("Layers/" + layout);
        // The entrance decides more than the statistic: with 6, closing the offer can resume the
        // start-up chain.
        GameMain::Instance()->PushLayer(layout, Message::Obtain(MsgCode::MSG_TO_SUBSCRIPTION_ENTRANCE, entrance));
        support::WaitForLayer(*this, layout);
    }
    void Press(std::string_view name) {
        Tap(name);
        Wait(0.5);
    }
    bool BannerShowsWhenLoaded() {
        // Called for its effect: messages from before must not be mistaken for the answer to the
        // banner loaded below.
        Sent();
        SendMessage("AdManager",
                    {MsgCode::MSG_NOTIFY_TO_HOLVEN_AD_MODULE_LOADED, AdManager::AD_GAME_BOTTOM_BANNER, 0, ""});
        // The banner counts as shown when the game answers the load by asking the host to show it.
        return !SentMessages(MsgCode::MSG_START_SHOW_AD).empty();
    }
};

TEST_F(SubscriptionTest, EachLayoutSellsItsPlansAndClosesOnTheReward) {
    // The presses are made in order and only the last may place the order. The number, entrance
    // and tab are those expected in the click statistic. The entrance there depends on the layout
    // and button too: all cases open with 3, yet SubscriptionNew reports 2 for a plan and nothing
    // for btn_start.
    struct Case {
        std::string layout;
        bool newStyle;
        std::vector<std::string> presses;
        int sku;
        std::string number, entrance, tab;
    };
    for (const Case& c :
         {Case{"Subscription", false, {"sub_6_months"}, 12, "2", "3", "1"},
          {"Subscription", true, {"sub_1_week"}, 22, "12", "3", "1"},
          {"SubscriptionNew", false, {"sub_12_months"}, 13, "3", "2", "1"},
          {"SubscriptionNew", false, {"btn_start"}, 11, "1", "", "1"},
          {"SubscriptionOld", false, {"sub_6_months", "sub_12_months", "btn_start"}, 13, "3", "3", "1"}}) {
        SCOPED_TRACE(c.layout + " " + c.presses.back());
        // The save outlives the restart at the end of each round. Without these two resets, the
        // next case would begin as a subscriber who has already had today's reward.
        Set("subscribed_sku_index", 0);
        Set("subscribe_recent_reward_dayhash", 0);
        Answer("showNewSubscriptionStyle", c.newStyle);
        OpenOffer(c.layout, 3);
        const int coins = GetInt("coins");
        for (const std::string& name : c.presses) Press(name);
        EXPECT_THAT(SentMessages(4004), ElementsAre(HostMessage{4004, c.sku, 1, ProductTable::At(c.sku).id}));
        EXPECT_THAT(SentStatistics("word_subscription_click"),
                    ElementsAre(Statistic{"word_subscription_click", c.number, c.entrance, c.tab}));

        support::CompletePurchase(*this);
        support::WaitForLayer(*this, "SubscriptionRewardDialog");
        // Landing on home shows that the offer under the reward dialog has closed as well.
        support::TapTo(*this, "button_positive", "Home");
        EXPECT_EQ(GetInt("coins"), coins + 2000);
        Restart();
    }
}

TEST_F(SubscriptionTest, KeepsTheBannerAwayUntilItClosesInWhicheverWay) {
    support::SetUnlockedLevel(*this, 5);
    // The offer can be left by its own closing, by the host's report, by dismissing dialogs or by
    // another layer taking its place. The banner has to be released in each case, not only on the
    // back button.
    const std::function<void()> waysOut[] = {
        [&] { Back(); },
        [&] { support::ReportOwned(*this, 0); },
        [&] { GameMain::Instance()->DissmissDialogs(); },
        [&] { GameMain::Instance()->PushLayer("TopLevels"); },
    };
    for (const auto& leave : waysOut) {
        OpenOffer();
        EXPECT_FALSE(BannerShowsWhenLoaded());
        leave();
        Wait(1);
        EXPECT_NE(Top(), "Subscription");
        // The same question as before leaving, now with the opposite answer, which shows that it
        // was the offer that held the banner back.
        EXPECT_TRUE(BannerShowsWhenLoaded());
        Restart();
    }
}

TEST_F(SubscriptionTest, ResumesTheStartUpChainOnlyAfterTheSignInAndByTheFlag) {
    // Both conditions are needed: the second case has the right entrance without the flag, the
    // third the flag with another entrance.
    for (const auto& [entrance, flag, resumes] : {std::tuple{6, true, true}, {6, false, false}, {2, true, false}}) {
        support::SetUnlockedLevel(*this, 5);
        Answer("showSubscriptionEveryTime", flag);
        OpenOffer("Subscription", entrance);
        // Removed after OpenOffer, so that the reward falls due while the offer is already open.
        Set(KeyDef::GD_LAST_SIGN_IN_REWARD_TIME, std::nullopt);  // Gives the chain something to show.
        Back();
        // The cases that stay on home need this time as well, or a dialog that wrongly came late
        // would go unnoticed.
        Wait(3);
        EXPECT_EQ(Top(), resumes ? "DailyRewardDialog" : "Home") << entrance << " " << flag;
        Restart();
    }
}

TEST_F(SubscriptionTest, OpensItsLegalPages) {
    ServiceAddresses& pages = Options().settings.services;
    pages.subscriptionTerms = "https://example.org/vip";
    pages.termsOfService = "https://example.org/terms";
    pages.privacyPolicy = "https://example.org/privacy";
    pages.subscriptionHelp = "https://example.org/help";
    OpenOffer("SubscriptionOld");
    for (const char* link : {"user_agree", "link_tos", "link_pp", "link_gp"}) Press(link);
    EXPECT_THAT(OpenedUrls(), ElementsAre(pages.subscriptionTerms, pages.termsOfService, pages.privacyPolicy,
                                          pages.subscriptionHelp));
}

TEST_F(SubscriptionTest, OffersLowerPricesForADayAfterASubscriptionHasEnded) {
    // The game is started first because the time stamp below is read from its clock.
    Start();
    Set("cancel_subscription", std::to_string(TimeUtil::GetCurrentTimeStamp()));
    // This leaves one minute of the 24 hours. Opening the offer takes some seconds of it, so the
    // timer reads between 50 and 59 and only its beginning can be compared.
    Skip(23 * 3600 + 59 * 60);
    OpenOffer("SubscriptionNew");
    EXPECT_THAT(TextOf("discount_timer"), testing::StartsWith("00:00:5"));
    Press("btn_start");
    Press("sub_6_months_offer");
    // While the discount lasts, btn_start orders sku 16 instead of the 11 it orders at full price.
    EXPECT_THAT(SentMessages(4004),
                ElementsAre(testing::Field(&HostMessage::arg1, 16), testing::Field(&HostMessage::arg1, 17)));
    EXPECT_EQ(SentStatistics("word_subscription_click").back(), (Statistic{"word_subscription_click", "5", "2", "3"}));
    // Runs past the end with the offer open: the timer stops at zero instead of going negative.
    // The usual plans are looked for after reopening.
    Wait(70);
    EXPECT_EQ(TextOf("discount_timer"), "00:00:00");

    support::TapTo(*this, "close_wrapper", "Home");
    OpenOffer("SubscriptionNew");
    EXPECT_FALSE(IsVisible("discounted_plans"));
    EXPECT_TRUE(IsVisible("sub_6_months"));
}

TEST_F(SubscriptionTest, RunsThePeopleNumberOnlyWhenCalledByName) {
    const int64_t threeDaysAgo = Options().now->AddDays(-3).EpochMillis();
    // The numbers are a starting time, a base and a daily growth: 1000 + 3 days * 10 = 1030, shown
    // with seven digits.
    Answer("GetSubscriptionFakeCountAbtest", std::vector<int64_t>{threeDaysAgo, 1000, 10});
    OpenOffer("SubscriptionOld");
    // Opening the layout must not start the count, so nothing has been saved yet.
    EXPECT_FALSE(Get("saved_subscripter_num"));

    Object& offer = FindObject("SubscriptionOld");
    const Text& number = offer.Descendant("people").Get<Text>();
    offer.Call("ShowPeopleNum");
    EXPECT_EQ(number.GetText(), "0001030");
    Wait(5.5);
    EXPECT_EQ(number.GetText(), "0001031");
    EXPECT_EQ(GetString("saved_subscripter_num"), "1031");

    // A saved number above the computed 1030 is preferred to it, and is cut to the largest that
    // seven digits can show.
    Set("saved_subscripter_num", "12345678");
    offer.Call("ShowPeopleNum");
    EXPECT_EQ(number.GetText(), "9999999");
}

TEST_F(SubscriptionTest, ThePeopleNumberSurvivesTheHostsAbsurdNumbers) {
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    const int64_t threeDaysAgo = Options().now->AddDays(-3).EpochMillis();
    // A start in the far future gives a hugely negative number of days, which has to end at 0.
    // Three days of the largest growth added to the largest base would overflow 64 bits, and has
    // to stop at the upper limit. The negated numbers do the same at the lower one.
    for (const auto& [numbers, shown] : {std::pair{std::vector<int64_t>{kHuge, 1000, 10}, "0000000"},
                                         {std::vector<int64_t>{threeDaysAgo, kHuge, kHuge}, "9999999"},
                                         {std::vector<int64_t>{threeDaysAgo, -kHuge, -kHuge}, "0000000"}}) {
        Restart();
        Answer("GetSubscriptionFakeCountAbtest", numbers);
        OpenOffer("SubscriptionOld");
        // Clears what the previous case saved. Otherwise the 9999999 of the second case could hide
        // the 0 expected from the third.
        Set("saved_subscripter_num", "0");
        Object& offer = FindObject("SubscriptionOld");
        offer.Call("ShowPeopleNum");
        EXPECT_EQ(offer.Descendant("people").Get<Text>().GetText(), shown) << numbers[0] << " " << numbers[1];
    }
}

}  // namespace
}  // namespace lexivo
