/*
 * Checks what each of three props costs at a given moment and what its button shows. The tests
 * write a discount, a promotion or a subscription to the saved data, and StartCheckHasDiscount
 * then settles the prices and the countdown badges on the registered buttons. The data therefore
 * has to be in place before that call; after it, some tests let time run to see an offer end. The
 * last test needs no buttons and counts how the reward rolls are shared out.
 */
#include "store/prop_util.h"

#include <climits>

#include "core/game_data.h"
#include "store/reward_prop_util.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using testing::ElementsAre;

class Props : public support::EngineTest {
protected:
    Props() {
        // A button's place is its prop's type: 0, 1 and 2 are what the discounts call hint,
        // discoball and magicwand.
        for (auto& button : m_Buttons) {
            button = Load(R"(
                <object>
                  <object name="timer" active="false"><text name="hint_timer_text"/></object>
                  <text name="hint_price_text"/>
                  <object name="free_hint_bg"><text name="free_hint_count"/></object>
                </object>)");
            m_Props.RegisterHintTimer(*button);
        }
        m_Data.SetBool("super_prop_unlock", true);
    }

    void WinDiscount(const std::string& info, double minutesAgo) {
        m_Data.SetBool("has_discount", true);
        m_Data.SetString("discount_reward_info", info);
        // The key takes the moment from which the minutes run: 12 minutes granted 10 minutes ago
        // leave 2.
        m_Data.SetString("discount_end_time", engine::Now().AddMinutes(-minutesAgo).Format());
    }
    void Promote(const std::string& end) {
        m_Data.SetString("hint_activity_config_cache", DumpJson({{"start_time", "2027-03-01 00:00:00"},
                                                                 {"end_time", end},
                                                                 {"price", "50"},
                                                                 {"disco_price", "300"},
                                                                 {"magic_price", "120"}}));
    }
    Text& Label(int type, std::string_view name) { return m_Buttons[type]->Descendant(name).Get<Text>(); }
    // Empty for a hidden badge.
    std::vector<std::string> Badges() {
        std::vector<std::string> texts;
        for (const int type : {0, 1, 2}) {
            const Text& badge = Label(type, "hint_timer_text");
            texts.push_back(badge.GetObject().IsActive() ? badge.GetText() : "");
        }
        return texts;
    }

    GameData& m_Data = GameData::GetInstance();
    PropUtil& m_Props = PropUtil::getInstance();
    std::array<Ref<Object>, 3> m_Buttons;
};

TEST_F(Props, ADiscountCountsDownWhatIsLeftOfIt) {
    WinDiscount("hint|0.5|12", 10);
    m_Props.StartCheckHasDiscount();
    // A second call must not apply the discount again: 100 * 0.5 stays 50 and does not become 25.
    m_Props.StartCheckHasDiscount();
    EXPECT_THAT(m_Props.mPropCost, ElementsAre(50, 560, 200));
    EXPECT_EQ(Label(0, "hint_price_text").GetText(), "50");
    EXPECT_THAT(Badges(), ElementsAre("01M 59S ", "", ""));
    Wait(10.5);
    EXPECT_THAT(Badges(), ElementsAre("01M 50S ", "", ""));

    Wait(112);
    EXPECT_EQ(Label(0, "hint_price_text").GetText(), "100");
    EXPECT_THAT(Badges(), ElementsAre("", "", ""));
    EXPECT_FALSE(m_Data.GetBool("has_discount"));
}

TEST_F(Props, ADiscountThatIsOverOrUnreadableEndsTheRunningOne) {
    // A day and 5 minutes ago would look like 25 minutes to go if only the time of day were
    // compared. Exactly 30 minutes ago is already over. The rest have an unknown prop, a factor
    // that is negative or no number, or parts missing.
    for (const auto& [info, minutesAgo] : {std::pair{"hint|0.5|30", 24 * 60 + 5},
                                           {"hint|0.5|30", 30},
                                           {"rocket|0.5|30", 0},
                                           {"hint|half|30", 0},
                                           {"hint|-1|30", 0},
                                           {"hint|0.5", 0},
                                           {"", 0}}) {
        // Started afresh on each pass, 200 * 0.25 = 50, so that there is a discount for the next
        // one to end.
        WinDiscount("magicwand|0.25|30", 0);
        m_Props.StartCheckHasDiscount();
        ASSERT_EQ(m_Props.mPropCost[2], 50);

        WinDiscount(info, minutesAgo);
        m_Props.StartCheckHasDiscount();
        EXPECT_EQ(m_Props.mPropCost, PropUtil::PROP_COST) << info;
        EXPECT_THAT(Badges(), ElementsAre("", "", ""));
        EXPECT_FALSE(m_Data.GetBool("has_discount"));
    }
}

