/*
 * Plays the daily letter board with simulated strokes and checks the words it reports, the tiles
 * that fall and the state it comes to rest in. The fixture loads the board, collects accepted and
 * rejected words and counts finished falls through the board's callbacks, then starts the guide
 * map. Swipe is Hold followed by Release, and tests use Hold alone to look at a stroke in
 * progress. Settle must run after a stroke before the board is expected to be full and at rest.
 * Cells are given as row and column, with row 0 at the bottom.
 */
#include "modes/daily/letter_matrix.h"

#include "modes/daily/daily_rules.h"
#include "modes/daily/daily_score_util.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GameState = LetterMatrix::GameState;
using Cells = std::vector<GridCell>;

constexpr std::string_view kGuideMap = DailyRules::kTutorials[0].map;
const Cells kWord{{5, 1}, {5, 2}, {5, 3}, {5, 4}};
// Crosses columns 2 to 4 on its way down, so taking it makes tiles fall in three columns.
const Cells kGame{{3, 2}, {2, 3}, {1, 3}, {0, 4}};

class LetterMatrixTest : public support::EngineTest {
protected:
    LetterMatrixTest() : board(Load(R"(<include src="UIRes/Daily/Board"/>)").Get<LetterMatrix>()) {
        board.onLetterMatrixWordRemoved = [this](const std::string& word) {
            accepted.push_back(word);
            return 0;
        };
        board.onLetterMatrixWordFailed = {&board, [this](const std::string& word) { rejected.push_back(word); }};
        board.onLetterMatrixStopFalling = {&board, [this] { ++falls; }};
        board.StartGame(kGuideMap);
    }

    Vec2 At(GridCell cell) const { return CenterOf(board.GetCell(cell)); }
    void Hold(const Cells& cells) {
        Press(At(cells.front()));
        for (const GridCell cell : cells) MoveTo(At(cell));
    }
    void Swipe(const Cells& cells) {
        Hold(cells);
        Release();
    }
    void Settle() {
        // Gives up after 600 frames, so a board that stays busy fails the test and does not hang
        // it.
        for (int frame = 0; frame < 600 && board.State() != GameState::Normal; ++frame) Step();
        ASSERT_EQ(board.State(), GameState::Normal);
    }
    void StartDay(DateTime date) {
        const DailyRules::Challenge& challenge = DailyRules::ChallengeOfDay(date.Day());
        // Size and seed must be in place before StartGame, which builds the board from them.
        board.m_Rows = challenge.rows;
        board.m_Cols = challenge.cols;
        board.m_Seed = DailyScoreUtil::DateToDayHash(date);
        board.StartGame("");
    }
    bool IsFullAndAtRest() const {
        // Checks the tiles themselves, not just the letter grid: a tile may carry the right letter
        // and still be hidden, on another layer or short of its cell.
        return std::ranges::all_of(board.Letters().Cells(), [this](GridCell cell) {
            const MatrixLetter* tile = board.LetterAt(cell);
            return tile && tile->Is(MatrixLetterState::Normal) && tile->Letter() != LetterGrid::SPACE &&
                   tile->GetObject().IsActive() && tile->GetObject().Layer() == LetterMatrix::UI_LAYER &&
                   engine::Length(tile->GetObject().AnchoredPosition() - board.CellCentre(cell)) < 0.01f;
        });
    }

    LetterMatrix& board;
    std::vector<std::string> accepted;
    std::vector<std::string> rejected;
    int falls = 0;
};

// Players compare scores, so a change to the generator or to the list of common words must be deliberate.
TEST_F(LetterMatrixTest, GivesADateTheSameBoardEverywhere) {
    // Sets the shared generator to an unrelated seed, since the date alone must decide the board.
    engine::GetRandom().Seed(99);
    StartDay({2027, 3, 13});
    EXPECT_EQ(board.Letters().ToMap(), "eidre|rsosp|opdyd|ilbhg|dagyh|cynee");
    StartDay({2027, 3, 16});
    EXPECT_EQ(board.Letters().ToMap(), "brctam|pcolob|facose|metxti|nbmewp|waotps|urahee");
}

TEST_F(LetterMatrixTest, SettlesFullAfterEveryHintedWordOfAYear) {
    constexpr int kWordsADay = 3;
    for (DateTime date(2027, 1, 1); date.Year() == 2027; date = date.AddDays(1)) {
        StartDay(date);
        for (int word = 0; word < kWordsADay; ++word) {
            // Names the day and the board in a failure, which would otherwise be hard to find
            // among 1095 rounds.
            SCOPED_TRACE(date.Format() + " " + board.Letters().ToMap());
            ASSERT_TRUE(board.Hint(false));
            // The stroke follows a list of its own, so what the board does to its hint meanwhile
            // cannot change the path.
            Swipe(Cells(board.HintCells()));
            ASSERT_THAT(rejected, IsEmpty());
            Settle();
            ASSERT_TRUE(IsFullAndAtRest());
        }
    }
    EXPECT_EQ(falls, 365 * kWordsADay);
}

TEST_F(LetterMatrixTest, DropsTheTilesAboveAWordAndIgnoresDragsMeanwhile) {
    Swipe(kGame);
    // Comes while the tiles of the first word are still being handled, so it must be neither
    // accepted nor rejected.
    Swipe(kWord);
    Settle();
    EXPECT_THAT(accepted, ElementsAre("game"));
    // The four dots are the new tiles, whose letters are not fixed. In column 3 two tiles were
    // taken, so l, c and r each sank by two rows and two new ones came in on top.
    EXPECT_THAT(board.Letters().ToMap(), testing::MatchesRegex(R"(zw...\|sto.d\|adari\|yowcm\|ainle\|busda)"));
    EXPECT_EQ(falls, 1);
}

