/*
 * Runs the download of announced level packs against a local server, from the host's list through
 * the dialogs to the files and the catalogue. SetUp unlocks the level right after the built-in
 * ones, so that play needs a pack to go on. The cases share one rule: versions and levels are
 * taken over together once the listed packs have arrived and been written, and until then a retry
 * continues with what is left.
 */
#include <atomic>

#include "engine/storage/files.h"
#include "level_packs.h"
#include "levels/level_manager.h"
#include "levels/level_progress.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/sample_server.h"
#include "support/wait_until.h"

namespace lexivo {
namespace {

using support::kBuiltInLevels;
using support::TapTo;
using support::WaitForLayer;

constexpr char kFailure[] = "LevelDownloadDialog2";

// Serves the packs that ship with the desktop host.
class LevelDownload : public support::GameTest {
protected:
    void SetUp() override {
        support::SetUnlockedLevel(*this, kBuiltInLevels);
        support::ReachHome(*this);
    }

    void Announce(const std::vector<std::string>& names, int listVersion = 1, const std::string& url = "") {
        Json packs = Json::array();
        // Without a url a pack points at m_Server, where its name is also its path. Version 3
        // belongs to the pack, listVersion to the list.
        for (const std::string& name : names) {
            packs.push_back({{"name", name},
                             {"url", url.empty() ? m_Server.Url("/" + name) : url},
                             {"description", "About " + name},
                             {"version", 3}});
        }
        SendMessage("LevelManager", {4411, 0, 0, Json{{"version", listVersion}, {"content", packs}}.dump()});
        Wait(1);
    }

    void ExpectNothingSaved() {
        for (const char* key : {"level_res_config_version", "level_res_version_1000", "level_res_first_config_name"})
            EXPECT_FALSE(Get(key)) << key;
        EXPECT_EQ(LevelManager::Instance()->LevelCount(), kBuiltInLevels);
    }

