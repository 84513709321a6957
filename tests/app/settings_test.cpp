#include "app/settings.h"

#include <gmock/gmock.h>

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
