/*
 * Checks the Home layer of a running game: which entries a given progress opens, where its buttons
 * lead, and how it answers messages. Tell plays a sender inside the game, while SendMessage enters
 * as the host. Stored values, visible objects and recorded host messages are read back, and an
 * effect meant to happen once is triggered again to see that it does not repeat.
 */
#include "core/game_main.h"
#include "engine/assets/archive.h"
#include "engine/storage/files.h"
#include "modes/tournament/weekend_event_manager.h"
#include "support/game_test.h"
#include "support/home_steps.h"

namespace lexivo {
namespace {

using support::ReachHome;
using support::TapTo;
using support::WaitForLayer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Home : public support::GameTest {
protected:
    // Goes straight to GameMain's dispatch under the name Home; the second that follows lets the
    // layer act before a check.
    void Tell(int what, int arg1 = 0, int arg2 = 0, std::any obj = {}) {
        FindComponent<GameMain>().DispatchMessage("Home", Message::Obtain(what, arg1, arg2, std::move(obj)));
        Wait(1);
    }
    void TapAndWait(std::string_view name) {
        Tap(name);
        Wait(0.6);
    }
};

TEST_F(Home, ANewPlayerFindsTheLaterFeaturesLocked) {
    // 9 is the highest unlocked level that still keeps the daily challenge shut; the tests that
    // store 10 find it open.
    support::SetUnlockedLevel(*this, 9);
    ReachHome(*this);
    EXPECT_EQ(GetInt("got_reward_level_id"), 8);
    EXPECT_THAT(SentMessages(4633), ElementsAre(support::HostMessage{4633, 1}));
    for (const char* hidden : {"pig_bank", "Fortello", "game_news"}) EXPECT_FALSE(IsVisible(hidden)) << hidden;
    for (const char* lock : {"coming_soon", "event_lock"}) EXPECT_TRUE(IsVisible(lock)) << lock;
    EXPECT_EQ(TextOf("daily_challenge_text"), "LV 10 TO UNLOCK");
    TapAndWait("daily_challenge");
    EXPECT_EQ(Top(), "Home");
}

TEST_F(Home, TheDailyIconTurnsToTheNewDayAtMidnight) {
    support::SetUnlockedLevel(*this, 10);
    Options().now = engine::DateTime(2026, 3, 13, 23, 59, 40);
    ReachHome(*this);
    EXPECT_EQ(TextOf("today"), "13");
    // From 23:59:40 the skip alone passes midnight, to 00:00:10. Wait then gives the open layer
    // time to notice the new date.
    Skip(30);
    Wait(30);
    EXPECT_EQ(TextOf("today"), "14");
}

TEST_F(Home, EveryButtonLeadsToItsLayer) {
    support::SetUnlockedLevel(*this, 10);
    const std::pair<const char*, const char*> ways[] = {{"play", "Crossword"},
                                                        {"shop", "Shop"},
                                                        {"coin_add", "Shop"},
                                                        {"setting", "Settings"},
                                                        {"rank", "GeneralRankDialog"},
                                                        {"pig_bank", "PiggyBankComplete"},
                                                        {"daily_challenge", "DailyChallenge"},
                                                        {"daily_reward", "DailyRewardDialog"}};
    for (const auto& [button, layer] : ways) {
        ReachHome(*this);
        TapAndWait(button);
        // Looks through the whole stack, not just at the top, as a layer may have a guide above
        // it; DailyChallenge does in the guide test below.
        EXPECT_THAT(Stack(), testing::Contains(layer)) << button;
        Restart();
    }
}

TEST_F(Home, TheChainOpensTheSignInOnceARunAndThenOffersTheSuperHint) {
    WaitForLayer(*this, "DailyRewardDialog");
    EXPECT_THAT(SentMessages(24), SizeIs(1));
    GameMain::Instance()->DissmissDialogs();
    Set("total_sign_in", 2);
    Set("last_sign_in_reward_time", std::string());

    // Starts the chain again. The sign-in has had its turn in this run, so the guide comes next; a
    // further start finds nothing to show and Home stays on top.
    Tell(MsgCode::MSG_TO_SUBSCRIPTION_BACK_EXECUTE_START_ACTION);
    WaitForLayer(*this, "GuideSuperPropUnlock");
    TapTo(*this, "btn_close", "Home");
    Tell(MsgCode::MSG_TO_SUBSCRIPTION_BACK_EXECUTE_START_ACTION);
    Wait(2);
    EXPECT_EQ(Top(), "Home");
    EXPECT_THAT(SentMessages(24), SizeIs(1));
}

TEST_F(Home, TheNewsFeedLosesItsMarkAndPaysItsRewardOnce) {
    Answer("canShowInfoFlowEntrance", true);
    ReachHome(*this);
    EXPECT_TRUE(IsVisible("game_news/mark"));
    TapAndWait("game_news");
    EXPECT_FALSE(IsVisible("game_news/mark"));
    EXPECT_THAT(SentMessages(4116), SizeIs(1));

    // The first number is the host's grant. A refusal leaves 125 and does not use up the reward,
    // the first grant adds 100, and the second adds nothing.
    for (auto [granted, coins] : {std::pair{0, "125"}, {1, "225"}, {1, "225"}}) {
        SendMessage("GameMain", {26, 0, granted});
        EXPECT_EQ(TextOf("coin_text"), coins);
    }
}

TEST_F(Home, TheDailyGuideLetsOnlyItsButtonThroughAndThenLeaves) {
    support::SetUnlockedLevel(*this, 10);
    ReachHome(*this);
    Tell(MsgCode::MSG_DAILY_CHALLENGE_GUIDE_HOME);
    EXPECT_THROW(Tap("shop"), std::runtime_error);
    TapTo(*this, "daily_challenge", "GuideDailyChallenge3");
    // The guide over Home has left the stack; the one on top now lies over the challenge's own
    // layer.
    EXPECT_THAT(Stack(), ElementsAre("Home", "DailyChallenge", "GuideDailyChallenge3"));
}

TEST_F(Home, TheQuitDialogQuitsOrOpensTheDeveloperPanelOnTheThirdTap) {
    ReachHome(*this);
    const auto openAndTap = [&](int taps) {
        Back();
        WaitForLayer(*this, "QuitGameDialog");
        for (int i = 0; i < taps; ++i) TapAndWait("golden_finger_click_rect");
    };
    openAndTap(3);
    TapTo(*this, "button_positive", "Home");
    Answer("isGoldenFingerEnabled", true);
    // Two dialogs with two taps each make four in a row. The count starts anew with each dialog,
    // so neither reaches a third tap.
    for (int i = 0; i < 2; ++i) {
        openAndTap(2);
        TapTo(*this, "button_positive", "Home");
    }
    EXPECT_THAT(SentMessages(4102), IsEmpty());
    openAndTap(3);
    EXPECT_THAT(SentMessages(4102), SizeIs(1));

    openAndTap(0);
    EXPECT_FALSE(HasQuit());
    // button_positive stays in the game, as used above; button_negative is the one that leaves.
    TapAndWait("button_negative");
    EXPECT_TRUE(HasQuit());
}

TEST_F(Home, OnlyASoundTitleBundleReplacesTheTitle) {
    ReachHome(*this);
    const auto offer = [&](const std::string& bytes) {
        const std::filesystem::path file = DataFolder() / "title";
        ASSERT_TRUE(engine::WriteFileAtomically(file, bytes));
        Tell(MsgCode::MSG_RESULT_EVENT_RES_CONFIG, 1, 0, file.string());
    };
    // The bundles fail at three depths: not an archive, an archive without title.xml, and a
    // title.xml that names an unknown class. The last can fail only once its contents are read,
    // and the logo must still be there afterwards.
    for (const std::string& bad : {std::string("<html/>"), engine::PackArchive({{"other.xml", "<object/>"}}),
                                   engine::PackArchive({{"title.xml", "<object><NoSuchClass/></object>"}})}) {
        offer(bad);
        EXPECT_TRUE(IsVisible("wordboard/logo"));
    }
    offer(engine::PackArchive({{"title.xml", "<text size='400 100'>Lanterns</text>"}}));
    EXPECT_FALSE(IsVisible("wordboard/logo"));
    EXPECT_EQ(TextOf("wordboard"), "Lanterns");
}

TEST_F(Home, TheTournamentsDotShowsOnceForEachEntranceWhileItRuns) {
    support::SetUnlockedLevel(*this, 14);
    ReachHome(*this);
    Tell(MsgCode::MSG_UPDATE_EVENT_TIME);
    for (const char* hidden : {"red_dot", "coming_soon", "event_lock"}) EXPECT_FALSE(IsVisible(hidden)) << hidden;

    WeekendEventManager::Instance()->eventFinished = false;
    Tell(MsgCode::MSG_UPDATE_EVENT_TIME);
    EXPECT_EQ(TextOf("event_text"), "Opening");
    EXPECT_TRUE(IsVisible("red_dot"));
    TapAndWait("event");
    Tell(MsgCode::MSG_UPDATE_EVENT_TIME);
    EXPECT_FALSE(IsVisible("red_dot"));
    // The same message that carried a title with argument 1 brings the dot back with argument 2: a
    // visit clears the dot for one entrance, not for good.
    Tell(MsgCode::MSG_RESULT_EVENT_RES_CONFIG, 2);
    EXPECT_TRUE(IsVisible("red_dot"));
}

}  // namespace
}  // namespace lexivo
