/*
 * Checks the level catalogue and the progress stored with it: what completing a level opens, how
 * an old save gets its score, and how pack files extend the built-in levels. Progress is read from
 * the stored text, so a change that stayed in memory would not pass. Packs are read at a start, so
 * the tests that load them write files with Install, store the first pack's name and then Restart.
 * One running id crosses chapters, landmarks and packs, and the expected counts build on it.
 */
#include "levels/level_manager.h"

#include "core/game_main.h"
#include "engine/storage/files.h"
#include "level_packs.h"
#include "levels/level_progress.h"
#include "support/game_test.h"
#include "support/home_steps.h"

namespace lexivo {
namespace {

using support::ChapterPack;
using support::kBuiltInLevels;
using support::LevelRow;
using support::PackOf;

class Catalogue : public support::GameTest {
protected:
    LevelManager& Levels() { return FindComponent<LevelManager>(); }
    const LevelConfig& Level(int id) { return *Levels().mAllLevelConfigs.at(id); }
    bool Complete(int id) { return FindComponent<GameMain>().OnCompleteLevel(*Level(id).parent, Level(id).index); }
    // From the store, not from the cache.
    Json Saved(const std::string& path) {
        // A path that is not stored reads as null, so a closed chapter is compared as not true
        // rather than as false.
        return Json::parse(GetString("top_levels")).value(Json::json_pointer("/value" + path), Json());
    }
    void Install(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(engine::WriteFileAtomically(Levels().GetResFilePath(name), bytes));
    }
};

TEST_F(Catalogue, AFreshInstallOpensOnlyTheFirstLevel) {
    ASSERT_EQ(Levels().LevelCount(), kBuiltInLevels);
    // Only what has been opened is stored: one landmark, one chapter and one level. State 1 is an
    // open level; a completed one has 2, as the developer jump shows.
    EXPECT_EQ(Saved(""), Json::parse(R"([{"middle_levels":[
        {"middle_level_unlocked":true,"middle_level_progress":0,"levels":[{"level_state":1}]}]}])"));
    EXPECT_EQ(GetInt("level_update1"), 1);
    EXPECT_EQ(GetInt("version"), 2);
    EXPECT_THAT(SentMessages(4410), testing::IsEmpty());
    for (const TopLevelConfig& topLevel : Levels().mTopLevelConfigs)
        EXPECT_TRUE(LandmarkData::Instance()->GetSeal(topLevel.index)) << topLevel.name;
}

TEST_F(Catalogue, CompletingALevelOpensWhatFollowsOnce) {
    support::SetUnlockedLevel(*this, 2);
    EXPECT_TRUE(Complete(2));
    EXPECT_EQ(Saved("/0/middle_levels/0/levels/3/level_state"), 1);
    EXPECT_NE(Saved("/0/middle_levels/1/middle_level_unlocked"), true);
    EXPECT_TRUE(Complete(3));
    EXPECT_EQ(Saved("/0/middle_levels/1/middle_level_unlocked"), true);

    const Json before = Saved("");
    EXPECT_FALSE(Complete(3));
    EXPECT_FALSE(Complete(0));
    EXPECT_EQ(Saved(""), before);
    EXPECT_EQ(GetInt("unlocked_level_id"), 4);

    for (int id = 4; id < 28; ++id) {
        EXPECT_NE(Saved("/0/top_level_cleared"), true);
        // This runs before the level is completed, so the value is there from 12 on: completing
        // level 11 writes it.
        EXPECT_EQ(Get("guide_rate_start_time").has_value(), id > 11);
        Complete(id);
    }
    EXPECT_EQ(Saved("/0/top_level_cleared"), true);
    EXPECT_EQ(Saved("/1/middle_levels/0/middle_level_unlocked"), true);
}

TEST_F(Catalogue, BeyondTheLastLevelMoreAreComingSoon) {
    support::SetUnlockedLevel(*this, kBuiltInLevels - 1);
    support::ReachHome(*this);
    EXPECT_TRUE(Complete(kBuiltInLevels - 1));
    EXPECT_EQ(GetInt("unlocked_level_id"), kBuiltInLevels);
    // The unlocked id now points past the last level, while the level to play stays at one that
    // exists.
    EXPECT_EQ(Levels().LevelToPlay(), kBuiltInLevels - 1);

    Set("last_level_id", kBuiltInLevels - 1);
    GameMain::Instance()->PlayNextLevel(true);
    support::WaitForLayer(*this, "ComingSoonDialog");
    support::TapTo(*this, "button_negative", "Home");
}

TEST_F(Catalogue, TheDeveloperJumpCompletesAllBeforeItsTarget) {
    Set("last_level_selected_words", std::string("cat|"));
    SendMessage("GameMain", {4104, 30, 0, "set_level"});
    EXPECT_EQ(GetInt("unlocked_level_id"), 30);
    EXPECT_EQ(GetString("last_level_selected_words"), "");
    EXPECT_EQ(Saved("/0/top_level_cleared"), true);
    // The second landmark begins at level 28. Levels 28 and 29 are completed, hence the progress
    // of 2, and 30 is open.
    EXPECT_EQ(Saved("/1"), Json::parse(R"({"middle_levels":[{"middle_level_unlocked":true,"middle_level_progress":2,
        "levels":[{"level_state":2},{"level_state":2},{"level_state":1}]}]})"));
}

