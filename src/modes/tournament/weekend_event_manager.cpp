// The tournament manager's talk with the host, and its schedule. Its dialogs are in weekend_event_manager_dialogs.cpp
// and its artwork in weekend_event_manager_artwork.cpp.
#include "modes/tournament/weekend_event_manager.h"

#include "core/prelude.h"
#include "modes/daily/daily_score_util.h"
#include "modes/tournament/event_replies.h"
#include "modes/tournament/general_rank_dialog.h"
#include "store/prop_util.h"

namespace lexivo {
namespace {

// In seconds, the unit of leftTime. kMinute is also the step by which CountDown() lowers it.
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// The length of "[]", by which the host says that no event is scheduled.
constexpr size_t kEmptyInfoLength = 2;

// Drops the half-played level but leaves the event's total score and finished levels alone, so
// HandleEventLevels() can use it when only the level file changes.
void ForgetLevelInPlay(GameData& data) {
    data.SetString(KeyDef::GD_WEEKEND_EVENT_LAST_LEVEL_SELECTED_WORDS, "");
    data.SetString(KeyDef::GD_WEEKEND_EVENT_LAST_LEVEL_HINT_POS, "");
    data.SetInt(KeyDef::GD_WEEKEND_EVENT_CURRENT_SCORE, 0);
}

// With the level id back at 0, the next levels reply with a nonzero file id counts as new in
// HandleEventLevels() and fills the emptied cache again.
void ForgetEventProgress(GameData& data) {
    ForgetLevelInPlay(data);
    data.SetInt(KeyDef::GD_WEEKEND_EVENT_TOTAL_SCORE, 0);
    data.SetInt(KeyDef::GD_WEEKEND_EVENT_LEVEL_FINISH, 0);
    data.SetString(KeyDef::GD_WEEKEND_EVENT_LEVEL_CACHE, "");
    data.SetInt(KeyDef::GD_WEEKEND_EVENT_LAST_LEVEL_ID, 0);
}

}  // namespace

void WeekendEventManager::Bind(Fields& fields) {
    fields("m_RewardTemplate", m_RewardTemplate);
}

void WeekendEventManager::Expose(Methods& methods) {
    methods.Add("HandleMessage", this, &WeekendEventManager::HandleMessage);
}

void WeekendEventManager::OnCreate() {
    Instance() = this;
    // With an error_code, a folder that cannot be made is only logged and start-up goes on; the
    // overload without one would throw.
    std::error_code error;
    std::filesystem::create_directories(engine::FilesDirectory() / DIR_NAME, error);
    if (error) log::Warning("No folder for the tournament's artwork: {}", error.message());
}

void WeekendEventManager::OnStart() {
    AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_AUTHORIZE_USER, 0, 0, "");
    const GameData& data = GameData::GetInstance();
    activityId = data.GetLong(KeyDef::GD_WEEKEND_EVENT_LAST_ACTIVITY_ID);
    // eventName is not restored and is still empty here. That differs from NORMAL_CUP_NAME, so a
    // bundle opened now passes isResReady().
    LoadLastBundle();
    // Text that does not parse becomes an empty table, in which GetRewardInfo() finds no reward
    // for any rank.
    rewards = ParseJson(data.GetString(KeyDef::GD_WEEKEND_EVENT_LAST_ACTIVITY_REWARD)).value_or(Json::array());
}

void WeekendEventManager::HandleMessage(const std::string& msgString) {
    const auto msg = Message::Obtain(msgString);
    if (!msg) return;
    switch (msg->what) {
        case MsgCode::MSG_RESULT_AUTHORIZE_USER: UploadStandingScores(); break;
        case MsgCode::MSG_RESULT_UPDATE_USER: HandleProfile(*msg); break;
        case MsgCode::MSG_RESULT_EVENT_INFO: HandleEventInfo(msg->extra); break;
        case MsgCode::MSG_RESULT_JOIN_EVENT:
            hasJoined = true;
            RequestRankInfo(TYPE_EVENT);
            break;
        case MsgCode::MSG_RESULT_RANK_INFO:
            GameMain::Instance()->DispatchMessage(
                msg->arg2 == TYPE_EVENT ? LayerDef::DIALOG_WEEKEND_EVENT : LayerDef::DIALOG_GENERAL_RANK, *msg);
            break;
        case MsgCode::MSG_REQUEST_FAIL:
            // arg1 names the answer that could not be had. Only a failed ranking is shown to the
            // player; arg2 carries its kind, so that the retry asks for the same one.
            if (msg->arg1 == MsgCode::MSG_RESULT_RANK_INFO) ShowConnectFailDialog(0, msg->arg2);
            break;
        case MsgCode::MSG_RESULT_EVENT_LEVELS: HandleEventLevels(*msg); break;
        case MsgCode::MSG_RESULT_EVENT_RES_CONFIG: HandleResConfig(*msg); break;
        default: break;
    }
}

