/*
 * Drives the letter wheel by touch and checks the word it builds, how long a result stays, how
 * keys are placed and shuffled, and that the screen settles. Key and SlideTo turn letters into
 * finger movements, and WordBar reads back the word on show. A finger left down by one call
 * carries on in the next, so the word stays open until Lift.
 */
#include "crossword/keyboard.h"

#include "crossword/crossword_test.h"
#include "engine/render/null_device.h"
#include "engine/render/renderer.h"

namespace lexivo {
namespace {

class LetterWheel : public CrosswordTest {
protected:
    Vec2 Key(char letter) { return See(fmt::format("Keyboard/{}", letter)).center; }

    // By way of the hub, with the finger staying down.
    void SlideTo(char letter) { Drag({See("Keyboard").center, Key(letter)}, true); }

    // Inactive tiles are skipped, so the result holds just the letters on show and is empty when
    // there are none.
    std::string WordBar() {
        std::string word;
        for (const Object* tile : FindObject("current_word").Children()) {
            if (tile->IsActive()) word += tile->Name();
        }
        return word;
    }
};

TEST_F(LetterWheel, PutsTheFirstKeyOnTopAndShrinksKeysAsTheyGrowInNumber) {
    Begin();
    auto& wheel = FindComponent<Keyboard>();
    const LetterSprites sprites(26);
    for (const auto& [letters, scale] : {std::pair{"abcd", 1.0f}, {"abcde", 0.92f}, {"abcdefg", 0.88f}}) {
        wheel.SetLetters(letters, sprites);
        wheel.reLayout();
        const std::vector<Object*> keys = wheel.GetLettersRect("ab");
        EXPECT_EQ(keys[0]->Scale().x, scale);
        EXPECT_NEAR(keys[0]->AnchoredPosition().x, 0, 0.01);
        EXPECT_GT(keys[0]->AnchoredPosition().y, 0);
        EXPECT_GT(keys[1]->AnchoredPosition().x, 0);
    }
}

TEST_F(LetterWheel, AnswersTheFirstTouchAndGoesBackOnlyByThePreviousKey) {
    Begin();
    Drag({Key('e')}, true);
    EXPECT_EQ(WordBar(), "e");
    // The second e is neither new nor the key before s, so eas stays; a is that key, so the word
    // shrinks to ea and t can follow.
    for (const auto& [key, word] : {std::pair{'a', "ea"}, {'s', "eas"}, {'e', "eas"}, {'a', "ea"}, {'t', "eat"}}) {
        SlideTo(key);
        EXPECT_EQ(WordBar(), word);
    }
    Lift();
    EXPECT_EQ(GetString("last_level_selected_words"), "eat");
}

TEST_F(LetterWheel, ShowsAResultForASecondUnlessANewWordBegins) {
    Begin();
    Spell("eat");
    // The hub holds no key, so this tap begins no word and must leave the result on show.
    TapAt(See("Keyboard").center);
    EXPECT_EQ(FindObject("current_word").Get<Animator>().CurrentClip()->name, "right");
    Wait(1.1);
    EXPECT_EQ(WordBar(), "");

    Spell("tse");
    // The new word starts within the second given to tse; the wait shows that the end of the old
    // result neither clears nor fades it.
    Drag({Key('s')}, true);
    Wait(2);
    EXPECT_EQ(WordBar(), "s");
    EXPECT_EQ(FindObject("current_word").Opacity(), 1);
}

TEST_F(LetterWheel, AShuffleMovesEveryKeyAndTakesNoWordMeanwhile) {
    Begin();
    // Eight rounds, since a single shuffle could move every key by chance.
    for (int round = 0; round < 8; ++round) {
        std::map<char, Vec2> before;
        for (const char letter : std::string("east")) before[letter] = Key(letter);
        FindComponent<Keyboard>().Shuffle();
        Drag({Key('e')}, true);
        EXPECT_EQ(WordBar(), "");
        Lift();
        Wait(0.5);
        for (const auto& [letter, place] : before) EXPECT_GT(engine::Length(Key(letter) - place), 100);
    }
    Spell("tea");
    EXPECT_EQ(Grid(), "....|..|TEA|.");
}

TEST_F(LetterWheel, TheScreenComesToRestWhileThePlayerThinks) {
    Begin();
    SpellAll({"eat", "tea", "sat"});
    Press("hint", 4);
    engine::NullDevice device;
    engine::Renderer renderer(device);
    // Drawing clears the stale mark, so finding it set after the wait would mean that something
    // still forces redraws.
    renderer.Draw();
    Wait(3);
    EXPECT_FALSE(renderer.IsStale());
}

}  // namespace
}  // namespace lexivo
