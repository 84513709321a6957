// A whole tournament weekend with the desktop host, once with the built-in artwork and once with the festival's.
#include "crossword/crossword_panel.h"
#include "store/prop_util.h"
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/host_steps.h"
#include "support/piggy_bank_steps.h"

namespace lexivo {
namespace {

using support::SolveLevel;
using support::TapTo;
using support::WaitForLayer;

// Plays a tournament from its unlocking to the reward for the final rank, and ends the game at
// awkward moments to check that coins and scores are neither lost nor paid twice. The helpers form
// a chain: unlocking leads to the event dialog, the first two guides need the level started from
// there, and the third guide needs words left over in that same level. The tests then compare
// saved values before and after Restart. Each test runs for a plain and a festival weekend, which
// differ in date, texts and guide.
constexpr char kEventDialog[] = "WeekendEventDialog";

// The parameter is true for the festival. It picks the date set in the options and the texts
// expected on screen.
class TournamentJourney : public support::GameTest, public testing::WithParamInterface<bool> {
protected:
    static bool IsFestival() { return GetParam(); }

    // Finishing level 13 reaches the level 14 that the locked event asks for. Ends on the event
    // dialog, where the helpers that start a level expect to be.
    void UnlockAndJoin() {
        support::PrepareLevel(*this, 13);
        Set("guide_daily_challenge", 1);
        support::ReachHome(*this);
        EXPECT_EQ(TextOf("event_text"), "UNLOCK AT LV 14");
        support::OpenLevel(*this, 13);
        SolveLevel(*this);
        support::PassPiggyBank(*this);
        WaitFor("next");
        Wait(1);
        TapTo(*this, "next", "GuideEventUnlock1");
        TapTo(*this, "btn_ok", "GuideEventUnlock2");
        TapTo(*this, "event", kEventDialog);
        WaitFor("my_info");
    }

    // The words that are still to find, with or without the gift on them.
    std::vector<std::string> OpenWords(bool withGift) {
        const auto& board = FindComponent<CrosswordPanel>();
        std::vector<std::string> words;
        for (const WordItem& slot : board.Words()) {
            const auto cells = board.GetWordCells(slot.mWord);
            // Counts the word's cells in one state, comparing what State gives for each cell.
            const auto count = [&](LetterState state) { return std::ranges::count(cells, state, &LetterCell::State); };
            const bool hasGift = count(LetterState::HAS_GIFT) > 0;
            // A word is open while at least one cell is hidden or holds a gift. Five cells with
            // four visible and one with a gift make an open word with a gift; five visible cells
            // leave it out of both lists.
            if (count(LetterState::Visible) < std::ssize(cells) && hasGift == withGift) words.push_back(slot.mWord);
        }
        return words;
    }

    void FollowTheFirstTwoGuides() {
        // With this seed the second gift leaves three words that miss it.
        engine::GetRandom().Seed(1);
        TapTo(*this, "btn_play", "GuideWeekendEvent1");
        EXPECT_EQ(ShowsText("lantern"), IsFestival());
        ExpectTheGuideToLeaveTheTopBarFree();
        // Finding a word that carries the gift is what brings up the second guide.
        Spell(OpenWords(true).at(0));
        WaitForLayer(*this, "GuideWeekendEvent2");
        EXPECT_GE(GetInt("weekend_event_current_score"), 20);
        TapTo(*this, "button_negative", "Crossword");
    }

    // On tall, small and wide windows alike, the first guide's bubble leaves the level's title and the buttons beside
    // it in sight.
    void ExpectTheGuideToLeaveTheTopBarFree() {
        Wait(1);
        for (const engine::Vec2i size : {engine::Vec2i{1080, 1920}, {540, 960}, {1600, 1000}}) {
            Resize(size);
            Wait(0.5);
            EXPECT_FALSE(See("bubble/balloon/guide_text").cut);
            // Looked up anew for each window size, because resizing moves the bubble as well as
            // the title bar.
            const engine::Rect bubble = See("GuideWeekendEvent1/bubble").rect;
            for (const char* part : {"mid", "pause", "coin_bar"})
                EXPECT_TRUE(bubble.Intersection(See(fmt::format("Title/{}", part)).rect).IsEmpty())
                    << part << " at " << size.x << "x" << size.y;
        }
        // Back to the tall window, so that the rest of the level is played at one known size.
        Resize({1080, 1920});
        Wait(0.5);
    }

