/*
 * Checks how dates are packed into numbers and how daily results and scores are kept under them. A
 * day's best score feeds its month's total, which goes to the host, while results and scores are
 * saved as JSON texts keyed by the day's number. The record tests run on a started engine and step
 * it before looking at messages or restarting.
 */
#include "modes/daily/daily_score_util.h"

#include "core/game_data.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using namespace DailyScoreUtil;
using DailyRecords = support::EngineTest;

// Year times 512 plus month times 32 plus day: 1036288 + 96 + 7.
constexpr int kMarch7 = 1036391;

TEST(DayHash, PacksADateAndGivesItBack) {
    EXPECT_EQ(DateToDayHash({2024, 3, 7, 23, 59}), kMarch7);
    EXPECT_EQ(CalendarDays::GetDateFromHash(1036703), engine::DateTime(2024, 12, 31));
    // The number can be formed, but 2023 has no February 29, so unpacking it gives no date.
    EXPECT_EQ(CalendarDays::GetDateFromHash(CalendarDays::DayHash(2023, 2, 29)), std::nullopt);
    EXPECT_EQ(CalendarDays::GetMonthShortName(9), "SEP");
}

TEST_F(DailyRecords, TheMonthsTotalIsTheSumOfItsDaysBestScores) {
    struct Play {
        int month, day, score, total;
        bool uploads;
    };
    // 350 replaces the 300 of March 7, and the 100 of March 31 brings the month to 450. April
    // starts again at 80. Equalling the best score uploads again, falling short of it does not.
    for (const auto [month, day, score, total, uploads] : {Play{3, 7, 300, 300, true},
                                                           {3, 7, 250, 300, false},
                                                           {3, 7, 300, 300, true},
                                                           {3, 7, 350, 350, true},
                                                           {3, 31, 100, 450, true},
                                                           {4, 1, 80, 80, true}}) {
        const int dayHash = CalendarDays::DayHash(2024, month, day);
        // Empties the record of calls, so that each play is judged by its own messages.
        m_Host.TakeCalls();
        UpdateMonthlyScore(dayHash, score);
        Step();
        EXPECT_EQ(GetMonthlyScore(dayHash), total);
        // The flag serves as the vector's length: one expected message or none.
        EXPECT_EQ(m_Host.Messages(4608), std::vector(uploads, playtest::HostMessage{4608, total, 0, "110"})) << score;
    }
}

TEST_F(DailyRecords, AreSavedAsTextsByDayAndOutliveADamagedSave) {
    GameData::GetInstance().SetString("daily_challenge_success_jsonarray", "{damaged");
    EXPECT_FALSE(GetDailyChallengeResult(kMarch7));
    SetDailyChallengeResult(kMarch7, true);
    // The day sits in the lowest bits, so adding one gives March 8.
    SetDailyChallengeResult(kMarch7 + 1, false);
    SaveDailyHightestScore(kMarch7, 480);
    Step();
    Restart();

    EXPECT_TRUE(GetDailyChallengeResult(kMarch7));
    EXPECT_FALSE(GetDailyChallengeResult(kMarch7 + 1));
    EXPECT_EQ(GameData::GetInstance().GetString("daily_challenge_success_jsonarray"),
              R"({"daily_challenge_success_hash1036391":"True","daily_challenge_success_hash1036392":"False"})");
    EXPECT_EQ(GameData::GetInstance().GetString("daily_challenge_hightest_score_jsonarray"),
              R"({"daily_hightest_score_hash1036391":"480"})");
}

TEST_F(DailyRecords, TheChallengeOpensAtLevelTenOrOnceItsGuideWasShown) {
    // Either condition is enough: level 10 without the guide, or the guide at level 0.
    for (const auto& [level, guide, open] : {std::tuple{9, 0, false}, {10, 0, true}, {0, 1, true}}) {
        GameData::GetInstance().SetInt("unlocked_level_id", level);
        GameData::GetInstance().SetInt("guide_daily_challenge", guide);
        EXPECT_EQ(IsDailyChallengeUnlock(), open);
    }
}

}  // namespace
}  // namespace lexivo
