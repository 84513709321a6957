// The rules of the daily board that need no tiles: word lists, maps, planting and finding words.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "modes/daily/letter_maker.h"
#include "modes/daily/word_finder.h"

namespace lexivo {
namespace {

using testing::ElementsAre;

// The five nodes are the root, c, a, t and r: "car" shares two letters with "cat", and the second
// "cat" adds nothing.
TEST(TrieTree, SharesBeginningsAndKnowsOnlyWholeWords) {
    TrieTree tree;
    for (const char* word : {"cat", "car", "cat"}) tree.Insert(word);
    EXPECT_EQ(tree.nodeCount(), 5);
    EXPECT_TRUE(tree.Query("car"));
    for (const char* other : {"", "ca", "cats", "x!"}) EXPECT_FALSE(tree.Query(other)) << other;
    // Unlike "x!", which already misses at its first letter, this word gets past the c before the
    // capital is met.
    EXPECT_THROW(tree.Query("cA"), std::invalid_argument);
}

TEST(WordLists, TidiesLinesAndCountsOnlyWhatTheLargeListHolds) {
    const WordLists words("  Cat\r\nox\nstrawberry\nyak\n1!\ncat", "CAT\ndog\n");
    // "ox", "strawberry" and "1!" drop out, the rest is trimmed and put in lower case, and the
    // repeated "cat" stays. "yak" may be laid out but is not common, because the large list lacks
    // it.
    EXPECT_THAT(words.LayoutWords(), ElementsAre("cat", "yak", "cat"));
    EXPECT_TRUE(words.Common().Query("cat"));
    EXPECT_FALSE(words.Common().Query("yak"));
    EXPECT_TRUE(words.All().Query("dog"));
    EXPECT_THAT([] { WordLists("", "can't"); },
                testing::ThrowsMessage<std::invalid_argument>("Invalid word: can't, not all lowercase."));
}

TEST(LetterGrid, ReadsAMapTopRowFirstAndPadsShortRows) {
    const LetterGrid grid = LetterGrid::FromMap(" CAT|d|b?rd ");
    // The first row sets the width of three: "d" is filled up with z, the question mark becomes z
    // and the fourth letter of the last row is cut off.
    EXPECT_EQ(grid.ToMap(), "cat|dzz|bzr");
    // Row 0 is the bottom row, although the text starts with the top one.
    EXPECT_EQ((grid[{0, 0}]), 'b');
}

TEST(LetterMaker, KeepsWhatItHasPlantedWhenAWordDoesNotFit) {
    struct Case {
        const char* word;
        bool fits;
        const char* map;
    };
    // With t already in the third cell, "cats" runs through it. "cows" stops where w meets the t
    // and leaves "cot#", and "cutest" runs out of cells after "cute".
    for (const auto [word, fits, map] :
         {Case{"cats", true, "cats"}, {"cows", false, "cot#"}, {"cutest", false, "cute"}}) {
        LetterGrid grid(1, 4);
        grid[{0, 2}] = 't';
        engine::Random random;
        const int turnsUsedUp = 2;
        EXPECT_EQ(LetterMaker::MakeWord(grid, word, 0, turnsUsedUp, {0, 0}, random), fits) << word;
        EXPECT_EQ(grid.ToMap(), map);
    }
}

TEST(WordFinder, ChoosesTheWordThatIsEasiestToSee) {
    struct Case {
        const char* why;
        const char* map;
        const char* common;
        const char* word;
    };
    // In the fourth case both words start at the same c: "cows" is longer but turns once at the w,
    // so the straight "cat" wins.
    for (const auto [why, map, common, word] : {
             Case{"four letters before three or five", "catzz|dogsz|horse", "cat\ndogs\nhorse", "dogs"},
             {"three before five", "catzz|horse", "cat\nhorse", "cat"},
             {"the straighter of one length", "catz|zzzz|dozz|ztzz", "cat\ndot", "cat"},
             {"from one cell, fewer turns before length", "cat|ozz|wsz", "cat\ncows", "cat"},
             {"a common word before any other", "catz|dogs", "cat", "cat"},
             {"a rare word for want of a common one", "zzzz|dogs", "cat", "dogs"},
             {"no tile twice", "pozz", "pop", ""},
         }) {
        const WordLists words(common, "cat\ncows\ndot\ndogs\nhorse\npop");
        const LetterGrid grid = LetterGrid::FromMap(map);
        // Several seeds show that the choice follows from the rules and not from a lucky random
        // order.
        for (int seed = 0; seed < 8; ++seed) {
            engine::Random random(seed);
            WordFinder finder(words, random);
            // An empty expected word stands for a search that finds nothing, and then the retraced
            // path must be empty too.
            EXPECT_EQ(finder.Search(grid), *word != 0) << why;
            std::string found;
            for (const GridCell cell : finder.RetraceWord()) found += grid[cell];
            EXPECT_EQ(found, word) << why;
        }
    }
}

}  // namespace
}  // namespace lexivo
