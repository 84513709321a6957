/*
 * Checks how words turn into points, coins and extra word rewards, and that a reward is paid once
 * even if the game ends early. The tests spell words on a small board, where Begin starts them at
 * 1000 coins, then read the saved counters. The special word's coins are booked before they fly,
 * but the level is completed only when they have landed, and several tests act in that gap.
 */
#include "core/resource_manager.h"
#include "crossword/crossword_test.h"
#include "engine/assets/sprite.h"

namespace lexivo {
namespace {

using support::HostMessage;
using testing::Contains;

class CrosswordRewards : public CrosswordTest {
protected:
    // Four extra words bring the count to 4/5. The fifth opens the reward dialog, which is left
    // open and unpaid for the caller.
    void FindFifthExtraWord() {
        Begin();
        SpellAll({"ate", "eats", "sat", "sea"});
        support::TapTo(*this, "extra_words", "ExtraWords");
        EXPECT_EQ(TextOf("word_num"), "4/5");
        support::TapTo(*this, "close", "Crossword");
        Spell("set");
        support::WaitForLayer(*this, "ExtraDialog");
    }
};

TEST_F(CrosswordRewards, AStreakEarnsUpToSevenPointsAWordAndOnlyAWrongWordEndsIt) {
    Begin(
        R"({"letters":"abcde","map":"abc#abd#abe|###########|acb#acd#ace|###########|adb#adc#ade|###########|aeb#aec#aed",
              "bonus":"bead"})");
    struct Case {
        const char* word;
        int score;
        // Null means that the praise is not checked for this word, not that none may show.
        const char* praise = nullptr;
    };
    // Board words in a row earn 1, 2, 3 and so on up to 7. The bonus word bead earns a flat 3 and
    // leaves the streak where it was, so abe still gets 3: 3 + 3 + 3 = 9. Repeating abd or
    // spelling the short ab earns nothing and breaks nothing; edc ends the streak, so ade earns 1.
    for (const auto& [word, score, praise] : {Case{"abc", 1},
                                              {"abd", 3, "good"},
                                              {"abd", 3},
                                              {"ab", 3},
                                              {"bead", 6},
                                              {"abe", 9, "great"},
                                              {"acb", 13, "excellent"},
                                              {"acd", 18, "amazing"},
                                              {"ace", 24, "outstanding"},
                                              {"adb", 31, "unbelivable"},
                                              {"adc", 38, "unbelivable"},
                                              {"edc", 38},
                                              {"ade", 39}}) {
        Spell(word);
        // The praise is read early, while it shows, and the score after the longer wait, when it
        // has settled.
        Wait(0.3);
        if (praise) {
            EXPECT_EQ(FindObject("Crossword").Descendant("RewardWord").Get<Image>().ShownSprite(),
                      ResourceManager::LoadSprite(std::string("UIRes/RewardWord/text_") + praise));
        }
        Wait(1.5);
        EXPECT_EQ(GetInt("current_score"), score) << word;
        EXPECT_EQ(TextOf("score/score_text"), std::to_string(score)) << word;
    }
    EXPECT_FALSE(FindObject("comboeffect2").IsActive());
}

TEST_F(CrosswordRewards, TheSpecialWordPaysTheCoinsThatCrossingWordsHaveLeft) {
    Begin();
    SpellAll({"east", "eat", "tea", "seat"});
    EXPECT_EQ(GetInt("unlocked_level_id"), kLevel) << "the level waits for its coins";
    // Back while the coins fly must not open the pause layer over a level that is about to
    // complete.
    Back();
    support::WaitForLayer(*this, "PiggyBankDialog");
    EXPECT_THAT(Stack(), testing::Not(Contains("Pause")));
    // East uncovers the s of seat and tea its a, and neither pays for it, so two of the four coins
    // remain.
    EXPECT_EQ(GetInt("coins"), 1002);
    EXPECT_EQ(GetString("last_level_selected_words"), "");
    EXPECT_THAT(SentMessages(4608), Contains(HostMessage{4608, 8, 2, "119"}));
}

TEST_F(CrosswordRewards, TheSpecialWordsCoinsOutliveAGameEndedWhileTheyFly) {
    Begin();
    Spell("seat");
    Wait(0.05);
    // The game ends 0.05 seconds after the word, yet all four coins must already be booked.
    Restart();
    support::ReachHome(*this);
    EXPECT_EQ(GetInt("coins"), 1004);
    EXPECT_EQ(TextOf("coin_text"), "1004");
}

// The level is recorded as the last coin lands, so a word that the finger is still spelling then is not the level's.
TEST_F(CrosswordRewards, AWordFinishedAfterTheLastCoinLandsIsBookedToNoLevel) {
    Begin();
    SpellAll({"east", "eat", "tea", "seat"});
    Spell("ate", true);
    // The finger stays down on ate until the level is recorded, so the word is handed in only
    // afterwards.
    WaitUntil([this] { return GetInt("unlocked_level_id") > kLevel; });
    Lift();
    Wait(0.1);
    EXPECT_EQ(GetString("level_extra_words").find("ate"), std::string::npos);
    support::WaitForLayer(*this, "PiggyBankDialog");
}

TEST_F(CrosswordRewards, ASpecialWordWithoutCoinsCompletesAtOnceAndLeavesNoWordForTheNextLevel) {
    Begin(R"({"letters":"stea","map":"east|a###|t###","special":"eat"})");
    Spell("east");
    Press("hint");
    Press("hint", 2);
    // East uncovers the e without paying its coin, while the hints on a and t pay 1 each: 1000 -
    // 200 + 2 = 802. Every letter now shows, yet the level still waits for eat to be spelled.
    EXPECT_EQ(GetInt("coins"), 802);
    Spell("eat");
    EXPECT_EQ(GetInt("unlocked_level_id"), kLevel + 1);
    EXPECT_EQ(GetString("last_level_selected_words"), "");
}

TEST_F(CrosswordRewards, AReplayPaysOnlyItsNewExtraWords) {
    support::StartLevel(*this, 20);
    support::OpenLevel(*this, 9);
    const int coins = GetInt("coins");
    SpellAll({"pots", "pots", "stop"});
    EXPECT_EQ(GetString("last_level_selected_words"), "");
    EXPECT_FALSE(IsVisible("dictionary"));
    support::SolveLevel(*this);
    EXPECT_EQ(Top(), "Complete");
    // Though pots is spelled twice, the replay pays a single coin and 3 points, and adds nothing
    // to the count towards a fifth word.
    EXPECT_EQ(GetInt("coins"), coins + 1);
    EXPECT_EQ(GetInt("score"), 3);
    EXPECT_EQ(GetInt("current_score"), 0);
    EXPECT_EQ(GetInt("extraword_count"), 0);
}

TEST_F(CrosswordRewards, AVideoDoublesTheFifthExtraWordsReward) {
    FindFifthExtraWord();
    support::MakeVideoReady(*this);
    Tap("btn_get");
    EXPECT_EQ(support::FinishVideo(*this).arg1, 7);
    Back();
    support::WaitForLayer(*this, "Crossword");
    // Twice the 25 coins that the reward is worth without a video.
    EXPECT_EQ(GetInt("coins"), 1050);
}

TEST_F(CrosswordRewards, TheExtraWordsRewardOutlastsQuittingAndIsPaidOnce) {
    FindFifthExtraWord();
    Restart();
    support::StartLevel(*this, kLevel);
    ASSERT_EQ(Top(), "ExtraDialog");
    // The second Back must neither pay the reward again nor lose it.
    Back();
    Back();
    EXPECT_EQ(GetInt("need_show_extra"), 0) << "quitting now must not earn it again";
    support::WaitForLayer(*this, "Crossword");
    EXPECT_EQ(GetInt("coins"), 1025);
}

TEST_F(CrosswordRewards, TheNewsRewardIsPaidOnce) {
    Begin();
    // The same message comes twice, and only one of them may add its 100.
    for (int i = 0; i < 2; ++i) Screen().HandleMessage(Message::Obtain(MsgCode::MSG_UPDATE_COIN, 100, 1));
    EXPECT_EQ(TextOf("coin_text"), "1100");
}

}  // namespace
}  // namespace lexivo
