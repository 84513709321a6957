/*
 * Plays crosswords on the real screen and compares the board, written out as text, with what the
 * words should have uncovered. The fixture opens a level and lays its own puzzle; tests then spell
 * words, press buttons or tap cells and read the grid, the saved values and the sent statistics.
 * Progress is saved as text and read when a puzzle is set, so a saved state must be written before
 * that call.
 */
#include "crossword/crossword_test.h"

namespace lexivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CrosswordBoard = CrosswordTest;

TEST(Puzzle, FindsSlotsInReadingOrderAcrossBeforeDown) {
    // Down the first column stands "cow" and down the third "toe"; single letters are no words. In
    // the next map the rows differ in length, and "at" is found twice and kept twice.
    EXPECT_THAT(CrosswordPanel::FindWordsInMap(R"({"map":"cat|o#o|w#e"})"), ElementsAre("cat", "cow", "toe"));
    EXPECT_THAT(CrosswordPanel::FindWordsInMap(R"({"map":"#a#at|#t"})"), ElementsAre("at", "at"));
    EXPECT_THAT(CrosswordPanel::FindWordsInMap("no puzzle"), IsEmpty());
}

TEST_F(CrosswordBoard, JudgesEachKindOfWord) {
    Begin();
    struct Case {
        const char* word;
        const char* grid;
        int tried, failed;
    };
    // Two letters are too short to count as a try. "tse" is a failure, while the bonus word "sat"
    // is a try without one. Spelling "eat" again counts as a try but changes nothing else.
    for (const auto& [word, grid, tried, failed] : {Case{"ea", "....|..|...|.", 0, 0},
                                                    {"tse", "....|..|...|.", 1, 1},
                                                    {"sat", "....|..|...|.", 2, 1},
                                                    {"eat", "E...|A.|T..|.", 3, 1},
                                                    {"eat", "E...|A.|T..|.", 4, 1},
                                                    {"tea", "E...|A.|TEA|.", 5, 1}}) {
        Spell(word);
        EXPECT_EQ(Grid(), grid) << word;
        EXPECT_EQ(std::pair(Board().cross, Board().crossFail), std::pair(tried, failed)) << word;
    }
    // The bonus word is not among the saved ones, just the words placed on the board.
    EXPECT_EQ(GetString("last_level_selected_words"), "eat|tea");
}

TEST_F(CrosswordBoard, ShrinksToFitItsAreaAndNeverGrows) {
    Begin(R"({"letters":"catow","map":"cat|o##|w##"})");
    const auto cell = [this](Square square) -> Object& { return Board().CellAt(square)->GetObject(); };
    // Three cells of 198 with gaps of 12 need 618, and neighbours are 210 apart.
    EXPECT_EQ(cell({0, 0}).Size(), Vec2(198));
    EXPECT_EQ(cell({0, 0}).AnchoredPosition(), Vec2(-210, 210));

    // The width of 309 is half of 618, so cells and gaps are halved to 99 and 6. The spare height
    // does not make them larger.
    Board().GetObject().SetSize({309, 1000});
    EXPECT_EQ(cell({2, 0}).Size(), Vec2(99));
    EXPECT_EQ(cell({2, 0}).AnchoredPosition(), Vec2(-105, -105));
}

TEST_F(CrosswordBoard, APuzzleOutsideTheFormatSaysSoAndLetsThePlayerLeave) {
    Begin();
    // One row more than the format allows.
    std::string tall = "cat";
    for (int i = 0; i < Puzzle::kMaxRows; ++i) tall += "|###";
    // In order: the same word twice, a row that is too short, nine letters, too many rows, and
    // text that is not JSON.
    for (const std::string& puzzle :
         {std::string(R"({"letters":"cat","map":"cat|a##|t##"})"),
          std::string(R"({"letters":"cat","map":"cat|#c|#t#"})"), std::string(R"({"letters":"abcdefghi","map":"cab"})"),
          R"({"letters":"cat","map":")" + tall + "\"}", std::string("{")}) {
        Screen().SetPuzzle(puzzle);
        support::WaitForLayer(*this, "NoticeDialog");
        EXPECT_TRUE(ShowsText("could not be loaded")) << puzzle;
        Back();
        support::WaitForLayer(*this, "Crossword");
        EXPECT_EQ(Grid(), "");
    }
    // With no puzzle on the board, a hint must not cost any coins.
    Press("hint");
    Press("shuffle");
    EXPECT_EQ(GetInt("coins"), 1000);
    support::TapTo(*this, "pause", "Pause");
}

TEST_F(CrosswordBoard, ResumingSkipsDamagedEntriesAndEarnsNothing) {
    Begin();
    Set("last_level_selected_words", std::string("zzz||sat|eat|eat"));
    // Read in pairs of row and column. (0, 1) and (3, 2) become hints. The others are unreadable,
    // outside the board, on a blocked square or on the E already found, and the last number has no
    // partner.
    Set("last_level_hint_position", std::string(" 0 1 x 2 99 99 -1 0 1 1 0 0 3 2 7"));
    Screen().SetPuzzle(kEast);
    EXPECT_EQ(Grid(), "Ea..|A.|T..|t");
    EXPECT_EQ(GetInt("current_score"), 0);
    EXPECT_EQ(Board().crossFail, 0);
}

TEST_F(CrosswordBoard, CompletesOnceThoughAShownWordIsSpelledAfterwards) {
    Begin(R"({"letters":"abcdefgh","map":"abc|def|ghb"})");
    // The three words across fill all nine cells and complete the level, so "adg", read down, is
    // already shown when it is spelled. The win must still be sent just once.
    SpellAll({"abc", "def", "ghb", "adg"});
    EXPECT_EQ(SentStatistics("word_level_win").size(), 1);
    EXPECT_EQ(CrosswordMain::Shared().addScore, 6);
}

TEST_F(CrosswordBoard, AFoundCellOpensItsWordInTheDictionary) {
    Begin();
    EXPECT_FALSE(IsVisible("dictionary"));
    SpellAll({"tea", "eat"});
    Wait(2);
    EXPECT_TRUE(IsVisible("dictionary"));
    // This cell is the last letter of "east", which has not been found, so the tap opens nothing.
    TapCell({0, 3});
    EXPECT_EQ(Top(), "Crossword");
    // The E of "tea", which belongs to no other word. The dialog shows the other found word too.
    TapCell({2, 1});
    support::WaitForLayer(*this, "DictionaryDialog");
    EXPECT_THAT(SentStatistics("word_dictionary_out"), IsEmpty());
    EXPECT_TRUE(ShowsText("EAT"));
}

}  // namespace
}  // namespace lexivo
