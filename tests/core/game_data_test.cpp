/*
 * Covers the typed values and JSON lists that GameData keeps on top of a plain key and value save.
 * Lists are worked on in a cache and written as text under their key, so the tests look at both
 * the cached form and the saved string. Where it matters that a value outlives the run, the engine
 * is restarted before it is read back.
 */
#include "core/game_data.h"

#include <climits>

#include "support/engine_test.h"

namespace lexivo {
namespace {

class GameDataTest : public support::EngineTest {
protected:
    static GameData& Data() { return GameData::GetInstance(); }

    // The step gives the changes a frame to be saved in before the engine is replaced.
    void SaveAndRestart() {
        Step();
        Restart();
    }
};

TEST_F(GameDataTest, GivesTheStartingCoinsOnlyOnce) {
    EXPECT_EQ(Data().GetInt("coins"), 125);
    EXPECT_EQ(Data().GetInt("inited"), 1);
    // Spending everything shows that the next start does not take an empty purse for a new player.
    Data().AddInt("coins", -125);
    SaveAndRestart();
    EXPECT_EQ(Data().GetInt("coins"), 0);
}

TEST_F(GameDataTest, KeepsLongsAsTextAndBooleansAsIntegers) {
    // This number does not fit in 32 bits, so it would come back changed if it passed through an
    // int.
    Data().SetLong("long", -5'000'000'000);
    Data().SetBool("flag", true);
    Data().SetString("word", "12x");
    Data().SetInt("two", 2);
    SaveAndRestart();
    EXPECT_EQ(Data().GetString("long"), "-5000000000");
    EXPECT_EQ(Data().GetLong("long"), -5'000'000'000);
    // A text that is only partly a number counts as none, so "12x" gives the default and not 12.
    EXPECT_EQ(Data().GetLong("word", 9), 9);
    EXPECT_EQ(Data().GetInt("flag"), 1);
    // Any integer but 0 reads as true, not just the 1 that SetBool writes.
    EXPECT_TRUE(Data().GetBool("two"));
    EXPECT_TRUE(Data().GetBool("absent", true));
}

TEST_F(GameDataTest, RaisesAndAddsWithoutWrappingAround) {
    // An absent key counts as 0, so -1 does not raise it and no key is created.
    Data().MaxInt("k", -1);
    EXPECT_FALSE(Data().HasKey("k"));
    Data().MaxInt("k", 5);
    Data().MaxInt("k", 3);
    EXPECT_EQ(Data().GetInt("k"), 5);
    Data().AddInt("k", INT_MAX);
    // The sum 5 + INT_MAX stops at the largest int.
    EXPECT_EQ(Data().GetInt("k"), INT_MAX);
}

TEST_F(GameDataTest, SavesAListOnlyWhenAnElementChanges) {
    EXPECT_EQ(Data().GetIntInArray("k", 9), 0);
    // An absent list reads as a single 0, and reading beyond it does not make it longer.
    EXPECT_EQ(Data().GetArray("k"), Json::array({0}));
    // Element 0 is already 0, so this changes nothing. The negative index below is ignored, and so
    // is saving a list that was never read into the cache.
    Data().SetIntInArray("k", 0, 0);
    Data().SetIntInArray("k", -1, 3);
    Data().SaveJson("never read");
    EXPECT_FALSE(Data().HasKey("k") || Data().HasKey("never read"));
}

TEST_F(GameDataTest, WritesPastTheEndOfAListAtExactlyTheIndex) {
    Data().SetIntInArray("ints", 0, 7);
    // The list is [7] here, so the three places before index 4 are filled with zeros. Text lists
    // fill such gaps with null instead.
    Data().SetIntInArray("ints", 4, 5);
    Data().SetBoolInArray("flags", 3, true);
    Data().SetFloatInArray("floats", 2, 0.5f);
    Data().SetStringInArray("words", 2, "cat");
    SaveAndRestart();
    EXPECT_EQ(Data().GetString("ints"), R"({"value":[7,0,0,0,5]})");
    EXPECT_EQ(Data().GetString("flags"), R"({"value":[0,0,0,1]})");
    EXPECT_EQ(Data().GetString("floats"), R"({"value":[0,0,0.5]})");
    EXPECT_EQ(Data().GetString("words"), R"({"value":[null,null,"cat"]})");
    EXPECT_TRUE(Data().GetBoolInArray("ints", 4));
    EXPECT_EQ(Data().GetStringInArray("words", 2), "cat");
    // A null element and an index beyond the end both read as no value, and the size checked below
    // shows that asking for index 10 added nothing.
    EXPECT_FALSE(Data().GetStringInArray("words", 1) || Data().GetStringInArray("words", 10));
    EXPECT_EQ(Data().GetArray("words").size(), 3u);
}

TEST_F(GameDataTest, ReadsADamagedListAsEmpty) {
    for (const char* text : {R"({"value":[1,)", "[1,2]", R"({"value":3})", "null"}) {
        // Each text serves as its own key, so no case can find the list that another one left in
        // the cache.
        Data().SetString(text, text);
        // Writing at index 1 of an empty list also creates element 0, hence [0,4] whatever the
        // text held before.
        Data().SetIntInArray(text, 1, 4);
        EXPECT_EQ(Data().GetString(text), R"({"value":[0,4]})") << text;
    }
}

TEST_F(GameDataTest, BuildsATreeOfRecordsInTheCacheUntilItIsSaved) {
    // Index 1 is visited twice, and the second visit must find the record made by the first: its
    // score becomes 4 + 4 = 8, while index 0 stays at 4.
    for (const int index : {0, 1, 1}) {
        // A null parent means that the list is looked up by key, otherwise it is a member of the
        // given record. Both calls return a reference into the cache, so the score is changed in
        // place.
        Json& top = Data().GetSubJsonInArray(nullptr, "tree", index);
        GameData::AddToJsonNode(Data().GetSubJsonInArray(&top, "levels", 0), "score", 4);
    }
    EXPECT_FALSE(Data().HasKey("tree"));
    // This goes to the save alone. The cached tree is untouched and replaces the text when it is
    // saved.
    Data().SetString("tree", R"({"value":["written behind the cache"]})");
    Data().SaveJson("tree");
    EXPECT_EQ(Data().GetString("tree"), R"({"value":[{"levels":[{"score":4}]},{"levels":[{"score":8}]}]})");
}

}  // namespace
}  // namespace lexivo
