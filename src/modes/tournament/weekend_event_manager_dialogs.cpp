// The tournament manager's dialogs: where the home screen's entrance leads, the rank's reward and the notices.
#include "core/prelude.h"
#include "modes/tournament/guide_event_play_dialog.h"
#include "modes/tournament/rank_reward.h"
#include "modes/tournament/weekend_event_manager.h"
#include "store/prop_util.h"

namespace lexivo {
namespace {

constexpr double kBackHomeDelay = 0.5;
// The statistic's tabs for entering the event.
constexpr int kTabNewcomer = 1;
constexpr int kTabJoined = 2;

// A dialog that any of its buttons closes, after which `then` runs. One that is open already is taken over.
Dialog& ShowNotice(std::string_view name, const Callback<>& then = {}) {
    GameMain& gameMain = *GameMain::Instance();
    auto* dialog = dynamic_cast<Dialog*>(gameMain.GetLayer(name));
    if (!dialog) dialog = GeneralDialog::ShowWeekendEventDialog(name, gameMain);
    const auto close = [then](Dialog& notice, Object&) {
        notice.Dissmiss();
        then();
    };
    dialog->listener = {dialog, close};
    return *dialog;
}

}  // namespace

bool WeekendEventManager::CheckEventState() {
    if (!eventFinished) {
        if (!HasEventUnlock()) ShowEventStateDailog(LOCK_STATE, false);
        return HasEventUnlock();
    }
    // The last event's ranking can still be looked at.
    const bool hadEvent = !GameData::GetInstance().GetString(KeyDef::GD_WEEKEND_EVENT_LAST_ACTIVITY_REWARD).empty();
    if (activityId != 0 && hadEvent) return true;
    ShowNextEventGuide();
    return false;
}

void WeekendEventManager::ShowNextEventGuide() const {
    auto* guide = dynamic_cast<GuideEventPlayDialog*>(
        GeneralDialog::ShowWeekendEventDialog("GuideEventPlayDialog", *GameMain::Instance(), bundle));
    if (!guide) return;
    guide->startText->SetText(
        fmt::format("Next Event {}!", leftTime > 0 ? "starts in " + GetTimeText() : "coming soon"));
}

void WeekendEventManager::OnEntranceClick() {
    if (std::exchange(shouldDownloadNewRes, false) && !m_Url.empty()) {
        ShowDownloadResDialog(m_Url, m_ResName);
    } else {
        OpenEvent();
    }
}

void WeekendEventManager::OpenEvent() {
    if (!hasJoined) RequestJoin();
    AppUtils::Upload101WithTab(StatCode::WORD_WEEK_EVENT, hasJoined ? kTabJoined : kTabNewcomer);
    GameMain::Instance()->PushLayer(LayerDef::DIALOG_WEEKEND_EVENT);
}

void WeekendEventManager::CheckEventReward() {
    GameData& data = GameData::GetInstance();
    const std::string rewardText = data.GetString(KeyDef::GD_WEEKEND_EVENT_REWARD_CACHE);
    if (rewardText.empty()) return;

    for (const RankReward& reward : RankReward::Parse(rewardText)) {
        PropUtil::AddFreePropCount(nullptr, reward.count, GetPropType(reward.name));
    }
    const int rank = data.GetInt(KeyDef::GD_WEEKEND_EVENT_RANK_CACHE);
    AppUtils::Upload101WithTab(StatCode::WORD_WEEK_END, std::to_string(rank));
    data.SetString(KeyDef::GD_WEEKEND_EVENT_REWARD_CACHE, "");
    data.SetInt(KeyDef::GD_WEEKEND_EVENT_RANK_CACHE, 0);

    ShowRewards(ShowNotice("EventRewardDialog").Child("reward"), m_RewardTemplate, rewardText, RewardIcon::Dialog);
}

void WeekendEventManager::ShowConnectFailDialog(int msgCode, int type) {
    // A retry can fail while the last notice is still leaving, too late to take that one over.
    if (GameMain::Instance()->IsLayerAnimating() && GameMain::Instance()->IsLayerAttached("ConnectFailDialog")) {
        CallLater(engine::kDeltaTime, [this, msgCode, type] { ShowConnectFailDialog(msgCode, type); });
        return;
    }
    AppUtils::Upload101(StatCode::WORD_WEEK_FAIL);
    // By the time of the retry the notice is on its way out, and the layer below it is the current one again.
    const auto retry = [this, type] {
        if (IsEventDialogOnTop() || GameMain::Instance()->IsCurrentLayer(LayerDef::DIALOG_GENERAL_RANK)) {
            RequestRankInfo(type);
        }
    };
    ShowNotice("ConnectFailDialog", {this, retry});
}

void WeekendEventManager::ShowEventStateDailog(std::string text, bool isBackHome) {
    const auto leave = [this, isBackHome] {
        if (isBackHome) CallLater(kBackHomeDelay, [this] { BackToHome(); });
    };
    ShowNotice("EventStateDialog", {this, leave}).Child<Text>("Text").SetText(std::move(text));
}

void WeekendEventManager::BackToHome() {
    GameMain::Instance()->PopToLayer(LayerDef::LAYER_HOME);
}

void WeekendEventManager::ShowEventUnlock1() {
    const auto guideHome = [] {
        GameMain& gameMain = *GameMain::Instance();
        gameMain.PushLayer(LayerDef::LAYER_HOME);
        gameMain.DispatchMessage(LayerDef::LAYER_HOME, Message::Obtain(MsgCode::MSG_WEEKEND_EVENT_GUIDE_HOME));
    };
    ShowNotice("GuideEventUnlock1", {this, guideHome});
}

}  // namespace lexivo
