/*
 * Runs a routine that awaits a download and leaves its result in a string for the tests to
 * compare. The tests wait in real time until the engine is idle and then step a frame, since the
 * routine goes on only inside a frame. Response codes are also read from plain headers, without a
 * server.
 */
#include "core/http/download.h"

#include "core/http/www_utils.h"
#include "support/engine_test.h"
#include "support/sample_server.h"
#include "support/wait_until.h"

namespace lexivo {
namespace {

using HttpRequest::WWWUtils::GetResponseCode;
using support::WaitUntil;

class DownloadTest : public support::EngineTest {
protected:
    // The address is taken by value because the coroutine goes on after the call has returned,
    // when a reference to a temporary such as server.Url("/silent") would dangle.
    engine::Routine Fetch(std::string url) {
        const Download download(url);
        co_await download.Finished();
        outcome = download.Succeeded() ? download.Bytes() : "failed with " + std::to_string(GetResponseCode(download));
    }

    support::SampleServer server;
    engine::Component& owner = RootCanvas().Add<engine::Component>();
    std::string outcome;
};

TEST_F(DownloadTest, ARoutineResumesInALaterFrameWithTheOutcome) {
    server.Release();
    const std::pair<std::string, const char*> cases[] = {{server.Url("/halves"), "1234512345"},
                                                         {server.Url("/missing"), "failed with 404"},
                                                         {"/no/base", "failed with -1"}};
    for (const auto& [url, expected] : cases) {
        owner.StartRoutine(Fetch(url));
        ASSERT_TRUE(WaitUntil([this] { return m_Engine->IsIdle(); }));
        EXPECT_EQ(outcome, "");
        Step();
        // Emptied for the next case, whose check before Step() needs an empty outcome.
        EXPECT_EQ(std::exchange(outcome, ""), expected);
    }
}

TEST_F(DownloadTest, ShowsProgressButNoBytesUntilItIsDoneAndSurvivesAMove) {
    Download download("");
    download = Download(server.Url("/halves"));
    ASSERT_TRUE(WaitUntil([&] { return download.Progress() == 0.5f; }));
    EXPECT_FALSE(download.IsDone() || download.Succeeded());
    EXPECT_EQ(download.Bytes(), "");
}

TEST_F(DownloadTest, EndsWithItsRoutine) {
    owner.StartRoutine(Fetch(server.Url("/silent")));
    Step();
    EXPECT_FALSE(m_Engine->IsIdle());
    // Deactivating the canvas ends the owner's routine, and the download it holds goes with it.
    RootCanvas().SetActive(false);
    Step();
    EXPECT_TRUE(m_Engine->IsIdle());
    EXPECT_EQ(outcome, "");
}

TEST(WWWUtils, ReadsAFaultyStatusLineAsInvalidOrZero) {
    EXPECT_EQ(GetResponseCode("u", {{"server", "x"}}), -1);
    EXPECT_EQ(GetResponseCode("u", {{"STATUS", "HTTP/1.1 200"}}), -1);
    EXPECT_EQ(GetResponseCode("u", {{"STATUS", "HTTP/1.1 two OK"}}), 0);
}

}  // namespace
}  // namespace lexivo
