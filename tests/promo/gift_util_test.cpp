/*
 * Tests the three growth gifts, which start at levels 14, 23 and 36 and run for two days each.
 * Starting a level is what triggers a gift; the stored start time then drives its dialog,
 * countdown and badge. Later tests follow a badge until a purchase, the end of the offer or an
 * interrupted change.
 */
#include "promo/gift_util.h"

#include "promo/gift_entrance_controller.h"
#include "store/billing_manager.h"
#include "support/promo_test.h"

namespace lexivo {
namespace {

constexpr char kDialog[] = "GrowthGiftDialog";

class GrowthGifts : public PromoTest {
protected:
    void SetUp() override { support::ReachHome(*this); }
    static void StartLevel(int levelId) { GiftUtil::getInstance().CheckGrowthGift(levelId); }
    static int Current() { return GiftEntranceController::GetCurrentShowGrowthLv(); }
};

TEST_F(GrowthGifts, EachOpensByItselfOnceAtItsOwnLevel) {
    // The level just before each gift's own is tried first and must open nothing.
    for (const auto& [levelId, skuIndex] : {std::pair{14, 8}, {23, 9}, {36, 10}}) {
        StartLevel(levelId - 1);
        EXPECT_EQ(TopAfterAWhile(), kHome);
        StartLevel(levelId);
        Await(kDialog);
        // Just under two days are left by now, and whole hours are rounded down.
        EXPECT_EQ(TextOf("lv1_time_text"), "OFFER ENDS IN: 1D, 23H");
        Tap("button_growth_gift_lv1");
        Wait(0.5);
        EXPECT_EQ(SentMessages(MsgCode::MSG_GP_START_PURCHASE).back().arg1, skuIndex);
        TapTo("close", kHome);
        // Products 8, 9 and 10 belong to badges 1, 2 and 3.
        WaitFor(fmt::format("gift_entrance_{}(Clone)", skuIndex - 7));
        // The purchase was only started, so it is the earlier opening that keeps the dialog from
        // coming up again.
        StartLevel(levelId);
        EXPECT_EQ(TopAfterAWhile(), kHome);
    }
}

TEST_F(GrowthGifts, AJumpStartsAllThreeForExactlyTwoDaysEvenOverAnUnreadableDate) {
    Set(KeyDef::GD_GROWTH_GIFT_LV3_START_TIME, std::string("once upon a time"));
    EXPECT_EQ(Current(), -1);
    // Level 40 lies past all three gifts, so all of them start together without opening a dialog.
    // The unreadable start time of the third must count as not started.
    StartLevel(40);
    EXPECT_EQ(TopAfterAWhile(), kHome);
    const DateTime start = DateTime::Parse(GetString(KeyDef::GD_GROWTH_GIFT_LV1_START_TIME)).value();

    // Both ends belong to the offer: 0 seconds reads "2D 0H" and exactly two days still reads "0D
    // 0H", while a second outside either end shows nothing. At 41 hours, 48 - 41 = 7 are left.
    for (const auto& [seconds, badge] :
         {std::pair{-1.0, ""}, {0.0, "2D 0H"}, {41 * 3600.0, "0D 7H"}, {2 * kDay, "0D 0H"}, {2 * kDay + 1, ""}}) {
        // Moves the clock by the distance from now to the wanted instant, so time spent in earlier
        // rounds does not blur the edges.
        Skip((start.AddSeconds(seconds) - engine::Now()).TotalSeconds());
        // Starting another level must not renew the two days.
        StartLevel(41);
        EXPECT_EQ(GiftUtil::getInstance().GetGrowthGiftTimeText(false, 2), badge) << seconds;
        EXPECT_EQ(Current(), *badge ? 3 : -1) << seconds;
    }
}

TEST_F(GrowthGifts, BuyingOneFromThePlayScreenClosesItsDialogAndTakesItsBadgeFromBothScreens) {
    constexpr char kBadge[] = "gift_entrance_1(Clone)";
    StartLevel(15);
    Step();
    Restart();
    support::SetUnlockedLevel(*this, 15);
    support::ReachHome(*this);
    WaitFor(kBadge);
    Tap("play");
    // Other dialogs may cover the play screen on arrival, so they are closed one by one until it
    // is on top.
    Wait(3);
    while (Top() != LayerDef::LAYER_CROSSWORD && GameMain::Instance()->PopLayer(false)) Wait(1);
    WaitFor(kBadge);

    const Purse before = Purse::Now();
    TapTo(kBadge, kDialog);
    Tap("button_growth_gift_lv1");
    support::CompletePurchase(*this);
    Await(LayerDef::LAYER_CROSSWORD);
    EXPECT_EQ(before.Gain(), Purse{500});
    // Searched from the scene's root, which takes in the home screen as well as the play screen.
    EXPECT_EQ(engine::GetScene().Root().TryDescendant(kBadge), nullptr);
}

TEST_F(GrowthGifts, TheLastBadgeGoesWhenItsOfferIsOver) {
    StartLevel(14);
    Await(kDialog);
    TapTo("close", kHome);
    WaitFor("gift_entrance_1(Clone)");
    Skip(2 * kDay);
    // The offer still counts at exactly two days, so a few more seconds are needed for it to end
    // and the badge to go.
    Wait(6);
    EXPECT_FALSE(IsVisible("gift_entrance_1(Clone)"));

    Restart();
    Answer("isFromBuyChannel", true);
    support::SetUnlockedLevel(*this, 3);
    WaitFor("subs_entrance(Clone)");
    Wait(1);
    TapTo("subs_entrance(Clone)", "Subscription");
    constexpr int kOneMonth = BillingManager::SUBSCRIPTION_SKU_1_MONTH_INDEX;
    // Bought directly instead of through the dialog's buttons; completing the purchase must still
    // remove the badge.
    BillingManager::StartPurchaseSku(kOneMonth, ProductTable::At(kOneMonth).id, BillingManager::ITEM_TPE_SUBS);
    support::CompletePurchase(*this);
    EXPECT_EQ(engine::GetScene().Root().TryDescendant("subs_entrance(Clone)"), nullptr);
}

TEST_F(GrowthGifts, ABadgeChangeThatIsCutShortIsMadeLater) {
    StartLevel(14);
    Await(kDialog);
    TapTo("close", kHome);
    StartLevel(23);
    Await(kDialog);
    TapTo("close", kHome);
    // Both offers are running and the first badge is still showing, so switching the screen off
    // next cuts in before the second has taken its place.
    ASSERT_TRUE(IsVisible("gift_entrance_1(Clone)"));
    FindObject(kHome).SetActive(false);
    Wait(1);
    FindObject(kHome).SetActive(true);
    WaitFor("gift_entrance_2(Clone)", 25);
}

}  // namespace
}  // namespace lexivo
