// The daily challenge from its calendar to its result, on Saturday 13 March 2027 unless a test says otherwise.
#include "core/game_main.h"
#include "core/key_def.h"
#include "core/msg_code.h"
#include "modes/daily/challenge_calendar.h"
#include "modes/daily/daily_challenge_chests_controller.h"
#include "modes/daily/daily_score_util.h"
#include "modes/daily/letter_matrix.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/store_steps.h"

namespace lexivo {
namespace {

using support::Statistic;
using testing::ElementsAre;
using testing::SizeIs;

constexpr char kCalendar[] = "DailyChallenge";
constexpr char kBoard[] = "MatrixMode";
constexpr char kTarget[] = "DailyChallengeTargetScore";
constexpr char kResult[] = "DailyChallengeComplete";

// The form in which the calendar and the saved results know a day, so tests can compare it with
// ChosenDay directly.
constexpr int March(int day) {
    return CalendarDays::DayHash(2027, 3, day);
}

class DailyChallenge : public support::GameTest {
protected:
    // The two values set to 1 keep the home screen's guide and the offer to go back to the
    // crossword from coming between the taps. The tests about those two send the guide's message
    // themselves or clear the value again.
    DailyChallenge() {
        Options().now = DateTime(2027, 3, 13, 10);
        support::SetUnlockedLevel(*this, 12);
        Set(KeyDef::GD_GUIDE_DAILY_CHALLENGE, 1);
        Set(KeyDef::GD_DAILY_CHALLENGE_BACK_TO_CROSSWORD, 1);
    }

    void TapTo(std::string_view button, std::string_view layer) { support::TapTo(*this, button, layer); }
    void WaitForLayer(std::string_view layer) { support::WaitForLayer(*this, layer); }
    void TapAndWait(std::string_view button) {
        Tap(button);
        Wait(1.5);
    }

    // The balance is written only after Home is reached, so it replaces whatever was saved before.
    // A test that wants to see coins kept over a restart must pass Coins() or open the calendar by
    // itself.
    void OpenCalendar(int coins = 100) {
        support::ReachHome(*this);
        Set(KeyDef::GD_COINS, coins);
        TapTo("daily_challenge", kCalendar);
        Step();
    }
    // The first two games of a player bring guides with them. Two days already on record make this
    // the third, so start leads straight to the target.
    void OpenOrdinaryDay(int coins = 100) {
        Set(KeyDef::GD_DAILY_CHALLENGE_DAY_HASHES, std::string(R"({"value":[1,2]})"));
        OpenCalendar(coins);
        TapTo("start", kTarget);
    }
    void StartOrdinaryDay(int coins = 100) {
        OpenOrdinaryDay(coins);
        TapTo("button_positive", kBoard);
    }

    int Coins() { return GetInt(KeyDef::GD_COINS); }
    int Score() { return std::stoi(TextOf("score_text")); }
    int ChosenDay() { return FindComponent<ChallengeCalendar>().GetCurrentChooseDayHash(); }
    LetterMatrix& Board() { return FindComponent<LetterMatrix>(); }

    // Turns the screen's height upside down, because the projected point counts from the bottom
    // while taps and drags count from the top.
    Vec2 PointOf(const Object& object) {
        const Vec2 point = engine::GetScreen().ToScreen(object.WorldPosition());
        return {point.x, engine::GetScreen().Height() - point.y};
    }
    // Counts cells, not days. The sheet that the calendar opens on is page1; after one step back,
    // February is read from page2.
    Object& DayCell(int index) { return FindObject("page1").Find("days").Child(index); }
    // Returns only when the board can give a hint again, so a second swipe never meets letters
    // still on the move.
    void Swipe(const std::vector<GridCell>& cells) {
        std::vector<Vec2> points;
        for (const GridCell cell : cells) points.push_back(PointOf(Board().GetCell(cell)));
        Drag(points);
        WaitUntil([this] { return Board().CanHint(); });
    }
    // ASSERT_TRUE leaves only this function, and needs it to return void. The caller has to look
    // for the failure itself, as ReachTarget does.
    void PlayAWord() {
        ASSERT_TRUE(Board().Hint(false));
        Swipe(Board().HintCells());
    }
    // The text must match exactly, so the time asked for has to be still to come. The limit of 180
    // seconds is a whole ordinary game of 3:00.
    void WaitForClock(std::string_view time) {
        const Text& clock = FindObject("time_text").Get<Text>();
        WaitUntil([&] { return clock.GetText() == time; }, 180);
    }
    // Plays hinted words until the target is passed. Without the look at HasFatalFailure, a board
    // with no hint left would keep the loop turning forever.
    void ReachTarget() {
        while (!IsVisible("thumb_success") && !HasFatalFailure()) PlayAWord();
        WaitFor("Finish");
    }
    // Up to the result screen; gives the score.
    int Win() {
        ReachTarget();
        const int score = Score();
        TapTo("Finish", kResult);
        return score;
    }
    // The six seconds cover the star's way to the bar and the payment of a chest that it may open.
    // One second is too short for that, which another test makes use of.
    void CollectStar() {
        TapTo("complete", kCalendar);
        Wait(6);
    }

