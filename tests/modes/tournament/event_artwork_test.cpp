/*
 * Downloads a tournament's artwork from a local server and checks when it is stored, shown,
 * retried or given up. Offer plays the host's message that names a bundle and its address, and
 * StartDownload goes from the home screen to the download dialog. The server's routes answer with
 * a good bundle, a web page, a scripted series of replies or a transfer that stalls. The test
 * thread and the server share the allowed percentage, which LetThrough raises to let a stalled
 * transfer go on.
 */
#include <atomic>

#include "engine/assets/archive.h"
#include "engine/net/http_client.h"
#include "engine/storage/files.h"
#include "modes/tournament/tournament_test.h"
#include "support/loopback_server.h"
#include "support/wait_until.h"

namespace lexivo {
namespace {

using testing::ElementsAre;

constexpr char kDownloadDialog[] = "EventResDownloadDialog";
constexpr char kQuestion[] = "EventResDownloadDialog2";
constexpr int kTitle = 1, kEvent = 2;

std::string SampleBundle() {
    // Built on the stock content with another title, so the text on screen tells whether the
    // bundle or the built-in look is in use.
    return engine::PackArchive({{"content.xml", R"(<include src="UIRes/WeekendEvent/content" title="OWN LOOK"/>)"},
                                {"title.xml", R"(<text size="400 80">OWN TITLE</text>)"}});
}

class EventArtwork : public TournamentTest {
protected:
    // Releases a transfer that still stalls, since the server, destroyed right after this, could
    // otherwise be left with a blocked handler.
    ~EventArtwork() override { LetThrough(100); }

    void Offer(int kind, const std::string& route, const std::string& resName = "art.zip") {
        Reply(MsgCode::MSG_RESULT_EVENT_RES_CONFIG, DumpJson({{"resName", resName}, {"url", m_Server.Url(route)}}),
              kind);
    }
    void StartDownload(const std::string& route) {
        ReachHome();
        Announce({.name = "Lanterns"});
        Offer(kEvent, route);
        // The slow route does not finish until LetThrough allows it, so steps must not wait for
        // background work there. Tests turn the waiting on again once everything may pass.
        Options().waitsForBackground = route != "/slow";
        TapTo("event", kDownloadDialog);
    }
    bool IsStored() { return std::filesystem::exists(Manager().GetResFilePath("art.zip")); }

    // "/slow" sends this much of the bundle, in percent, and then stalls.
    void LetThrough(int percent) {
        m_Allowed = percent;
        m_Allowed.notify_all();
    }
    void WaitForPercent(int percent) {
        ASSERT_TRUE(support::WaitUntil([&] {
            Step();
            return TextOf("progress_text") == fmt::format("{}%", percent);
        }));
    }

    // What "/flaky" answers, request by request.
    std::vector<std::pair<std::string, int>> m_Answers;

private:
    void AddRoutes(httplib::Server& routes) {
        routes.Get("/bundle", support::Reply(m_Bundle));
        routes.Get("/page", support::Reply("<html>Please sign in</html>"));
        routes.Get("/flaky", [this](const httplib::Request& request, httplib::Response& response) {
            // Takes the next answer for each request. The list must be filled before the download
            // starts, and a request beyond its end throws.
            const auto& [body, status] = m_Answers.at(m_Requests++);
            support::Reply(body, status)(request, response);
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(m_Bundle.size(), "application/zip", [this](size_t sent, size_t, auto& sink) {
                const int allowed = m_Allowed;
                // The extra byte makes up for rounding down: of 1234 bytes, 20 percent gives 246,
                // which would show as 19%, while 247 reaches 20%.
                const size_t end = std::min(m_Bundle.size() * allowed / 100 + 1, m_Bundle.size());
                // Sleeps until the value differs from the one read above, so a change made in
                // between is not missed. It then writes nothing, and the next call goes on with
                // the new limit.
                if (sent == end) m_Allowed.wait(allowed);
                return sink.write(m_Bundle.data() + sent, end - sent);
            });
        });
    }

