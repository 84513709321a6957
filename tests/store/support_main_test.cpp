/*
 * Follows a redeem code from the support dialog to the host and back, and then the granted coins
 * until they are paid. A test submits a code, plays the host's answer with Reply, and looks at the
 * dialogs, the statistics and the pending coins. Granted coins are first kept in the save and
 * reach the player through a separate offer. Answers do not name their code, so they are matched
 * to the requests in the order of sending.
 */
#include "store/support_main.h"

#include "core/game_main.h"
#include "engine/ui/input_field.h"
#include "store/redeem_manager.h"
#include "support/game_test.h"
#include "support/home_steps.h"

namespace lexivo {
namespace {

using support::HostMessage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// There are two ways to collect: OfferPendingCoins records the payment in m_Paid, while
// CollectOnTheLevelList goes through the game's own level list and changes the real balance.
class RedeemCodes : public support::GameTest {
protected:
    // Returns right after the tap on ok, so that a test can choose when the answer comes. After a
    // refusal the dialog is still open and is used again.
    void Submit(const std::string& code) {
        Wait(1);
        if (Top() != "SupportDialog") Open("Dialogs/Others/SupportDialog");
        Wait(1);
        // Empties what an earlier attempt left in the field, so that the code typed below stands
        // alone.
        FindComponent<SupportMain>().GetObject().Descendant("code").Get<engine::InputField>().SetText("");
        Tap("code");
        Type(code);
        // Forgets the messages sent so far, so that those read later belong to this code.
        Sent();
        Tap("ok");
    }
    // The extra text is the reward when the code is accepted, as "coin/500", and the reason when
    // it is refused.
    void Reply(bool accepted, const std::string& extra) {
        Send("SupportDialog", "OnRedeemCodeChecked", HostMessage{4113, accepted, 0, extra}.ToJson());
        Wait(1);
    }
    void OfferPendingCoins() {
        Wait(1);
        GameMain& game = *GameMain::Instance();
        // The callback given here only notes the payment, so the tests can tell when and how often
        // it is made.
        SupportMain::CheckRedeem(
            game, {&game, [this](const std::string& type, int value) { m_Paid.emplace_back(type, value); }});
        Wait(1);
    }

    void CollectOnTheLevelList() {
        GameMain::Instance()->PushLayer("TopLevels");
        Wait(1);
        Tap("RedeemCoinDialog/panel/button_positive");
        Wait(2);
    }

