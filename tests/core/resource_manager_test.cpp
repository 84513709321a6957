/*
 * Checks what the loaders share, what they report and what they throw. A missing sprite or sound
 * is reported as an error and play goes on, with the default sprite or with null, while a missing
 * template or sheet throws. AddFile() supplies the resources that a test needs beyond the stock
 * ones, and must come before the load that reads them. The file helpers at the end work on plain
 * paths, without the engine.
 */
#include "core/resource_manager.h"

#include "core/file_utils.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using namespace ResourceManager;
using testing::ElementsAre;
using testing::HasSubstr;
using ResourceManagerTest = support::EngineTest;

TEST_F(ResourceManagerTest, SharesOnlyWhatWasLoadedWithCaching) {
    AddFile("UIRes/default.xml", "<object/>");
    const auto fresh = LoadUITemplate(DEFAULT_SPRITE);
    // Caching stores the template, and from then on a load without the flag gets the stored one
    // too. The load before it left nothing behind to share.
    const auto cached = LoadUITemplate(DEFAULT_SPRITE, true);
    EXPECT_NE(fresh, cached);
    EXPECT_EQ(LoadUITemplate(DEFAULT_SPRITE), cached);
    EXPECT_TRUE(LoadSprite(DEFAULT_SPRITE)) << "the template of the same name hides the sprite";
    const auto click = LoadAudioClip(ResourceDef::MUSIC_BUTTON_CLICK);
    EXPECT_EQ(LoadAudioClip(ResourceDef::MUSIC_BUTTON_CLICK), click);
}

TEST_F(ResourceManagerTest, ReportsAMissingSpriteOrSoundAndGoesOn) {
    AddFile("Music/words.txt", "no sound");
    EXPECT_EQ(LoadSprite("UIRes/nothing"), LoadSprite(DEFAULT_SPRITE));
    // Asked twice on purpose: the failure is not remembered silently, so the list below holds two
    // errors for this sprite.
    EXPECT_EQ(LoadSprite("UIRes/nothing"), LoadSprite(DEFAULT_SPRITE));
    EXPECT_FALSE(LoadAudioClip("words"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("UIRes/nothing"), HasSubstr("UIRes/nothing"), HasSubstr("Music/words")));
}

TEST_F(ResourceManagerTest, ThrowsForAMissingTemplateOrAMissingOrBrokenSheet) {
    AddFile("Excel2Json/broken.json", "{");
    EXPECT_THAT([] { LoadUITemplate("Dialogs/nothing"); },
                testing::ThrowsMessage<ResourceNotFound>(HasSubstr("Dialogs/nothing")));
    EXPECT_THROW(LoadSheet("nothing"), ResourceNotFound);
    EXPECT_THROW(LoadSheet("broken"), std::runtime_error);
    // The file exists, so nothing is thrown, but it is no template and the result is null.
    EXPECT_FALSE(LoadUITemplate("Excel2Json/broken")) << "a resource of another kind";
}

TEST_F(ResourceManagerTest, ReadsSheetsAndAnimationsFromTheirFolders) {
    AddFile("Excel2Json/UIRes_Items.json", R"({"excel":["a.png","b.png"]})");
    AddFile("Animation/spin.json", R"({"duration":2})");
    // The slash in the name turns into an underscore, which leads to the sheet UIRes_Items.json.
    EXPECT_THAT(GetFiles("UIRes/Items"), ElementsAre("a.png", "b.png"));
    EXPECT_EQ(JsonInt(LoadAnim("spin"), "duration"), 2);
}

TEST(FileUtils, TakesPathsApartAndJoinsThem) {
    using namespace FileUtils;
    // A path without a slash is its own name and its own parent. A postfix is removed once and
    // only at the very end, so "a.b.b" keeps one ".b" and "a.bc" stays whole.
    // RemoveFileExtension() takes off ".JPG" in capitals but leaves ".ogg" alone.
    const std::pair<std::string, const char*> cases[] = {{GetFileName("a/b/c"), "c"},
                                                         {GetFileName("c"), "c"},
                                                         {GetFileParent("a/b/c"), "a/b"},
                                                         {GetFileParent("c"), "c"},
                                                         {CombinePath("a", "b"), "a/b"},
                                                         {CombinePath("a/", "b"), "a/b"},
                                                         {RemovePostfix("a.b.b", ".b"), "a.b"},
                                                         {RemovePostfix("a.bc", ".b"), "a.bc"},
                                                         {RemoveFileExtension("a.b.JPG"), "a.b"},
                                                         {RemoveFileExtension("a.ogg"), "a.ogg"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FileUtils, TellsAnEmptyFileFromAMissingOne) {
    const support::TempFolder folder;
    engine::WriteFileAtomically(folder / "empty", "");
    EXPECT_EQ(FileUtils::GetFileMD5(folder / "empty"), "d41d8cd98f00b204e9800998ecf8427e");
    // A missing file gives empty text instead of throwing, which can't be mistaken for a digest of
    // 32 digits.
    EXPECT_EQ(FileUtils::GetFileMD5(folder / "missing"), "");
}

}  // namespace
}  // namespace lexivo