    void FollowTheFirstGuide() {
        TapTo("start", "MatrixModeGuide1");
        // Not the swipe that the first step asks for: the step stays on top until the next one is
        // made.
        Swipe({{5, 4}, {0, 4}});
        EXPECT_EQ(Top(), "MatrixModeGuide1");
        Swipe({{5, 1}, {5, 4}});
        WaitForLayer("MatrixModeGuide2");
        Swipe({{4, 3}, {4, 1}});
        WaitForLayer("MatrixModeGuide3");
        Swipe({{3, 2}, {2, 3}, {1, 3}, {0, 4}});
        WaitForLayer("MatrixModeGuide4");
        PlayAWord();
        WaitForLayer("MatrixModeGuide5");
        // The words of the guide count for nothing. The real game starts at 0 with the full two
        // minutes.
        EXPECT_EQ(Score(), 0);
        EXPECT_EQ(TextOf("time_text"), "2:00");
        TapTo("button_positive", kTarget);
        EXPECT_EQ(TextOf("target_score"), "200");
        TapTo("button_positive", kBoard);
        EXPECT_FALSE(IsVisible("prop_hint"));
    }
    // The calendar has moved on to 1 March by itself, the 13th being won. The hint and the shuffle
    // tried out here are free, which the caller checks by the balance.
    void FollowThePropsGuide() {
        TapTo("start", kTarget);
        EXPECT_EQ(TextOf("date_text"), "MAR 1");
        TapTo("button_positive", "MatrixModeGuideProps1");
        TapTo("prop_hint", kBoard);
        Swipe(Board().HintCells());
        WaitForLayer("MatrixModeGuideProps2");
        TapTo("prop_shuffle", "MatrixModeGuideProps3");
        TapTo("ok", kBoard);
        WaitUntil([this] { return Board().CanHint(); });
    }
};

TEST_F(DailyChallenge, ThreeDaysWonOpenTheFirstChest) {
    OpenCalendar();
    FollowTheFirstGuide();
    int total = Win();
    EXPECT_EQ(TextOf("today_caption"), "TODAY");
    CollectStar();
    EXPECT_TRUE(DayCell(13).Descendant("star").IsActive());

    FollowThePropsGuide();
    EXPECT_EQ(Coins(), 100);
    total += Win();
    EXPECT_EQ(TextOf("today_caption"), "Mar 1");
    CollectStar();

    TapTo("start", kTarget);
    EXPECT_EQ(TextOf("difficulty"), "NORMAL");
    EXPECT_EQ(TextOf("target_score"), "700");
    EXPECT_EQ(TextOf("time_text"), "3:00");
    TapTo("button_positive", kBoard);
    total += Win();
    // The result adds up the days won so far, where Win gives the score of a single game.
    EXPECT_EQ(TextOf("total_points"), std::to_string(total));
    CollectStar();

    EXPECT_THAT(Stack(), ElementsAre("Home", kCalendar));
    EXPECT_EQ(TextOf("month_points"), std::to_string(total));
    EXPECT_EQ(GetInt(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM), 3);
    EXPECT_TRUE(IsVisible("chest1/opened"));
    // The 100 coins from the start and 20 from the first chest, which opens at the third star.
    EXPECT_EQ(TextOf("coin_text"), "120");
    // The 13th, the 1st and the 2nd are won, so the 3rd is the next day offered.
    EXPECT_EQ(ChosenDay(), March(3));
    EXPECT_THAT(SentStatistics("word_daily_start"),
                ElementsAre(Statistic{"word_daily_start", "0", "", "4"}, Statistic{"word_daily_start", "0", "", "1"},
                            Statistic{"word_daily_start", "0", "", "2"}));
}

TEST_F(DailyChallenge, ALostGameCanBeTriedAgainOnTheSameBoard) {
    StartOrdinaryDay();
    const std::string letters = Board().Letters().ToMap();
    PlayAWord();
    const int score = Score();
    // The word already took some of the three minutes. The wait for the result screen covers what
    // is left of them.
    Wait(175);
    WaitForLayer(kResult);
    EXPECT_FALSE(IsVisible("complete"));
    EXPECT_EQ(TextOf("today_points"), std::to_string(score));
    EXPECT_THAT(SentStatistics("word_daily_endtime"),
                ElementsAre(Statistic{"word_daily_endtime", std::to_string(score), "", "6"}));

    TapTo("try_again", kTarget);
    EXPECT_EQ(Board().Letters().ToMap(), letters);
    TapTo("button_positive", kBoard);
    EXPECT_EQ(Score(), 0);
    Wait(180);
    WaitForLayer(kResult);
    // The second game ended with 0 points, yet the day keeps its better score from the first.
    EXPECT_EQ(TextOf("today_points"), std::to_string(score));
    TapTo("leave", kCalendar);
    // Points alone do not win a day; the target was never reached.
    EXPECT_FALSE(DailyScoreUtil::GetDailyChallengeResult(March(13)));
}

TEST_F(DailyChallenge, TheBackKeyCannotGetPastTheTargetToABoardWithoutAClock) {
    OpenOrdinaryDay();
    Back();
    Wait(1);
    ASSERT_EQ(Top(), kTarget);
    TapTo("button_positive", kBoard);
    // The clock runs only once the target has been left by its button.
    WaitForClock("2:58");
}

TEST_F(DailyChallenge, FinishingInTheLastSecondEndsTheGameOnce) {
    StartOrdinaryDay();
    ReachTarget();
    // The announcement that time is up has begun, and would end just as the finish's does.
    WaitForClock("0:00");
    Wait(0.4);
    TapTo("Finish", kResult);
    Wait(2);
    EXPECT_EQ(GetInt(KeyDef::GD_DAILY_CHALLENGE_COMPLETE_COUNT), 1);
    EXPECT_THAT(SentStatistics("word_daily_end "), SizeIs(1));
    // Running out of time sends this statistic, as the lost game shows. Finding none here, and one
    // for the win, proves that just one of the two endings took effect.
    EXPECT_THAT(SentStatistics("word_daily_endtime"), SizeIs(0));
}

TEST_F(DailyChallenge, AWinCountsAlsoWhenThePlayerLeavesByTheRanking) {
    // With two stars on record this win brings the third, so the 20 coins at the end show that the
    // chest opened as well.
    Set(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM, 2);
    StartOrdinaryDay(0);
    Win();
    TapTo("ranking", "GeneralRankDialog");
    TapTo("StartButton", kCalendar);
    Wait(6);
    EXPECT_TRUE(DailyScoreUtil::GetDailyChallengeResult(March(13)));
    EXPECT_EQ(Coins(), 20);
}

// The result screen leads on to the calendar, which shows the star; a game ended on that screen keeps the win all the
// same, and counts its star once.
TEST_F(DailyChallenge, AWinOutlivesAGameEndedOnItsResult) {
    Set(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM, 2);
    StartOrdinaryDay(0);
    Win();

    // The first start may still have the star to show. The second proves that neither the star nor
    // the chest's coins are given again.
    for (int start = 0; start < 2; ++start) {
        Restart();
        // Hands the balance back unchanged, as OpenCalendar would otherwise reset it to 100 and
        // hide what the chest paid.
        OpenCalendar(Coins());
        Wait(6);
        EXPECT_TRUE(DailyScoreUtil::GetDailyChallengeResult(March(13)));
        EXPECT_TRUE(DayCell(13).Descendant("star").IsActive());
        EXPECT_EQ(GetInt(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM), 3);
        EXPECT_EQ(Coins(), 20);
        TapTo("back", "Home");
    }
}

// A chest is owed once the star that reaches it is recorded. When the game ends while the bar still climbs to it, the
// chest pays as the calendar next opens, and only then.
TEST_F(DailyChallenge, AChestPaysAlsoWhenTheGameEndsBeforeTheBarReachesIt) {
    Set(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM, 2);
    StartOrdinaryDay(0);
    Win();
    Restart();
    OpenCalendar(0);
    Wait(1);
    ASSERT_EQ(GetInt(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM), 3);
    ASSERT_EQ(Coins(), 0) << "the star is still on its way to the bar";

    for (int start = 0; start < 2; ++start) {
        Restart();
        // OpenCalendar would overwrite the balance, so the way to the calendar is taken by hand.
        // The second round must find 20 coins, not 40.
        support::ReachHome(*this);
        TapTo("daily_challenge", kCalendar);
        Wait(6);
        EXPECT_EQ(Coins(), 20);
    }
}

TEST_F(DailyChallenge, AChestsCoinsOutliveAGameEndedWhileTheyFly) {
    Set(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM, 2);
    StartOrdinaryDay(0);
    Win();
    Restart();
    OpenCalendar(0);
    WaitUntil([] { return engine::GetScene().Root().TryFind("FlyingCoin(Clone)") != nullptr; });
    Step(2);
    Restart();
    support::ReachHome(*this);
    // Read at Home, with the calendar still closed: the coins must not depend on opening it again.
    EXPECT_EQ(Coins(), 20);
}

TEST_F(DailyChallenge, TheHomeScreensGuideLeadsToTheFirstGame) {
    support::ReachHome(*this);
    // Sent by hand, because the fixture has marked this guide as seen and it would not come up by
    // itself.
    GameMain::Instance()->DispatchMessage("Home", Message::Obtain(MsgCode::MSG_DAILY_CHALLENGE_GUIDE_HOME));
    WaitForLayer("GuideDailyChallenge2");
    TapTo("daily_challenge", "GuideDailyChallenge3");
    TapTo("start", "MatrixModeGuide1");
}

TEST_F(DailyChallenge, SkippingTheGuideFreesTheWholeBoard) {
    OpenCalendar();
    TapTo("start", "MatrixModeGuide1");
    // A step that has been closed comes back, and with it the way out.
    for (const char* layer : {"MatrixMode", "MatrixModeGuide1"}) {
        Back();
        WaitForLayer(layer);
    }
    TapTo("button_positive", kTarget);
    TapTo("button_positive", kBoard);
    // In the guide this swipe belongs to the second step. Here it scores at once, so no step holds
    // the board back any more.
    Swipe({{4, 3}, {4, 1}});
    EXPECT_EQ(Score(), 24);
}

TEST_F(DailyChallenge, PropsCostCoinsAndTimeIsSoldOnce) {
    StartOrdinaryDay(85);
    TapAndWait("prop_hint");
    EXPECT_FALSE(Board().HintCells().empty());
    TapAndWait("prop_shuffle");
    // The hint and the shuffle cost 40 together. The last shuffle below takes 10, from 25 to 15,
    // which leaves 30 for the hint.
    EXPECT_EQ(Coins(), 45);

    // Bought at the very last moment, it still arrives.
    WaitForClock("0:01");
    Wait(0.9);
    TapAndWait("prop_time");
    TapAndWait("prop_time");
    // Only the first tap was charged, 20 coins.
    EXPECT_EQ(Coins(), 25);
    // The two waits after the taps take about three seconds off the clock, so 0:58 has room for
    // one added minute and not for two.
    EXPECT_EQ(TextOf("time_text"), "0:58");
    EXPECT_THAT(SentStatistics("word_daily_prop"), SizeIs(4));

    // A hint costs 30 and only 25 coins are left, so the shop opens and nothing is taken.
    TapTo("prop_hint", "Shop");
    EXPECT_EQ(Coins(), 25);
    Back();
    WaitForLayer("RewardVideoDialog");
    Back();
    WaitForLayer(kBoard);
    TapAndWait("prop_shuffle");
    EXPECT_EQ(Coins(), 15);
}

TEST_F(DailyChallenge, PauseStopsTheClockAndAsksBeforeLeaving) {
    StartOrdinaryDay();
    TapTo("pause", "DailyChallengePause");
    const std::string time = TextOf("time_text");
    TapTo("home", "QuitDailyChallengeDialog");
    // The positive button stays in the game and returns to the pause. The negative one, used at
    // the end, gives the game up.
    TapTo("button_positive", "DailyChallengePause");
    Wait(5);
    EXPECT_EQ(TextOf("time_text"), time);
    TapTo("resume", kBoard);
    Wait(2);
    EXPECT_NE(TextOf("time_text"), time);

    Back();
    WaitForLayer("DailyChallengePause");
    TapTo("calendar", "QuitDailyChallengeDialog");
    TapTo("button_negative", kCalendar);
}

TEST_F(DailyChallenge, TheChestGivesOneFreePropForAVideo) {
    StartOrdinaryDay(0);
    support::MakeVideoReady(*this);
    Wait(31);
    TapTo("AwingChest", "MatrixAwingChestDialog");
    // Turned down with the back key, it drifts on.
    Back();
    WaitForLayer(kBoard);
    // Taken again after the dialog has closed, so the comparison shows that the chest moves now
    // and not that it moved earlier.
    const Vec2 stopped = PointOf(*See("AwingChest").object);
    Wait(1);
    EXPECT_NE(PointOf(*See("AwingChest").object), stopped);

    TapTo("AwingChest", "MatrixAwingChestDialog");
    Tap("button_positive");
    support::FinishVideo(*this);
    Wait(1);
    EXPECT_FALSE(IsVisible("AwingChest"));
    EXPECT_EQ(GetInt("matrix_level_awing_chest_shown_" + std::to_string(March(13))), 1);

    // The test does not settle which prop is given. It finds the button two levels above the label
    // that marks it as free.
    const std::string prop = See("free_label").object->Parent()->Parent()->Name();
    TapAndWait(prop);
    // The player has no coins, so a prop that had to be paid for would have opened the shop
    // instead.
    EXPECT_EQ(Top(), kBoard);
    EXPECT_FALSE(IsVisible("free_label"));
}

TEST_F(DailyChallenge, TheBannerOfASmallWindowCoversNoControl) {
    // The window is 960 high and the banner takes the lowest 100, so controls must end above 860.
    constexpr int kBannerTop = 860;
    Options().size = {540, 960};
    Set(KeyDef::GD_DAILY_CHALLENGE_DAY_HASHES, std::string(R"({"value":[1,2]})"));
    OpenCalendar();
    support::ShowBanner(*this, 100);
    for (const char* name : {"start", "ranking/total"}) EXPECT_LT(See(name).rect.max.y, kBannerTop) << name;

    TapTo("start", kTarget);
    TapTo("button_positive", kBoard);
    ReachTarget();
    Wait(1);
    for (const char* name : {"prop_hint/price/tip", "Finish/slab/caption"})
        EXPECT_LT(See(name).rect.max.y, kBannerTop) << name;
}

TEST_F(DailyChallenge, ATallWindowKeepsThePlayRowUnderTheCalendar) {
    OpenCalendar();
    // Measures both objects afresh at each call, so the same expression serves before and after
    // the window changes.
    const auto gap = [&] { return See("start").rect.min.y - See("DailyChallenge/column/sheet").rect.max.y; };
    const float usual = gap();
    Resize({1080, 2400});
    Step();
    EXPECT_FLOAT_EQ(gap(), usual);
}

TEST_F(DailyChallenge, TheHiddenTestPanelDealsAnyBoard) {
    StartOrdinaryDay();
    EXPECT_FALSE(IsVisible("editor_play"));
    FindObject("editor").SetActive(true);
    Step();
    TapAndWait("editor_play");
    // With no seed typed, the panel deals a board of six columns. A typed seed is taken as the
    // board itself, its rows parted by a bar.
    EXPECT_EQ(Board().Letters().Cols(), 6);
    Tap("seed");
    Type("qxq|xqx");
    TapAndWait("editor_play");
    EXPECT_EQ(Board().Letters().ToMap(), "qxq|xqx");

    // No shuffle gives a word here, which ends the game.
    TapTo("prop_shuffle", kResult);
}

TEST_F(DailyChallenge, PaysARedeemedAmountHoweverSmallUpToTheCap) {
    StartOrdinaryDay(0);
    // Each case holds the balance, the amount redeemed and the balance expected. In the last,
    // 999,990 and 500 would make 1,000,490, which is cut to 1,000,000.
    for (const auto& [balance, amount, expected] : {std::tuple{0, 3, 3}, {0, 40, 40}, {999'990, 500, 1'000'000}}) {
        Set(KeyDef::GD_COINS, balance);
        TapTo("pause", "DailyChallengePause");
        // Written while the game is paused, since resuming is what brings up the dialog that pays
        // it.
        Set(KeyDef::GD_REDEEM_PENDING_COINS, amount);
        TapTo("resume", "RedeemCoinDialog");
        TapTo("button_positive", kBoard);
        Wait(3);
        EXPECT_EQ(Coins(), expected) << amount;
    }
}

TEST_F(DailyChallenge, EachChestPaysOnceACycleEvenToAPlayerWhoHurriesOn) {
    OpenCalendar(0);
    std::vector<int> coins;
    for (int day = 1; day <= 12; ++day) {
        FindComponent<DailyChallengeChestsController>().AddStars(1);
        // Odd days leave after 0.2 seconds, long before the bar has arrived. The chests at 3, 7
        // and 9 stars all fall on such days.
        Wait(day % 2 == 0 ? 6 : 0.2);
        TapTo("back", "Home");
        coins.push_back(Coins());
        Wait(1);
        TapTo("daily_challenge", kCalendar);
    }
    // The chests pay 20, 50 and 150 at 3, 7 and 9 stars. Then the cycle starts over, so the
    // twelfth star is the third of the next one and pays 20 again.
    EXPECT_THAT(coins, ElementsAre(0, 0, 20, 20, 20, 20, 70, 70, 220, 220, 220, 240));
}

TEST_F(DailyChallenge, OnlyADayOfThisMonthCanBeChosen) {
    // Makes February 2027 the earliest month, so the calendar can go back one page and no further.
    Set(KeyDef::GD_FIRST_CALLENGE_MONTH_HASH, CalendarDays::DayHash(2027, 2, 20));
    OpenCalendar();
    const auto tapCell = [this](const Object& cell) {
        TapAt(PointOf(cell));
        Wait(0.5);
    };
    // March 2027 begins on a Monday, so a day's cell has its number.
    for (const int outside : {0, 32, 33}) tapCell(DayCell(outside));
    EXPECT_EQ(ChosenDay(), March(13));
    tapCell(DayCell(5));
    EXPECT_EQ(ChosenDay(), March(5));
    // A day still to come is only a number, and takes no choice.
    tapCell(DayCell(20));
    EXPECT_EQ(ChosenDay(), March(5));
    // The marker follows the chosen day, not the date: today is still the 13th.
    EXPECT_TRUE(DayCell(5).Descendant("bg_today").IsActiveSelf());
    for (const char* marker : {"bg_today", "bg_before"}) EXPECT_FALSE(DayCell(20).Descendant(marker).IsActiveSelf());
    EXPECT_TRUE(DayCell(12).Descendant("bg_before").IsActiveSelf());

    EXPECT_FALSE(IsVisible("next_month"));
    TapAndWait("prev_month");
    EXPECT_EQ(TextOf("month"), "FEBRUARY");
    EXPECT_FALSE(IsVisible("prev_month"));
    tapCell(FindObject("page2").Find("days").Child(10));
    // Days of an earlier month can be looked at, but a tap on one leaves the choice in March.
    EXPECT_EQ(ChosenDay(), March(5));

    TapTo("back", "Home");
    Skip(TimeSpan::FromDays(20).TotalSeconds());
    Wait(1);
    TapTo("daily_challenge", kCalendar);
    // Twenty days after 13 March is 2 April. The calendar opens on the new today and forgets the
    // 5th, chosen before.
    EXPECT_EQ(ChosenDay(), CalendarDays::DayHash(2027, 4, 2));
}

TEST_F(DailyChallenge, ADayStillToComeCannotBePlayed) {
    Set(KeyDef::GD_DAILY_CHALLENGE_DAY_HASHES, std::string(R"({"value":[1,2]})"));
    OpenCalendar();
    TapAt(PointOf(DayCell(20)));
    Wait(0.5);
    TapTo("start", kTarget);
    // The tap on the 20th changed nothing, so the game that starts is today's.
    EXPECT_EQ(TextOf("date_text"), "MAR 13");
}

TEST_F(DailyChallenge, AfterTwoWinsAsksForARatingAndThenOffersTheCrossword) {
    // Clears what the fixture set, or the offer to go back to the crossword would not come.
    Set(KeyDef::GD_DAILY_CHALLENGE_BACK_TO_CROSSWORD, std::nullopt);
    Set(KeyDef::GD_DAILY_CHALLENGE_COMPLETE_COUNT, 2);
    Answer("hasMarket", true);
    Answer("hasNetwork", true);
    OpenCalendar();
    WaitForLayer("GuideHavingFun");
    // The two dialogs come one after the other: the offer appears only when the request for a
    // rating is closed.
    TapTo("close", "BackToCrossword");
    Tap("button_positive");
    WaitFor("Crossword");
    EXPECT_THAT(SentStatistics("word_rate_show"), ElementsAre(Statistic{"word_rate_show", "", "", "1"}));
}

}  // namespace
}  // namespace lexivo
