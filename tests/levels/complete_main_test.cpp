/*
 * Drives the screen that follows a finished level inside the running game: a result message goes
 * in, and texts, layers, stored coins and host messages are read back. The fixture stores progress
 * and reaches Home first; Open then acts as the play screen does, and Reopen repeats that within
 * the same run. A chapter's last level takes a path of its own, with coins and a video bonus, and
 * two parameterised fixtures repeat it over restart frames and window sizes.
 */
#include "core/game_main.h"
#include "crossword/crossword_main.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/store_steps.h"

namespace lexivo {
namespace {

using support::HostMessage;
using support::TapTo;
using support::WaitForLayer;
using testing::ElementsAre;

class LevelComplete : public support::GameTest {
protected:
    // Level ids count from 0, so finishing level 3 leaves level 4 unlocked.
    void ReachHomeAfter(int levelId) {
        support::SetUnlockedLevel(*this, levelId + 1);
        Set("last_level_id", levelId);
        Set("guide_level_reward", 1);
        support::ReachHome(*this);
    }
    // As the play screen opens it.
    void Open(int levelId, int addScore = 0, bool isFirst = true) {
        GameMain& game = *GameMain::Instance();
        // The gained score travels through the shared CrosswordMain, not in the message, so it is
        // set before the layer opens.
        CrosswordMain::Shared().addScore = addScore;
        game.PushLayer("Complete");
        game.DispatchMessage("Complete",
                             Message::Obtain(MsgCode::MSG_COMPLETE_CROSSWORD, levelId, isFirst, "ear|are|"));
    }
    // The layer that is on top once the screen's offers have had their time.
    std::string Reopen(int levelId) {
        GameMain::Instance()->PopToLayer("Home");
        WaitForLayer(*this, "Home");
        Open(levelId);
        Wait(1.5);
        return Top();
    }
    // Until the video's coins set out.
    void WatchTheBonusVideo(int levelId) {
        support::MakeVideoReady(*this);
        Open(levelId);
        Wait(3);
        Tap("btn_collect");
        support::FinishVideo(*this);
    }
    void AllowRating() {
        Answer("hasMarket", true);
        Answer("hasNetwork", true);
        Set("guide_rate_start_time", std::string("1"));
    }
};

TEST_F(LevelComplete, CountsUpAndPaysAChaptersCoinsOnlyOnce) {
    Set("score", 100);
    ReachHomeAfter(3);
    Open(3, 80);
    // The stored 100 already includes the 80 gained, so the count runs from 20 to 100 and is
    // halfway here: 20 + 40 = 60.
    Step(19);
    EXPECT_EQ(TextOf("Complete/award/score_pill/score"), "60");
    EXPECT_EQ(TextOf("progress_text"), "3/4");
    EXPECT_FALSE(IsVisible("next") || IsVisible("next2"));
    Wait(3);
    EXPECT_EQ(TextOf("score"), "100");
    EXPECT_EQ(TextOf("progress_text"), "4/4");
    // The wallet starts at 125, and the end of a chapter pays 25.
    EXPECT_EQ(TextOf("coin_text"), "150");
    EXPECT_FALSE(IsVisible("next"));
    TapTo(*this, "dictionary", "DictionaryDialog");
    EXPECT_TRUE(ShowsText("EAR"));
    Back();
    WaitForLayer(*this, "Complete");
    TapTo(*this, "next2", "TopLevels");

    Open(3, 0, false);
    Wait(3);
    EXPECT_TRUE(IsVisible("next"));
    EXPECT_FALSE(IsVisible("btn_collect") || IsVisible("dictionary"));
    EXPECT_EQ(GetInt("coins"), 150);
}

TEST_F(LevelComplete, AResultThatOvertakesTheScreenIsStillShown) {
    ReachHomeAfter(1);
    // Settings goes up right before, so the result is sent while Complete still waits to be shown
    // and must be kept for it.
    GameMain::Instance()->PushLayer("Settings");
    Open(1, 5);
    WaitFor("next");
    EXPECT_EQ(TextOf("progress_text"), "2/4");
}

TEST_F(LevelComplete, LeavingWhileTheBonusFliesIsNotUndone) {
    ReachHomeAfter(3);
    WatchTheBonusVideo(3);
    GameMain::Instance()->PushLayer("Home");
    Wait(3);
    EXPECT_EQ(Top(), "Home");
    EXPECT_EQ(GetInt("coins"), 175);
}

TEST_F(LevelComplete, AVideoDoublesTheCoinsOnceAndTheyOutliveAGameEndedWhileTheyFly) {
    ReachHomeAfter(3);
    WatchTheBonusVideo(3);
    EXPECT_FALSE(IsVisible("btn_collect"));
    // The host tells of the same video once more.
    Send("AdManager", "HandleMessage", HostMessage{MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_FINISHED}.ToJson());
    Wait(3);
    // Paying for the repeated message too would make 200.
    EXPECT_EQ(GetInt("coins"), 125 + 25 + 25);

    // The next chapter's end offers the video again.
    WatchTheBonusVideo(9);
    // Two frames in, the coins are still flying. The full sum after the restart shows that the
    // payment does not wait for them to land.
    Step(2);
    Restart();
    support::ReachHome(*this);
    EXPECT_EQ(GetInt("coins"), 175 + 25 + 25);
}

TEST_F(LevelComplete, EachUnlockGuideTakesOnePressOfNext) {
    ReachHomeAfter(13);
    // Two guides are due at this level. Each press of next shows one that has not been seen, and
    // the third press finds none left and starts level 14.
    Reopen(13);
    TapTo(*this, "next", "GuideDailyChallenge1");
    TapTo(*this, "button_positive", "GuideDailyChallenge2");
    Reopen(13);
    TapTo(*this, "next", "GuideEventUnlock1");
    Reopen(13);
    TapTo(*this, "next", "Crossword");
    EXPECT_EQ(GetInt("last_level_id"), 14);
}

TEST_F(LevelComplete, ChestsMarkOnlyThisChaptersPrizeLevels) {
    Answer("isFortelloOpen", true);
    ReachHomeAfter(4);
    // Ids 4 to 9 form the second chapter. A mark for its third level lies at 3/6 of the bar, hence
    // the centre.
    Reopen(4);
    EXPECT_NEAR(See("ChestMarker").center.x, See("progress_bar").center.x, 1);  // the third of six
    Reopen(1);
    EXPECT_FALSE(IsVisible("ChestMarker"));
}

TEST_F(LevelComplete, AsksForARatingEveryTwoDaysAndThreeTimesAtMost) {
    constexpr int kTwoDays = 2 * 24 * 60 * 60;
    ReachHomeAfter(1);
    // The control: before AllowRating the same visit brings no prompt.
    EXPECT_EQ(Reopen(1), "Complete");
    AllowRating();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Reopen(1), "GuideHavingFun");
        // Stopping ten seconds short leaves room for the time that Reopen itself takes. After the
        // last round the interval is over once more, so only the limit of three keeps the prompt
        // away.
        Skip(kTwoDays - 10);
        EXPECT_EQ(Reopen(1), "Complete");
        Skip(10);
    }
    EXPECT_EQ(Reopen(1), "Complete");
}

