/*
 * Runs the game as a chosen installed version against a loopback server with a chosen reply, and
 * checks which dialog, if any, comes up before sign-in. Install restarts the game, replaces the
 * server and points the settings at it; the tests then let time pass for the request and the
 * dialogs, so saved values are set right after Install. The last rewarded version is kept in the
 * saved data and decides whether a reward is due. The request's target crosses from the server's
 * handler to the test under a lock.
 */
#include "promo/version_update_notify.h"

#include <mutex>

#include "support/loopback_server.h"
#include "support/promo_test.h"

namespace lexivo {
namespace {

constexpr char kReward[] = R"({"coin": 100, "hint": 1, "SuperA": 1, "SuperB": 2})";

std::string Reply(const std::string& name, int number, const std::string& extra = "") {
    return DumpJson({{"version_name", name}, {"version_number", number}, {"detail", "More words"}, {"extra", extra}});
}

class VersionCheck : public PromoTest {
protected:
    // Starts the game anew, as that version and against that reply.
    void Install(const std::string& name, const std::string& reply, int status = 200) {
        Restart();
        m_Server.reset();
        m_Server.emplace([&](httplib::Server& routes) {
            // Copies the reply and the status, because requests come after Install has returned.
            routes.Get("/api/v1/product/versions", [=, this](const httplib::Request& in, httplib::Response& out) {
                const std::scoped_lock lock(m_Lock);
                m_Target = in.target;
                support::Reply(reply, status)(in, out);
            });
        });
        Options().settings.services.version = m_Server->Url();
        Answer("getVersionName", name);
        Answer("getVersionCode", 7);
    }

    std::string Target() {
        const std::scoped_lock lock(m_Lock);
        return m_Target;
    }

