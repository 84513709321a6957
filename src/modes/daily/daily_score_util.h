// The daily challenge's records: for each day whether it was won and its best score, and the month's total of those
// best scores, which is what the daily ranking compares.
#pragma once

#include "modes/daily/day_hash.h"

namespace lexivo::DailyScoreUtil {

// A record's name is one of these followed by the day hash.
inline constexpr char PREFIX_KEY_DAILY_HAIGHTEST_SCORE[] = "daily_hightest_score_hash";
inline constexpr char PREFIX_KEY_DAILY_CHALLENGE_SUCCESS[] = "daily_challenge_success_hash";

int DateToDayHash(engine::DateTime date);
inline constexpr auto GetDayDayHash = CalendarDays::GetDayFromHash;
inline constexpr auto GetMonthDayHash = CalendarDays::GetMonthFromHash;
inline constexpr auto GetYearDayHash = CalendarDays::GetYearFromHash;

bool IsDailyChallengeUnlock();

bool GetDailyChallengeResult(int dayHash);
void SetDailyChallengeResult(int dayHash, bool result);
// Marks the day won as soon as the game knows it; its star waits for the calendar. False when it was won before.
bool RecordWin(int dayHash);
// The won day whose star is still to be added, or 0; from now on it counts as added.
int TakeUncountedStar();

int GetDailyHightestScore(int dayHash);
// A score equal to the best counts as a best.
bool IsDailyHightestScore(int dayHash, int score);
void SaveDailyHightestScore(int dayHash, int score);

// The total belongs to a month number, whatever the year. Asking about a day of another month starts it anew.
bool IsCurrentMonth(int dayHash);
void MonthChange(int newMonth);
int GetMonthlyScore(int dayHash);
// When the score is the day's best: saves it, adds the gain to the total and sends the total to the ranking.
void UpdateMonthlyScore(int dayHash, int score);
inline constexpr auto SaveScore = UpdateMonthlyScore;

}  // namespace lexivo::DailyScoreUtil
