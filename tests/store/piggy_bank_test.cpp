/*
 * Takes the piggy bank from filling to payout: a level's score becomes coins in the bank, and the
 * bank is emptied by taking the coins free or by buying an offer that multiplies them. The layers
 * are pushed by hand from Home and worked by taps, while balances are written to and read from the
 * saved data. What the bank holds settles its state and the size of its offers, so it is set
 * before the layer opens.
 */
#include "core/game_main.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/store_steps.h"

namespace lexivo {
namespace {

using support::Statistic;
using testing::Contains;
using testing::ElementsAre;

class PiggyBankTest : public support::GameTest {
protected:
    void SetUp() override {
        support::ReachHome(*this);
        Set("coins", 100);
    }

    void Push(const char* layer, const Message& message) {
        Wait(1);
        GameMain::Instance()->PushLayer(layer, message);
        Wait(0.5);
    }
    void OpenWith(int coins) {
        Set("piggy_bank_coin", coins);
        Push("PiggyBankComplete", Message::Obtain(MsgCode::MSG_PIGGY_BANK_ENTRANCE, 1));
    }
    void FinishLevelWith(int score) {
        Push("PiggyBankDialog", Message::Obtain(MsgCode::MSG_PIGGY_BANK_START_EXCHANGE_COIN, score, 9, "cat"));
    }
    void Press(std::string_view name) {
        Tap(name);
        Wait(0.5);
    }
};

TEST_F(PiggyBankTest, SavesAScoreAsCoinsBeforeShowingIt) {
    struct Case {
        int bank, score, converted, stored;
    };
    // The total score lives on through the restarts, so the expected sum does too: 3, 26, 66, 74.
    int total = 0;
    // Four points make a coin and fractions are dropped: 23 gives 5. The bank holds 50, so 45 + 10
    // stops there, though the dialog still shows all 10 as converted.
    for (auto [bank, score, converted, stored] :
         {Case{0, 3, 0, 0}, {10, 23, 5, 15}, {45, 40, 10, 50}, {50, 8, 2, 50}}) {
        SCOPED_TRACE(score);
        Set("piggy_bank_coin", bank);
        Set("current_score", score);
        FinishLevelWith(score);
        total += score;
        EXPECT_EQ(GetInt("piggy_bank_coin"), stored);
        EXPECT_EQ(GetInt("total_score"), total);
        EXPECT_EQ(GetInt("current_score"), 0);
        EXPECT_THAT(SentStatistics("word_combo_total"),
                    Contains(Statistic{"word_combo_total", std::to_string(total), "", "9"}));
        // The pig starts from the old balance: in the case of 45 it is not yet full here, though
        // 50 is already stored.
        EXPECT_EQ(IsVisible("piggy_full"), bank == 50);

        WaitFor("cheer", 20);
        EXPECT_EQ(TextOf("score_text"), "0");
        EXPECT_EQ(TextOf("PiggyBankDialog/panel/exchange/coin_text"), std::to_string(converted));
        EXPECT_EQ(TextOf("popup_coin_text"), std::to_string(stored));
        EXPECT_EQ(IsVisible("piggy_full"), stored == 50);
        EXPECT_EQ(FindObject("coinbirth").Get<ParticleSystem>().ParticleCount(), 0);
        Restart();
    }
}

TEST_F(PiggyBankTest, ShowsOffersByItsCoinsAndByWhetherOneWasBought) {
    struct Case {
        int bank;
        bool bought;
        const char* state;
        const char* tab;
        std::vector<std::string> offers;
    };
    // At 24 coins there are no offers, at 25 there are. They multiply what is in the bank: 25 * 8
    // = 200 and 25 * 45 = 1125, then 50 * 50 = 2500 and 50 * 150 = 7500 once something was bought.
    for (const Case& c : {Case{24, false, "empty", "3", {}},
                          {25, false, "enough", "1", {"200 0% $0.99", "1125 87% $2.49"}},
                          {50, true, "full", "2", {"2500 100% $4.99", "7500 275% $6.99"}}}) {
        SCOPED_TRACE(c.state);
        Set("piggy_bank_has_buy_once", int{c.bought});
        OpenWith(c.bank);
        for (const std::string state : {"empty", "enough", "full"})
            EXPECT_EQ(IsVisible(state + "/headline"), state == c.state);
        std::vector<std::string> offers;
        for (const std::string item : {"item1", "item2"}) {
            if (!IsVisible(item)) continue;
            offers.push_back(TextOf(item + "/amount/coins") + " " + TextOf(item + "/percent") + " " +
                             TextOf(item + "/btn_buy"));
        }
        EXPECT_EQ(offers, c.offers);
        EXPECT_EQ(SentStatistics("word_bank_show").back().tab, c.tab);
        Back();
        Wait(2);
        EXPECT_THAT(Stack(), ElementsAre("Home"));
    }
}

TEST_F(PiggyBankTest, PaysItsPlainCoinsOnceAndSellsNothingMeanwhile) {
    OpenWith(32);
    Press("btn_get_coins");
    Tap("btn_get_free");
    // The payout is under way as soon as the bank reads 0. The second tap must not pay again, and
    // the purchase must not begin: 100 + 32 = 132.
    WaitUntil([&] { return GetInt("piggy_bank_coin") == 0; });
    Tap("btn_get_free");
    Tap("btn_buy_item1");
    Wait(3);
    EXPECT_EQ(GetInt("coins"), 132);
    EXPECT_EQ(GetInt("piggy_bank_get_reward_count"), 1);
    EXPECT_THAT(SentMessages(MsgCode::MSG_GP_START_PURCHASE), testing::IsEmpty());
    EXPECT_EQ(Top(), "Home");
}

TEST_F(PiggyBankTest, PaysABoughtOfferAndSwitchesToTheLaterOnes) {
    OpenWith(30);
    Tap("item2/btn_buy");
    // arg1 is the product index: 19 pays 45 coins for each one saved, and product 20, among the
    // later offers, pays 50.
    EXPECT_EQ(support::CompletePurchase(*this).arg1, 19);
    Wait(3);
    EXPECT_EQ(GetInt("coins"), 100 + 30 * 45);
    EXPECT_EQ(GetInt("piggy_bank_coin"), 0);
    EXPECT_EQ(Top(), "Home");

    OpenWith(26);
    Press("btn_get_coins");
    Tap("btn_buy_item1");
    EXPECT_EQ(support::CompletePurchase(*this).arg1, 20);
    Wait(3);
    EXPECT_EQ(GetInt("coins"), 100 + 30 * 45 + 26 * 50);
    EXPECT_EQ(GetInt("piggy_bank_get_reward_count"), 2);
}

TEST_F(PiggyBankTest, PaysOnceForAnOfferWhoseNoticeComesAfterARestart) {
    OpenWith(40);
    Press("item1/btn_buy");
    // From here the bank has to be emptied and the offer paid without the dialog that began the
    // purchase.
    Restart();
    support::ReportOwned(*this, 14);
    EXPECT_EQ(GetInt("coins"), 100 + 40 * 8);
    EXPECT_EQ(GetInt("piggy_bank_coin"), 0);
    EXPECT_EQ(GetInt("piggy_bank_has_buy_once"), 1);

    // A refilled bank shows whether the repeated notice does harm: the 30 coins must stay, and
    // nothing is credited.
    Set("piggy_bank_coin", 30);
    support::ReportOwned(*this, 14);
    Wait(2);
    EXPECT_EQ(GetInt("coins"), 100 + 40 * 8);
    EXPECT_EQ(GetInt("piggy_bank_coin"), 30);
}

// What the player has bought is credited whole however near the cap the balance is; the bank's free coins stop there.
TEST_F(PiggyBankTest, ABoughtOfferIsPaidWholeAlsoPastTheCap) {
    Set("coins", 999'000);
    OpenWith(30);
    Tap("item2/btn_buy");
    support::CompletePurchase(*this);
    Wait(3);
    EXPECT_EQ(GetInt("coins"), 999'000 + 30 * 45);
    EXPECT_EQ(TextOf("coin_text"), std::to_string(999'000 + 30 * 45));

    // After a restart, with no dialog to fly the coins. Since one was bought, the later offers are shown.
    OpenWith(40);
    Press("item1/btn_buy");
    Restart();
    support::ReportOwned(*this, 20);
    EXPECT_EQ(GetInt("coins"), 999'000 + 30 * 45 + 40 * 50);

    // Ten coins below the cap with 30 in the bank: free coins must not carry the balance past
    // 1,000,000.
    Set("coins", 999'990);
    OpenWith(30);
    Press("btn_get_coins");
    Tap("btn_get_free");
    Wait(3);
    EXPECT_LE(GetInt("coins"), 1'000'000);
}

// Not built on PiggyBankTest, whose SetUp already reaches Home: the window size has to be set
// before that.
class PiggyBankBanner : public support::GameTest, public testing::WithParamInterface<support::BannerCase> {};

// A small window's banner is tall for its canvas, and the panel is tall.
TEST_P(PiggyBankBanner, KeepsThePanelBetweenTheCoinBarAndTheBanner) {
    const support::BannerCase& c = GetParam();
    Options().size = c.window;
    support::ReachHome(*this);
    support::ShowBanner(*this, c.banner);
    Set("piggy_bank_coin", 50);
    GameMain::Instance()->PushLayer("PiggyBankComplete", Message::Obtain(MsgCode::MSG_PIGGY_BANK_ENTRANCE, 1));
    support::WaitForLayer(*this, "PiggyBankComplete");
    // Two pages are measured. The first pass takes the opening page down to its button, the second
    // taps over to the page that ends in small print.
    for (const char* lowest : {"btn_get_coins", "small_print"}) {
        if (lowest == std::string_view("small_print")) support::TapTo(*this, "btn_get_coins", "PiggyBankComplete");
        Wait(1);
        const engine::Rect panel = See("PiggyBankComplete/panel").rect;
        // y grows downwards, so a minimum is an upper edge, and the panel's lower edge must not
        // pass the top of the banner.
        EXPECT_GE(panel.min.y, See("PiggyBankComplete/coin_bar/pill").rect.max.y) << lowest;
        EXPECT_LE(panel.max.y, c.Top()) << lowest;
        EXPECT_LE(See(lowest).rect.max.y, panel.max.y) << lowest;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PiggyBankBanner,
                         testing::Values(support::BannerCase{{540, 960}, 100}, support::BannerCase{{480, 800}, 100},
                                         support::BannerCase{{1600, 1000}, 100}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lexivo
