/*
 * Walks through the consent dialogs with the test speaking for the host. The game asks with 4404
 * once it is home, and the answer 4405 decides whether any dialog appears. From there the player
 * either agrees, which sends 4407, or asks for deletion, which sends 4408 and waits for the result
 * in 4409.
 */
#include "promo/gdpr_controller.h"

#include "support/promo_test.h"

namespace lexivo {
namespace {

class ConsentDialogs : public PromoTest {
protected:
    void SetUp() override {
        // Set before the game starts; the privacy page's address is built on it.
        Options().settings.services.content = "https://example.org";
        support::ReachHome(*this);
    }
    void Tell(int what, int arg1) { SendMessage("GameMain", {what, arg1, 0, ""}); }
};

TEST_F(ConsentDialogs, AppearOnlyWhenTheHostAsksAndStayUntilAnswered) {
    EXPECT_THAT(SentMessages(4404), SizeIs(1));
    Tell(4405, 0);
    EXPECT_EQ(TopAfterAWhile(), kHome);
    EXPECT_EQ(GetInt(KeyDef::GD_GDPR_SETTING_SWITCH_ACTIVE), 0);

    Tell(4405, 1);
    Await("GdprSignAgreementDialog");
    // Neither going back nor reading the privacy page counts as an answer, so the dialog must
    // still be on top.
    Back();
    Tap("privacy");
    EXPECT_EQ(TopAfterAWhile(), "GdprSignAgreementDialog");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.org/quenby/lexivo_statement.html"));
    EXPECT_EQ(GetInt(KeyDef::GD_GDPR_SETTING_SWITCH_ACTIVE), 1);
    EXPECT_THAT(SentMessages(4406), SizeIs(1));

    // The first refusal deletes nothing: agreeing in the second dialog still ends in consent, with
    // no 4408 sent.
    TapTo("reject", "GdprRejectAgreementDialog");
    TapTo("agree", "GdprAgreeAgreementDialog");
    TapTo("iknow", kHome);
    EXPECT_THAT(SentMessages(4407), SizeIs(1));
    EXPECT_THAT(SentMessages(4408), IsEmpty());
    EXPECT_THAT(SentStatistics("word_agreement_agree"), ElementsAre(testing::Field(&Statistic::entrance, "1")));
}

TEST_F(ConsentDialogs, AFailedDeletionIsRetriedWithItsOrigin) {
    // Origin 1 is a refusal when first asked, origin 2 a later withdrawal of consent.
    for (const int origin : {1, 2}) {
        support::ReachHome(*this);
        Sent();
        if (origin == 1) {
            Tell(4405, 1);
            Await("GdprSignAgreementDialog");
            TapTo("reject", "GdprRejectAgreementDialog");
        } else {
            GdprController::Instance().ShowGdprCancelAuthorizeDialog(*GameMain::Instance());
            Await("GdprCancelAuthorizeDialog");
        }
        const std::string asking = Top();
        TapTo(origin == 1 ? "reject" : "refuse", "GdprDeletingDialog");
        Tell(4409, 0);
        Await("GdprNotNetDialog");
        TapTo("retry", "GdprDeletingDialog");
        Tell(4409, 1);
        Await("GdprDeleteSuccessDialog");
        // The waiting and failure dialogs must be gone, leaving only the one that asked beneath
        // the success notice.
        EXPECT_THAT(Stack(), ElementsAre(kHome, asking, "GdprDeleteSuccessDialog"));
        // The retry repeats the request with the same origin, while the statistic counts the
        // player's decision once.
        EXPECT_EQ(SentMessages(4408), std::vector(2, HostMessage{4408, origin, 0, ""}));
        EXPECT_THAT(SentStatistics("word_authorization_cancel"), SizeIs(1));
        Tap("quit");
        WaitUntil([&] { return HasQuit(); });
        // Quitting ended the game, so the second origin needs a new one.
        Restart();
    }
}

}  // namespace
}  // namespace lexivo
