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

}  // namespace
}  // namespace lexivo