std::string WeekendEventManager::GetRankingId(int type) const {
    switch (type) {
        case TYPE_DAILYCHALLENGE: return std::to_string(GeneralRankDialog::ID_DAILYCHALLENGE);
        case TYPE_EVENT: return std::to_string(activityId);
        case TYPE_ZELK: return std::to_string(GeneralRankDialog::ID_ZELK);
        default: return {};
    }
}

// The score goes first and the kind second, whereas RequestRankInfo() sends the kind first. Both
// are plain ints, so a swap would compile unnoticed.
void WeekendEventManager::UploadScore(int type, int score) const {
    AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_UPLOAD_SCORE, score, type, GetRankingId(type));
}

void WeekendEventManager::RequestRankInfo(int type) const {
    AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_RANK_INFO, type, 0, GetRankingId(type));
}

void WeekendEventManager::RequestJoin() const {
    AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_JOIN_EVENT, 0, 0, GetRankingId(TYPE_EVENT));
}

void WeekendEventManager::UploadStandingScores() const {
    UploadScore(TYPE_ZELK, GameData::GetInstance().GetInt(KeyDef::GD_SCORE));
    UploadScore(TYPE_DAILYCHALLENGE, DailyScoreUtil::GetMonthlyScore(DailyScoreUtil::DateToDayHash(engine::Now())));
}

bool WeekendEventManager::IsEventDialogOnTop() const {
    return GameMain::Instance()->IsCurrentLayer(LayerDef::DIALOG_WEEKEND_EVENT);
}

// Saves the new avatar and name, then refreshes whichever ranking is on top, since its rows may
// still show the old ones. With neither dialog on top, nothing is requested.
void WeekendEventManager::HandleProfile(const Message& msg) const {
    GameData& data = GameData::GetInstance();
    data.SetInt(KeyDef::GD_USER_AVATAR_ID, msg.arg1);
    data.SetString(KeyDef::GD_USER_AVATAR_NAME, msg.extra);

    GameMain& gameMain = *GameMain::Instance();
    if (IsEventDialogOnTop() && activityId > 0) {
        RequestRankInfo(TYPE_EVENT);
    } else if (gameMain.IsCurrentLayer(LayerDef::DIALOG_GENERAL_RANK)) {
        const Message reload =
            Message::Obtain(MsgCode::MSG_SHOW_GENERAL_RANK, GeneralRankDialog::kNone, GeneralRankDialog::kNone);
        gameMain.DispatchMessage(LayerDef::DIALOG_GENERAL_RANK, reload);
    }
}

void WeekendEventManager::HandleEventLevels(const Message& msg) const {
    const auto levels = EventLevels::Parse(msg.extra);
    if (!levels) return;
    GameData& data = GameData::GetInstance();
    // The same file id means the same levels, so the level in play survives. With 7 stored, a
    // reply with 7 changes nothing, while one with 8 replaces the cache and drops the level in
    // play. The dialog gets the message either way.
    if (levels->fileId != data.GetInt(KeyDef::GD_WEEKEND_EVENT_LAST_LEVEL_ID)) {
        data.SetInt(KeyDef::GD_WEEKEND_EVENT_LAST_LEVEL_ID, levels->fileId);
        data.SetString(KeyDef::GD_WEEKEND_EVENT_LEVEL_CACHE, msg.extra);
        data.SetString(KeyDef::GD_WEEKEND_EVENT_LAST_CAR_POS, "");
        ForgetLevelInPlay(data);
    }
    if (IsEventDialogOnTop() && activityId > 0)
        GameMain::Instance()->DispatchMessage(LayerDef::DIALOG_WEEKEND_EVENT, msg);
}