    // While it is not 0, pack 1001 is answered with an error page of this status.
    std::atomic<int> m_ErrorStatus = 0;
    std::atomic<int> m_Requests = 0;
    // Declared after the counters, so that it is built after and destroyed before the values its
    // handler uses.
    support::LoopbackServer m_Server{[this](httplib::Server& routes) {
        routes.Get(R"(/(\d+))", [this](const httplib::Request& in, httplib::Response& out) {
            ++m_Requests;
            if (in.path == "/1001" && m_ErrorStatus)
                return support::Reply("<html>Sorry</html>", m_ErrorStatus)(in, out);
            const auto file = Game::DataDirectory() / "content/levels" / (in.matches[1].str() + ".zip");
            support::Reply(engine::ReadFile(file).value())(in, out);
        });
    }};
};

TEST_F(LevelDownload, ARetryGoesOnFromTheFailedPackAndTheLevelsSurviveARestart) {
    m_ErrorStatus = 503;
    Announce({"1000", "1001", "1100"});
    TapTo(*this, "play", kFailure);
    EXPECT_EQ(TextOf("update_text"), "About 1100");
    // One or two of the three packs may be in when 1001 fails: 1/3 or 2/3.
    EXPECT_THAT(TextOf("progress_text"), testing::AnyOf("33%", "66%"));
    EXPECT_EQ(SentStatistics("word_level_download_fail").at(0).object, "1001");
    ExpectNothingSaved();

    m_ErrorStatus = 0;
    TapTo(*this, "btn_retry", "TopLevels");
    // 1000 and 1100 are asked for once each and 1001 twice: nothing that arrived is fetched again.
    EXPECT_EQ(m_Requests, 4);
    EXPECT_THAT(Stack(), testing::ElementsAre("Home", "TopLevels"));
    EXPECT_TRUE(IsVisible("Greece/wrapped_head/head/new_mark"));
    EXPECT_EQ(GetInt("level_res_version_1100"), 3);

    Restart();
    support::ReachHome(*this);
    EXPECT_EQ(LevelManager::Instance()->LevelCount(), kBuiltInLevels + 96);
    EXPECT_TRUE(LevelProgress::IsUnlocked(*LevelManager::Instance()->FindLevel(kBuiltInLevels)->parent));
    EXPECT_TRUE(LandmarkData::Instance()->GetLandmark(11) && LandmarkData::Instance()->GetSeal(11));
    // A list of the version already taken is ignored although 1101 would be new. A newer list
    // whose packs are held at version 3 brings nothing either.
    Announce({"1101"}, 1);
    Announce({"1000", "1100"}, 2);
    EXPECT_FALSE(IsVisible("new_level_mark"));
    TapTo(*this, "play", "Crossword");
    EXPECT_EQ(GetInt("last_level_id"), kBuiltInLevels);
}

TEST_F(LevelDownload, AnErrorPageIsNoPack) {
    m_ErrorStatus = 200;
    Announce({"1000", "1001"});
    TapTo(*this, "play", kFailure);
    Tap("btn_retry");
    // The failure dialog was on top before the retry too, so the third request is waited for
    // first; otherwise the check could pass on the old dialog.
    WaitUntil([&] { return m_Requests == 3; });
    Wait(1);
    EXPECT_EQ(Top(), kFailure);
    TapTo(*this, "btn_cancel", "Home");
    EXPECT_THAT(Stack(), testing::ElementsAre("Home"));
    ExpectNothingSaved();
    EXPECT_FALSE(std::filesystem::exists(LevelManager::Instance()->GetResFilePath("1000")));
}

TEST_F(LevelDownload, AFailedWriteRaisesNoVersionAndCanBeRetried) {
    const std::filesystem::path inTheWay = LevelManager::Instance()->GetResFilePath("1001");
    // A folder with contents cannot be replaced by a file, so writing 1001 fails after both
    // downloads have worked.
    std::filesystem::create_directories(inTheWay / "occupied");
    Announce({"1000", "1001"});
    TapTo(*this, "play", kFailure);
    ExpectNothingSaved();

    std::filesystem::remove_all(inTheWay);
    TapTo(*this, "btn_retry", "TopLevels");
    // Still two: the retry writes the packs it holds and downloads nothing.
    EXPECT_EQ(m_Requests, 2);
    EXPECT_EQ(LevelManager::Instance()->LevelCount(), kBuiltInLevels + 64);
}

TEST_F(LevelDownload, ANameThatIsNotFourDigitsIsRefused) {
    // "../1" and "+100" have four characters, so length alone does not decide. A name becomes part
    // of a file path.
    Announce({"../1", "100", "10000", "10a0", "+100", ""});
    EXPECT_FALSE(IsVisible("new_level_mark"));
    // This has the same list version as before: a list without a usable pack does not count as
    // taken, and a bad name drops only itself.
    Announce({"../1", "1000"});
    TapTo(*this, "play", "TopLevels");
    EXPECT_EQ(m_Requests, 1);
}

TEST_F(LevelDownload, ShowsAPacksShareOfProgressAndCanBeCancelled) {
    support::SampleServer slow;
    Options().waitsForBackground = false;
    Announce({"1000", "1001"}, 1, slow.Url("/halves"));
    TapTo(*this, "play", "LevelDownloadDialog");
    // Half of one pack out of two is 0.5 / 2 = 25%. The condition steps a frame itself so that the
    // text can change.
    ASSERT_TRUE(support::WaitUntil([&] { return Step(), TextOf("progress_text") == "25%"; }));
    TapTo(*this, "btn_cancel", kFailure);
    slow.Release();
    TapTo(*this, "btn_cancel", "Home");
    EXPECT_THAT(SentStatistics("word_level_download_cancel"),
                testing::ElementsAre(testing::Field(&support::Statistic::tab, "1"),
                                     testing::Field(&support::Statistic::tab, "2")));
    ExpectNothingSaved();
}

}  // namespace
}  // namespace lexivo
