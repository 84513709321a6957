/*
 * Keeps the daily records in GameData: two JSON objects, one of win flags and one of best scores,
 * and beside them the current month, its total and the day whose star is still to be counted.
 * RecordWin leaves that day behind and TakeUncountedStar picks it up and clears it. Scores come in
 * through UpdateMonthlyScore, which first lets GetMonthlyScore move the total on to the right
 * month and then adds only the gain over the day's earlier best.
 */
#include "modes/daily/daily_score_util.h"

#include "core/prelude.h"
#include "modes/tournament/general_rank_dialog.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo::DailyScoreUtil {
namespace {

// The month field of a hash is never negative, so with nothing saved the first query starts a
// month.
constexpr int kNoMonth = -1;

// One saved JSON object, despite its key's name, with a text for each day played.
struct Records {
    const char* key;
    const char* prefix;

    // Text that does not parse gives an empty object, so a day then reads as unplayed.
    Json Load() const { return ParseJsonObject(GameData::GetInstance().GetString(key)).value_or(Json::object()); }
    std::string Read(int dayHash) const { return JsonText(Load(), prefix + std::to_string(dayHash)); }
    void Write(int dayHash, const std::string& text) const {
        // The whole object is read back and saved again, which keeps the entries of the other
        // days.
        Json records = Load();
        records[prefix + std::to_string(dayHash)] = text;
        GameData::GetInstance().SetString(key, DumpJson(records));
    }
};

constexpr Records kResults{KeyDef::GD_DAILY_CHALLENGE_SUCCESS_JSONARRAY, PREFIX_KEY_DAILY_CHALLENGE_SUCCESS};
constexpr Records kBestScores{KeyDef::GD_DAILY_CHALLENGE_HIGHTEST_SCORE_JSONARRAY, PREFIX_KEY_DAILY_HAIGHTEST_SCORE};

}  // namespace

int DateToDayHash(DateTime date) {
    return CalendarDays::DayHash(date.Year(), date.Month(), date.Day());
}

bool IsDailyChallengeUnlock() {
    const GameData& data = GameData::GetInstance();
    return data.GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID) >= KeyDef::GD_DAILY_CHALLENGE_MIN_LEVEL ||
           data.GetBool(KeyDef::GD_GUIDE_DAILY_CHALLENGE);
}

bool GetDailyChallengeResult(int dayHash) {
    return engine::ToLower(kResults.Read(dayHash)) == "true";
}

void SetDailyChallengeResult(int dayHash, bool result) {
    kResults.Write(dayHash, result ? "True" : "False");
}

bool RecordWin(int dayHash) {
    // A day won before sets no star day, so winning it again earns no second star.
    if (GetDailyChallengeResult(dayHash)) return false;
    SetDailyChallengeResult(dayHash, true);
    GameData::GetInstance().SetInt(KeyDef::GD_DAILY_CHALLENGE_UNCOUNTED_STAR_DAY, dayHash);
    return true;
}

int TakeUncountedStar() {
    GameData& data = GameData::GetInstance();
    const int dayHash = data.GetInt(KeyDef::GD_DAILY_CHALLENGE_UNCOUNTED_STAR_DAY);
    // 0 can mean "none" because a real date has a month and a day of at least 1.
    if (dayHash != 0) data.SetInt(KeyDef::GD_DAILY_CHALLENGE_UNCOUNTED_STAR_DAY, 0);
    return dayHash;
}

int GetDailyHightestScore(int dayHash) {
    return engine::ParseInt(kBestScores.Read(dayHash)).value_or(0);
}

bool IsDailyHightestScore(int dayHash, int score) {
    return kBestScores.Load().empty() || score >= GetDailyHightestScore(dayHash);
}

void SaveDailyHightestScore(int dayHash, int score) {
    kBestScores.Write(dayHash, std::to_string(score));
}

bool IsCurrentMonth(int dayHash) {
    return GameData::GetInstance().GetInt(KeyDef::GD_DAILY_CHALLENGE_CURRENT_MONTH, kNoMonth) ==
           GetMonthDayHash(dayHash);
}

void MonthChange(int newMonth) {
    GameData::GetInstance().SetInt(KeyDef::GD_DAILY_CHALLENGE_CURRENT_MONTH, newMonth);
    GameData::GetInstance().SetInt(KeyDef::GD_DAILY_CHALLENGE_CURRENT_MONTHLY_SCORE, 0);
}

int GetMonthlyScore(int dayHash) {
    // Reading can write: with month 3 saved, asking about a day in April saves 4 and sets the
    // total to 0.
    if (!IsCurrentMonth(dayHash)) MonthChange(GetMonthDayHash(dayHash));
    return GameData::GetInstance().GetInt(KeyDef::GD_DAILY_CHALLENGE_CURRENT_MONTHLY_SCORE);
}

void UpdateMonthlyScore(int dayHash, int score) {
    const int oldTotal = GetMonthlyScore(dayHash);
    if (!IsDailyHightestScore(dayHash, score)) return;

    // With a total of 900 and a best of 300, a score of 450 gives 1050. This has to come before
    // the save, after which the best would equal the score and the gain would be 0.
    const int total = oldTotal + score - GetDailyHightestScore(dayHash);
    SaveDailyHightestScore(dayHash, score);
    GameData::GetInstance().SetInt(KeyDef::GD_DAILY_CHALLENGE_CURRENT_MONTHLY_SCORE, total);
    AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_UPLOAD_SCORE, total, WeekendEventManager::TYPE_DAILYCHALLENGE,
                              std::to_string(GeneralRankDialog::ID_DAILYCHALLENGE));
}

}  // namespace lexivo::DailyScoreUtil