TEST_F(Catalogue, AnOldSaveGetsItsScoreOnce) {
    // The first two boards hold two words of three letters each.
    Set("unlocked_level_id", 2);
    Set("level_extra_words", std::string(R"({"value":[null,"opt|stop|","snows|"]})"));
    Start();
    // Words of 3, 4 and 5 letters are worth 1, 3 and 5. The two completed boards give 2 each, opt
    // gives 1 and stop 3, together 8. The 5 for snows belongs to level 2, which is not completed,
    // so it is kept with that level and left out of the score.
    EXPECT_EQ(GetInt("score"), 2 + 2 + 1 + 3);
    EXPECT_EQ(Json::parse(GetString("level_extra_word_score"))["value"][2], 5);

    Set("score", 77);
    Restart();
    Start();
    EXPECT_EQ(GetInt("score"), 77);
}

TEST_F(Catalogue, PacksChainByPartAndThenByLandmark) {
    Install("1000", ChapterPack("Before the first", 1));
    Install("1002", ChapterPack("Oslo", 1));
    Install("1003", ChapterPack("Oslo", 2));
    Install("1005", ChapterPack("Oslo", 3));
    Install("1100", ChapterPack("Lima", 1));
    Install("1300", ChapterPack("Behind a gap", 1));
    Set("level_res_first_config_name", std::string("1002"));
    Restart();
    // Three packs of two levels each load. 1000 comes before the stored first name, the missing
    // 1004 ends the first landmark and leads on to 1100, and the missing 1200 ends the chain
    // before 1300.
    ASSERT_EQ(Levels().LevelCount(), kBuiltInLevels + 6);
    // The fourth added level is the second one of pack 1003, so it lies in Oslo's second chapter,
    // index 1.
    EXPECT_EQ(Level(kBuiltInLevels + 3).parent->parent, &Levels().mTopLevelConfigs.at(10));
    EXPECT_EQ(Level(kBuiltInLevels + 3).parentIndex, 1);
    EXPECT_EQ(Levels().mTopLevelConfigs.back().name, "Lima");
}

TEST_F(Catalogue, APacksCoinsAreWithinTheWalletsRange) {
    std::vector<Json> rows{LevelRow("Oslo", 1, 1), LevelRow("Oslo", 1, 2), LevelRow("Oslo", 1, 3)};
    for (int i = 0; const int coin : {-500, 2'000'000'000, 40}) rows[i++]["coin"] = coin;
    Install("1000", PackOf(rows));
    Set("level_res_first_config_name", std::string("1000"));
    Restart();
    ASSERT_EQ(Levels().LevelCount(), kBuiltInLevels + 3);
    // Values outside 0 to 1,000,000 are moved to the nearer end, and the pack is still accepted.
    for (int i = 0; const int coin : {0, 1'000'000, 40}) EXPECT_EQ(Level(kBuiltInLevels + i++).coin, coin);
}

// The download accepts whatever reads as a pack, and never fetches it again.
TEST_F(Catalogue, APackWithAGapInItsNumbersDoesNotRead) {
    Start();
    // A pack need not begin at chapter 1, but inside it the chapters and levels must run on
    // without a gap.
    EXPECT_TRUE(LevelPack::FromBytes(ChapterPack("Oslo", 3)));
    EXPECT_FALSE(LevelPack::FromBytes(PackOf({LevelRow("Oslo", 3, 1), LevelRow("Oslo", 3, 3)})));
    EXPECT_FALSE(LevelPack::FromBytes(PackOf({LevelRow("Oslo", 3, 1), LevelRow("Oslo", 5, 1)})));
}

TEST_F(Catalogue, ABadPackEndsTheChainAndLeavesProgressAlone) {
    Json withoutPuzzle = LevelRow("Oslo", 2, 1);
    withoutPuzzle.erase("config");
    const std::string badPacks[] = {
        "<html>Not found</html>",
        ChapterPack("Oslo", 2).substr(0, 100),
        engine::PackArchive({{"Other.json", "{}"}}),
        PackOf({}),
        PackOf({withoutPuzzle}),
        PackOf({LevelRow("Oslo", 2, 1), LevelRow("Oslo", 2, 3)}),
        ChapterPack("Oslo", 1),
        ChapterPack("Oslo", 2'000'000'000),
    };
    Install("1000", ChapterPack("Oslo", 1));
    Install("1001", ChapterPack("Oslo", 2));
    Install("1100", ChapterPack("Lima", 1));
    Set("level_res_first_config_name", std::string("1000"));
    Restart();
    Levels().GoldenFingerUnlockLevels(kBuiltInLevels + 5, false);
    Step();
    const Json progress = Saved("");

    for (const std::string& pack : badPacks) {
        Install("1001", pack);
        Restart();
        // Only the two levels of 1000 are left: 1100 is well formed but is not reached once 1001
        // fails. The repeated chapter 1 is well formed too and fails because that chapter is
        // already there.
        EXPECT_EQ(Levels().LevelCount(), kBuiltInLevels + 2) << &pack - badPacks;
        // The unlocked id now lies beyond the shorter catalogue and must not be cut down to it.
        EXPECT_EQ(GetInt("unlocked_level_id"), kBuiltInLevels + 5);
        EXPECT_EQ(Saved(""), progress);
    }
}

TEST(WheelOrder, FollowsTheLettersCodes) {
    // Neither the given order nor the alphabetical rank decides alone: abcd puts its third letter
    // first, while bade, sorted abde, puts its fourth first.
    for (auto [letters, wheel] : {std::pair{"abc", "cab"}, {"abcd", "cabd"}, {"bade", "eabd"}, {"a", "a"}, {"", ""}})
        EXPECT_EQ(LevelManager::RearrangeLetters(letters), wheel);
}

}  // namespace
}  // namespace lexivo
