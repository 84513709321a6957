/*
 * Checks the daily sign-in from reward sheet to payout. StartAfter stores how many days were
 * collected and reopens today's reward, and Collect then takes it through the plain or the video
 * button. Around that path the tests cover repeated payment, the visible part of the route,
 * closing beneath another dialog, the subscription offer and the timed discount. The last test
 * needs no running game and calls the item parser directly.
 */
#include "promo/daily_reward_dialog.h"

#include "store/ad_manager.h"
#include "support/promo_test.h"

namespace lexivo {
namespace {

class SignIn : public PromoTest {
protected:
    // With 9 collections the dialog offers day 10. Resetting the last reward time matters as much
    // as the total, since it decides whether today can still be collected.
    void StartAfter(int collections) {
        Restart();
        Set(KeyDef::GD_UPDATE_SIGN_IN, 1);
        Set(KeyDef::GD_TOTAL_SIGN_IN, collections);
        Set(KeyDef::GD_LAST_SIGN_IN_REWARD_TIME, std::string());
    }

    // A day shows one button or the other, never both. On a doubled day the video must be ready
    // before the tap, and the finished video must name the login reward as its entrance.
    void Collect(bool doubled) {
        if (doubled) support::MakeVideoReady(*this);
        EXPECT_FALSE(IsVisible(doubled ? "collect" : "double_reward"));
        Tap(doubled ? "double_reward" : "collect");
        if (doubled) {
            EXPECT_EQ(support::FinishVideo(*this).arg1, AdManager::VIDEO_ENTRANCE_LOGIN_REWARD);
        }
        Wait(0.4);
    }
};

// Read from the sheet's text, apart from the code under test.
Purse Promised(const std::vector<std::string>& fields, int times) {
    Purse purse;
    // Fields come in pairs of name and count, so "coin|50|hint|1" with times 2 gives 100 coins and
    // 2 hints. An odd number of fields would read past the end.
    for (size_t i = 0; i < fields.size(); i += 2) {
        // A name outside this map is counted as coins.
        const std::map<std::string, int*> props{
            {"hint", &purse.hints}, {"discoball", &purse.superHints}, {"magicwand", &purse.specialHints}};
        *(props.contains(fields[i]) ? props.at(fields[i]) : &purse.coins) += times * std::stoi(fields[i + 1]);
    }
    return purse;
}

TEST_F(SignIn, ThirtyDaysPayWhatTheSheetSays) {
    Await(kSignIn);
    const Json sheet = ResourceManager::LoadSheet(ResourceDef::DAILY_CONFIG_SHEET);
    ASSERT_EQ(sheet.size(), 28u);
    ASSERT_EQ(sheet[0]["double"], 0);

    for (int day = 1; day <= 30; ++day) {
        SCOPED_TRACE(day);
        // The sheet repeats after 28 days, so day 29 uses the first row again.
        const Json& row = sheet[(day - 1) % 28];
        // Day 30 returns to the second row, (30 - 1) % 28 = 1, but pays one hint instead of that
        // row's reward. The row still decides whether it is doubled.
        const auto fields = engine::Split(day == 30 ? "hint|1" : JsonText(row, "reward"), '|');
        const int times = row["double"] == 1 ? 2 : 1;
        const Purse before = Purse::Now();
        Collect(times == 2);

        // A discount adds nothing to the purse; it is stored for later. Doubling touches only its
        // third field, so "hint|0.5|30" would become "hint|0.5|60" at the same rate.
        if (row["type"] == DailyReward::TYPE_DISCOUNT) {
            EXPECT_EQ(before.Gain(), Purse{});
            EXPECT_EQ(GetString(KeyDef::GD_DISCOUNT_REWARD_INFO),
                      fmt::format("{}|{}|{}", fields[0], fields[1], times * std::stoi(fields[2])));
        } else {
            EXPECT_EQ(before.Gain(), Promised(fields, times));
        }
        EXPECT_EQ(GetInt(KeyDef::GD_TOTAL_SIGN_IN), day);
        // The second day also brings up a guide, which keeps the sign-in dialog from closing by
        // itself, so both are closed by hand.
        if (day == 2) {
            ASSERT_EQ(TopAfterAWhile(), "GuideSuperPropUnlock");
            TapTo("btn_close", kSignIn);
            Tap("close");
        }
        Await(kHome);
        Skip(kDay);
        TapTo("daily_reward", kSignIn);
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SignIn, ADayIsPaidOnceHoweverOftenTheVideoEndsOrTheClockGoesBack) {
    StartAfter(9);
    Await(kSignIn);
    const Purse before = Purse::Now();
    Collect(true);
    // Reports the end of the video a second time. The gain is measured afterwards, so a second
    // payment would show up in it.
    AdManager::Shared().mADUpdateListeners.Notify(AdManager::REWARD_VIDEO_STATE_FINISH, -1, -1);
    EXPECT_EQ(before.Gain(), (Purse{100, 2}));

    // A restart at the same time and one with the clock three days back must both leave today
    // collected.
    for (const double skip : {0.0, -3 * kDay}) {
        StartAgain(skip);
        ASSERT_EQ(TopAfterAWhile(), skip == 0 ? "GuideSuperPropUnlock" : kHome);
        if (skip == 0) BackTo(kHome);
        TapTo("daily_reward", kSignIn);
        EXPECT_FALSE(IsVisible("collect") || IsVisible("double_reward"));
        TapTo("close", kHome);
    }
}

TEST_F(SignIn, TodayIsInViewAtBothEndsOfTheRoute) {
    for (const int day : {1, 14, 28}) {
        StartAfter(day - 1);
        Await(kSignIn);
        Object& rows = FindObject(kSignIn).Descendant("days");
        // Rows run from the last day to the first: day 28 is child 0 and day 1 is child 27. The
        // tag check below guards this mapping.
        const Object& today = rows.Child(28 - day);
        const Object& window = FindObject(kSignIn).Descendant("list");
        EXPECT_EQ(SceneUtil::GetTagData(today), day);
        // Both edges must lie inside the list's window, so a row that is only partly scrolled into
        // view fails.
        EXPECT_GE(today.RectIn(window).min.y, window.LocalRect().min.y) << day;
        EXPECT_LE(today.RectIn(window).max.y, window.LocalRect().max.y) << day;
    }
}

TEST_F(SignIn, ClosingWaitsForADialogThatHasComeUpMeanwhile) {
    Await(kSignIn);
    Collect(false);
    // Comes up after collecting, before the sign-in dialog has closed itself. Confirming the
    // notice must then lead straight home, with no sign-in dialog left beneath it.
    GeneralDialog::ShowNotice("", "", *GameMain::Instance());
    ASSERT_EQ(TopAfterAWhile(), "NoticeDialog");
    TapTo("button_positive", kHome);
}

TEST_F(SignIn, TheSubscriptionIsOfferedThreeTimesAndNeverOnConsecutiveDays) {
    struct Case {
        bool paidChannel, newsEntrance;
        int collections, offers, lastOffer;
        bool offered;
    };
    // The offer needs the paid channel. With the news entrance it may come before the first
    // collection; without it, one collection is too few and two are enough. An offer at 4 blocks 5
    // but not 6, and after three offers nothing more is shown.
    for (const Case c : {Case{true, true, 0, 0, 0, true},
                         {false, true, 0, 0, 0, false},
                         {true, false, 1, 0, 0, false},
                         {true, false, 2, 0, 0, true},
                         {true, true, 5, 1, 4, false},
                         {true, true, 6, 2, 4, true},
                         {true, true, 9, 3, 4, false}}) {
        StartAfter(c.collections);
        Answer("isFromBuyChannel", c.paidChannel);
        Answer("canShowInfoFlowEntrance", c.newsEntrance);
        Set(KeyDef::GD_SHOW_SUBS_COUNT, c.offers);
        Set(KeyDef::GD_SHOW_SUBS_LAST_SIGN_IN_DAY, c.lastOffer);
        EXPECT_EQ(TopAfterAWhile(), c.offered ? "Subscription" : kSignIn) << c.collections;
        // The flag adds 1 when the offer is shown and 0 otherwise. The last offer is remembered as
        // a number of collections, not as a date.
        EXPECT_EQ(GetInt(KeyDef::GD_SHOW_SUBS_COUNT), c.offers + c.offered);
        EXPECT_EQ(GetInt(KeyDef::GD_SHOW_SUBS_LAST_SIGN_IN_DAY), c.offered ? c.collections : c.lastOffer);
    }
}

TEST_F(SignIn, AWonDiscountShowsOnThePlayScreenAndRunsOut) {
    support::SetUnlockedLevel(*this, 5);
    Set(KeyDef::GD_SUPER_PROP_UNLOCK, 1);
    StartAfter(3);
    Await(kSignIn);
    Collect(false);
    Await(kHome);
    // The discount lasts 30 minutes from collecting, so at most ten seconds are left when the play
    // screen opens.
    Skip(30 * 60 - 10);
    Tap("play");
    WaitFor("hint_timer_text");
    // Reads the price anew at each call, as it has to change from 50 back to 100 while the screen
    // stays open.
    const auto hintPrice = [] { return PropUtil::getInstance().mPropCost[PropUtil::kHint]; };
    EXPECT_EQ(hintPrice(), 50);
    EXPECT_THAT(TextOf("hint_timer_text"), testing::StartsWith("00M 0"));
    // One second more than could be left, so the price and the timer are checked after the end.
    Wait(11);
    EXPECT_EQ(hintPrice(), 100);
    EXPECT_FALSE(IsVisible("hint_timer_text"));
}

TEST(SignInSheet, ACountOutsideItsRangeIsClampedToIt) {
    using Item = std::pair<std::string, int>;
    // Coins stay within 0 to 1,000,000 and hints within 0 to 999, so 5000 hints become 999. The
    // largest int must be clamped too, not rejected. For a discount the amount is the third field,
    // so -30 becomes 0.
    for (const auto& [type, text, expected] :
         {std::tuple{DailyReward::TYPE_REWARD, "coin|-50|hint|5000", std::vector<Item>{{"coin", 0}, {"hint", 999}}},
          {DailyReward::TYPE_REWARD, "coin|2147483647|magicwand|-1", {{"coin", 1'000'000}, {"magicwand", 0}}},
          {DailyReward::TYPE_DISCOUNT, "hint|0.5|-30", {{"hint", 0}}}}) {
        std::vector<Item> items;
        for (const DailyReward::Item& item : DailyReward::ParseItems(type, text))
            items.emplace_back(item.name, item.amount);
        EXPECT_EQ(items, expected) << text;
    }
}

}  // namespace
}  // namespace lexivo