TEST_F(Props, ADiscountOutranksAPromotionAndAPromotionTheSubscription) {
    m_Data.SetInt("subscribed_sku_index", 11);
    m_Props.StartCheckHasDiscount();
    EXPECT_THAT(m_Props.mPropCost, ElementsAre(100, 280, 200));

    Promote("2027-03-12 13:30:00");
    m_Props.StartCheckHasDiscount();
    EXPECT_THAT(m_Props.mPropCost, ElementsAre(50, 300, 120));

    WinDiscount("discoball|0.25|30", 0);
    m_Props.StartCheckHasDiscount();
    // A quarter of the base price, 560 * 0.25 = 140, not of the promotion's 300. The other two
    // props keep the promotion's prices.
    EXPECT_THAT(m_Props.mPropCost, ElementsAre(50, 140, 120));
    EXPECT_THAT(Badges(), ElementsAre("2D 3H", "29M 59S ", "2D 3H"));

    // Six seconds are left of the 30 minutes, so the wait of 8 sees it end.
    WinDiscount("hint|0.25|30", 29.9);
    m_Props.StartCheckHasDiscount();
    Wait(8);
    EXPECT_THAT(m_Props.mPropCost, ElementsAre(50, 280, 120));
    EXPECT_THAT(Badges(), ElementsAre("2D 3H", "2D 3H", "2D 3H"));
}

TEST_F(Props, APromotionEndsWithItsWindow) {
    m_Data.SetBool("super_prop_unlock", false);
    Promote("2027-03-10 10:01:30");
    // This call starts the check too. The window closes after 90 seconds, well within the wait
    // below.
    m_Props.OnPromotionalGiftUpdate(-1);
    EXPECT_THAT(Badges(), ElementsAre("0H 1M", "", "0H 1M"));
    Wait(121);
    EXPECT_EQ(m_Props.mPropCost, PropUtil::PROP_COST);
    EXPECT_THAT(Badges(), ElementsAre("", "", ""));
}

TEST_F(Props, AnUnreadablePromotionCountsAsNone) {
    // The last one has both ends of a window but names no prices.
    for (const char* saved :
         {"{", "null", R"({"start_time":"soon"})", R"({"start_time":"2027-03-01","end_time":"2027-04-01"})"}) {
        m_Data.SetString("hint_activity_config_cache", saved);
        m_Props.StartCheckHasDiscount();
        EXPECT_EQ(m_Props.mPropCost, PropUtil::PROP_COST) << saved;
    }
}

TEST_F(Props, AButtonShowsItsFreeUsesAndWhetherItsPriceCanBePaid) {
    // 997 + 5 stops at 999, and so does 5 + INT_MAX, a sum that an int could not hold.
    for (const auto& [saved, add, expected] : {std::tuple{0, 0, 0}, {1, 2, 3}, {997, 5, 999}, {5, INT_MAX, 999}}) {
        m_Data.SetInt("free_super_hint_count", saved);
        PropUtil::AddFreePropCount(m_Buttons[1].Get(), add, 1);
        EXPECT_EQ(m_Data.GetInt("free_super_hint_count"), expected);
        EXPECT_EQ(Label(1, "free_hint_count").GetText(), std::to_string(expected));
        EXPECT_EQ(Label(1, "free_hint_count").GetObject().IsActive(), expected > 0);
    }
    // Having exactly the price is enough: 560 coins turn the text's green to full, 559 do not.
    for (const auto& [coins, green] : {std::pair{559, 0x1a}, {560, 0xff}}) {
        m_Props.SetHintPriceCoinTextColor(coins, m_Buttons[1].Get(), 1);
        EXPECT_EQ(Label(1, "hint_price_text").GetColor().ToBytes().g, green);
    }
}

TEST(RewardProp, TheRollsAreSharedOutAndTimeIsNotGivenTwice) {
    const auto shares = [](bool timeWasUsed) {
        std::array<int, 3> counts{};
        // at throws for a reward outside the three, where [] would write past the array.
        for (int roll = 1; roll <= 99; ++roll)
            ++counts.at(static_cast<int>(RewardPropUtil::GetRewardOfRoll(roll, timeWasUsed)));
        return counts;
    };
    // Both rows add up to the 99 rolls. Once time was used, its 30 rolls are shared out anew: the
    // second reward rises from 20 to 60, taking those 30 and 10 of the third's 49.
    EXPECT_THAT(shares(false), ElementsAre(30, 20, 49));
    EXPECT_THAT(shares(true), ElementsAre(0, 60, 39));
}

}  // namespace
}  // namespace lexivo
