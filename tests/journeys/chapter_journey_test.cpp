/*
 * Plays the last level of a chapter and follows the player on into the next chapter, once within a
 * landmark and once across to a new one. The parameter names the buttons to tap and the coins due,
 * and each step relies on the screen that the step before it left open.
 */
#include "core/common.h"
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/piggy_bank_steps.h"
#include "support/store_steps.h"

namespace lexivo {
namespace {

using support::TapTo;

struct ChapterEnd {
    const char* name;
    int levelId;
    std::string chapter;
    std::string level;
    int coins;
    std::string nextChapter;
    bool endsLandmark;
};

// PrintToStringParamName builds the test's name from this text, so a name may hold only letters,
// digits and underscores.
void PrintTo(const ChapterEnd& end, std::ostream* out) {
    *out << end.name;
}

class ChapterJourney : public support::GameTest, public testing::WithParamInterface<ChapterEnd> {};

TEST_P(ChapterJourney, TheLastLevelPaysDoubleAfterAVideoAndOpensWhatFollows) {
    const ChapterEnd& end = GetParam();
    support::PrepareLevel(*this, end.levelId);
    Answer("showLevelChapterOnFirst", true);
    support::ReachHome(*this);
    TapTo(*this, "play", "TopLevels");
    EXPECT_TRUE(IsVisible(end.nextChapter + "/lock"));
    EXPECT_FALSE(IsVisible("Japan/wrapped_head/clear"));
    TapTo(*this, end.chapter + "/play_button", "MiddleLevel");
    TapTo(*this, end.level + "/play_button", "Crossword");
    support::SolveLevel(*this);
    support::PassPiggyBank(*this);

    // Read after the piggy bank has passed and before the chapter pays, so that the differences
    // below are the chapter's coins alone.
    const int coinsBefore = GetInt("coins");
    Wait(3);
    EXPECT_EQ(GetInt("coins"), coinsBefore + end.coins);
    support::MakeVideoReady(*this);
    Tap("btn_collect");
    EXPECT_EQ(support::FinishVideo(*this), (support::HostMessage{4304, 3, end.levelId}));
    support::WaitForLayer(*this, "TopLevels");
    // The video pays the same amount once more: for the first case 25 before it and 25 after, 50
    // in all.
    EXPECT_EQ(GetInt("coins"), coinsBefore + 2 * end.coins);

    EXPECT_EQ(See(end.nextChapter).object->Get<Animator>().CurrentClip()->name, "unlock");
    EXPECT_EQ(FindObject("Japan").Descendant("clear").IsActiveSelf(), end.endsLandmark);
    Wait(2);
    TapTo(*this, end.nextChapter + "/play_button", "MiddleLevel");
    TapTo(*this, "level 1/play_button", "Crossword");
    EXPECT_EQ(GetInt("last_level_id"), end.levelId + 1);
}

INSTANTIATE_TEST_SUITE_P(
    MainGame, ChapterJourney,
    testing::Values(ChapterEnd{"Chapter", 3, "Japan/Chapter 1", "level 4", 25, "Japan/Chapter 2", false},
                    ChapterEnd{"Landmark", 27, "Japan/Chapter 4", "level 10", 50, "New York/Chapter 1", true}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace lexivo
