/*
 * Plays tournament levels that carry a gift cell and checks what the gift pays, where it moves and
 * when the guides point at it. Play sets up the event on the live singletons and StartAgain pushes
 * the crossword, so saved state such as the gift's position is set before the board starts. The
 * tests then spell words and compare the board with the saved scores.
 */
#include "core/game_main.h"
#include "crossword/crossword_test.h"
#include "levels/level_manager.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo {
namespace {

using support::HostMessage;

class EventGift : public CrosswordTest {
protected:
    // The saved cell is written as row|column, counted from 0: 3|2 is in the fourth row and the
    // third column.
    static constexpr char kCarPos[] = "weekend_event_last_car_pos";
    static constexpr char kWords[] = "last_weekend_event_level_selected_words";

    EventGift() {
        support::PrepareLevel(*this, 20);
        Set("has_show_weekend_event_guide", 1);
    }

    // The tournament's level of that number, after as many levels of the same puzzle.
    void Play(const char* puzzle = kEast, int number = 0) {
        support::ReachHome(*this);
        WeekendEventManager::Instance()->eventFinished = false;
        WeekendEventManager::Instance()->activityId = 77;
        // With number + 1 copies, index number is the last valid one: Play(kEast, 9) needs ten
        // levels. The activity id 77 comes back as text in the message that reports completion.
        LevelManager::Instance()->mWeekendLevels.assign(number + 1, puzzle);
        Set("weekend_event_level_finish", number);
        StartAgain();
    }

    void StartAgain() {
        GameMain::Instance()->PushLayer("Crossword", false, Message::Obtain(MsgCode::MSG_START_CROSSWORD, 0, 1));
        Wait(1);
    }
};

TEST_F(EventGift, IsWorthTwentyPointsOnceAndMovesToAHiddenCell) {
    Set(kCarPos, std::string("0|0"));
    Play();
    EXPECT_EQ(Grid(), "*...|..|...|.");
    SpellAll({"eat", "east"});
    // Eat uncovers the gift for 1 + 20 points. East runs through the same cell, but adds just the
    // 2 of a second word in a row.
    EXPECT_EQ(GetInt("weekend_event_current_score"), 21 + 2);
    Wait(1);
    // Of the ten cells, east shows four and eat two more; the gift now sits on one of the four
    // left.
    EXPECT_EQ(Board().CountCells(LetterState::HAS_GIFT), 1);
    EXPECT_EQ(Board().CountCells(LetterState::Visible), 6);
}

TEST_F(EventGift, LeavesASavedCellThatIsShownAndTheLevelStillCompletes) {
    Set(kCarPos, std::string("0|0"));
    Set(kWords, std::string("east|eat|tea"));
    Set("last_weekend_event_level_hint_position", std::string(" 1 2"));
    Set("weekend_event_total_score", 100);
    Play();
    // East already shows the saved cell 0|0, so the gift goes to the one cell still hidden. The
    // hint pressed next costs nothing, as the coin check at the end proves.
    EXPECT_EQ(Grid(), "EAST|Ae|TEA|*");
    const int coins = GetInt("coins");
    Press("hint");
    Spell("seat");
    support::WaitForLayer(*this, "EventCompleteDialog");
    EXPECT_EQ(TextOf("score_text"), "21");
    EXPECT_THAT(SentMessages(4608), testing::Contains(HostMessage{4608, 121, 1, "77"}));
    EXPECT_EQ(GetInt("weekend_event_level_finish"), 1);
    // The joined text is empty only if both keys are.
    EXPECT_EQ(GetString(kWords) + GetString(kCarPos), "");
    support::TapTo(*this, "btn_continue", "WeekendEventDialog");
    EXPECT_EQ(GetInt("coins"), coins + 20);
}

// The level's score is recorded as it completes, so a word spelled while the completion dialog is on its way must not
// leave points for the next level to count again.
TEST_F(EventGift, ALevelsScoreIsCountedOnceThoughAWordIsSpelledAfterItsLastSlot) {
    Set(kCarPos, std::string("0|0"));
    Set("weekend_event_total_score", 100);
    // From this level on an extra word scores too.
    Play(kEast, 9);
    SpellAll({"east", "eat", "tea", "seat"});
    const int total = GetInt("weekend_event_total_score");
    // A total above 100 shows that the level's points are booked before the dialog opens.
    ASSERT_GT(total, 100);
    // The last word's result has gone from the wheel, and the dialog has yet to come.
    Wait(1.1);
    ASSERT_EQ(Top(), "Crossword");
    Spell("ate", true);
    EXPECT_FALSE(IsVisible("current_word")) << "the wheel takes no word";
    Lift();
    support::WaitForLayer(*this, "EventCompleteDialog");
    EXPECT_EQ(TextOf("score_text"), std::to_string(total - 100));
    EXPECT_EQ(GetInt("weekend_event_total_score"), total);
    EXPECT_EQ(GetInt("weekend_event_current_score"), 0);
}

TEST_F(EventGift, ANewBoardForgetsTheSlotsOfTheLastGift) {
    Set(kCarPos, std::string("0|0"));
    Play();
    Set(kCarPos, std::string("3|2"));
    StartAgain();
    // Eat crosses 0|0 but not 3|2, so it earns 1; with the first board's gift still remembered it
    // would earn 21.
    Spell("eat");
    EXPECT_EQ(GetInt("weekend_event_current_score"), 1);
}

TEST_F(EventGift, ThreeGuidesPointAtItOnTheFirstLevel) {
    Set("has_show_weekend_event_guide", 0);
    Set(kCarPos, std::string("0|0"));
    Play(R"({"letters":"stea","map":"east|####|seat|####|teas|####|eats"})");
    EXPECT_EQ(Top(), "GuideWeekendEvent1");
    EXPECT_TRUE(IsVisible("bg_special"));
    Spell("seat");
    support::WaitForLayer(*this, "GuideWeekendEvent2");
    support::TapTo(*this, "button_negative", "Crossword");
    EXPECT_FALSE(IsVisible("bg_special"));
    // These two leave only east, the word with the gift, and then the third guide comes.
    SpellAll({"teas", "eats"});
    support::WaitForLayer(*this, "GuideWeekendEvent3");
    support::TapTo(*this, "button_negative", "Crossword");
    support::SolveLevel(*this);
    EXPECT_EQ(Top(), "EventCompleteDialog");
}

}  // namespace
}  // namespace lexivo