TEST_F(LevelComplete, ARatingOrFeedbackEndsThePrompts) {
    AllowRating();
    ReachHomeAfter(1);
    Reopen(1);
    TapTo(*this, "button_love_it", "GuideRateUs");
    TapTo(*this, "button_no_thanks", "GuideFeedback");
    Tap("feedback_text");
    Type("More owls");
    TapTo(*this, "button_feedback_ok", "Complete");
    EXPECT_THAT(SentMessages(4111), ElementsAre(HostMessage{4111, 0, 0, "More owls"}));
    // Three days are more than the interval and only one prompt has been used, so neither rule
    // explains the silence. The finished mark does, and clearing it below brings the prompt back.
    Skip(3 * 24 * 60 * 60);
    EXPECT_EQ(Reopen(1), "Complete");

    Set("guide_rate_finished", 0);
    Reopen(1);
    TapTo(*this, "button_love_it", "GuideRateUs");
    TapTo(*this, "button_rate_sure", "Complete");
    EXPECT_THAT(SentMessages(4110), testing::SizeIs(1));
    EXPECT_EQ(GetInt("guide_rate_finished"), 1);
}

TEST_F(LevelComplete, OffersTheSubscriptionOnceToAPaidInstall) {
    Answer("isFromBuyChannel", true);
    Set("show_subs_after_disco_unlock", 1);
    ReachHomeAfter(1);
    EXPECT_EQ(Reopen(1), "Subscription");
    Back();
    WaitForLayer(*this, "Complete");
    EXPECT_TRUE(IsVisible("next"));
    EXPECT_EQ(Reopen(1), "Complete");
}