TEST_F(LetterMatrixTest, FollowsTheFinger) {
    struct Case {
        const char* what;
        Cells stroke;
        const char* word;
    };
    // In the second stroke the jump to column 2 gives "sta", going back to column 1 drops the a,
    // and the step down adds the d. In the third, touching the s again ends the word, so the last
    // cell no longer counts.
    for (const auto& [what, stroke, word] : {
             Case{"a straight stroke takes the tiles between", {{4, 0}, {4, 3}}, "stac"},
             {"turning back drops a tile", {{4, 0}, {4, 2}, {4, 1}, {3, 1}}, "std"},
             {"crossing the word ends it", {{4, 0}, {4, 1}, {3, 1}, {4, 0}, {5, 0}}, "std"},
         }) {
        Swipe(stroke);
        EXPECT_THAT(std::exchange(rejected, {}), ElementsAre(word)) << what;
        Settle();
        EXPECT_TRUE(IsFullAndAtRest()) << what;
    }
}

TEST_F(LetterMatrixTest, TakesADiagonalThatGrazesTheTilesBesideIt) {
    // The stroke starts 48 units off the centres and ends about 62 off, to each side in turn, and
    // must still pick the four diagonal tiles.
    for (const Vec2 drift : {Vec2(48, 0), Vec2(-48, 0), Vec2(0, 48), Vec2(0, -48)}) {
        Drag({At({0, 0}) + drift, At({3, 3}) + drift * 1.3f});
        EXPECT_THAT(std::exchange(rejected, {}), ElementsAre("biwl"));
        Settle();
    }
}

TEST_F(LetterMatrixTest, LightsATileAtTheFirstTouchButTakesATapForNoWord) {
    Press(At({2, 2}));
    EXPECT_TRUE(board.LetterAt({2, 2})->Is(MatrixLetterState::Touching));
    Release();
    EXPECT_THAT(rejected, IsEmpty());
    EXPECT_EQ(board.State(), GameState::Normal);
    EXPECT_TRUE(IsFullAndAtRest());
}

TEST_F(LetterMatrixTest, LetsAQuickPlayerKeepTheNextWord) {
    Swipe(kWord);
    const double cleanUp = engine::GameTime() + 1.66;
    // Taken before the board settles, because the cell may hold another tile afterwards.
    const Object& faded = board.GetCell(kWord.front());
    Settle();
    Hold(kGame);
    // The next word must be under the finger before the clean-up is due, or the wait below would
    // prove nothing.
    ASSERT_LT(engine::GameTime(), cleanUp);
    Wait(1);
    EXPECT_FALSE(faded.IsActive());
    Release();
    Settle();
    // "word" lies in the top row, so taking it leaves the tiles of "game" where they were.
    EXPECT_THAT(accepted, ElementsAre("word", "game"));
    EXPECT_TRUE(IsFullAndAtRest());
}

TEST_F(LetterMatrixTest, ForgetsThePreviousGamesTimedSteps) {
    // One stroke is an accepted word and the other a rejected pair, as each leaves different steps
    // pending when the new game starts.
    for (const Cells& last : {kWord, Cells{{0, 0}, {0, 1}}}) {
        board.StartGame(kGuideMap);
        Swipe(last);
        board.StartGame(kGuideMap);
        Hold(kGame);
        Wait(2);
        EXPECT_EQ(board.State(), GameState::Touching);
        // A leftover step would by now have taken tiles out or ended the stroke being held.
        EXPECT_EQ(board.Letters().ToMap(), kGuideMap);
        Release();
        EXPECT_EQ(accepted.back(), "game");
    }
}

TEST_F(LetterMatrixTest, ShufflesItsOwnTilesAndShowsTheHintAgain) {
    const auto sortedLetters = [this] {
        std::string letters = board.Letters().ToMap();
        // The row separators are sorted along with the letters, which does no harm as their number
        // stays the same.
        std::ranges::sort(letters);
        return letters;
    };
    for (const DailyRules::Challenge& tutorial : DailyRules::kTutorials) {
        board.StartGame(tutorial.map);
        const std::string before = sortedLetters();
        board.Hint(false);
        board.ShuffleLetters();
        EXPECT_FALSE(board.CanHint());
        Settle();
        EXPECT_TRUE(IsFullAndAtRest());
        EXPECT_NE(board.Letters().ToMap(), tutorial.map);
        EXPECT_EQ(sortedLetters(), before);
        // The hint asked for before the shuffle must now point at the new places of its letters,
        // and following it gives an accepted word.
        Swipe(Cells(board.HintCells()));
    }
    EXPECT_EQ(accepted.size(), 2);
}

TEST_F(LetterMatrixTest, ShufflesForWantOfAHintAndGivesUpWhenNothingHelps) {
    bool gaveUp = false;
    board.onLetterMatrixNoHint = {&board, [&gaveUp] { gaveUp = true; }};
    // With q and x alone no order of the tiles makes a word, so shuffling cannot help. The outcome
    // is already there when Hint returns.
    board.StartGame("qxq|xqx|qxq");
    EXPECT_FALSE(board.Hint(false));
    EXPECT_TRUE(gaveUp);
    EXPECT_EQ(board.State(), GameState::GameOver);
    EXPECT_TRUE(IsFullAndAtRest());
}

}  // namespace
}  // namespace lexivo
