#include "engine/platform/browser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "support/fake_opener.h"
#include "support/wait_until.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> FailuresOnceAllHaveEnded(Browser& browser) {
    std::vector<std::string> failures;
    EXPECT_TRUE(support::WaitUntil([&] {
        // TakeFailures hands over an address once, so the results of all polls are gathered.
        for (std::string& url : browser.TakeFailures()) failures.push_back(std::move(url));
        return browser.Running() == 0;
    }));
    return failures;
}

TEST(Browser, TellsOfAnAddressThatNoOpenerOnThePathCanOpen) {
    const support::FakeOpener none(std::nullopt);
    Browser browser;
    browser.Open("https://a.test/privacy");
    // With no opener to start, the failure is known without waiting.
    EXPECT_THAT(browser.TakeFailures(), ElementsAre("https://a.test/privacy"));
    EXPECT_THAT(browser.TakeFailures(), IsEmpty());
}

TEST(Browser, TellsOfTheAddressesWhoseOpenerFailsOnceItHasEnded) {
    const support::FakeOpener opener(R"(case "$1" in *fails*) exit 4 ;; *killed*) kill -9 $$ ;; esac)");
    Browser browser;
    for (const char* url : {"https://a.test/opens", "https://a.test/fails", "https://a.test/killed"}) browser.Open(url);
    EXPECT_THAT(FailuresOnceAllHaveEnded(browser),
                testing::UnorderedElementsAre("https://a.test/fails", "https://a.test/killed"));
}

TEST(Browser, GivesTheAddressAsOneArgumentThatNoShellReads) {
    // The script writes a bar after each argument, so an address split in two would show an extra
    // bar.
    const support::FakeOpener opener(R"(printf '%s|' "$@" > "${0%/*}/arguments")");
    const std::string url = R"(https://a.test/a b?c=';touch "pwned";'&d=$(touch pwned)`touch pwned`)";
    Browser browser;
    browser.Open(url);
    EXPECT_THAT(FailuresOnceAllHaveEnded(browser), IsEmpty());
    EXPECT_EQ(ReadFile(opener.Folder() / "arguments"), url + "|");
    EXPECT_FALSE(std::filesystem::exists("pwned") || std::filesystem::exists(opener.Folder() / "pwned"));
}

}  // namespace
}  // namespace engine
