/*
 * Gives settings to the parser as text and to the loader as files, and checks the values, the
 * refusals and the log line that come out. Parse takes a name beside the text, and messages begin
 * with that name, so the tests of syntax and keys need no file. Only the tests of Load touch the
 * disk.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace lexivo {
namespace {

using testing::HasSubstr;

TEST(Settings, EveryKeyIsOptional) {
    const Settings settings = Settings::Parse("[services]\ndictionary_key = 'secret'", "settings.toml");
    EXPECT_EQ(settings.services.dictionaryKey, "secret");
    EXPECT_EQ(settings.services.time, "");
    EXPECT_NO_THROW(Settings::Parse("", "settings.toml"));
}

TEST(Settings, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[services]\ntime = 'open", ""},         {"[services]\ntmie = ''", "services.tmie"},
        {"[services]\ntime = 5", "must be text"}, {"\n[servcies]", "servcies"},
        {"\nservices = 1", "must be a table"},    {"[redeem.A]\ncoinz = 1", "redeem.A.coinz"},
    };
    for (const auto& [toml, mention] : cases) {
        EXPECT_THAT(
            [text = toml] { Settings::Parse(text, "my.toml"); },
            testing::ThrowsMessage<std::runtime_error>(AllOf(testing::StartsWith("my.toml:2: "), HasSubstr(mention))))
            << toml;
    }
    EXPECT_THROW(Settings::Load("/no/such/settings.toml"), std::runtime_error);
}

TEST(Settings, AFileOverTheLimitIsToldToBeTooLargeAndByHowMuch) {
    const support::TempFolder folder;
    const auto path = folder / "settings.toml";
    constexpr size_t kMiB = size_t{1} << 20;
    // Exactly so many bytes, a redeem code and a long comment, so that only the size can fail the file.
    const auto fileOf = [](size_t bytes) {
        std::string toml = "redeem.WELCOME.coins = 500\n#";
        // Spaces lengthen the comment to one byte short of the size, and the newline makes up the
        // last.
        toml.resize(bytes - 1, ' ');
        return toml + '\n';
    };
    // The limit itself is still allowed: exactly 1048576 bytes must load.
    ASSERT_TRUE(engine::WriteFileAtomically(path, fileOf(kMiB)));
    EXPECT_THAT(Settings::Load(path).host.redeemCodes, testing::Contains(testing::Key("WELCOME")));

    // One byte over is told in bytes, since rounded to a tenth it would read 1.0 MiB, the same as
    // the limit.
    for (const auto& [bytes, size] : {std::pair{kMiB + 1, "1048577 bytes"}, {kMiB * 13 / 10, "1.3 MiB"}}) {
        ASSERT_TRUE(engine::WriteFileAtomically(path, fileOf(bytes)));
        EXPECT_THAT([&] { Settings::Load(path); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(fmt::format(
                        "{} is {}, more than the 1 MiB that a settings file may have", path.string(), size))));
    }
}

// So that a file written for an earlier version still starts the game.
TEST(Settings, ASettingThatNoLongerAppliesIsLeftOutWithALineInTheLog) {
    testing::internal::CaptureStderr();
    const Settings settings = Settings::Parse("[web_server]\nconnections = 3\ngame_connections = 8", "my.toml");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("my.toml:3: \"web_server.game_connections\" no longer applies"));
    EXPECT_EQ(settings.host.webServer.connections, 3);
}

}  // namespace
}  // namespace lexivo
