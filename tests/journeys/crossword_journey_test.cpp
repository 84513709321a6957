#include "crossword/crossword_test.h"
#include "support/piggy_bank_steps.h"

namespace lexivo {
namespace {

using testing::ElementsAre;

using CrosswordJourney = CrosswordTest;

TEST_F(CrosswordJourney, ANewPlayerPlaysFifteenLevels) {
    const std::map<int, std::vector<const char*>> extraWords{{2, {"opt"}}, {5, {"own", "owns", "sow", "sown"}}};
    // A finished chapter leads back to the landmarks, not to the next level.
    const std::set<int> chapterEnds{4, 10};
    std::vector<std::string> guides;
    const auto meetGuides = [&](int level) {
        for (const std::string& guide : support::PassGuides(*this))
            guides.push_back(fmt::format("{} {}", level, guide));
    };

    // These two guides lead away to the other modes.
    Set("guide_daily_challenge", 1);
    Set("weekend_event_has_guide", 1);
    support::ReachHome(*this);
    Tap("play");
    for (int level = 1; level <= 15; ++level) {
        meetGuides(level);
        ASSERT_EQ(TextOf("level_title"), fmt::format("Level {}", level));
        if (extraWords.contains(level)) {
            for (const char* word : extraWords.at(level)) Spell(word);
            Wait(2);
            meetGuides(level);
        }
        support::SolveLevel(*this);
        support::PassPiggyBank(*this);
        Wait(4);
        chapterEnds.contains(level) ? support::OpenLevel(*this, level) : Press("next");
    }

    EXPECT_THAT(guides, ElementsAre("1 GuideNewPlayer", "2 GuideExtraWords", "3 GuideProps", "5 ExtraDialog",
                                    "9 GuideSpecialHint1", "9 GuideSpecialHint2", "9 GuideSpecialHint3",
                                    "10 GuideSpecialWord", "15 GrowthGiftDialog"));
    EXPECT_EQ(GetInt("unlocked_level_id"), 15);

    constexpr int kBoardPoints = 2 + 2 + 3 + 3 + 5 + 7 + 8 + 6 + 8 + 10 + 10 + 13 + 6 + 14 + 14;
    constexpr int kExtraWordPoints = 1 + 1 + 3 + 1 + 3;
    EXPECT_EQ(GetInt("score"), kBoardPoints + kExtraWordPoints);

    constexpr int kStartCoins = 125;
    constexpr int kChapterCoins = 25 + 25;
    constexpr int kExtraWordCoins = 5 + 25;
    // STOP and MEAT are found first. Two words cross EAST before it is found.
    constexpr int kSpecialWordCoins = 4 + 4 + 2;
    EXPECT_EQ(GetInt("coins"), kStartCoins + kChapterCoins + kExtraWordCoins + kSpecialWordCoins);
}

TEST_F(CrosswordJourney, QuittingInTheMiddleOfALevelLosesNothing) {
    support::StartLevel(*this, 10);
    SpellAll({"read", "era", "red"});
    Press("hint");
    const std::string grid = Grid();
    ASSERT_EQ(Board().CountCells(LetterState::Hint), 1);

    Restart();
    support::ReachHome(*this);
    support::TapTo(*this, "play", "Crossword");
    Wait(1);
    EXPECT_EQ(Grid(), grid);
    EXPECT_EQ(TextOf("score/score_text"), "5");
    Spell("era");
    EXPECT_TRUE(IsVisible("extraTip"));
    support::SolveLevel(*this);
    EXPECT_EQ(GetInt("coins"), 125 - 100 + 1);
    EXPECT_EQ(GetInt("score"), 10 + 1);
}

// The chapter's coins are paid by the level-complete screen, which comes only after the piggy bank.
TEST_F(CrosswordJourney, AChaptersCoinsOutliveAGameEndedBeforeTheyArePaid) {
    constexpr int kChapterCoins = 25;
    support::StartLevel(*this, 9);
    support::SolveLevel(*this);
    const int coins = GetInt("coins");

    for (int start = 0; start < 2; ++start) {
        Restart();
        support::ReachHome(*this);
        support::TapTo(*this, "play", "Crossword");
        EXPECT_EQ(GetInt("coins"), coins + kChapterCoins);
    }
    EXPECT_EQ(TextOf("Crossword/Title/coin_bar/coin_text"), std::to_string(coins + kChapterCoins));
}

// A finished level's points reach the piggy bank and the total once, also when the game ends in the pause between the
// last word and the bank's dialog, or while the dialog counts. 0 is a game that goes on.
class PointsOfAFinishedLevel : public CrosswordTest, public testing::WithParamInterface<double> {};

TEST_P(PointsOfAFinishedLevel, ReachTheBankOnceWheneverTheGameEnds) {
    // What the tenth level pays in a game that goes on: its points, and a coin in the bank for every four.
    constexpr int kPoints = 10;
    constexpr int kBankCoins = 2;
    support::StartLevel(*this, 9);
    support::SpellBoard(*this);
    if (const double end = GetParam(); end > 0) {
        Wait(end);
    } else {
        support::PassPiggyBank(*this);
    }

    // The bank that the shop opens holds them from the start, and so does the next level.
    for (const bool play : {false, true}) {
        Restart();
        support::ReachHome(*this);
        if (play) support::TapTo(*this, "play", "Crossword");
        EXPECT_EQ(GetInt("total_score"), kPoints);
        EXPECT_EQ(GetInt("piggy_bank_coin"), kBankCoins);
        EXPECT_EQ(GetInt("current_score"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EndedAfterSeconds, PointsOfAFinishedLevel, testing::Values(0.3, 0.6, 1.0, 1.4, 3.0, 0.0));

TEST_F(CrosswordJourney, ANewVersionOfALevelStartsItAfresh) {
    support::StartLevel(*this, 10);
    SpellAll({"read", "era"});
    Restart();
    Set("level_version_code", std::string(R"({"value":[]})"));
    support::StartLevel(*this, 10);
    EXPECT_EQ(Board().CountCells(LetterState::Visible), 0);
    EXPECT_EQ(GetInt("current_score"), 0);
    Spell("era");
    EXPECT_FALSE(IsVisible("extraTip"));
}

// The words and hints in progress are the unlocked level's, and a replay of another version keeps them.
TEST_F(CrosswordJourney, ReplayingALevelOfAnotherVersionKeepsTheUnlockedLevelsBoard) {
    support::StartLevel(*this, 10);
    SpellAll({"read", "red"});
    Press("hint");
    const std::string grid = Grid();
    const std::string words = GetString("last_level_selected_words");
    ASSERT_EQ(Board().CountCells(LetterState::Hint), 1);

    // Level 9 was never started here, so its saved version is none.
    support::OpenLevel(*this, 9);
    EXPECT_EQ(GetString("last_level_selected_words"), words);
    support::OpenLevel(*this, 10);
    EXPECT_EQ(Grid(), grid);
}

}  // namespace
}  // namespace lexivo