    std::vector<std::pair<std::string, int>> m_Paid;
};

TEST_F(RedeemCodes, AnEmptyOrOverlongCodeIsNotSent) {
    // The accepted length comes last because it leaves the request dialog open over the support
    // dialog.
    for (const int length : {0, 31, 30}) {
        const std::string code(length, 'x');
        Submit(code);
        Wait(1);
        // The comparison serves as the vector's size: one message for length 30, none for 0 and
        // 31.
        EXPECT_EQ(SentMessages(4112), std::vector(length == 30, HostMessage{4112, 0, 0, code}));
        EXPECT_EQ(Top(), length == 30 ? "RequestDialog" : "SupportDialog");
        // Expected for length 30 as well, where the text of the refusal before it is still on the
        // support dialog underneath.
        EXPECT_TRUE(ShowsText("Code is wrong, please try again."));
    }
}

TEST_F(RedeemCodes, ARefusalIsExplainedHoweverSoonItComes) {
    // An empty reason is taken for a failed connection, and two different reasons share one text.
    for (const auto& [word, text] : {std::pair{"EXPIRED", "Code is expired."},
                                     {"NO_REMAIN", "Code has been used."},
                                     {"", "Connection fail, please try again later."},
                                     {"LIMIT_REACH", "Code has been used."},
                                     {"INVALID_CODE", "Code is wrong, please try again."}}) {
        Submit("GIFT");
        WaitFor("RequestDialog");
        // Sent as soon as the request dialog is there, with no time to settle, and it must still
        // close properly.
        Reply(false, word);
        EXPECT_EQ(Top(), "SupportDialog");
        EXPECT_EQ(TextOf("message"), text);
    }
}

TEST_F(RedeemCodes, GrantedCoinsAddUpOutliveARestartAndArePaidOnce) {
    int codes = 0;
    // Only two of these add coins: 500, and 40 from the one whose empty parts are skipped. Another
    // kind of reward, a word for a number and a negative number add nothing, though their codes
    // are accepted all the same. The sum is 540.
    for (const char* reward : {"coin/500", "hint/3", "/coin//40", "coin/many", "coin/-9"}) {
        const std::string code = fmt::format("Gift{}", ++codes);
        Submit(code);
        WaitFor("RequestDialog");
        Reply(true, reward);
        EXPECT_THAT(Stack(), ElementsAre("Home"));
        EXPECT_THAT(SentStatistics("word_compensation"),
                    ElementsAre(support::Statistic{"word_compensation", "", "", code}));
    }
    Restart();

    // A host that takes a code again, say one that recorded it too late, pays nothing, in any letter case.
    Submit(" GIFT1");
    WaitFor("RequestDialog");
    Reply(true, "coin/500");
    EXPECT_EQ(TextOf("message"), "Code has been used.");
    EXPECT_THAT(SentStatistics("word_compensation"), IsEmpty());
    Back();

    OfferPendingCoins();
    // A second check while the offer is open must neither stack another dialog nor pay.
    OfferPendingCoins();
    EXPECT_EQ(TextOf("amount"), "+540");
    EXPECT_THAT(m_Paid, IsEmpty());
    // Leaving the offer with the back button pays too. The check after it finds nothing left, so
    // there is a single payment of 540.
    Back();
    OfferPendingCoins();
    EXPECT_THAT(Stack(), Not(Contains("RedeemCoinDialog")));
    EXPECT_THAT(m_Paid, ElementsAre(testing::Pair("coin", 540)));
}

TEST_F(RedeemCodes, CoinsRedeemedElsewhereArePaidOnReachingTheLevelList) {
    Set("redeem_pending_coins", 500);
    Wait(1);
    CollectOnTheLevelList();
    EXPECT_EQ(Top(), "TopLevels");
    // The 500 pending coins come on top of the 125 that a new game starts with.
    EXPECT_EQ(GetInt("coins"), 625);
}

TEST_F(RedeemCodes, AnAnswerThatComesAfterItsDialogHasClosedStillPays) {
    support::ReachHome(*this);
    for (const char* code : {"OLD", "GIFT"}) {
        Submit(code);
        WaitFor("RequestDialog");
        // Several dialogs may have to be closed. The limit keeps a dialog that ignores the back
        // button from hanging the test, and the assertion then reports it.
        for (int i = 0; i < 4 && Top() != "Home"; ++i) {
            Back();
            Wait(1);
        }
        ASSERT_EQ(Top(), "Home");
    }
    GameMain::Instance()->PushLayer("Settings");
    // Two requests are still unanswered. The refusal belongs to OLD, sent first, and the coins
    // therefore to GIFT.
    Reply(false, "EXPIRED");
    Reply(true, "coin/500");
    // The player's own dialog stays open.
    EXPECT_THAT(Stack(), ElementsAre("Home", "Settings"));
    EXPECT_THAT(SentStatistics("word_compensation"),
                ElementsAre(support::Statistic{"word_compensation", "", "", "GIFT"}));

    Back();
    Wait(1);
    CollectOnTheLevelList();
    EXPECT_EQ(GetInt("coins"), 625);
}

TEST_F(RedeemCodes, EachLateAnswerIsToldOfUnderItsOwnCode) {
    support::ReachHome(*this);
    for (const char* code : {"FIRST", "SECOND"}) {
        Submit(code);
        WaitFor("RequestDialog");
        while (Top() != "Home") {
            Back();
            Wait(1);
        }
    }
    // The first answer settles FIRST and the second SECOND, leaving 5 + 6 = 11 coins pending.
    Reply(true, "coin/5");
    Reply(true, "coin/6");
    EXPECT_THAT(SentStatistics("word_compensation"),
                ElementsAre(support::Statistic{"word_compensation", "", "", "FIRST"},
                            support::Statistic{"word_compensation", "", "", "SECOND"}));
    EXPECT_EQ(GetInt("redeem_pending_coins"), 11);
}

// The host may repeat an answer, or send one that nobody asked for.
TEST_F(RedeemCodes, EachCodeSentIsPaidOnceAndAnAnswerToNothingPaysNothing) {
    // No code has been sent yet, so even an accepting answer must leave the save alone.
    Reply(true, "coin/500");
    EXPECT_EQ(GetInt("redeem_pending_coins"), 0);
    Submit("WELCOME");
    WaitFor("RequestDialog");
    // The first answer uses up the only request. The two repeats and the late refusal find none,
    // so 500 is neither multiplied nor taken back.
    for (int answer = 0; answer < 3; ++answer) Reply(true, "coin/500");
    Reply(false, "EXPIRED");
    EXPECT_EQ(GetInt("redeem_pending_coins"), 500);
    EXPECT_THAT(SentStatistics("word_compensation"),
                ElementsAre(support::Statistic{"word_compensation", "", "", "WELCOME"}));

    CollectOnTheLevelList();
    EXPECT_EQ(GetInt("coins"), 625);
}

TEST_F(RedeemCodes, CoinsGrantedWhileTheOfferIsOpenWaitForTheNextOne) {
    Set("redeem_pending_coins", 500);
    OfferPendingCoins();
    // Sent straight through the manager, as the open offer is in front of the support dialog.
    RedeemManager::Instance().CheckCode("MORE");
    Reply(true, "coin/40");
    // Pays the 500 that the offer was opened with. The 40 granted meanwhile must not be paid here
    // unseen, nor be wiped along with the 500.
    Tap("RedeemCoinDialog/panel/button_positive");
    Wait(1);
    OfferPendingCoins();
    EXPECT_EQ(TextOf("amount"), "+40");
    Tap("RedeemCoinDialog/panel/button_positive");
    Wait(1);
    EXPECT_THAT(m_Paid, ElementsAre(testing::Pair("coin", 500), testing::Pair("coin", 40)));
}

TEST_F(RedeemCodes, HoweverMuchTheCodesGrantTheBalanceStopsAtTheCap) {
    for (int i = 0; i < 2; ++i) {
        Submit("RICH");
        WaitFor("RequestDialog");
        // This is the largest 32-bit int, so merely adding it to the starting balance would
        // overflow an int. The sum has to be limited before it is stored.
        Reply(true, "coin/2147483647");
    }
    CollectOnTheLevelList();
    EXPECT_EQ(GetInt("coins"), 1'000'000);
}

}  // namespace
}  // namespace lexivo