    const std::string m_Bundle = SampleBundle();
    std::atomic<int> m_Allowed = 20;
    std::atomic<int> m_Requests = 0;
    // Declared last, so it starts after the data its routes use and stops before that data goes
    // away.
    support::LoopbackServer m_Server{[this](httplib::Server& routes) { AddRoutes(routes); }};
};

TEST_F(EventArtwork, IsFetchedOnceAndKeptAcrossARestart) {
    StartDownload("/slow");
    WaitForPercent(20);
    LetThrough(60);
    WaitForPercent(60);
    EXPECT_FALSE(IsStored());
    LetThrough(100);
    Options().waitsForBackground = true;
    WaitForLayer(kEventDialog);
    EXPECT_TRUE(ShowsText("OWN LOOK"));
    TapTo("close", "Home");
    EXPECT_THAT(Stack(), ElementsAre("Home"));

    Restart();
    ReachHome();
    EXPECT_TRUE(Manager().isResReady());
    Announce({.name = "Lanterns"});
    EXPECT_FALSE(Manager().isResReady());
    // This address could only give a web page, so the bundle's look proves that the stored file is
    // used.
    Offer(kEvent, "/page");
    TapTo("event", kEventDialog);
    EXPECT_TRUE(ShowsText("OWN LOOK"));
}

TEST_F(EventArtwork, WaitsWhileThePlayerDecidesAndThenCatchesUp) {
    StartDownload("/slow");
    WaitForPercent(20);
    TapTo("btn_cancel", kQuestion);
    Back();
    WaitForLayer(kDownloadDialog);
    LetThrough(40);
    WaitForPercent(40);

    Back();
    WaitForLayer(kQuestion);
    LetThrough(100);
    Options().waitsForBackground = true;
    Wait(2);
    // While the question is open the display stands still and nothing is stored, although the
    // server has sent the rest.
    EXPECT_EQ(TextOf("progress_text"), "40%");
    EXPECT_FALSE(IsStored());

    Tap("btn_continue");
    // The display does not jump to the end but climbs by 15 points at a time.
    for (const char* step : {"55%", "70%", "85%", "100%"})
        WaitUntil([&] { return TextOf("progress_text") == step; }, 0.5);
    WaitForLayer(kEventDialog);
    EXPECT_THAT(TabsOf("word_week_download_finish"), ElementsAre("2"));
    // Going back from the question and pressing continue both count as a retry with tab 2. The
    // retry button itself reports 1.
    EXPECT_THAT(TabsOf("word_week_download_retry"), ElementsAre("2", "2"));
}

TEST_F(EventArtwork, CancellingOpensTheTournamentWithTheBuiltInLook) {
    StartDownload("/slow");
    WaitForPercent(20);
    TapTo("btn_cancel", kQuestion);
    TapTo("btn_cancel", kEventDialog);
    EXPECT_THAT(Stack(), ElementsAre("Home", kEventDialog));
    EXPECT_TRUE(ShowsText("WEEKEND CUP"));
    EXPECT_TRUE(engine::GetHttp().IsIdle());
    EXPECT_THAT(TabsOf("word_week_download_cancel"), ElementsAre("1", "3"));

    TapTo("close", "Home");
    TapTo("event", kEventDialog);
    // The second visit goes straight to the tournament: the one start recorded is from before the
    // cancelling.
    EXPECT_THAT(TabsOf("word_week_download_start"), ElementsAre("2"));
}

TEST_F(EventArtwork, AnythingButAWholeBundleFailsAndCanBeRetried) {
    const std::string bundle = SampleBundle();
    // A good body with an error status, a page with a good status, and a bundle short of its last
    // 30 bytes must all fail. Only the fourth answer is kept.
    m_Answers = {{bundle, 503}, {"<html>", 200}, {bundle.substr(0, bundle.size() - 30), 200}, {bundle, 200}};
    StartDownload("/flaky");
    WaitFor("fail");
    Press("btn_retry");
    TapTo("btn_cancel", kQuestion);
    Press("btn_continue");
    EXPECT_THAT(TabsOf("word_week_download_fail"), ElementsAre("2", "2", "2"));
    EXPECT_FALSE(IsStored());

    TapTo("btn_retry", kEventDialog);
    EXPECT_TRUE(ShowsText("OWN LOOK"));
    EXPECT_THAT(TabsOf("word_week_download_retry"), ElementsAre("1", "2", "1"));
}

TEST_F(EventArtwork, ABundleWhoseTemplatesDoNotBuildIsNotKept) {
    // Both archives unpack well; the faults are an include of a missing template and an element
    // that is not closed.
    for (const char* content : {R"(<include src="UIRes/WeekendEvent/NoSuchTemplate"/>)", "<text>OWN LOOK"}) {
        m_Answers.emplace_back(engine::PackArchive({{"content.xml", content}}), 200);
    }
    m_Answers.emplace_back(SampleBundle(), 200);
    StartDownload("/flaky");
    WaitFor("fail");
    Press("btn_retry");
    WaitFor("fail");
    EXPECT_FALSE(IsStored());
    EXPECT_THAT(TabsOf("word_week_download_fail"), ElementsAre("2", "2"));
    TapTo("btn_retry", kEventDialog);
    EXPECT_TRUE(ShowsText("OWN LOOK"));
}

TEST_F(EventArtwork, TheTitleArrivesSilentlyAndOnlyUnderAPlainName) {
    ReachHome();
    // A path leading upwards, an absolute path and an empty name must be turned down before a
    // download starts.
    for (const std::string& name : {std::string("../art.zip"), (DataFolder() / "art.zip").string(), std::string()}) {
        Offer(kTitle, "/bundle", name);
    }
    EXPECT_THAT(TabsOf("word_week_download_start"), testing::IsEmpty());

    Offer(kTitle, "/page");
    Wait(1);
    EXPECT_FALSE(IsStored());
    EXPECT_THAT(TabsOf("word_week_download_fail"), ElementsAre("1"));

    Offer(kTitle, "/bundle");
    Wait(1);
    EXPECT_TRUE(ShowsText("OWN TITLE"));
    // Neither the failure nor the success has put a dialog over the home screen.
    EXPECT_EQ(Top(), "Home");
}

TEST_F(EventArtwork, AFileDamagedOnDiskGivesTheBuiltInLook) {
    ReachHome();
    Announce({.name = "Lanterns"});
    // The file exists under the expected name, so the tap leads straight to the tournament, and
    // the damage shows only when the look is loaded.
    engine::WriteFileAtomically(Manager().GetResFilePath("art.zip"), "rubble");
    Offer(kEvent, "/bundle");
    TapTo("event", kEventDialog);
    EXPECT_TRUE(ShowsText("WEEKEND CUP"));
}

}  // namespace
}  // namespace lexivo