    bool CheckByHand() {
        VersionUpdateNotify notify(*GameMain::Instance());
        notify.GetVersionInfo();
        // Lets the reply arrive before the object is asked to show a dialog.
        Wait(0.2);
        return notify.Try2ShowVersionUpdate(true, nullptr, true);
    }

private:
    std::mutex m_Lock;
    std::string m_Target;
    std::optional<support::LoopbackServer> m_Server;
};

TEST_F(VersionCheck, ANewerVersionIsAnnouncedOnceADayAndWheneverThePlayerAsks) {
    Answer("getCountry", std::string("NZ"));
    Answer("getLang", std::string("en"));
    Install("1.2", Reply("1.25", 8));
    Await("UpdateDialog");
    EXPECT_EQ(Target(), "/api/v1/product/versions?channel=200&product_id=1613&version_number=6&country=NZ&lang=en");
    EXPECT_TRUE(ShowsText("More words"));
    EXPECT_TRUE(GameMain::Instance()->needUpdate);
    EXPECT_EQ(GetString(KeyDef::GD_NET_VERSION_NAME), "1.25");
    const std::string shownAt = GetString(KeyDef::GD_LAST_SHOW_VERSION_UPDATE_DATE);
    // The ticks of early 2027 under the top bit.
    EXPECT_THAT(shownAt, testing::StartsWith("-8583"));

    Tap("btn_get");
    EXPECT_EQ(TopAfterAWhile(), "UpdateDialog");
    EXPECT_THAT(SentMessages(4110), ElementsAre(HostMessage{4110, 1, 0, ""}));
    TapTo("close", kSignIn);

    StartAgain(60);
    EXPECT_EQ(TopAfterAWhile(), kSignIn);
    EXPECT_TRUE(CheckByHand());
    Await("UpdateDialog");
    // A check by hand leaves the stored time alone, so it does not put off the next daily
    // announcement.
    EXPECT_EQ(GetString(KeyDef::GD_LAST_SHOW_VERSION_UPDATE_DATE), shownAt);

    StartAgain(kDay);
    EXPECT_EQ(TopAfterAWhile(), "UpdateDialog");
}

TEST_F(VersionCheck, ACheckByHandTellsWhatTheStartUpKeepsQuietAbout) {
    // Names compare as decimal numbers: 1.10 is 1.1 and so older than 1.9. With equal names the
    // number decides, and 8 beats the installed 7, but only a check by hand tells of it.
    for (const auto& [reply, dialog] : {std::pair{Reply("1.10", 8), "NoNeedUpdateDialog"},
                                        {Reply("1.9", 8), "UpdateDialog"},
                                        {"{}", "NoNeedUpdateDialog"}}) {
        Install("1.9", reply);
        ASSERT_EQ(TopAfterAWhile(), kSignIn) << reply;
        CheckByHand();
        Await(dialog);
        TapTo("close", kSignIn);
    }
}

TEST_F(VersionCheck, WhatCannotBeReadLetsTheChainGoOn) {
    struct Case {
        std::string installed, reply;
        int status = 200;
    };
    for (const Case& c : {Case{"1.1", Reply("2.0", 9), 500},
                          {"1.1", "<html>"},
                          {"1.1", Reply("2.0.1", 9)},
                          {"1.1", Reply("", 9)},
                          {"beta", Reply("2.0", 9)},
                          {"beta", Reply("beta", 7, kReward)},
                          {"1.1", Reply("1.1", 7, "{coin")},
                          {"1.1", Reply("1.1", 7)}}) {
        Install(c.installed, c.reply, c.status);
        // An older rewarded version makes a reward due, so its absence below is owed to the reply
        // alone.
        Set(KeyDef::GD_LAST_VERSION_UPDATE_REWARD, std::string("1.0"));
        Wait(2);
        EXPECT_THAT(Stack(), ElementsAre(kHome, kSignIn)) << c.reply;
    }
}

TEST_F(VersionCheck, AnUpdateIsRewardedOnceAndAFreshInstallIsNot) {
    // The first start on 1.1 pays nothing but leaves a version to compare with, so 1.2 then counts
    // as an update.
    Install("1.1", Reply("1.1", 7, kReward));
    EXPECT_EQ(TopAfterAWhile(), kSignIn);

    Install("1.2", Reply("1.2", 7, kReward));
    Await("UpdateRewardDialog");
    const Purse before = Purse::Now();
    support::MakeVideoReady(*this);
    Tap("btn_get");
    EXPECT_EQ(support::FinishVideo(*this).arg1, 8);
    Back();
    Await(kSignIn);
    // Twice the reward of 100, 1, 1 and 2, as the video doubles it.
    EXPECT_EQ(before.Gain(), (Purse{200, 2, 2, 4}));

    Restart();
    EXPECT_EQ(TopAfterAWhile(), kSignIn);
}

TEST_F(VersionCheck, QuittingWhileTheCoinsFlyDoesNotEarnTheRewardAgain) {
    Install("1.2", Reply("1.2", 7, kReward));
    Set(KeyDef::GD_LAST_VERSION_UPDATE_REWARD, std::string("1.1"));
    Await("UpdateRewardDialog");
    const int coins = GetInt("coins");
    Back();
    // Stops as soon as the first coins are counted. The version must be stored as rewarded by
    // then, or the restart would offer the reward again.
    WaitUntil([&] { return GetInt("coins") > coins; });
    Restart();
    EXPECT_EQ(TopAfterAWhile(), kSignIn);
}

TEST_F(VersionCheck, TheBackKeyCollectsARewardWhichNeverTakesAnything) {
    Install("1.2", Reply("1.2", 7, R"({"coin": -50, "hint": 3})"));
    Set(KeyDef::GD_LAST_VERSION_UPDATE_REWARD, std::string("1.1"));
    Await("UpdateRewardDialog");
    EXPECT_EQ(TextOf("rewardList/hint"), "x3");
    // The negative amount is dropped, not taken: its row stays hidden and the coins do not change,
    // while the hints are still paid.
    EXPECT_FALSE(IsVisible("rewardList/coin"));
    const Purse before = Purse::Now();
    BackTo(kSignIn);
    EXPECT_EQ(before.Gain(), (Purse{0, 3}));
}

}  // namespace
}  // namespace lexivo