void WeekendEventManager::HandleEventInfo(std::string_view eventInfo) {
    if (eventInfo.size() <= kEmptyInfoLength) {
        eventFinished = true;
        leftTime = 0;
        // A countdown left waiting would wake, take leftTime from 0 to -60, leave its loop and
        // flip eventFinished back to false.
        m_CountDown.Cancel();
        CheckEventReward();
        return;
    }
    const auto info = EventInfo::Parse(eventInfo);
    if (!info) return;

    // An upcoming event's id differs as well, and activityId keeps the old value until
    // BeginEvent(), so each reply before the start comes through here. CheckEventReward() empties
    // its cache when it pays, so a repeat pays nothing unless the cache was filled again.
    if (info->id != activityId) {
        CheckEventReward();
        ForgetEventProgress(GameData::GetInstance());
    }
    // An event that is not running counts as joined, which keeps OpenEvent() from sending a join
    // request when the player only looks at the last ranking.
    hasJoined = !info->running || info->joined;
    eventFinished = !info->running;
    leftTime = info->secondsLeft;
    if (info->running) BeginEvent(*info);

    NotifyUpdateEventTime();
    // The old countdown must stop before the new one starts: two at once would each take a minute
    // off leftTime and each flip eventFinished at the end.
    m_CountDown.Cancel();
    m_CountDown = StartRoutine(CountDown());
}

// Runs for every reply about a running event, not only the first, so the levels and the artwork
// are asked for again each time. Progress is kept for a known event, because only a changed id
// clears it in HandleEventInfo().
void WeekendEventManager::BeginEvent(const EventInfo& info) {
    activityId = info.id;
    rewards = info.rewards;
    eventName = info.name;
    GameData& data = GameData::GetInstance();
    data.SetLong(KeyDef::GD_WEEKEND_EVENT_LAST_ACTIVITY_ID, activityId);
    data.SetString(KeyDef::GD_WEEKEND_EVENT_LAST_ACTIVITY_REWARD, DumpJson(rewards));

    AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_EVENT_LEVELS, 0, 0, "");
    // Must come before the artwork is requested: unloading after the answer would throw away the
    // bundle or the pending download that HandleResConfig() had just set up.
    UnloadBundle();
    if (eventName != NORMAL_CUP_NAME)
        AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_EVENT_RES_CONFIG, kEventRes, 0, "");
}

// Works in whole minutes, so it can overrun: 90 seconds go to 30 and then to -30, and the loop
// ends after two minutes.
Routine WeekendEventManager::CountDown() {
    while (leftTime > 0) {
        NotifyUpdateEventTime();
        co_await Seconds(kMinute);
        leftTime -= kMinute;
    }
    // One routine serves both phases. A running event becomes finished and raises showReward; a
    // waiting one becomes open, and the host is asked for the details that BeginEvent() needs.
    eventFinished = !eventFinished;
    showReward = eventFinished;
    NotifyUpdateEventTime();
    if (!eventFinished) AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_EVENT_INFO);
}

void WeekendEventManager::NotifyUpdateEventTime() {
    const Message update = Message::Obtain(MsgCode::MSG_UPDATE_EVENT_TIME);
    GameMain::Instance()->DispatchMessage(LayerDef::LAYER_HOME, update);
    if (IsEventDialogOnTop()) GameMain::Instance()->DispatchMessage(LayerDef::DIALOG_WEEKEND_EVENT, update);
}

// Rounds down to the largest whole unit: 90000 seconds give "1D", 86399 give "23H" and 59 give
// "0M". The lower bound of 0 covers a countdown that has run past its end.
std::string WeekendEventManager::GetTimeText() const {
    if (leftTime >= kDay) return fmt::format("{}D", leftTime / kDay);
    if (leftTime >= kHour) return fmt::format("{}H", leftTime / kHour);
    return fmt::format("{}M", std::max<int64_t>(leftTime / kMinute, 0));
}

std::string WeekendEventManager::GetEventText() const {
    if (!eventFinished) return HasEventUnlock() ? OPENING : LOCK;
    return leftTime > 0 ? "START IN " + GetTimeText() : COMING_SOON;
}

bool WeekendEventManager::HasEventUnlock() {
    return GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID) >= KeyDef::GD_WEEKEND_EVENT_MIN_LEVEL;
}

// Both ends of a range belong to it, and the first match wins. With ranges 1 to 1 and 2 to 10,
// rank 10 gets the second entry and rank 11 gets nothing. The result has the form
// "name|description", with line breaks of the "\r\n" kind removed.
std::string WeekendEventManager::GetRewardInfo(int rank) const {
    for (const Json& entry : rewards) {
        const Json& range = JsonObject(entry, "range");
        if (rank < JsonInt(range, "min", 1) || rank > JsonInt(range, "max")) continue;
        return engine::ReplaceAll(JsonText(entry, "name") + "|" + JsonText(entry, "description"), "\r\n", "");
    }
    return {};
}

// A name that PropUtil does not know counts as a hint, so CheckEventReward() still pays something
// for it.
int WeekendEventManager::GetPropType(std::string_view name) {
    const int type = PropUtil::TypeOfName(name);
    return type == PropUtil::kNoProp ? PropUtil::kHint : type;
}

}  // namespace lexivo