// A video may end before the level's own coins are paid, half a second after the buttons show, and the game may end
// at any frame after it: by the frames after the video, through the payment and beyond, or -1 for a game that goes on.
class LevelCompleteEndedAfterAnEarlyVideo : public LevelComplete, public testing::WithParamInterface<int> {};

TEST_P(LevelCompleteEndedAfterAnEarlyVideo, KeepsTheLevelsCoinsAndTheBonus) {
    constexpr int kChapterCoins = 25;
    ReachHomeAfter(3);
    const int coins = GetInt("coins");
    support::MakeVideoReady(*this);
    Open(3, 10);
    WaitFor("btn_collect");
    WaitForLayer(*this, "Complete");
    Tap("btn_collect");
    WaitUntil([&] { return !SentMessages(MsgCode::MSG_START_SHOW_REWARDED_VIDEO).empty(); });
    // Guards the premise: the video must start before the level's own coins are paid, or the
    // frames below would not cover that payment.
    ASSERT_EQ(GetInt("coins"), coins);
    Send("AdManager", "HandleMessage", HostMessage{MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_FINISHED}.ToJson());
    if (const int frames = GetParam(); frames >= 0) {
        Step(frames);
        Restart();
        support::ReachHome(*this);
        TapTo(*this, "play", "Crossword");
    } else {
        Wait(3);
    }
    EXPECT_EQ(GetInt("coins"), coins + 2 * kChapterCoins);
}

// The range ends before 40: -1 plays on, 0 restarts before another frame, and 1 to 39 each end the
// game one frame later.
INSTANTIATE_TEST_SUITE_P(Frames, LevelCompleteEndedAfterAnEarlyVideo, testing::Range(-1, 40));

using support::BannerCase;

class LevelCompleteBanner : public LevelComplete, public testing::WithParamInterface<BannerCase> {};

// A chapter's last level shows the taller set of buttons. A small window's banner is tall for its canvas.
TEST_P(LevelCompleteBanner, KeepsEveryButtonAboveItAndOffTheCardAndTheTitle) {
    const BannerCase& c = GetParam();
    Options().size = c.window;
    ReachHomeAfter(3);
    Open(3, 10);
    support::ShowBanner(*this, c.banner);
    Wait(3);

    const engine::Rect card = See("Complete/trip").rect;
    const engine::Rect title = See("Complete/award/ribbon").rect;
    std::vector<playtest::Seen> buttons;
    for (playtest::Seen& seen : Tree())
        if (seen.button && seen.path.starts_with("/Canvas/Layers/Complete/")) buttons.push_back(std::move(seen));
    // Without the taller set on screen the loop would check too few buttons and still pass.
    ASSERT_TRUE(IsVisible("btn_collect") && IsVisible("next2"));
    for (const playtest::Seen& button : buttons) {
        // Here y grows downwards, so the largest y is a button's lower edge.
        EXPECT_LE(button.rect.max.y, c.Top()) << button.path;
        for (const engine::Rect& part : {card, title})
            EXPECT_TRUE(button.rect.Intersection(part).IsEmpty()) << button.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelCompleteBanner,
                         testing::Values(BannerCase{{1080, 1920}, 150}, BannerCase{{540, 960}, 100},
                                         BannerCase{{480, 800}, 100}, BannerCase{{1600, 1000}, 100}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lexivo
