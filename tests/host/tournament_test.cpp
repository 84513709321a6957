/*
 * Checks the weekend tournament that the host plays for the game: its schedule, joining, levels,
 * artwork, opponents and rankings. Requests go out as messages, and the answers come back to
 * kManager, mostly as JSON. The test's clock decides which period is running, so tests set the
 * time before they ask. A weekend's id is the date of its Saturday, such as 20270109. Starting the
 * host again within a test shows what was saved.
 */
#include <set>

#include "engine/storage/files.h"
#include "host/host_test.h"
#include "support/host_steps.h"

namespace host {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr char kManager[] = "WeekendEventManager";
// The kinds of ranking, sent as the first argument of a ranking request and the second of a score
// upload.
constexpr int kMonth = 0, kWeekend = 1, kAllTime = 2;
constexpr int kHour = 3600;

class HostTournament : public HostTest {
protected:
    // The answer is a list, and at(0) throws when it is empty, which fails the test.
    json Event() {
        Send(MSG_REQUEST_EVENT_INFO);
        return HeardJson(kManager, MSG_RESULT_EVENT_INFO).at(0);
    }
    json Ranking(int kind, const std::string& id) {
        Send(MSG_REQUEST_RANK_INFO, kind, 0, id);
        return HeardJson(kManager, MSG_RESULT_RANK_INFO);
    }
    // The uploaded score stays, so calls with the same id build on each other; the test below goes
    // upwards from 60 to 1600.
    int RankWith(int score, const std::string& id) {
        Send(MSG_REQUEST_UPLOAD_SCORE, score, kWeekend, id);
        return Ranking(kWeekend, id)["me"]["rank"];
    }
};

TEST_F(HostTournament, RunsFromSaturdayToSundayAndCountsDownToTheNext) {
    struct Case {
        engine::DateTime now;
        const char* id;
        int hoursToStart;  // -1 while it runs
        int hoursToEnd;
    };
    StartHost();
    // On Friday at 23:00 the start is 1 hour away and the end 1 + 48 = 49. On Monday at midnight
    // the next Saturday is 5 days off, so 120 and 168. The last case starts in the next year.
    for (const Case& c : {Case{{2027, 1, 8, 23, 0, 0}, "20270109", 1, 49},
                          {{2027, 1, 9}, "20270109", -1, 48},
                          {{2027, 1, 10, 23, 0, 0}, "20270109", -1, 1},
                          {{2027, 1, 11}, "20270116", 120, 168},
                          {{2027, 12, 31}, "20280101", 24, 72}}) {
        SetTime(c.now);
        const json event = Event();
        EXPECT_EQ(event["id"], c.id);
        EXPECT_EQ(event["start_time_in_seconds"], c.hoursToStart < 0 ? -1 : c.hoursToStart * kHour) << c.now.Format();
        EXPECT_EQ(event["end_time_in_seconds"], c.hoursToEnd * kHour) << c.now.Format();
    }
}

TEST_F(HostTournament, TellsTheScheduleOnSigningInAndAgainOnlyWhenTheClockJumps) {
    StartHost();
    Send(MSG_REQUEST_AUTHORIZE_USER);
    EXPECT_GT(HeardJson(kManager, MSG_RESULT_EVENT_INFO).at(0)["start_time_in_seconds"], 0);
    // Time that merely passes brings no second schedule; the jump of the clock below does.
    Wait(200);
    EXPECT_THAT(Heard(kManager), IsEmpty());
    SetTime(support::kPlainWeekend);
    Step(2);
    EXPECT_EQ(HeardJson(kManager, MSG_RESULT_EVENT_INFO).at(0)["start_time_in_seconds"], -1);
}

TEST_F(HostTournament, JoiningLastsForOneWeekendAndEachBringsOtherLevels) {
    SetTime(support::kPlainWeekend);
    StartHost();
    Send(MSG_REQUEST_JOIN_EVENT, 0, 0, Event()["id"]);
    EXPECT_THAT(Heard(kManager), ElementsAre(HostMessage{MSG_RESULT_JOIN_EVENT}));
    // Starts again so that the joining has to come from what was saved. It holds for week 0 alone.
    StartHost();
    std::set<int> files;
    for (int week = 0; week < 8; ++week) {
        SetTime(support::kPlainWeekend.AddDays(7 * week));
        EXPECT_EQ(Event()["joined"], week == 0);
        Send(MSG_REQUEST_EVENT_LEVELS);
        files.insert(HeardJson(kManager, MSG_RESULT_EVENT_LEVELS).at("fileId").get<int>());
    }
    // The set drops repeats, so 8 entries mean that no two weekends shared their levels.
    EXPECT_EQ(files.size(), 8u);
}

TEST_F(HostTournament, HasArtworkOnAlternateWeekendsAndNeverOnWeekdays) {
    m_HostOptions.contentFolder = m_Folder / "content";
    // The files hold just their own names in place of real archives, so a downloaded body tells
    // which one was served.
    for (const std::string name : {"title_lantern", "event_lantern"})
        ASSERT_TRUE(engine::WriteFileAtomically(m_Folder / ("content/events/" + name + ".zip"), name));
    StartHost();
    const auto artwork = [this](int which) {
        Send(MSG_REQUEST_EVENT_RES_CONFIG, which);
        const json config = HeardJson(kManager, MSG_RESULT_EVENT_RES_CONFIG);
        return config.is_null() ? "" : Fetch(config["url"]).body;
    };
    SetTime(support::kPlainWeekend);
    EXPECT_EQ(Event()["name"], "DevIdeduRav");
    EXPECT_EQ(artwork(1), "");
    // The day before the festival weekend: its artwork must not be offered early.
    SetTime(support::kFestivalWeekend.AddDays(-1));
    EXPECT_EQ(artwork(1), "");
    SetTime(support::kFestivalWeekend);
    EXPECT_NE(Event()["name"], "DevIdeduRav");
    EXPECT_EQ(artwork(1), "title_lantern");
    EXPECT_EQ(artwork(2), "event_lantern");
}

TEST_F(HostTournament, OpponentsAreMarkedAndClimbUntilTheWeekendIsOver) {
    StartHost();
    std::map<std::string, int> scores;
    std::vector<int> totals;
    // Hour 48 is the end of the weekend and hour 100 lies well after it, when the ranking can
    // still be asked for by its id.
    for (const int hour : {0, 12, 30, 48, 100}) {
        SetTime(support::kPlainWeekend.Date().AddHours(hour));
        const json ranking = Ranking(kWeekend, "20270313");
        EXPECT_EQ(ranking["me"]["rank"], 50) << "no score must win nothing";
        totals.push_back(0);
        // The 49 opponents take places 0 to 48 and the player without a score the last, so place +
        // 1 stays within the 50 entries.
        for (size_t place = 0; place < 49; ++place) {
            const json& entry = ranking["users"][place];
            EXPECT_THAT(entry["name"].get<std::string>(), EndsWith(" (CPU)"));
            EXPECT_GE(entry["score"], ranking["users"][place + 1]["score"]);
            // exchange stores the new score and returns the one from the round before, or 0 for a
            // name not met yet. No opponent may ever lose points.
            EXPECT_GE(entry["score"], std::exchange(scores[entry["name"]], entry["score"]));
            totals.back() += entry["score"].get<int>();
        }
    }
    EXPECT_EQ(scores.size(), 49u);
    EXPECT_TRUE(totals[0] < totals[1] && totals[1] < totals[2] && totals[2] < totals[3] && totals[3] == totals[4]);
}

TEST_F(HostTournament, AFairPartOfTheLevelsWinsAPrizeAndAllOfThemDoNotWinOutright) {
    constexpr int kFiveLevels = 290, kAllLevels = 1290, kAllLevelsWithMostGifts = 1600;
    StartHost();
    for (int week = 0; week < 6; ++week) {
        SetTime(support::kPlainWeekend.AddDays(7 * week).AddHours(37));
        const json event = Event();
        const int lastPrize = std::stoi(event["reward"].back()["range"]["max"].get<std::string>());
        EXPECT_GT(RankWith(60, event["id"]), lastPrize);
        EXPECT_LE(RankWith(kFiveLevels, event["id"]), lastPrize);
        // All levels without the most gifts reach the first ten but never the top; the next line
        // shows that the gifts make the difference.
        EXPECT_THAT(RankWith(kAllLevels, event["id"]), testing::AllOf(testing::Gt(1), testing::Le(10)));
        EXPECT_EQ(RankWith(kAllLevelsWithMostGifts, event["id"]), 1);
    }
}

TEST_F(HostTournament, KeepsTheProfileAndEachScoreForItsOwnPeriod) {
    StartHost();
    // The avatar 99 is lowered to 25. The name loses its outer spaces and the line break, then is
    // cut to 16 characters, with ë counted as one; the space at its end remains because the cut
    // comes last.
    Send(MSG_REQUEST_UPDATE_USER, 99, 0, "  Zoë\n with a name too long ");
    EXPECT_THAT(Heard(kManager), ElementsAre(HostMessage{MSG_RESULT_UPDATE_USER, 25, 0, "Zoë with a name "}));
    Send(MSG_REQUEST_UPDATE_USER, 7, 0, "Zoë");
    Send(MSG_REQUEST_UPLOAD_SCORE, 900, kMonth, "110");
    Send(MSG_REQUEST_UPLOAD_SCORE, 2000, kAllTime, "119");
    Send(MSG_REQUEST_UPLOAD_SCORE, 300, kWeekend, "20270306");

    StartHost();
    EXPECT_EQ(Ranking(kMonth, "110")["me"]["score"], 900);
    EXPECT_EQ(Ranking(kWeekend, "20270306")["me"]["score"], 300);
    SetTime({2027, 4, 3});
    // The id is the same as before, but the clock is in a new month, so the score starts again
    // from 0.
    EXPECT_EQ(Ranking(kMonth, "110")["me"]["score"], 0);
    EXPECT_EQ(Ranking(kWeekend, "20270403")["me"]["score"], 0);

    const json allTime = Ranking(kAllTime, "119");
    EXPECT_EQ(allTime["me"]["name"], "Zoë");
    EXPECT_EQ(allTime["me"]["avatar"], 7);
    // The player is placed below the listed users, so the neighbours come separately, in "before"
    // and "after".
    EXPECT_GT(allTime["me"]["rank"], allTime["users"].size());
    EXPECT_GE(allTime["before"].at(2)["score"], 2000);
    EXPECT_LT(allTime["after"].at(0)["score"], 2000);

    // An id that is no weekend is refused with a message naming the answer that was expected and
    // the kind of ranking.
    Send(MSG_REQUEST_RANK_INFO, kWeekend, 0, "0");
    EXPECT_THAT(Heard(kManager), ElementsAre(HostMessage{MSG_REQUEST_FAIL, MSG_RESULT_RANK_INFO, kWeekend}));
}

}  // namespace
}  // namespace host