    void MissTheGiftUntilTheThirdGuide() {
        for (int miss = 0; miss < 3; ++miss) {
            // The list is built again for each miss, since a found word also opens cells of the
            // words that cross it. If fewer than three words missed the gift, at(0) would throw,
            // which is why the seed matters.
            Spell(OpenWords(false).at(0));
            Wait(1);
        }
        WaitForLayer(*this, "GuideWeekendEvent3");
        TapTo(*this, "button_negative", "Crossword");
    }

    void FinishLevel() {
        SolveLevel(*this);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Top(), "EventCompleteDialog");
        TapTo(*this, "btn_continue", kEventDialog);
        WaitFor("my_info");
    }

    void ChangeProfile() {
        TapTo(*this, "edit", "UserInfoDialog");
        Tap("name_field");
        Type("Marta");
        Tap("avatar_frame");
        Wait(1);
        Tap("avatar_list/Content/avatar");
        Wait(1);
        TapTo(*this, "btn_ok", kEventDialog);
        EXPECT_EQ(TextOf("my_info/name"), "Marta");
        EXPECT_EQ(GetInt("user_avatar_id"), 25);
    }

    int Rank() { return GetInt("weekend_event_rank_cache"); }
    int FreeHints() { return GetInt(PropUtil::FreeCountKey(PropUtil::kHint)); }
};

TEST_P(TournamentJourney, FromUnlockingToTheRanksReward) {
    support::UseDesktopHost(*this);
    Options().now = IsFestival() ? support::kFestivalWeekend : support::kPlainWeekend;
    UnlockAndJoin();
    EXPECT_TRUE(ShowsText(IsFestival() ? "LANTERN FESTIVAL" : "WEEKEND CUP"));
    const int firstRank = Rank();

    FollowTheFirstTwoGuides();
    MissTheGiftUntilTheThirdGuide();
    FinishLevel();
    // The number of levels isn't fixed: play goes on until a reward has been cached for the rank.
    while (GetString("weekend_event_reward_cache").empty()) {
        TapTo(*this, "btn_play", "Crossword");
        // Ends the test when the helper fails, where the loop would otherwise carry on from the
        // wrong screen.
        ASSERT_NO_FATAL_FAILURE(FinishLevel());
    }
    // A smaller number is a better rank, so going from 30 to 12 passes.
    EXPECT_LT(Rank(), firstRank);
    EXPECT_EQ(TextOf("my_info/score"), std::to_string(GetInt("weekend_event_total_score")));
    ChangeProfile();

    // The pause dialog leads back to the ranking, and from there the way leads home.
    TapTo(*this, "btn_play", "Crossword");
    Wait(1);
    Back();
    WaitForLayer(*this, "Pause");
    TapTo(*this, "ranklist", kEventDialog);
    TapTo(*this, "close", "Home");

    const int hints = FreeHints();
    Restart();
    // Two days in seconds, 172,800, which takes the clock past the weekend.
    Skip(2 * 86'400);
    WaitFor("EventRewardDialog");
    Wait(1);
    // The count has a sign in front of the number, which substr drops before the conversion.
    const int won = std::stoi(TextOf("reward/reward_item_won/count").substr(1));
    EXPECT_EQ(FreeHints(), hints + won);

    // Another start must neither show the reward again nor add to the free hints.
    Restart();
    Wait(3);
    EXPECT_THAT(Stack(), testing::Not(testing::Contains("EventRewardDialog")));
    EXPECT_EQ(FreeHints(), hints + won);
}

// The level's coins are paid on the completion dialog, after the level is recorded. A game ended on that dialog pays
// them when the next level starts, and only once.
TEST_P(TournamentJourney, ALevelsCoinsOutliveAGameEndedOnItsCompletionDialog) {
    constexpr int kLevelCoins = 20;
    support::UseDesktopHost(*this);
    Options().now = IsFestival() ? support::kFestivalWeekend : support::kPlainWeekend;
    UnlockAndJoin();
    FollowTheFirstTwoGuides();
    MissTheGiftUntilTheThirdGuide();
    SolveLevel(*this);
    ASSERT_EQ(Top(), "EventCompleteDialog");
    // Read while the completion dialog is up and before its button is tapped, so the level's own
    // coins are not in it yet.
    const int coins = GetInt("coins");

    // The first start pays the outstanding coins and the second must add nothing. From 300 coins,
    // both rounds expect 320.
    for (int start = 0; start < 2; ++start) {
        Restart();
        support::ReachHome(*this);
        TapTo(*this, "event", kEventDialog);
        TapTo(*this, "btn_play", "Crossword");
        EXPECT_EQ(GetInt("coins"), coins + kLevelCoins);
        Wait(1);
        Back();
        WaitForLayer(*this, "Pause");
    }
    EXPECT_EQ(TextOf("Crossword/Title/coin_bar/coin_text"), std::to_string(coins + kLevelCoins));

    // The dialog's own payment is not made again by the next level.
    TapTo(*this, "ranklist", kEventDialog);
    TapTo(*this, "btn_play", "Crossword");
    FinishLevel();
    TapTo(*this, "btn_play", "Crossword");
    // The level finished just now was paid on its dialog, so from 300 coins the total is 340. A
    // repeated payment at this start would make it 360.
    EXPECT_EQ(GetInt("coins"), coins + 2 * kLevelCoins);
}

// The score too is the tournament's as soon as the level is recorded, before the completion dialog comes.
TEST_P(TournamentJourney, ALevelsScoreOutlivesAGameEndedBeforeItsCompletionDialog) {
    support::UseDesktopHost(*this);
    Options().now = IsFestival() ? support::kFestivalWeekend : support::kPlainWeekend;
    UnlockAndJoin();
    FollowTheFirstTwoGuides();
    MissTheGiftUntilTheThirdGuide();
    const int finished = GetInt("weekend_event_level_finish");
    // An open word either has the gift or misses it, so the two lists together hold each open word
    // once.
    const auto left = [this] {
        std::vector<std::string> words = OpenWords(false);
        for (const std::string& gifted : OpenWords(true)) words.push_back(gifted);
        return words;
    };
    for (std::vector<std::string> words = left(); !words.empty(); words = left()) {
        Spell(words.front());
        // No wait after the last word: the test has to catch the moment between the recording of
        // the level and the completion dialog.
        if (words.size() > 1) Wait(1);
    }
    WaitUntil([&] { return GetInt("weekend_event_level_finish") > finished; });
    ASSERT_EQ(Top(), "Crossword");
    // Adds both values, so it doesn't matter which of them holds the level's score at this moment.
    // After the restart the whole sum must be in the total, with the current score at 0.
    const int score = GetInt("weekend_event_current_score") + GetInt("weekend_event_total_score");
    // Without a score, the comparison after the restart would pass with 0 on both sides and prove
    // nothing.
    ASSERT_GT(score, 0);

    Restart();
    support::ReachHome(*this);
    EXPECT_EQ(GetInt("weekend_event_total_score"), score);
    EXPECT_EQ(GetInt("weekend_event_current_score"), 0);
}

// The prefix is left empty, so the runs are told apart by the names Plain and Festival alone.
INSTANTIATE_TEST_SUITE_P(, TournamentJourney, testing::Bool(),
                         [](const auto& run) { return run.param ? "Festival" : "Plain"; });

}  // namespace
}  // namespace lexivo
