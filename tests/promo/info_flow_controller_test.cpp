/*
 * Plays the game through its screens against scripted answers from the host, and checks what the
 * player gains and what the host is told. The NewsOffer fixture prepares answers with which the
 * opt-in dialog comes up at start; the other suite begins at home and delivers its rewards as
 * messages to GameMain. Gains are measured from a Purse taken beforehand, so the order of
 * snapshot, action and comparison matters.
 */
#include "promo/info_flow_controller.h"

#include "support/promo_test.h"

namespace lexivo {
namespace {

constexpr char kOptIn[] = "GuideInfoFlowDialog";
constexpr char kRewardOffer[] = "GuideInfoFlowRewardDialog";

class NewsOffer : public PromoTest {
protected:
    void SetUp() override {
        Answer("isShowInfoFlow", true);
        Answer("isFromBuyChannel", true);
    }
};

TEST_F(NewsOffer, ARefusalGetsASecondOfferAndHoldsForTheDay) {
    Await(kOptIn);
    Tap("btn_check");
    Wait(0.5);
    TapTo("btn_continue", kRewardOffer);
    TapTo("btn_cancel", kSignIn);
    EXPECT_EQ(GetInt(KeyDef::GD_GAME_NEWS_CLOSE), 1);
    EXPECT_THAT(SentMessages(4115), ElementsAre(HostMessage{4115, 0, 0, ""}));

    StartAgain();
    EXPECT_EQ(TopAfterAWhile(), kSignIn);

    // The back key must lead on as the buttons do, or the sign-in reward would never come.
    StartAgain(kDay);
    Await(kOptIn);
    BackTo(kRewardOffer);
    BackTo(kSignIn);

    StartAgain(kDay);
    Set(KeyDef::GD_REMOVE_ADS, 1);
    EXPECT_EQ(TopAfterAWhile(), kSignIn);
}

TEST_F(NewsOffer, SwitchingOnPaysOnceWhenThePermissionIsThere) {
    Await(kOptIn);
    // Both gains below count from here: nothing while the permission is lacking, then 100 coins in
    // all after the next day's message.
    const Purse before = Purse::Now();
    TapTo("btn_continue", kHome);
    EXPECT_THAT(GetHost().CallsOf("checkFloatWindowPermission"), SizeIs(1));
    EXPECT_THAT(SentMessages(4115), ElementsAre(HostMessage{4115, 1, 0, ""}));
    EXPECT_EQ(before.Gain(), Purse{});

    Answer("hasFloatWindowPermission", true);
    StartAgain(kDay);
    Await(kOptIn);
    TapTo("btn_close", kRewardOffer);
    TapTo("btn_enable", kSignIn);
    BackTo(kHome);
    SendMessage("GameMain", {26, 0, 1, ""});
    EXPECT_EQ(before.Gain(), Purse{100});

    StartAgain(kDay);
    EXPECT_EQ(TopAfterAWhile(), kSignIn);
}

using FloatingWindowReward = PromoTest;

TEST_F(FloatingWindowReward, IsPaidOnceAndDoubledByAVideo) {
    struct Case {
        HostMessage won;
        std::string info, button;
        int paid;
    };
    support::ReachHome(*this);
    for (const Case& c : {Case{{21, 20, 0, ""}, "CONGRATULATIONS!", "btn_get", 40},
                          {{22, 3, 0, "PARIS"}, "QUIZ ANSWER: PARIS", "close", 3},
                          {{21, 20, 0, ""}, "CONGRATULATIONS!", "", 0}}) {
        const Purse before = Purse::Now();
        // Drops what was sent before, so that the count of message 25 covers this case alone.
        Sent();
        SendMessage("GameMain", c.won);
        // The second copy must add nothing: the 20 coins become 40 through the video, not through
        // the repeat.
        SendMessage("GameMain", c.won);
        Await("MiniWindowRewardDialog");
        EXPECT_EQ(TextOf("info"), c.info);
        support::MakeVideoReady(*this);
        // No button name means the back key, which gives the reward up: nothing is paid and
        // message 25 is not sent.
        c.button.empty() ? Back() : Tap(c.button);
        if (c.button == "btn_get") support::FinishVideo(*this);
        Await(kHome);
        EXPECT_EQ(before.Gain(), Purse{c.paid});
        EXPECT_EQ(TextOf("coin_text"), std::to_string(CoinUtil::GetCoins()));
        EXPECT_THAT(SentMessages(25), SizeIs(c.paid > 0 ? 1 : 0));
    }
}

}  // namespace
}  // namespace lexivo
